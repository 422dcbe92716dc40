// A launched play layer with helpers to take blocks from its pool, lay landed blocks on the stack
// and drain the pool, for the block, pool and row tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "harness/GameHarness.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/PlayLayer.h"

class RowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->blockPool, nullptr);
        pool = layer->blockPool;
    }

    // A landed, touchable block whose centre sits in the given cell of a stack on the low floor.
    Block* landed(int column, int cell, int16_t type = gneBTPlain)
    {
        Block* block = pool->getBlock(type);
        EXPECT_NE(block, nullptr);
        if (!block) return nullptr;
        block->TouchableBody();
        block->setBlockXY(column, 1);
        block->updateBlockInfo(type);
        block->setPosition({64.0f + 128.0f * column, 64.0f + 128.0f * cell + (type == gneBTDouble ? 64.0f : 0.0f)});
        block->changeState(gneBSLanded);
        return block;
    }

    // Marks all but `keep` free single blocks as in use, as a long stack would.
    std::vector<Block*> drainSmall(int keep = 0)
    {
        std::vector<Block*> taken;
        int free = 0;
        for (auto& block : pool->smallBlocks) free += block->blockState == gneBSFree ? 1 : 0;
        while (free-- > keep) {
            Block* block = pool->getBlock(gneBTPlain);
            block->blockState = gneBSReady;
            block->isEventBlock = true;  // kept out of the drop
            taken.push_back(block);
        }
        return taken;
    }

    static void release(const std::vector<Block*>& blocks)
    {
        for (Block* block : blocks) block->goInitialPos();
    }

    // Runs one full frame of the game (its loop and its actions).
    void frames(int n) { game.step(n); }

    GameHarness game;
    PlayLayer* layer = nullptr;
    BlockPool* pool = nullptr;
};
