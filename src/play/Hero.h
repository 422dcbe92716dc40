// The player's character: its armature, its round body, the ring of probes that sees the cells
// around it, the move locks and the run / hop / jump steps between columns.
#pragma once

#include <cstdint>
#include <string>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Armature;
class Bone;
enum class MovementEvent;
}  // namespace platform

class Block;
class BlockPool;
class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// Hero states (heroState).
enum : int {
    gneHSCreated = -1,
    gneHSIdle = 0,
    gneHSRun = 1,
    gneHSJump = 2,
    gneHSPrepareEvent = 11,
    gneHSEvent = 12,
};

// Animation indices into __hat.
enum : int {
    gneHAIdle = 0,
    gneHARun = 1,
    gneHAStop = 2,
    gneHAAttack = 3,
    gneHAJump = 4,
    gneHALanding = 5,
    gneHABooster1 = 6,
    gneHABooster2 = 7,
    gneHABooster3 = 8,
    gneHADown = 9,
    gneHADown1 = 10,
    gneHAWin = 11,
    gneHAWinCancel = 12,
};

// Move-lock bits (lockBits).
inline constexpr int kLockRunLeft = 0x01;
inline constexpr int kLockRunRight = 0x02;
inline constexpr int kLockHopLeft = 0x10;
inline constexpr int kLockHopRight = 0x20;
inline constexpr int kLockJumpLeft = 0x40;
inline constexpr int kLockJumpRight = 0x80;
inline constexpr int kLockAll = 0xF3;

// The hero's collision group while it stands on the stack.
inline constexpr int16_t kGroupHero = -1;

// The 13 animation names, by index.
extern const char* const __hat[13];

class Hero : public platform::Node {
public:
    static platform::RefPtr<Hero> create(b2World* world, int heroIndex);
    ~Hero() override;

    virtual void update(float dt);
    virtual bool initWithWorld(b2World* world, int heroIndex);

    void initVariables();
    void moveHero(bool left);
    void MoveLeftConfirm();
    void MoveRightConfirm();
    void runHeroAnimation(int index, bool loop);
    void goIdle();
    void CalcYourLoc();
    void decideMoveLock();
    void SetPowerTime(float seconds);
    void ItemAppear(int kind, bool show);
    void UpdateEmotionPos();
    void checkHeroBlock(Block* block);
    void clearNeighbourBlocks();
    void heroMoveAction();
    void moveActionFinished();

    // Destroys the body and the probes in the world (the layer's teardown); safe twice.
    void destroyBodies();
    // Whether the fixture belongs to the hero's round body (not a probe).
    bool ownsBody(const b2Body* other) const { return other && other == body; }

    int16_t heroIndex = 0;
    platform::Armature* armature = nullptr;
    platform::Node* moveHolder = nullptr;
    platform::Node* animHolder = nullptr;
    platform::Node* spareHolder = nullptr;
    platform::Sprite* itemIcons[7] = {};
    platform::Node* emotion = nullptr;
    platform::Bone* headBone = nullptr;
    platform::Node* headNode = nullptr;
    b2Body* body = nullptr;
    b2Body* probeBodies[3][5] = {};
    Block* neighbourBlocks[3][5] = {};
    int heroState = gneHSCreated;
    int currentColumn = 2;
    int targetColumn = 2;
    int facing = 2;
    bool moving = true;
    int lockBits = 0;
    int followSprite = 1;
    int curAnim = -1;
    bool isDown = false;
    float powerTime = 0;
    bool speedBoostOn = false;
    bool speedItemOn = false;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    BlockPool* blockPool = nullptr;

    static const float probeDX[3][5];
    static const float probeDY[3][5];

private:
    Hero() = default;
    void buildPicture();
    void buildBody();
    void buildProbes();
    void buildItemIcons();
    void syncBodies();
    void animationEvent(platform::Armature* armature, platform::MovementEvent event, const std::string& movement);
    void startRun(bool left);
    void startHop(bool left);
    void startJump(bool left);
    void playSound(const std::string& file) const;

    b2World* world_ = nullptr;
};
