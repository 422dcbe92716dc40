// Normal rows from the pattern table: the block type of each cell, the cells under a double block,
// and the walk through steps and groups.
#include <gtest/gtest.h>

#include <array>

#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/PlayLayer.h"
#include "play/rows_fixture.h"

namespace {

using Row = std::array<int, 5>;

// One row of the table sets the pattern position, the score and the row already below, then lists
// the block types the next row must have. Columns run from the left, and -1 stands for a column
// with no block.
struct ExpansionCase {
    const char* name;
    int group;
    int step;
    int score;
    Row rowBelow;
    Row expected;
};

TEST_F(RowsTest, PatternCellsBecomeBlockTypes)
{
    // The second and third cases share group 1, step 4 and differ in score: at 0 the middle cell
    // comes out as 4, at 3 as the double block 5. In the last case the row below holds 5 in
    // columns 0 and 4, so those two come out as -1 while the three between are filled as usual.
    const ExpansionCase cases[] = {
        {"gap becomes an untouchable hole", 0, 0, 0, {-1, -1, -1, -1, -1}, {4, 4, 7, 4, 4}},
        {"no double block before the first point", 1, 4, 0, {-1, -1, -1, -1, -1}, {4, 7, 4, 7, 4}},
        {"double block once there is a point", 1, 4, 3, {-1, -1, -1, -1, -1}, {4, 7, 5, 7, 4}},
        {"spring and double", 10, 4, 1, {-1, -1, -1, -1, -1}, {6, 7, 7, 7, 5}},
        {"nothing under a double block", 0, 1, 5, {5, 4, 4, 7, 5}, {-1, 4, 4, 7, -1}},
    };
    for (const ExpansionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one pool, so blocks taken by the case before go back first and cannot
        // leave this row short.
        for (auto& block : pool->smallBlocks) block->goInitialPos();
        for (auto& block : pool->bigBlocks) block->goInitialPos();
        layer->patternGroup = c.group;
        layer->patternStep = c.step;
        layer->score = c.score;
        // The row below is loaded as the current row, because blockGenerate moves it to
        // prevRowTypes before it fills in the new one.
        std::copy(c.rowBelow.begin(), c.rowBelow.end(), layer->curRowTypes);
        layer->landedCount = 0;

        layer->blockGenerate();

        EXPECT_EQ(layer->patternStep, c.step + 1);
        for (int col = 0; col < 5; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(layer->prevRowTypes[col], c.rowBelow[col]);
            EXPECT_EQ(layer->curRowTypes[col], c.expected[col]);
            if (c.expected[col] == -1) continue;
            const Block* block = layer->lastRowBlocks[col];
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->blockType, c.expected[col]);
            EXPECT_EQ(block->blockState, gneBSReady);
            EXPECT_EQ(block->column, col);
            // Columns are 128 points wide, so column 0 is centred at 64 and column 4 at 576.
            EXPECT_FLOAT_EQ(block->position().x, 64.0f + 128.0f * col);
            // A double block is twice as tall, so its centre starts 64 points higher to keep its
            // lower edge level with the rest of the row.
            EXPECT_FLOAT_EQ(block->position().y, c.expected[col] == gneBTDouble ? 1088 : 1024);
            // A hole is a real block that takes a place in the pool. What sets it apart is its
            // filter group, the touchable flag and an opacity of 0, where visible blocks wait at
            // 50.
            const bool hole = c.expected[col] == gneBTHole;
            EXPECT_EQ(block->touchable, !hole);
            EXPECT_EQ(block->filterGroup(), hole ? kGroupUntouchable : kGroupSolid);
            EXPECT_EQ(block->sprite->opacity(), hole ? 0 : 50);
        }
        // A column with no block counts as landed for the cycle.
        EXPECT_EQ(layer->emptyColumnsOfRow(), int(std::count(c.expected.begin(), c.expected.end(), -1)));
    }
}

// The position before one call of blockGenerate and the group that must be current after it.
struct WalkCase {
    const char* name;
    int difficulty;
    int group;
    int step;
    int expectGroup;  // -1: any group
};

TEST_F(RowsTest, StepsWalkThroughGroups)
{
    // Group 3 at step 5 is used up, so band 0 goes on to group 4, makes its first row and ends at
    // step 1. Group 29 is the last of 30, so band 1 wraps round to 0.
    const WalkCase cases[] = {
        {"within a group", 0, 3, 2, 3},
        {"next group in band 0", 0, 3, 5, 4},
        {"after the last group the first", 1, 29, 5, 0},
        {"a random group in band 2", 2, 7, 5, -1},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& block : pool->smallBlocks) block->goInitialPos();
        layer->difficulty = c.difficulty;
        layer->patternGroup = c.group;
        layer->patternStep = c.step;
        layer->blockGenerate();
        if (c.expectGroup >= 0) {
            EXPECT_EQ(layer->patternGroup, c.expectGroup);
        }
        EXPECT_GE(layer->patternGroup, 0);
        EXPECT_LT(layer->patternGroup, 30);
        // Steps 0 to 4 are rows of a group. The step is raised after the row is made, so 5 is a
        // normal resting value that means the next call must choose a group.
        EXPECT_EQ(layer->patternStep, c.step > 4 ? 1 : c.step + 1);
    }
}

// The bad position is logged as it was found, then both group and step are reset. The hole in
// column 2 shows that the row came from step 0 of group 0.
TEST_F(RowsTest, APatternPositionOutOfRangeStartsOverAtTheFirstGroup)
{
    layer->patternGroup = 45;
    layer->patternStep = 2;
    game.clearLog();
    layer->blockGenerate();
    EXPECT_TRUE(game.logContains("PATTERN OUT OF RANGE [45][2]"));
    EXPECT_EQ(layer->patternGroup, 0);
    EXPECT_EQ(layer->curRowTypes[2], gneBTHole);  // "00x00"
}

TEST_F(RowsTest, ANormalRowAsksWhetherAnAdvertisementCanShow)
{
    // Host calls pile up from launch on, so the search starts at this count and an earlier request
    // cannot satisfy the test.
    const size_t before = game.hostCalls().size();
    layer->blockGenerate();
    bool asked = false;
    for (size_t i = before; i < game.hostCalls().size(); ++i)
        asked = asked || game.hostCalls()[i].method == "JavaCanADShow";
    EXPECT_TRUE(asked);
}

}  // namespace
