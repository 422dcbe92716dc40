// BlockPool: 50 single and 10 double blocks parked at home, handed out while free, found by body.
#include <gtest/gtest.h>

#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/PlayLayer.h"
#include "play/rows_fixture.h"

namespace {

TEST_F(RowsTest, PoolStartsWithEveryBlockParkedAtHome)
{
    // The search by index matters later: several tests expect the lowest free slot first, so slot
    // order is part of the contract.
    for (int i = 0; i < BlockPool::kSmallCount; ++i) {
        const Block* block = pool->smallBlocks[i].get();
        // Singles wait 200 apart in one column, so slot 3 is at (-1000, 600); at 128 high they
        // keep 72 between them.
        EXPECT_EQ(block->position(), platform::Vec2(-1000, 200.0f * i));
        EXPECT_EQ(block->blockType, gneBTColor0);
        EXPECT_EQ(block->blockState, gneBSFree);
        EXPECT_FALSE(block->isVisible());
        EXPECT_EQ(block->filterGroup(), kGroupPassThrough);
        EXPECT_EQ(block->parent(), layer);
        EXPECT_EQ(block->zOrder(), 5);
    }
    for (int i = 0; i < BlockPool::kBigCount; ++i) {
        const Block* block = pool->bigBlocks[i].get();
        // Doubles are 256 high but also only 200 apart, so parked neighbours overlap by 56.
        EXPECT_EQ(block->position(), platform::Vec2(1000, 200.0f * i));
        EXPECT_EQ(block->blockType, gneBTDouble);
        EXPECT_EQ(block->rowsLeft, 2);
    }
}

TEST_F(RowsTest, GetBlockPicksTheArrayByTypeAndRunsOut)
{
    // The type comes later from updateBlockInfo: a hole block is a single block from the pool.
    EXPECT_EQ(pool->getBlock(gneBTHole), pool->smallBlocks[0].get());
    EXPECT_EQ(pool->getBlock(gneBTDouble), pool->bigBlocks[0].get());

    // With all ten doubles in use the pool answers null rather than reusing one, so callers must
    // check.
    for (auto& block : pool->bigBlocks) block->blockState = gneBSLanded;
    EXPECT_EQ(pool->getBlock(gneBTDouble), nullptr);
    drainSmall();
    EXPECT_EQ(pool->getBlock(gneBTPlain), nullptr);

    // Parking sets the state back to free, and slot 7 is now the only single the search can
    // return.
    pool->smallBlocks[7]->goInitialPos();
    EXPECT_EQ(pool->getBlock(gneBTPlain), pool->smallBlocks[7].get());
}

TEST_F(RowsTest, ABlockWithoutABodyIsNeverHandedOut)
{
    // The block's state is still free; only the missing body makes the search move on to slot 1.
    layer->destroyBody(pool->smallBlocks[0]->body);
    EXPECT_EQ(pool->getBlock(gneBTPlain), pool->smallBlocks[1].get());
}

TEST_F(RowsTest, IsBlockFindsTheOwnerOfABodyInEitherArray)
{
    Block* small = pool->smallBlocks[3].get();
    Block* big = pool->bigBlocks[9].get();
    EXPECT_EQ(pool->IsBlock(small->body), small);
    EXPECT_EQ(pool->IsBlock(big->body), big);
    // A body that no block owns gives null, as does a null body, so either side of a contact can
    // be looked up.
    EXPECT_EQ(pool->IsBlock(layer->floorBody), nullptr);
    EXPECT_EQ(pool->IsBlock(nullptr), nullptr);

    // The optional state narrows the match: the right body in another state counts as not found.
    big->blockState = gneBSFalling;
    EXPECT_EQ(pool->IsBlock(big->body, gneBSFalling), big);
    EXPECT_EQ(pool->IsBlock(big->body, gneBSLanded), nullptr);
}

TEST_F(RowsTest, TheNormalLandingBlockIsTheFirstLandedSingleBlock)
{
    EXPECT_EQ(pool->getNormalLandingBlock(), nullptr);
    // A landed double is passed over, even when it is the only landed block.
    landed(0, 0, gneBTDouble);
    EXPECT_EQ(pool->getNormalLandingBlock(), nullptr);
    landed(1, 0);
    Block* second = landed(2, 0);
    pool->smallBlocks[0]->goInitialPos();
    EXPECT_EQ(pool->getNormalLandingBlock(), second);
}

}  // namespace
