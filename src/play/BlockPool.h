// The 60 blocks of a play layer, made once and handed out while free: 50 single blocks and 10
// double blocks, each parked at its own home position when not in play.
#pragma once

#include <array>
#include <cstdint>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "play/Block.h"

class BlockPool : public platform::Node {
public:
    static constexpr int kSmallCount = 50;
    static constexpr int kBigCount = 10;

    static platform::RefPtr<BlockPool> create(b2World* world);

    // A free block: a double block for type 5, else a single one; null when none is free. The
    // caller gives it its real type with updateBlockInfo.
    Block* getBlock(int16_t type);
    Block* getNormalLandingBlock();
    // The block of either array that owns the body, or null.
    Block* IsBlock(const b2Body* body) const;
    Block* IsBlock(const b2Body* body, int state) const;
    // The double blocks, then the single ones.
    void update(float dt);
    // Calls fn(Block*) for every block, the single ones first.
    template <class Fn>
    void forEachBlock(Fn fn) const
    {
        for (const auto& block : smallBlocks) fn(block.get());
        for (const auto& block : bigBlocks) fn(block.get());
    }

    std::array<platform::RefPtr<Block>, kSmallCount> smallBlocks;
    std::array<platform::RefPtr<Block>, kBigCount> bigBlocks;

private:
    BlockPool() = default;
    bool initWithWorld(b2World* world);
};
