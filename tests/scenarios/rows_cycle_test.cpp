// Rows in a real run: they fall, land through the contact pass and clear; a pool drained on
// purpose leaves short rows and the run still goes on; a hole block lands visible and turns solid.
#include <gtest/gtest.h>

#include <vector>

#include "harness/GameHarness.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"
#include "scenarios/run_driver.h"

namespace {

class RowsInARun : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver.launch(0);
        ASSERT_TRUE(driver.startRun());
        layer = RunDriver::layer();
        pool = layer->blockPool;
    }

    // One frame with the hero guarded, so these runs are about the rows, not the player.
    void frame()
    {
        layer->hero->powerTime = 100;
        game.step();
    }

    // Frames until the row cycle has cleared `rows` more rows (false when it stalls).
    bool clearRows(int rows, int maxFrames)
    {
        const int target = game.logCount("__>clearBlock") + rows;
        for (int i = 0; i < maxFrames && game.logCount("__>clearBlock") < target; ++i) frame();
        EXPECT_FALSE(RunDriver::info()->isGameOver);
        return game.logCount("__>clearBlock") >= target;
    }

    GameHarness game;
    RunDriver driver{game};
    PlayLayer* layer = nullptr;
    BlockPool* pool = nullptr;
};

TEST_F(RowsInARun, RowsLandOnTheStackAndClear)
{
    ASSERT_TRUE(clearRows(3, 600));
    int landed = 0;
    for (auto& block : pool->smallBlocks) landed += block->blockState == gneBSLanded ? 1 : 0;
    for (auto& block : pool->bigBlocks) landed += block->blockState == gneBSLanded ? 1 : 0;
    EXPECT_GE(landed, 5);
    EXPECT_GE(layer->score, 3);
}

TEST_F(RowsInARun, ADrainedPoolDoesNotStopTheRows)
{
    ASSERT_TRUE(clearRows(1, 600));
    std::vector<Block*> taken;
    while (Block* block = pool->getBlock(gneBTPlain)) {
        block->blockState = gneBSReady;
        block->isEventBlock = true;  // held aside, out of the drop
        taken.push_back(block);
    }
    ASSERT_TRUE(clearRows(2, 600));
    EXPECT_GE(game.logCount("BLOCK IS NIL["), 1);

    for (Block* block : taken) block->goInitialPos();
    ASSERT_TRUE(clearRows(3, 900));
    EXPECT_LT(layer->emptyColumnsOfRow(), 5);
}

TEST_F(RowsInARun, AHoleBlockLandsVisibleAndTurnsSolidHalfASecondLater)
{
    Block* hole = nullptr;
    for (int i = 0; i < 900 && !hole; ++i) {
        frame();
        for (auto& block : pool->smallBlocks)
            if (block->blockType == gneBTHole && block->blockState == gneBSLanded && !block->touchable)
                hole = block.get();
    }
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->sprite->opacity(), 255);
    EXPECT_GE(hole->solidTimer, 0);
    for (int i = 0; i < 40 && !hole->touchable; ++i) frame();
    EXPECT_TRUE(hole->touchable);
    EXPECT_EQ(hole->filterGroup(), kGroupSolid);
}

}  // namespace
