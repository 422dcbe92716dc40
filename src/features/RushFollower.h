// What a rush flame and a rush guide mark share: they follow one rush block until it lands or
// comes over the hero's head (then they play their ending) or turns intangible (then they park).
#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class Block;
class Hero;

class RushFollower : public platform::Node {
public:
    static constexpr float kSkinScale = 4.0f;

    // Parked: no block, off-screen at (-200, -200), hidden, actions stopped.
    void goInitialPos();
    // Free for a new rush block: no block and no running action of its skin.
    bool isIdle() const;
    void follow(Block* block);
    // The per-frame step; `hero` may be null.
    void followStep(const Hero* hero);

    platform::Sprite* skin = nullptr;
    Block* block = nullptr;

protected:
    // The block has landed or is over the hero's head.
    virtual void landed() = 0;
};
