// The row cycle: short rows from an empty pool, rush rows and their gap, the drop, the row clear
// with the background and floor, the double block and its filler, the full clear, the landing row
// and awakening.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/armature/Armature.h"
#include "platform/director/Director.h"
#include "play/Background.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "play/rows_fixture.h"

namespace {

using Row = std::array<int, 5>;

// Shared ground for the row tests: helpers that put the layer at the start of a row, empty the
// board, and count what a generated row took from the pool. The tests set the layer's counters and
// row arrays directly and then run either whole frames or a single layer call.
class RowCycle : public RowsTest {
protected:
    // Puts the layer in generate state 1 with a zero timer and a delay of 0.1 s, so the seven or
    // eight frames the tests run are enough for a row to be made. The landed count starts at zero,
    // otherwise landings from before the test would count toward the new row.
    void startCycle()
    {
        layer->gameInfo->isGameOver = false;
        _gIsInteractTutorial = false;  // a fresh profile starts in the tutorial, which clears rows itself
        layer->generateState = 1;
        layer->rowDelay = 0.1f;
        layer->rowTimer = 0;
        layer->landedCount = 0;
    }

    // Sends the small and big blocks back through goInitialPos, which makes them free again. Tests
    // that generate many rows call it between rows, since each row takes blocks and the pool would
    // otherwise run dry and give short rows.
    void parkAll()
    {
        for (auto& block : pool->smallBlocks) block->goInitialPos();
        for (auto& block : pool->bigBlocks) block->goInitialPos();
    }

    // Returns the leftmost column holding a hole, or -1 when the row has none. A hole is a block
    // of its own type taken from the pool, so it differs from a column without a block, whose
    // entry in curRowTypes is -1.
    int columnWithGap() const
    {
        for (int c = 0; c < 5; ++c)
            if (layer->curRowTypes[c] == gneBTHole) return c;
        return -1;
    }

    // Counts small blocks alone, so the expected number after a full row is kSmallCount - 5,
    // whatever the big blocks are doing.
    int freeSmall() const
    {
        int n = 0;
        for (auto& block : pool->smallBlocks) n += block->blockState == gneBSFree ? 1 : 0;
        return n;
    }
};

// With no small block free, the five columns stay empty and count as landed, so the clear still
// runs and the cycle doesn't wait for landings that can't come.
TEST_F(RowCycle, AnEmptyPoolLeavesARowShortAndTheRunGoesOn)
{
    startCycle();
    std::vector<Block*> taken = drainSmall();
    game.clearLog();
    frames(8);
    EXPECT_EQ(game.logCount("BLOCK IS NIL["), 1);
    EXPECT_EQ(layer->emptyColumnsOfRow(), 5);
    EXPECT_GE(game.logCount("__>clearBlock"), 1);

    // Blocks come back: the next row is whole again.
    release(taken);
    // The first half has moved the cycle on, so state and timer are set back to ask for a fresh
    // row now that the blocks are free again.
    layer->generateState = 1;
    layer->rowTimer = 0;
    frames(8);
    EXPECT_EQ(layer->emptyColumnsOfRow(), 0);
    EXPECT_EQ(freeSmall(), BlockPool::kSmallCount - 5);
}

// Two free blocks for five wanted columns leave three empty. The row is complete when landed
// blocks and empty columns add up to five, here 2 + 3.
TEST_F(RowCycle, ARowWithSomeBlocksClearsOnceThoseHaveLanded)
{
    startCycle();
    std::vector<Block*> taken = drainSmall(2);
    layer->patternGroup = 24;  // "x0404": every column would want a block
    layer->patternStep = 3;    // "040x0"
    frames(7);
    // In state 3 the row's blocks are out and the layer waits for them to land. The state must be
    // reached before the blocks are landed by hand below, or the single frame afterwards would not
    // show the clear.
    ASSERT_EQ(layer->generateState, 3);
    EXPECT_EQ(layer->emptyColumnsOfRow(), 3);
    game.clearLog();
    // lastRowBlocks holds null for the columns that got no block, hence the null test. Landing
    // goes through changeState, because that is what counts the block as landed; setting
    // blockState directly would skip it.
    for (Block* block : layer->lastRowBlocks)
        if (block && block->blockState == gneBSFalling) block->changeState(gneBSLanded);
    frames(1);
    EXPECT_EQ(game.logCount("__>clearBlock"), 1);
    EXPECT_EQ(layer->generateState, 1);
    release(taken);
}

// Three blocks that differ in size and event flag go through one blockDrop call. The small event
// block stays ready, while the big block falls in spite of its flag and has the flag cleared.
TEST_F(RowCycle, TheDropReleasesReadyBlocksButNotEventBlocks)
{
    Block* ready = pool->getBlock(gneBTPlain);
    ready->TouchableBody();
    ready->setBlockXY(1, 8);
    ready->updateBlockInfo(gneBTPlain);
    // Set through changeState, so the block carries the sprite and body set-up of a ready block.
    // The two event blocks below get just the raw state, which is enough for the drop's choice.
    ready->changeState(gneBSReady);
    Block* event = pool->getBlock(gneBTPlain);
    event->blockState = gneBSReady;
    event->isEventBlock = true;
    Block* big = pool->getBlock(gneBTDouble);
    big->blockState = gneBSReady;
    big->isEventBlock = true;

    layer->blockDrop();
    EXPECT_EQ(ready->blockState, gneBSFalling);
    EXPECT_EQ(ready->followSprite, 0);
    EXPECT_EQ(ready->zOrder(), 6);
    EXPECT_EQ(event->blockState, gneBSReady);
    EXPECT_EQ(big->blockState, gneBSFalling);
    EXPECT_FALSE(big->isEventBlock);
    bool sounded = false;
    for (const std::string& call : game.audioCalls()) sounded = sounded || call == "playEffect PlayBlockDrop.mp3";
    EXPECT_TRUE(sounded);
}

// One rush row to generate: the row below it, the number of small blocks left in the pool, and the
// columns where a gap may appear. In rowBelow, 4 is a plain block, 5 a double block, 7 a hole and
// -1 an empty column.
struct GapCase {
    const char* name;
    Row rowBelow;
    int blocksInPool;           // -1: all
    std::set<int> allowedGaps;  // empty: no gap
    Row withoutBlock;           // 1 where the rush row has no block
};

// The gap must be in a column next to the gap below and must have a block to turn into a hole.
// With three blocks left, columns 0 to 2 are filled; a hole below at column 2 has neighbours 1 and
// 3, and 3 is empty, so 1 remains. When no neighbour qualifies, the draw falls back to the columns
// that have a block.
TEST_F(RowCycle, ARushGapSitsNextToAGapBelowAndTheDrawAlwaysEnds)
{
    const GapCase cases[] = {
        {"beside a hole", {4, 7, 4, 4, 4}, -1, {0, 2}, {0, 0, 0, 0, 0}},
        {"beside an empty column", {4, 4, 4, 4, -1}, -1, {3}, {0, 0, 0, 0, 0}},
        {"at the left edge", {7, 4, 4, 4, 4}, -1, {1}, {0, 0, 0, 0, 0}},
        {"no gap below: any column", {4, 4, 4, 4, 4}, -1, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
        {"under a double block: no gap", {5, 4, 7, 4, 4}, -1, {}, {1, 0, 0, 0, 0}},
        {"short row: only columns with a block", {4, 4, 7, 4, 4}, 3, {1}, {0, 0, 0, 1, 1}},
        {"short row, no neighbour with a block", {4, 4, 4, 7, 4}, 2, {0, 1}, {0, 0, 1, 1, 1}},
        {"empty pool: nothing", {4, 7, 4, 4, 4}, 0, {}, {1, 1, 1, 1, 1}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The gap column is drawn at random, so twelve rounds give a wrong column several chances
        // to show up. Where two or more columns are allowed, the test checks membership of the set
        // and not how often a column is drawn.
        for (int round = 0; round < 12; ++round) {
            parkAll();
            std::vector<Block*> taken;
            if (c.blocksInPool >= 0) taken = drainSmall(c.blocksInPool);
            // patternBlockGenerate reads curRowTypes as the row below before it overwrites it with
            // the new row, so the row below has to be written here again for each round.
            std::copy(c.rowBelow.begin(), c.rowBelow.end(), layer->curRowTypes);
            layer->rushMode = true;
            layer->rushRowCount = 0;
            // The rush starts again at row 0 with a length of 7 in each round, so repeated calls
            // can't bring it to its end and leave rush mode.
            layer->rushLength = 7;
            layer->patternBlockGenerate();

            const int gap = columnWithGap();
            if (c.allowedGaps.empty()) {
                EXPECT_EQ(gap, -1);
            } else {
                EXPECT_EQ(c.allowedGaps.count(gap), 1u) << "gap " << gap;
            }
            for (int col = 0; col < 5; ++col) {
                // Under a double block the column gets no block of its own, because the double one
                // already reaches into this row. Such a column and one the pool couldn't fill both
                // read -1; the gap column is skipped, as it holds a hole.
                if (c.withoutBlock[col]) {
                    EXPECT_EQ(layer->curRowTypes[col], -1) << col;
                } else if (col != gap) {
                    EXPECT_EQ(layer->curRowTypes[col], gneBTPlain) << col;
                }
            }
            release(taken);
        }
    }
}

// The gap is a real block that falls with its row: it has the rush flag and the same gravity scale
// as its neighbours, 1.65 at difficulty 1. Just its type, its touchable flag and its filter group
// set it apart.
TEST_F(RowCycle, TheRushGapIsAnUntouchableHoleFallingWithTheRow)
{
    parkAll();
    const Row below{4, 7, 4, 4, 4};
    std::copy(below.begin(), below.end(), layer->curRowTypes);
    layer->rushMode = true;
    layer->rushRowCount = 1;
    layer->difficulty = 1;
    layer->patternBlockGenerate();
    const int gap = columnWithGap();
    ASSERT_GE(gap, 0);
    for (auto& block : pool->smallBlocks) {
        // Everything was parked before the row was made, so the blocks in the ready state are
        // exactly those of the new row.
        if (block->blockState != gneBSReady) continue;
        EXPECT_TRUE(block->isRushBlock);
        EXPECT_FLOAT_EQ(block->body->GetGravityScale(), 1.65f);
        const bool isGap = block->column == gap;
        EXPECT_EQ(block->blockType, isGap ? gneBTHole : gneBTPlain);
        EXPECT_EQ(block->touchable, !isGap);
        EXPECT_EQ(block->filterGroup(), isGap ? kGroupUntouchable : kGroupSolid);
    }
}

// rushLength is left alone here, so each rush takes over the length the one before it left behind:
// 3, 4, 5, 6, 7 and then 7 again.
TEST_F(RowCycle, RushesGrowOneRowLongerUpToSeven)
{
    std::vector<int> lengths;
    for (int rush = 0; rush < 6; ++rush) {
        layer->rushMode = true;
        layer->rushRowCount = 0;
        int rows = 0;
        // patternBlockGenerate ends the rush itself by clearing rushMode. The limit of 20 rows
        // stops the loop if that doesn't happen, so a fault shows as a wrong length and not as a
        // hang.
        while (layer->rushMode && rows < 20) {
            parkAll();
            std::fill(std::begin(layer->curRowTypes), std::end(layer->curRowTypes), gneBTHole);
            layer->patternBlockGenerate();
            ++rows;
        }
        lengths.push_back(rows);
    }
    EXPECT_EQ(lengths, (std::vector<int>{3, 4, 5, 6, 7, 7}));
}

// The same rule as for pattern rows, on the path that builds rush rows: five columns without a
// block count as landed, so the clear runs although nothing has fallen.
TEST_F(RowCycle, AShortRushRowStillCountsItsEmptyColumnsAsLanded)
{
    startCycle();
    layer->rushMode = true;
    layer->rushRowCount = 0;
    std::vector<Block*> taken = drainSmall(0);
    frames(7);
    EXPECT_EQ(layer->emptyColumnsOfRow(), 5);
    EXPECT_GE(game.logCount("PATTERN BLOCK IS NIL "), 1);
    EXPECT_GE(game.logCount("__>clearBlock"), 1);
    release(taken);
}

// A stack two rows high in every column: the bottom row slides out.
class RowClear : public RowCycle {
protected:
    // Fills cells 0 and 1 of the five columns, with centres at y 64 and 192. Two landed blocks in
    // a column are needed for its plain bottom block to slide out.
    void twoRows()
    {
        for (int c = 0; c < 5; ++c) {
            landed(c, 0);
            landed(c, 1);
        }
    }

    // A missing background piece gives 0, so callers test backPieces[i] before they compare two
    // readings.
    std::array<float, 3> backgroundY() const
    {
        std::array<float, 3> y{};
        for (int i = 0; i < 3; ++i)
            y[i] = layer->background->backPieces[i] ? layer->background->backPieces[i]->position().y : 0;
        return y;
    }
};

// A row is 128 high and the background moves a third as far, 128 / 3 or about 42.67. The clear
// that also lowers the raised floor moves it 182 / 3, about 60.67. The floor body is at its new
// height as soon as clearBlock returns, while the background needs frames to get there.
TEST_F(RowClear, FirstClearLowersTheFloorAndMovesTheBackgroundFurther)
{
    ASSERT_NE(layer->background->backPieces[0], nullptr);
    ASSERT_TRUE(layer->floorRaised);
    struct Expect {
        float background;
    };
    const Expect clears[] = {{182.0f / 3}, {128.0f / 3}};
    for (const Expect& expect : clears) {
        parkAll();
        twoRows();
        const std::array<float, 3> before = backgroundY();
        layer->clearBlock();
        EXPECT_FALSE(layer->floorRaised);
        EXPECT_NEAR(layer->floorBody->GetPosition().y * PTM_RATIO, -15, 1e-3);
        frames(40);
        const std::array<float, 3> after = backgroundY();
        for (int i = 0; i < 3; ++i)
            if (layer->background->backPieces[i]) {
                EXPECT_NEAR(before[i] - after[i], expect.background, 0.01f) << i;
            }
    }
}

// The bottom blocks stop colliding during the clearBlock call itself, before they have moved, so
// they can slide out through the floor. They return to the pool only when their move has run,
// hence the 30 frames in between.
TEST_F(RowClear, TheBottomRowLeavesAndTheRowAboveMovesDown)
{
    twoRows();
    std::vector<Block*> bottom, top;
    for (auto& block : pool->smallBlocks) {
        // The limit of 100 lies between the two centres, 64 for the bottom cell and 192 for the
        // one above.
        if (block->blockState != gneBSLanded) continue;
        (block->position().y < 100 ? bottom : top).push_back(block.get());
    }
    ASSERT_EQ(bottom.size(), 5u);
    layer->floorRaised = false;
    layer->clearBlock();
    for (Block* block : bottom) EXPECT_EQ(block->filterGroup(), kGroupPassThrough);
    frames(30);
    for (Block* block : bottom) EXPECT_EQ(block->blockState, gneBSFree);
    for (Block* block : top) {
        EXPECT_EQ(block->blockState, gneBSLanded);
        EXPECT_EQ(block->followSprite, 0);
    }
}

// A column with one plain landed block would be left with nothing to stand on. The values are
// checked straight after the call, with no frame run, so gravity can't blur the comparison.
TEST_F(RowClear, AColumnWithASingleLandedBlockIsLeftAlone)
{
    Block* single = landed(0, 0);
    for (int c = 1; c < 5; ++c) {
        landed(c, 0);
        landed(c, 1);
    }
    const int follow = single->followSprite;
    const platform::Vec2 at = single->position();
    layer->clearBlock();
    EXPECT_EQ(single->numberOfRunningActions(), 0);
    EXPECT_EQ(single->followSprite, follow);
    EXPECT_EQ(single->position(), at);
    EXPECT_EQ(single->filterGroup(), kGroupSolid);
}

// A double block takes two clears. The first lowers rowsLeft to 1 and moves the centre from 128 to
// 0, and a plain filler block is put into the column; the second clear sends both back to the
// pool.
TEST_F(RowClear, ADoubleBlockClearedTwiceReturnsToThePool)
{
    Block* big = landed(2, 0, gneBTDouble);
    layer->prevRowTypes[2] = gneBTDouble;
    layer->floorRaised = false;
    layer->clearBlock();
    EXPECT_EQ(big->rowsLeft, 1);
    Block* filler = nullptr;
    // The filler is found by being dead and falling, as the double block itself comes from the big
    // pool and nothing else is in play.
    for (auto& block : pool->smallBlocks)
        if (block->isDead && block->blockState == gneBSFalling) filler = block.get();
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->blockType, gneBTPlain);
    EXPECT_EQ(filler->column, 2);
    EXPECT_FLOAT_EQ(filler->position().y, 64);
    EXPECT_TRUE(filler->touchable);
    EXPECT_EQ(filler->followSprite, 1);
    frames(30);
    EXPECT_EQ(big->blockState, gneBSLanded);
    EXPECT_NEAR(big->position().y, 0, 1e-3);

    filler->changeState(gneBSLanded);  // what the contact pass does when it touches the floor
    layer->prevRowTypes[2] = gneBTPlain;
    layer->clearBlock();
    frames(30);
    EXPECT_EQ(big->blockState, gneBSFree);
    EXPECT_EQ(filler->blockState, gneBSFree);
}

// The double block is taken before the small pool is drained, so the filler is the one thing that
// can't be had. The clear logs this and still lowers rowsLeft and the floor.
TEST_F(RowClear, WithNoBlockForTheFillerTheClearGoesOn)
{
    Block* big = landed(2, 0, gneBTDouble);
    std::vector<Block*> taken = drainSmall();
    game.clearLog();
    layer->clearBlock();
    EXPECT_TRUE(game.logContains("BLOCK IS NIL"));
    EXPECT_EQ(big->rowsLeft, 1);
    EXPECT_FALSE(layer->floorRaised);
    release(taken);
}

// The line drops one row with the stack, from 128 to 0. Placed one unit lower than one and a half
// of its own heights below zero, it is hidden by the next clearBlock call, without a frame being
// run.
TEST_F(RowClear, TheBestScoreLineMovesWithTheStackUntilItLeaves)
{
    layer->recordLine->setVisible(true);
    layer->recordLine->setPositionY(128);
    twoRows();
    layer->clearBlock();
    frames(30);
    EXPECT_NEAR(layer->recordLine->position().y, 0, 1e-3);
    EXPECT_TRUE(layer->recordLine->isVisible());

    layer->recordLine->setPositionY(-1.5f * layer->recordLine->boundingBox().size.height - 1);
    parkAll();
    twoRows();
    layer->clearBlock();
    EXPECT_FALSE(layer->recordLine->isVisible());
}

// Covers landed, falling and not yet dropped blocks together. The double block that hasn't dropped
// is free as soon as the call returns; the small ones need frames to leave the screen. The
// background moves 250 here, not a third of a row.
TEST_F(RowClear, TheFullClearTakesEveryBlockOffTheScreen)
{
    twoRows();
    Block* falling = pool->getBlock(gneBTPlain);
    falling->setBlockXY(3, 6);
    falling->updateBlockInfo(gneBTPlain);
    falling->changeState(gneBSFalling);
    Block* ready = pool->getBlock(gneBTDouble);
    ready->setBlockXY(1, 8);
    ready->updateBlockInfo(gneBTDouble);
    const std::array<float, 3> before = backgroundY();

    layer->clearBottomBlock();
    EXPECT_EQ(ready->blockState, gneBSFree);
    EXPECT_FALSE(layer->floorRaised);
    frames(60);
    for (auto& block : pool->smallBlocks) EXPECT_EQ(block->blockState, gneBSFree);
    for (int i = 0; i < 3; ++i)
        if (layer->background->backPieces[i]) {
            EXPECT_NEAR(before[i] - layer->background->backPieces[i]->position().y, 250, 0.01f);
        }
}

// readyHero lays five invisible blocks for the hero to land on. They are marked dead, which keeps
// their landing out of landedCount, and the row types are emptied, so the double block entered in
// column 1 beforehand no longer shows.
TEST_F(RowClear, TheLandingRowLiesOnTheFloorAndNeverCountsAsARow)
{
    layer->curRowTypes[1] = gneBTDouble;
    layer->hero = nullptr;
    layer->readyHero();
    EXPECT_EQ(layer->floorBody->GetFixtureList()->GetFilterData().groupIndex, 0);
    EXPECT_EQ(layer->emptyColumnsOfRow(), 5);
    int row = 0;
    for (auto& block : pool->smallBlocks) {
        if (block->blockState == gneBSFree) continue;
        ++row;
        EXPECT_FLOAT_EQ(block->position().y, 74);
        EXPECT_EQ(block->blockState, gneBSFalling);
        EXPECT_TRUE(block->isDead);
        EXPECT_EQ(block->followSprite, 0);
        EXPECT_EQ(block->sprite->opacity(), 0);
        // Set to zero before each landing, so the check below is about this one block.
        layer->landedCount = 0;
        block->changeState(gneBSLanded);
        EXPECT_EQ(layer->landedCount, 0);
    }
    EXPECT_EQ(row, 5);
}

struct AwakeCase {
    const char* name;
    int16_t type;
    bool rush;
    int state;
    int tutorialStep;  // -1: not the tutorial
    bool awakens;
};

// makeBlockAlive takes the new type from the score: with a score of 6 the block becomes type 6 % 4
// = 2. A refused block keeps its type and leaves awakenedCount as it was.
TEST_F(RowClear, OnlyALandedPlainBlockAwakens)
{
    const AwakeCase cases[] = {
        {"landed plain block", gneBTPlain, false, gneBSLanded, -1, true},
        {"rush block", gneBTPlain, true, gneBSLanded, -1, false},
        {"double block", gneBTDouble, false, gneBSLanded, -1, false},
        {"still falling", gneBTPlain, false, gneBSFalling, -1, false},
        {"early in the tutorial", gneBTPlain, false, gneBSLanded, 8, false},
        {"late in the tutorial", gneBTPlain, false, gneBSLanded, 9, true},
    };
    layer->score = 6;
    for (const AwakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        parkAll();
        Block* block = landed(1, 0, c.type);
        block->isRushBlock = c.rush;
        // Written directly and after landed(), which has already put the block in the landed
        // state; the falling case needs that overwritten without the side effects of changeState.
        block->blockState = c.state;
        _gIsInteractTutorial = c.tutorialStep >= 0;
        _gTutorialStep = std::max(c.tutorialStep, 0);
        const int before = layer->awakenedCount;
        layer->makeBlockAlive(block);
        EXPECT_EQ(block->isAwake, c.awakens);
        EXPECT_EQ(block->blockType, c.awakens ? 6 % 4 : c.type);
        EXPECT_EQ(layer->awakenedCount, before + (c.awakens ? 1 : 0));
    }
    // Both are globals that outlive the layer, so they are put back for the tests that follow. The
    // last call shows that a null block is accepted.
    _gIsInteractTutorial = false;
    _gTutorialStep = 0;
    layer->makeBlockAlive(nullptr);
}

}  // namespace
