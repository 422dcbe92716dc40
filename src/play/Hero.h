// The player's character: its armature, its round body, the ring of probes that sees the cells
// around it, the move locks and the run / hop / jump steps between columns.
#pragma once

#include <cstdint>
#include <string>

#include <box2d/box2d.h>

#include "data/HeroRoster.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "play/GNPhysics.h"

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

// Hero states (heroState); above 10 are the event states.
enum : int {
    gneHSCreated = -1,
    gneHSIdle = 0,
    gneHSRun = 1,
    gneHSJump = 2,
    gneHSPrepareEvent = 11,
    gneHSEvent = 12,
};

inline bool isEventState(int state)
{
    return state > 10;
}

// Which way the hero looks (facing).
enum : int { gneHFLeft = 0, gneHFRight = 1, gneHFNone = 2 };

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

class Hero : public platform::Node {
public:
    static constexpr int kProbeRows = 3;
    static constexpr int kProbeColumns = 5;
    static constexpr int kItemKinds = 7;

    // A hero index outside the roster is logged and hero 0 is built instead.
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
    // Back on its feet at `at` after a fall, dropping onto the stack under physics.
    void standUp(platform::Vec2 at);
    void CalcYourLoc();
    void decideMoveLock();
    void SetPowerTime(float seconds);
    void ItemAppear(int kind, bool show);
    void UpdateEmotionPos();
    void checkHeroBlock(Block* block);
    void clearNeighbourBlocks();
    void heroMoveAction();
    void moveActionFinished();

    // Where probe (row, column) looks for a block, in design points.
    platform::Vec2 probePoint(int row, int column) const;

    int16_t heroIndex = 0;
    platform::Armature* armature = nullptr;
    platform::Node* moveHolder = nullptr;
    platform::Node* animHolder = nullptr;
    platform::Node* spareHolder = nullptr;  // made with animHolder; holds nothing
    platform::Sprite* itemIcons[kItemKinds] = {};
    platform::Node* emotion = nullptr;  // the emotion bubble, made by the effects code
    platform::Bone* headBone = nullptr;
    platform::Node* headNode = nullptr;
    b2Body* body = nullptr;
    b2Body* probeBodies[kProbeRows][kProbeColumns] = {};
    Block* neighbourBlocks[kProbeRows][kProbeColumns] = {};
    int heroState = gneHSCreated;
    int currentColumn = 2;
    int targetColumn = 2;
    int facing = gneHFNone;
    bool moving = true;
    int lockBits = 0;
    int followSprite = kBodyFollowsNode;
    int curAnim = -1;
    bool isDown = false;
    float powerTime = 0;
    bool speedBoostOn = false;
    bool speedItemOn = false;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    BlockPool* blockPool = nullptr;

    static const float probeDX[kProbeRows][kProbeColumns];
    static const float probeDY[kProbeRows][kProbeColumns];
    static bool hasProbe(int row, int column);

private:
    Hero() = default;
    void buildPicture();
    void buildBody();
    void buildProbes();
    void buildItemIcons();
    void lineUpItemIcons();
    void syncBodies();
    void animationEvent(platform::MovementEvent event, const std::string& movement);
    void playBoostExtraSound() const;
    void startRun(bool left);
    void startHop(bool left);
    void startJump(bool left);
    float armatureScale() const;

    b2World* world_ = nullptr;
};
