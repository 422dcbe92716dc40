// The hero's probes: which cell around the hero each one sees, and that only touchable blocks
// count.
#include <gtest/gtest.h>

#include "play/hero_fixture.h"

namespace {

// A block's place on the field and the index in neighbourBlocks where it must appear.
struct ProbeCase {
    const char* what;
    int column, cell;      // where the block is; the hero stands in column 2, cell 2
    int row, probeColumn;  // the probe that must see it, or -1 for none
};

TEST_F(HeroTest, EachProbeSeesItsCell)
{
    // With the hero in column 2, probe columns match field columns, and the probe row is 3 minus
    // the cell: a block in cell 1 is seen in row 2, one in cell 3 in row 0. The two upper corners
    // have no probe.
    const ProbeCase cases[] = {
        {"under the feet", 2, 1, 2, 2},
        {"beside, left", 1, 2, 1, 1},
        {"beside, right", 3, 2, 1, 3},
        {"two left", 0, 2, 1, 0},
        {"two right", 4, 2, 1, 4},
        {"above the left cell", 1, 3, 0, 1},
        {"above the right cell", 3, 3, 0, 3},
        {"below the left cell", 1, 1, 2, 1},
        {"below the right cell", 3, 1, 2, 3},
        {"two left, below", 0, 1, 2, 0},
        {"two right, below", 4, 1, 2, 4},
        {"two left, above: no probe there", 0, 3, -1, -1},
        {"two right, above: no probe there", 4, 3, -1, -1},
        {"two rows down", 2, 0, -1, -1},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Block* block = landed(c.column, c.cell);
        ASSERT_NE(block, nullptr);
        standAt(2, 2);
        probe();
        // Counting the hits catches a block that is seen by two probes at once, as well as one
        // that is missed.
        int seen = 0;
        for (int r = 0; r < Hero::kProbeRows; ++r) {
            for (int col = 0; col < Hero::kProbeColumns; ++col) {
                if (!hero->neighbourBlocks[r][col]) continue;
                ++seen;
                EXPECT_EQ(r, c.row);
                EXPECT_EQ(col, c.probeColumn);
                EXPECT_EQ(hero->neighbourBlocks[r][col], block);
            }
        }
        EXPECT_EQ(seen, c.row < 0 ? 0 : 1);
        // The block goes back to the pool so that the next case finds a single block around the
        // hero.
        block->goInitialPos();
    }
}

TEST_F(HeroTest, ABlockRestingOnTheHeadIsSeenAboveIt)
{
    Block* block = landed(2, 2);
    standAt(2, 2);
    // Stacks the block by its edges, not by cell: 48 points from the hero's centre to the head,
    // then 64 to the block's centre.
    block->setPosition({320, hero->position().y + 48 + 64});
    probe();
    EXPECT_EQ(hero->neighbourBlocks[0][2], block);
}

TEST_F(HeroTest, UntouchableBlocksAreNotSeen)
{
    Block* under = landed(2, 1);
    Block* beside = landed(1, 2);
    // Both blocks stand where the first two cases of the table are seen, so the loss of touch is
    // the one thing that hides them.
    under->UnTouchableBody();
    beside->UnTouchableBody();
    standAt(2, 2);
    probe();
    EXPECT_EQ(hero->neighbourBlocks[2][2], nullptr);
    EXPECT_EQ(hero->neighbourBlocks[1][1], nullptr);
}

TEST_F(HeroTest, ThirteenSensorProbesInGroupZero)
{
    int made = 0;
    for (int r = 0; r < Hero::kProbeRows; ++r) {
        for (int c = 0; c < Hero::kProbeColumns; ++c) {
            const b2Body* probe = hero->probeBodies[r][c];
            // Rows 0 to 2 and columns 0 to 4 give 15 places; without the two upper corners 13
            // remain, and the corners must hold null.
            EXPECT_EQ(probe != nullptr, Hero::hasProbe(r, c));
            if (!probe) continue;
            ++made;
            const b2Fixture* fixture = probe->GetFixtureList();
            // A sensor reports contacts without pushing anything, so the probes cannot shove
            // blocks or hold up the hero. The radius below is in metres.
            EXPECT_TRUE(fixture->IsSensor());
            EXPECT_EQ(fixture->GetFilterData().groupIndex, 0);
            EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 0.2f);
        }
    }
    EXPECT_EQ(made, 13);
}

}  // namespace
