/*
 * Runs the player's figure: an armature picture, one dynamic body and a grid of sensor probes
 * around it on a five-column board. Input only moves targetColumn; update() then starts a jump,
 * hop or run, whose callback moveActionFinished() steps currentColumn and either chains the next
 * move or lets the hero settle to idle. What is allowed comes from lockBits, worked out from
 * neighbourBlocks, which must be cleared and refilled block by block first. followSprite decides
 * at each moment whether the node leads the body or the body leads the node.
 */
#include "play/Hero.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "common/Utilities.h"
#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayCore.h"
#include "play/StateSteps.h"
#include "profile/GNUserInfo.h"

using platform::Vec2;

// Offsets from the hero's centre in node units: the columns run from two cells left to two cells
// right, the rows from above to below.
const float Hero::probeDX[kProbeRows][kProbeColumns] = {
    {-256, -128, 0, 128, 256},
    {-256, -128, 0, 128, 256},
    {-256, -128, 0, 128, 256},
};
// With a body radius of 48 the hero's centre stands 48 above the block under it, so the -65 probe
// lies 17 inside that block and the -128 ones 80 below the surface, within the neighbouring blocks
// of the same row.
const float Hero::probeDY[kProbeRows][kProbeColumns] = {
    {128, 128, 65, 128, 128},
    {256.0f / 7, 25, 0, 25, 256.0f / 7},
    {-128, -128, -65, -128, -128},
};

namespace {

constexpr float kBodyRadius = 48;
constexpr float kProbeRadius = 0.2f;  // metres
constexpr float kBodyGravityScale = 3.0f;
constexpr float kArmatureScale = 4.0f;
constexpr int kBigArtHero = 32;  // drawn at four times the size, so shown at scale 1
constexpr float kArmatureY = -51.2f;
constexpr float kRetryDelay = 0.05f;
constexpr float kGapDrop = 0.5f;  // metres per frame, so the hero drops quickly into a gap
constexpr float kIconSpacing = 20;

float toRadians(float degrees)
{
    return degrees * static_cast<float>(M_PI) / 180.0f;
}

std::string numbered(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

void playSound(const std::string& file)
{
    HC::PlaySound(file);
}

}  // namespace

platform::RefPtr<Hero> Hero::create(b2World* world, int heroIndex)
{
    platform::RefPtr<Hero> hero(new Hero());
    if (!hero->initWithWorld(world, heroIndex)) return nullptr;
    return hero;
}

Hero::~Hero()
{
    // Bodies the layer's teardown already destroyed are null here.
    if (!world_) return;
    if (body) world_->DestroyBody(body);
    for (auto& row : probeBodies)
        for (b2Body* probe : row)
            if (probe) world_->DestroyBody(probe);
}

bool Hero::initWithWorld(b2World* world, int index)
{
    // A bad index falls back to hero 0 instead of failing, as it is later used to index the sound
    // tables.
    if (index < 0 || index >= kHeroCount) {
        platform::log("HERO INDEX OUT OF RANGE [%d]", index);
        index = 0;
    }
    world_ = world;
    heroIndex = static_cast<int16_t>(index);
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    heroState = gneHSCreated;
    powerTime = 0;
    moving = true;
    currentColumn = targetColumn = 2;
    facing = gneHFNone;
    lockBits = 0;
    isDown = speedBoostOn = speedItemOn = false;
    followSprite = kBodyFollowsNode;

    platform::RefPtr<platform::Node> move = platform::Node::create();
    addChild(move);
    moveHolder = move.get();

    // The picture comes first: the body and probe fixtures store the armature pointer, and the
    // icons are placed from its size. The export data is released only after the picture has been
    // built from it.
    buildPicture();
    buildBody();
    buildProbes();
    buildItemIcons();
    platform::Director::get().armatureData().release(numbered("char_%d.ExportJson", heroIndex));

    platform::RefPtr<platform::Node> anim = platform::Node::create();
    addChild(anim);
    animHolder = anim.get();
    platform::RefPtr<platform::Node> spare = platform::Node::create();
    addChild(spare);
    spareHolder = spare.get();
    return true;
}

float Hero::armatureScale() const
{
    // Mirroring the hero sets scaleX to plus or minus this value, so each place that turns him
    // must take it from here to keep his size.
    return heroIndex == kBigArtHero ? 1.0f : kArmatureScale;
}

void Hero::buildPicture()
{
    platform::Director& director = platform::Director::get();
    director.armatureData().load(numbered("char_%d.ExportJson", heroIndex));
    platform::RefPtr<platform::Armature> picture = platform::Armature::create(numbered("char_%d", heroIndex));
    if (platform::Texture* texture = director.textures().find(numbered("char_%d0.png", heroIndex)))
        texture->setNearest(true);
    addChild(picture);
    armature = picture.get();
    armature->setPosition({0, 0});
    armature->setScale(armatureScale());
    runHeroAnimation(gneHAIdle, true);
    armature->setPositionY(kArmatureY);
    armature->setMovementListener([this](platform::Armature*, platform::MovementEvent event,
                                         const std::string& movement) { animationEvent(event, movement); });

    headBone = armature->bone("hd0_0");
    if (headBone)
        headNode = headBone->displayNode();
    else
        platform::log("BONE IS NIL [%s][%s]", armature->armatureName().c_str(), "hd0_0");
}

void Hero::buildBody()
{
    if (!world_) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(position().x / PTM_RATIO, position().y / PTM_RATIO);
    body = world_->CreateBody(&def);

    b2CircleShape circle;
    circle.m_radius = kBodyRadius / PTM_RATIO;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 1.0f;
    fixture.restitution = 0.01f;
    fixture.density = 0.1f;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = kGroupHero;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(armature);
    body->CreateFixture(&fixture);
    body->SetGravityScale(kBodyGravityScale);
}

bool Hero::hasProbe(int row, int column)
{
    if (row < 0 || row >= kProbeRows || column < 0 || column >= kProbeColumns) return false;
    // The two upper corners have no probe, since decideMoveLock never reads those cells: 13 of the
    // 15 exist.
    return !(row == 0 && (column == 0 || column == 4));
}

void Hero::buildProbes()
{
    if (!world_) return;
    b2CircleShape circle;
    circle.m_radius = kProbeRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(armature);
    for (int r = 0; r < kProbeRows; ++r) {
        for (int c = 0; c < kProbeColumns; ++c) {
            if (!hasProbe(r, c)) continue;
            b2BodyDef def;
            // A dynamic body can touch static ones as well; gravity does pull the probes down, and
            // syncBodies puts them back each frame.
            def.type = b2_dynamicBody;
            def.position.Set((position().x + probeDX[r][c]) / PTM_RATIO, (position().y + probeDY[r][c]) / PTM_RATIO);
            def.gravityScale = 1.0f;
            probeBodies[r][c] = world_->CreateBody(&def);
            probeBodies[r][c]->CreateFixture(&fixture);
        }
    }
}

void Hero::buildItemIcons()
{
    const float top = armature->boundingBox().size.height / 2;
    for (int kind = 0; kind < kItemKinds; ++kind) {
        platform::RefPtr<platform::Sprite> icon = platform::Sprite::createWithFrameName(numbered("item_%d.png", kind));
        if (!icon) continue;
        icon->setPosition({0, top + icon->boundingBox().size.height});
        icon->setVisible(false);
        addChild(icon, 1);
        itemIcons[kind] = icon.get();
    }
}

void Hero::initVariables()
{
    powerTime = 0;
    moving = true;
    currentColumn = targetColumn = 2;
    facing = gneHFNone;
    followSprite = kBodyFollowsNode;
    speedItemOn = false;
    assert(heroStepAllowed(heroState, gneHSIdle) && "the hero comes to rest from one of its own states");
    heroState = gneHSIdle;
    lockBits = 0;
}

// --- per frame ---------------------------------------------------------------------------------

void Hero::update(float dt)
{
    if (armature && armature->numberOfRunningActions() == 0 && !armature->isVisible()) armature->setVisible(true);
    if (emotion && emotion->isVisible()) UpdateEmotionPos();
    // Counts down by the fixed step, not by dt.
    powerTime = std::max(0.0f, powerTime - kStep);
    syncBodies();

    // Run and jump are left out because moveActionFinished chains their next step itself. In an
    // event a new step waits until that callback has cleared moving. A dt of 0 only syncs the
    // bodies and starts no move.
    const bool idleOrNew = heroState == gneHSIdle || heroState == gneHSCreated;
    if (targetColumn != currentColumn && dt != 0 && (idleOrNew || (isEventState(heroState) && !moving))) {
        moving = true;
        heroMoveAction();
    }
}

void Hero::syncBodies()
{
    const float angle = -toRadians(rotation());
    if (body) {
        Vec2 p = position();
        if (followSprite == kBodyFollowsNode) {
            if (heroState == gneHSRun) {
                // Running: the action carries x, physics keeps y.
                const float y = body->GetPosition().y;
                body->SetTransform(b2Vec2(p.x / PTM_RATIO, y), angle);
                setPosition({p.x, y * PTM_RATIO});
            } else {
                body->SetTransform(b2Vec2(p.x / PTM_RATIO, p.y / PTM_RATIO), angle);
            }
        } else {
            // Physics leads, but only for y: x stays with the node, so a sideways push on the body
            // cannot move the hero out of his column.
            b2Vec2 at(p.x / PTM_RATIO, body->GetPosition().y);
            const PlayCore* layer = _gPlayCore;
            const bool runOn = layer && layer->runStarted && gameInfo && !gameInfo->isGameOver;
            const bool onFoot = heroState == gneHSIdle || heroState == gneHSRun;
            // The extra drop needs a run in progress, a floor that is not raised, a hero on foot
            // and an empty cell right below; jumps and events are left alone.
            if (runOn && layer->floorBody && !layer->floorRaised && onFoot && !neighbourBlocks[2][2]) at.y -= kGapDrop;
            body->SetTransform(at, body->GetAngle());
            setPosition({at.x * PTM_RATIO, at.y * PTM_RATIO});
        }
    }
    const Vec2 p = position();
    for (int r = 0; r < kProbeRows; ++r) {
        for (int c = 0; c < kProbeColumns; ++c) {
            b2Body* probe = probeBodies[r][c];
            if (!probe) continue;
            g_placeBody(probe, b2Vec2((p.x + probeDX[r][c]) / PTM_RATIO, (p.y + probeDY[r][c]) / PTM_RATIO), angle);
        }
    }
}

// --- probes and locks --------------------------------------------------------------------------

Vec2 Hero::probePoint(int row, int column) const
{
    if (const b2Body* probe = probeBodies[row][column]) {
        const b2Vec2 at = probe->GetPosition();
        return {at.x * PTM_RATIO, at.y * PTM_RATIO};
    }
    return {position().x + probeDX[row][column], position().y + probeDY[row][column]};
}

void Hero::clearNeighbourBlocks()
{
    // checkHeroBlock only ever fills cells, so blocks that have gone stay listed unless this runs
    // before each pass.
    for (auto& row : neighbourBlocks)
        for (Block*& cell : row) cell = nullptr;
}

void Hero::checkHeroBlock(Block* block)
{
    if (!block || !block->touchable) return;
    const Vec2 centre = block->position();
    const platform::Size size = block->contentSize();
    // A 128-square block centred at (320, 64) covers y 0 to 128. A hero standing on it at (320,
    // 176) has his lower middle probe at y 111, so the block lands in neighbourBlocks[2][2].
    const platform::Rect cell(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    for (int r = 0; r < kProbeRows; ++r) {
        for (int c = 0; c < kProbeColumns; ++c) {
            if (!hasProbe(r, c)) continue;
            // The probe is tested where it sits: it sees the cell it lies in.
            if (cell.contains(probePoint(r, c))) neighbourBlocks[r][c] = block;
        }
    }
}

void Hero::decideMoveLock()
{
    // Example: a hero in column 2 on a flat row with one block to his left. left1 locks the left
    // run, the missing right1 locks the right hop, and the filled cells below left and right lock
    // both jumps. That leaves a hop to the left and a run to the right.
    const auto has = [this](int r, int c) { return neighbourBlocks[r][c] != nullptr; };
    const bool under = has(2, 2);
    const bool left1 = has(1, 1), right1 = has(1, 3), left2 = has(1, 0), right2 = has(1, 4);
    const bool aboveLeft = has(0, 1), aboveRight = has(0, 3);
    const bool belowLeft1 = has(2, 1), belowRight1 = has(2, 3), belowLeft2 = has(2, 0), belowRight2 = has(2, 4);
    const int score = _gPlayCore ? _gPlayCore->score : 0;

    if (!under && score > 1) {
        lockBits = kLockAll;
        return;
    }
    int bits = 0;
    if (left1 || aboveLeft) bits |= kLockRunLeft;
    if (right1 || aboveRight) bits |= kLockRunRight;
    // With a score of 1 or less, an empty cell below locks everything only from one cell up, so a
    // hero on the bare floor can still move.
    if (!under && position().y >= kCell && heroState != gneHSJump) bits |= kLockAll;
    if (aboveLeft) bits |= kLockHopLeft | kLockJumpLeft;
    if (aboveRight) bits |= kLockHopRight | kLockJumpRight;
    if (!left1) bits |= kLockHopLeft;
    if (!right1) bits |= kLockHopRight;
    if (!belowLeft1 && under) bits |= kLockHopLeft;
    if (!belowRight1 && under) bits |= kLockHopRight;
    // Together with the belowLeft1 and belowRight1 tests further down, a jump stays open only over
    // a gap in the next column, with a block to land on two columns away and nothing standing on
    // it.
    if (!belowLeft1 && (!belowLeft2 || left2)) bits |= kLockJumpLeft;
    if (!belowRight1 && (!belowRight2 || right2)) bits |= kLockJumpRight;
    // A jump covers two columns, so from column 1 or 0 it would leave the board on the left.
    if (currentColumn <= 1) bits |= kLockJumpLeft;
    if (currentColumn >= 3) bits |= kLockJumpRight;
    if (belowLeft1) bits |= kLockJumpLeft;
    if (belowRight1) bits |= kLockJumpRight;
    lockBits = bits;
}

void Hero::CalcYourLoc()
{
    const float x = position().x;
    for (int c = 0; c < 5; ++c) {
        // Both comparisons are strict: exactly on a border no column matches and currentColumn
        // stays as it was.
        if (kCell * c < x && x < kCell * c + kCell) {
            if (c != currentColumn) platform::log("LOCATION CALIBRATION %d to %d", currentColumn, c);
            currentColumn = c;
            return;
        }
    }
}

// --- moves -------------------------------------------------------------------------------------

namespace {

bool leftBlocked(int bits)
{
    return (bits & kLockRunLeft) && (bits & 0x50) == 0x50;
}
bool rightBlocked(int bits)
{
    return (bits & 0xA2) == 0xA2;
}

}  // namespace

void Hero::moveHero(bool left)
{
    // Only the wish is stored here; update() starts the movement. Several taps add up, so
    // targetColumn can be more than one column ahead, within 0 to 4.
    if (left ? targetColumn <= 0 : targetColumn >= 4) return;
    if (isEventState(heroState) && lockBits == kLockAll) return;
    moveHolder->stopAllActions();
    if (left ? leftBlocked(lockBits) : rightBlocked(lockBits)) {
        armature->setScaleX(left ? -armatureScale() : armatureScale());
        // The retry goes through the whole check again, so a blocked hero keeps facing that way
        // and tries every 0.05 s until the way opens or another tap replaces it.
        moveHolder->runAction(platform::sequence({platform::delay(kRetryDelay), platform::callFunc([this, left] {
                                                      if (left)
                                                          MoveLeftConfirm();
                                                      else
                                                          MoveRightConfirm();
                                                  })}));
        return;
    }
    targetColumn += left ? -1 : 1;
}

void Hero::MoveLeftConfirm()
{
    moveHero(true);
}
void Hero::MoveRightConfirm()
{
    moveHero(false);
}

void Hero::heroMoveAction()
{
    if (isDown) {
        stopAllActions();
        moveHolder->stopAllActions();
        animHolder->stopAllActions();
        return;
    }
    if (targetColumn < currentColumn) {
        armature->setScaleX(-armatureScale());
        facing = gneHFLeft;
    } else if (targetColumn > currentColumn) {
        armature->setScaleX(armatureScale());
        facing = gneHFRight;
    } else {
        facing = gneHFNone;
        return;
    }
    if (lockBits == kLockAll) {
        // Nothing is open, so physics takes over and lets him fall while he waits. The run state
        // keeps update() from starting a second move beside this retry.
        followSprite = kNodeFollowsBody;
        assert(heroStepAllowed(heroState, gneHSRun) && "the hero runs and hops only on foot, never in an event");
        heroState = gneHSRun;
        // On the hero itself, not on moveHolder: a tap clears moveHolder, and losing this retry
        // would leave the hero waiting in state 1 for good.
        runAction(platform::sequence({platform::delay(kRetryDelay), platform::callFunc([this] { heroMoveAction(); })}));
        return;
    }
    const bool left = targetColumn < currentColumn;
    if (!isEventState(heroState)) {
        // Taken afresh, because neighbourBlocks may have changed since the locks were last worked
        // out. Jump is tried before hop and hop before run; in an event only the run is left.
        decideMoveLock();
        if (!(lockBits & (left ? kLockJumpLeft : kLockJumpRight))) {
            startJump(left);
            return;
        }
        if (!(lockBits & (left ? kLockHopLeft : kLockHopRight))) {
            startHop(left);
            return;
        }
    }
    if (!(lockBits & (left ? kLockRunLeft : kLockRunRight))) {
        startRun(left);
        return;
    }
    // No way is open. targetColumn is kept, so update() tries again on a later frame from idle.
    assert(heroStepAllowed(heroState, gneHSIdle) && "the hero comes to rest from one of its own states");
    heroState = gneHSIdle;
    platform::log("ACTIONI SKIPPED");
}

void Hero::startRun(bool left)
{
    followSprite = kBodyFollowsNode;
    // Event steps are the fastest, and the speed item outranks the boost when both are on.
    float time = 0.2f;
    if (isEventState(heroState))
        time = 0.1f;
    else if (speedItemOn)
        time = 0.15f;
    else if (speedBoostOn)
        time = 0.17f;
    runAction(platform::sequence(
        {platform::moveBy(time, {left ? -kCell : kCell, 0}), platform::callFunc([this] { moveActionFinished(); })}));
    if (isEventState(heroState)) {
        playSound("PlayRunAir.mp3");
        return;
    }
    // A goIdle still waiting from an earlier landing would otherwise cut into this run.
    animHolder->stopAllActions();
    runHeroAnimation(gneHARun, true);
    assert(heroStepAllowed(heroState, gneHSRun) && "the hero runs and hops only on foot, never in an event");
    heroState = gneHSRun;
    playSound(numbered("PlayRun%d.mp3", _gRunType[heroIndex]));
}

void Hero::startHop(bool left)
{
    assert(heroStepAllowed(heroState, gneHSJump) && "the hero runs and hops only on foot, never in an event");
    heroState = gneHSJump;
    followSprite = kBodyFollowsNode;
    // The target is the column's centre taken from currentColumn, not from the present x, so small
    // offsets do not build up: from column 2 to the left gives 2 + 0.5 - 1 = 1.5 cells, the middle
    // of column 1.
    const Vec2 to{kCell * currentColumn + kCell / 2 + (left ? -kCell : kCell), position().y + kCell / 2};
    runAction(
        platform::sequence({platform::jumpTo(0.15, to, 64, 1), platform::callFunc([this] { moveActionFinished(); })}));
    runHeroAnimation(gneHAJump, false);
    playSound("PlayJump0.mp3");
}

void Hero::startJump(bool left)
{
    // The jump lands two columns away, so a target one column off is pushed out to match;
    // otherwise the hero would land past it and turn back. From column 2 with target 3 the target
    // becomes 4.
    if (std::abs(targetColumn - currentColumn) < 2) targetColumn = currentColumn + (left ? -2 : 2);
    assert(heroStepAllowed(heroState, gneHSJump) && "the hero runs and hops only on foot, never in an event");
    heroState = gneHSJump;
    followSprite = kBodyFollowsNode;
    const Vec2 to{kCell * currentColumn + kCell / 2 + (left ? -2 * kCell : 2 * kCell), position().y};
    runAction(platform::sequence(
        {platform::jumpTo(0.2, to, 320.0f / 3, 1), platform::callFunc([this] { moveActionFinished(); })}));
    runHeroAnimation(gneHAJump, false);
    playSound("PlayJump0.mp3");
}

void Hero::moveActionFinished()
{
    // Steps by one column and then lets CalcYourLoc correct it from the real x. After a jump from
    // 2 to 4 the step gives 3 and the calibration 4, which equals the target and ends the move.
    if (targetColumn != currentColumn) currentColumn += targetColumn < currentColumn ? -1 : 1;
    CalcYourLoc();
    const bool left = targetColumn < currentColumn;
    if (targetColumn != currentColumn && (left ? leftBlocked(lockBits) : rightBlocked(lockBits)))
        targetColumn = currentColumn;
    if (targetColumn != currentColumn) {
        heroMoveAction();
        return;
    }
    if (isEventState(heroState)) {
        moving = false;
        return;
    }
    followSprite = kNodeFollowsBody;
    runHeroAnimation(heroState == gneHSJump ? gneHALanding : gneHAStop, false);
    facing = gneHFNone;
    float wait = 0.135f;
    if (speedItemOn)
        wait = 0.1f;
    else if (speedBoostOn)
        wait = 0.115f;
    // The state stays run or jump during this wait, so update() starts no new move until goIdle.
    animHolder->runAction(platform::sequence({platform::delay(wait), platform::callFunc([this] { goIdle(); })}));
}

void Hero::goIdle()
{
    assert(heroStepAllowed(heroState, gneHSIdle) && "the hero comes to rest from one of its own states");
    heroState = gneHSIdle;
    facing = gneHFNone;
    runHeroAnimation(gneHAIdle, true);
}

void Hero::standUp(platform::Vec2 at)
{
    // Order matters: isDown must be cleared or the idle picture is refused, and curAnim reset or
    // an idle already playing counts as running. initVariables makes the body follow the node, so
    // update(0) carries it to the new place before physics takes over.
    stopAllActions();
    if (animHolder) animHolder->stopAllActions();
    isDown = false;
    curAnim = -1;
    initVariables();
    clearNeighbourBlocks();
    setPosition(at);
    update(0);
    followSprite = kNodeFollowsBody;
    if (body) g_clearForce(body);
    goIdle();
}

// --- animations --------------------------------------------------------------------------------

void Hero::runHeroAnimation(int index, bool loop)
{
    if (index < 0 || index >= kHeroAnimationCount || !armature) {
        platform::log("NO ANIMATION FOUND [%s] [%d]", "", index);
        return;
    }
    const PlayCore* layer = _gPlayCore;
    if (index == gneHARun && layer && layer->bossFightActive()) {
        index = gneHAAttack;
        loop = false;
    }
    // Once down, only gneHADown1, which animationEvent starts when the fall has played out, is
    // accepted until standUp clears the flag.
    if (isDown && index != gneHADown1) return;
    // The same picture asked again is left running instead of restarting; attacks restart each
    // time.
    if (index == curAnim && index != gneHAAttack) return;
    const char* name = __hat[index];
    if (!armature->hasMovement(name)) {
        platform::log("NO ANIMATION FOUND [%s] [%d]", name, index);
        return;
    }
    const bool fast = index == gneHARun || index == gneHAAttack || index == gneHAJump;
    if ((index == gneHAJump || index == gneHALanding) && gameInfo && !gameInfo->startTriggered && _gPlayCore)
        _gPlayCore->PlayDustEffectFunc();
    curAnim = index;
    if (index == gneHADown) isDown = true;
    armature->setSpeedScale(fast ? 1.6f : 1.0f);
    armature->play(name, loop);
}

void Hero::playBoostExtraSound() const
{
    if (_gBoostType[heroIndex] != 0) playSound(numbered("PlayCBoost%d.mp3", _gBoostType[heroIndex]));
}

void Hero::animationEvent(platform::MovementEvent event, const std::string& movement)
{
    switch (event) {
        case platform::MovementEvent::Start:
            if (movement == "Attack") {
                playSound(numbered("PlayAttack%d.mp3", _gAttackType[heroIndex]));
            } else if (movement == "Booster1") {
                playSound("PlayBoost1.mp3");
            } else if (movement == "Booster2") {
                playSound("PlayBoost2.mp3");
                playBoostExtraSound();
            } else if (movement == "Booster3") {
                playSound("PlayBoost3.mp3");
            } else if (movement == "Landing") {
                playSound("PlayLanding0.mp3");
            }
            break;
        case platform::MovementEvent::LoopComplete:
            if (movement == "Booster2") playBoostExtraSound();
            break;
        case platform::MovementEvent::Complete:
            // The end of a boost hands the hero back to physics wherever he is, so the column is
            // read from x and any leftover target dropped.
            if (movement == "Booster3") {
                followSprite = kNodeFollowsBody;
                runHeroAnimation(gneHALanding, false);
                facing = gneHFNone;
                CalcYourLoc();
                targetColumn = currentColumn;
                if (body) {
                    // Old speed is cleared first so that it does not add to the downward kick. The
                    // kick depends on the event state, so it must come before heroState turns
                    // idle.
                    g_clearForce(body);
                    if (heroState == gneHSPrepareEvent)
                        body->ApplyLinearImpulse(b2Vec2(0, -150), body->GetWorldCenter(), true);
                }
                assert(heroStepAllowed(heroState, gneHSIdle) && "the hero comes to rest from one of its own states");
                heroState = gneHSIdle;
            } else if (movement == "Landing") {
                runHeroAnimation(gneHAIdle, true);
            } else if (movement == "Down") {
                runHeroAnimation(gneHADown1, true);
            }
            break;
    }
}

// --- power time, item icons, emotion -----------------------------------------------------------

void Hero::SetPowerTime(float seconds)
{
    powerTime = seconds;
    if (!armature) return;
    // An earlier blink may have been stopped in a hidden phase, hence the setVisible. The new one
    // flashes three times a second, rounded down: 2.5 s gives 7.
    armature->stopAllActions();
    armature->setVisible(true);
    armature->runAction(platform::blink(seconds, static_cast<int>(seconds * 3)));
}

void Hero::ItemAppear(int kind, bool show)
{
    if (kind < 0 || kind >= kItemKinds) {
        platform::log("ITEM KIND OUT OF RANGE [%d]", kind);
        return;
    }
    platform::Sprite* icon = itemIcons[kind];
    if (!icon) return;
    if (show) {
        icon->setVisible(true);
        icon->setOpacity(0);
        icon->runAction(platform::fadeTo(0.3, 255));
    } else {
        icon->stopAllActions();
        icon->setVisible(false);
    }
    lineUpItemIcons();
}

void Hero::lineUpItemIcons()
{
    int shown = 0;
    for (platform::Sprite* icon : itemIcons)
        if (icon && icon->isVisible()) ++shown;
    // One in the middle, two apart at -20 and 20, three and more 20 apart around the middle.
    const float spacing = shown == 2 ? 2 * kIconSpacing : kIconSpacing;
    // Four icons start at -20 * 3 / 2 = -30 and stand at -30, -10, 10 and 30.
    float x = -spacing * static_cast<float>(shown - 1) / 2;
    for (platform::Sprite* icon : itemIcons) {
        if (!icon || !icon->isVisible()) continue;
        icon->setPositionX(x);
        x += spacing;
    }
}

void Hero::UpdateEmotionPos()
{
    if (!emotion || !headBone) return;
    // The bone is asked each time for the node it displays now; if it shows none, the last known
    // node still gives the head size.
    if (platform::Node* display = headBone->displayNode()) headNode = display;
    const platform::Size head = headNode ? headNode->boundingBox().size : platform::Size{};
    const Vec2 origin = headBone->originIn(this);
    emotion->setPosition({origin.x + 2 * head.width, origin.y + 2 * head.height});
}
