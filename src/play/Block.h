// One square of the five-column stack: a picture and a dynamic body, pooled for the layer's whole
// life and recycled by parking it off-screen at its home position.
#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "play/GNPhysics.h"

class GNAnimation;

// Block types (blockType).
enum : int16_t {
    gneBTNone = -1,
    gneBTColor0 = 0,  // 0..3: the awakened looks and the spring event's blocks
    gneBTPlain = 4,
    gneBTDouble = 5,
    gneBTSpring = 6,
    gneBTHole = 7,
};

// Block states (blockState).
enum : int {
    gneBSFree = -1,
    gneBSReady = 0,
    gneBSFalling = 1,
    gneBSLanded = 2,
};

// Collision groups the blocks move between.
inline constexpr int16_t kGroupSolid = 0;
inline constexpr int16_t kGroupUntouchable = -1;
inline constexpr int16_t kGroupPassThrough = -3;

class Block : public platform::Node {
public:
    static platform::RefPtr<Block> create(b2World* world, int16_t type);
    ~Block() override;

    // The per-frame update, with the clamped frame time.
    virtual void update(float dt);
    // Moves the node and the body with it.
    void setPosition(platform::Vec2 p) override;
    virtual bool initWithWorld(b2World* world, int16_t type);

    void initBlock();
    void setBlockXY(int column, int row);
    void updateBlockInfo(int16_t type);
    void changeState(int state);
    void TouchableBody();
    void UnTouchableBody();
    void SetBlockPassThrough();
    void setDummy();
    void goInitialPos();
    void moveDown(bool floorRaised);
    void MakeBodyMoveSprite();
    void hideToBottom(bool floorRaised, float speed);
    void dieBlock();
    void runAnimation(int index);
    // Holds the block where its picture is, whatever its body's physics say, until unpin lets
    // it fall again from rest.
    void pin();
    void unpin();

    // Null-safe body helpers: a block whose picture is missing has no body.
    void setBodyGravityScale(float scale);
    void setFilterGroup(int16_t group);
    int16_t filterGroup() const;
    float halfHeight() const { return blockSize.height / 2; }

    platform::Sprite* sprite = nullptr;
    int16_t blockType = gneBTColor0;
    b2Body* body = nullptr;
    platform::Vec2 homePos;
    platform::Size blockSize{128, 128};
    int column = -1;
    int row = -1;
    int blockState = gneBSFree;
    int rowsLeft = 1;
    int smashValue = 1;
    bool touchable = false;
    bool isEventBlock = false;
    bool isDead = false;
    bool isAwake = false;
    bool landShown = false;
    bool isRushBlock = false;
    bool pinned = false;
    float solidTimer = -100;
    int followSprite = kBodyFollowsNode;

    GNAnimation* animation = nullptr;

private:
    Block() = default;
    void syncBody();
    void becomeSolid();
    // Landing state shown or not: false when the block stays hidden (tutorial step 3).
    bool markLanded();
    bool heroWantsSolid() const;

    b2World* world_ = nullptr;
};
