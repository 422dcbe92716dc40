/*
 * Builds the blocks up front, parks each at its own off-screen home and lends them out by state
 * rather than by allocation. Each body carries a pointer back to its block, so a contact can be
 * turned into a block without a search. The arrays own the blocks for the pool's life; callers get
 * plain pointers, and a block counts as lent only once its blockState leaves gneBSFree.
 */
#include "play/BlockPool.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"

namespace {

// Wider than the default 128-unit block, so parked neighbours do not overlap: block 3 waits at y
// 600, 200 from block 2.
constexpr float kHomeSpacing = 200;

// Scans from index 0 and does not mark what it returns, so asking twice without a state change in
// between gives the same block.
template <class Blocks>
Block* firstFree(const Blocks& blocks)
{
    // A block without a body (its picture is missing) never takes part in play.
    for (const auto& block : blocks)
        if (block->blockState == gneBSFree && block->body) return block.get();
    return nullptr;
}

template <class Blocks>
bool listed(const Blocks& blocks, const Block* block)
{
    return std::any_of(blocks.begin(), blocks.end(), [block](const auto& own) { return own.get() == block; });
}

// The contact walk asks for every pair of every frame: the body names its block itself.
void markOwner(Block* block)
{
    if (block->body) block->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(block);
}

}  // namespace

platform::RefPtr<BlockPool> BlockPool::create(b2World* world)
{
    platform::RefPtr<BlockPool> pool(new BlockPool());
    if (!pool->initWithWorld(world)) return nullptr;
    return pool;
}

bool BlockPool::initWithWorld(b2World* world)
{
    int withoutBody = 0;
    for (int i = 0; i < kSmallCount; ++i) {
        smallBlocks[i] = Block::create(world, gneBTColor0);
        // The home must be set before goInitialPos, which parks the block there.
        smallBlocks[i]->homePos = {-1000, kHomeSpacing * static_cast<float>(i)};
        smallBlocks[i]->goInitialPos();
        markOwner(smallBlocks[i].get());
        withoutBody += smallBlocks[i]->body ? 0 : 1;
    }
    for (int i = 0; i < kBigCount; ++i) {
        bigBlocks[i] = Block::create(world, gneBTDouble);
        bigBlocks[i]->homePos = {1000, kHomeSpacing * static_cast<float>(i)};
        bigBlocks[i]->goInitialPos();
        markOwner(bigBlocks[i].get());
        withoutBody += bigBlocks[i]->body ? 0 : 1;
    }
    if (withoutBody > 0) platform::log("BLOCK POOL : %d blocks without a picture stay out of play", withoutBody);
    return true;
}

Block* BlockPool::getBlock(int16_t type)
{
    return type == gneBTDouble ? firstFree(bigBlocks) : firstFree(smallBlocks);
}

Block* BlockPool::getNormalLandingBlock()
{
    for (const auto& block : smallBlocks)
        if (block->blockState == gneBSLanded) return block.get();
    return nullptr;
}

Block* BlockPool::IsBlock(const b2Body* body) const
{
    if (!body) return nullptr;
    // Box2D has no const access to a body's user data; it is only read here.
    Block* block = reinterpret_cast<Block*>(const_cast<b2Body*>(body)->GetUserData().pointer);
    // The array search runs only in builds with assertions on; otherwise the lookup is one pointer
    // read.
    assert((!block || listed(smallBlocks, block) || listed(bigBlocks, block)) &&
           "a body names only a block of the pool");
    return block;
}

Block* BlockPool::IsBlock(const b2Body* body, int state) const
{
    Block* block = IsBlock(body);
    return block && block->blockState == state ? block : nullptr;
}

void BlockPool::update(float dt)
{
    for (const auto& block : bigBlocks) block->update(dt);
    for (const auto& block : smallBlocks) block->update(dt);
}
