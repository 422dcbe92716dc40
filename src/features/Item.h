// One item of the play field (one object per kind): it rests on a block or floats in a flight,
// bobs with a glow, and is taken by the hero or crushed by a block.
#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class Block;
class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// Item kinds; the kind is also the index of the item object and of its picture.
enum : int {
    gneItemSpeed = 0,
    gneItemGuard = 1,
    gneItemBomb = 2,
    gneItemBoost = 3,
    gneItemSpring = 4,
    gneItemMagnet = 5,
    gneItemWing = 6,
    gneItemKinds = 7,
};

// Item states.
enum : int {
    gneISFree = -1,
    gneISInPlay = 0,
    gneISTaken = 1,
    gneISDestroyed = 2,
};

class Item : public platform::Node {
public:
    static platform::RefPtr<Item> create(b2World* world, int kind);
    ~Item() override;

    void setPosition(platform::Vec2 p) override;
    void goInitialPos();
    void setItemXY(Block* block);
    void setItemXYPos(platform::Vec2 point);
    void dieItem(bool taken);
    // The per-frame step: follow the attached block, then put the body where the node is.
    void update(float dt);
    // An item whose picture is missing has no body and never comes into play.
    bool usable() const { return body != nullptr; }
    bool isFree() const { return state == gneISFree; }
    // Destroys the body in its world (the layer's teardown); safe to call twice.
    void releaseBody();

    platform::Sprite* skin = nullptr;
    platform::Sprite* glow = nullptr;
    float glowOffset = 0;
    int16_t kind = 0;
    b2Body* body = nullptr;
    Block* attachedBlock = nullptr;
    platform::Vec2 homePos;
    int state = gneISFree;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

private:
    Item() = default;
    bool initWithWorld(b2World* world, int kind);
    void buildSkin();
    void buildBody();
    void startIdleLook();
    void placeOnBlock();
    float skinRestY() const;
    b2World* world_ = nullptr;
};
