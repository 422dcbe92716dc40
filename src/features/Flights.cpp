/*
 * Drives the hero's two kinds of flight, the boost and the spring jump, as chains of delayed
 * callbacks. Both lock the hero, let the floor be passed through, switch to a flight phase with
 * fast scrolling, and at the end make the floor solid, reset the row types and bring in a landing
 * block. The boost is ended by a call to boostEnd from outside, while the spring jump polls its
 * own blocks until they have gone by. stackGrid holds the spring jump's blocks for its duration
 * and is emptied before and after. createWarps has to come first, because sounds and spring timers
 * run on the nodes it makes.
 */
#include "features/Flights.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <string>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "features/EffectPool.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayCore.h"
#include "play/PlayGlobals.h"

namespace {

constexpr int kBlockZ = 5;
constexpr int kEventRows = 5;
constexpr int kColumns = 5;
// The ring's variant, which makes the animation name "BEF6-Ring".
constexpr int kSpringRing = 6;
// The first point comes at 0.3 seconds and the last at 0.3 + 18 * 0.2 = 3.9, just inside the 4
// seconds of kWingBoostTime.
constexpr int kWingBoostSteps = 19;
constexpr float kWingBoostTime = 4;
constexpr float kFlightScroll = 15;
constexpr float kWingScroll = 30;
constexpr float kStartBoostBackScroll = 17;
constexpr int kBoostMusicBars = 10;
constexpr float kSpringCheckEndY = -64;

struct WarpRun {
    int warp;
    float start, target, step, fade;
};

// The number of "PlayBUp.mp3" of a boost with `seconds` left.
int boostUpCount(float seconds)
{
    // With 8 seconds left this gives 5 - 1 = 4. From 1.4 up to 2.8 seconds the result 0 is raised
    // to 1, and below 1.4 it is -1, so the callers' loops play nothing.
    const int n = static_cast<int>(seconds / 1.4f) - 1;
    return n == 0 ? 1 : n;
}

platform::ActionPtr after(double seconds, std::function<void()> fn)
{
    return platform::sequence({platform::delay(seconds), platform::callFunc(std::move(fn))});
}

}  // namespace

Flights::Flights(PlayCore& core, ItemBoard& itemBoard) : core_(core), itemBoard_(itemBoard) {}

// Lets the start boost run again; without this startWingBoostIfTaken stays blocked after its first
// use.
void Flights::resetJumps()
{
    startBoostStarted = false;
    springCameoStarted = false;
}

void Flights::createWarps()
{
    for (int kind = 0; kind < gneWarpCount; ++kind) {
        platform::RefPtr<Warp> warp = Warp::create(kind);
        core_.addChild(warp.get(), Warp::zOrderOf(kind));
        warps[kind] = warp.get();
    }
    // Empty nodes that only carry delayed actions. Stopping one of them cancels its group of
    // sounds without touching the other actions of the layer.
    for (platform::Node** holder : {&springTimer, &boostUpSounds, &boostMusic}) {
        platform::RefPtr<platform::Node> node = platform::Node::create();
        core_.addChild(node.get());
        *holder = node.get();
    }
}

// --- the boost flight -------------------------------------------------------------------------

void Flights::boostItemAction(Item* item)
{
    platform::log("BOOST ITEM ACTION");
    core_.heroPrepareEvent(item ? item->attachedBlock : nullptr);
    // In this state the coin field collects on contact and keeps the bodies near the hero in step.
    if (core_.hero) core_.hero->heroState = gneHSEvent;
    boostJumpStart();

    // The launch moves the hero for 0.5 seconds, so the flight proper starts after he has arrived.
    core_.runAction(after(0.8, [this] { boostArea(); }));
    const int ups = boostUpCount(itemBoard_.itemTime[gneItemBoost]);
    if (boostUpSounds) {
        boostUpSounds->stopAllActions();
        // Sounds are 1.9 seconds apart: two of them play at 0.5 and 2.4 seconds.
        for (int i = 0; i < ups; ++i)
            boostUpSounds->runAction(after(0.5 + 1.9 * i, [] { HC::PlaySound("PlayBUp.mp3"); }));
    }
    if (boostMusic) {
        boostMusic->stopAllActions();
        for (int k = 0; k < kBoostMusicBars; ++k) {
            const std::string bar = "MusicBoost_" + std::to_string(k) + ".mp3";
            // The bars are scheduled one second apart, the first at once. The name is captured by
            // value, since the local string is gone when the callback runs.
            boostMusic->runAction(after(k, [bar] { HC::PlaySound(bar); }));
        }
    }
    // Fades the normal music target down for the flight; boostEnd sets it back to 1.
    _gTargetVolume = 0;
}

// Clears the way for the launch: controls locked, the bottom blocks gone, the trail laid out and
// the floor open. boostEnd undoes the floor change.
void Flights::boostJumpStart()
{
    Hero* hero = core_.hero;
    if (hero) hero->lockBits = kLockAll;
    core_.clearBottomBlock();
    core_.generateEventCoin();
    g_b2SetFixtureFilter(core_.floorBody, kGroupPassThrough);
    platform::log("BOOST JUMP START");
    if (hero) {
        hero->moving = false;
        hero->runHeroAnimation(gneHABooster1, false);
        hero->runAction(platform::easeSineIn(platform::moveTo(0.5, {hero->position().x, 480})));
    }
    for (const WarpRun& run :
         {WarpRun{gneWarpStart, 1, 1, 0.2f, 0.2f}, WarpRun{gneWarpBooster0, 1, 1, 0.3f, 1.0f},
          WarpRun{gneWarpBooster1, 1.3f, 1.3f, 0.3f, 0.2f}, WarpRun{gneWarpBooster3, 3, 3, 0.3f, 0.2f}})
        if (warps[run.warp]) warps[run.warp]->runWarpAnimation(run.start, run.target, run.step, run.fade);
    HC::PlaySound("PlayBWarpStart.mp3");
}

// Second phase, entered 0.8 seconds after the start. From here the pickups scroll, and the full
// lock set by the launch is replaced by a narrower one.
void Flights::boostArea()
{
    core_.updateScore(2);
    core_.pickupScrollSpeed = kFlightScroll;
    // startBoostOn is still set here for a boost taken at the start; boostEnd clears it, so a
    // later flight gets 0.
    core_.backScrollSpeed = core_.startBoostOn ? kStartBoostBackScroll : 0;
    if (Hero* hero = core_.hero) {
        hero->lockBits = 0xF0;
        hero->runHeroAnimation(gneHABooster2, true);
        core_.playSingleEffect(gneSESonicBoom, {hero->position().x, hero->position().y + 60});
        // The flame is a child of the hero, so the zero position means on the hero and not the
        // corner of the screen.
        core_.playSingleEffect(gneSEBoost, {0, 0});
    }
    core_.runAction(after(0.31, [this] { core_.makeBackStop(); }));
    for (const WarpRun& run :
         {WarpRun{gneWarpBooster0, 1, 1, 0.3f, 1.0f}, WarpRun{gneWarpBooster1, 1.3f, 1.3f, 0.3f, 0.2f},
          WarpRun{gneWarpBooster3, 3, 3, 0.3f, 0.2f}, WarpRun{gneWarpBooster2, 1, 5, 0.1f, 0.2f}})
        if (warps[run.warp]) warps[run.warp]->runWarpAnimation(run.start, run.target, run.step, run.fade);
}

// Ends the flight from whatever point it has reached, so it has to cancel sounds still waiting and
// a lane change half done. Scrolling is set to zero first and the slow background scroll of 3
// started afterwards; in the other order it would be wiped out.
void Flights::boostEnd()
{
    Hero* hero = core_.hero;
    core_.startBoostOn = false;
    itemBoard_.itemTime[gneItemMagnet] = 0;
    g_b2SetFixtureFilter(core_.floorBody, kGroupSolid);
    dataResetForEndEvent();
    if (hero) hero->runHeroAnimation(gneHABooster3, false);
    core_.backScrollSpeed = core_.stackScrollSpeed = core_.pickupScrollSpeed = 0;
    core_.clearCoins();
    itemBoard_.clearTrailItems();
    core_.rushMode = false;
    core_.endSingleEffect(gneSEBoost);
    core_.upSpeed(false, false);
    if (hero) {
        // A step of the flight is cut short here: the hero rises to the middle of the column it
        // was heading for, and no step starts on the way up, where the rise would undo it and
        // leave the hero's column and place apart (it then ran off the stack's edge or onto a hole).
        hero->stopAllActions();
        hero->moveHolder->stopAllActions();
        // The target may lie outside the five lanes, and the clamp keeps the landing column within
        // 0 to 4.
        const int column = std::clamp(hero->targetColumn, 0, kColumns - 1);
        hero->currentColumn = hero->targetColumn = column;
        hero->moving = false;
        hero->lockBits = kLockAll;
        const float x = kCell * float(column) + kCell / 2;
        hero->runAction(platform::easeSineInOut(platform::moveTo(0.7, {x, 720})));
    }
    // The landing block is made while the hero is still rising, 0.3 seconds before the move ends.
    core_.runAction(after(0.4, [this] { core_.generateLandingBlock(); }));
    core_.backScrollSpeed = 3;
    core_.runAction(after(0.7, [this] { core_.makeBackStop(); }));
    for (int warp : {gneWarpBooster0, gneWarpBooster1, gneWarpBooster3, gneWarpBooster2})
        if (warps[warp]) warps[warp]->stopWarpAnimation(0);
    if (warps[gneWarpEnd]) warps[gneWarpEnd]->runWarpAnimation(1, 1.4f, 0.02f, 0.2f);
    if (hero) hero->SetPowerTime(3);
    HC::PlaySound("PlayBWarpEnd.mp3");
    // An early end leaves boost sounds scheduled, and they would go on playing after the landing.
    if (boostUpSounds) boostUpSounds->stopAllActions();
    if (boostMusic) boostMusic->stopAllActions();
    _gTargetVolume = 1.0f;
    platform::log("BOOST END");
}

void Flights::makeWing2Action(Item*)
{
    HC::PlaySound("PlayBWingItem.mp3");
    core_.PlaySound("PlayBWingItemAfter.mp3", 0.2f);
    if (boostUpSounds) {
        // The sounds planned at the start are replaced by a new series, counted from the boost
        // time that is left now.
        boostUpSounds->stopAllActions();
        const int ups = boostUpCount(itemBoard_.itemTime[gneItemBoost]);
        for (int i = 0; i < ups; ++i)
            boostUpSounds->runAction(after(1.8 + 1.9 * i, [] { HC::PlaySound("PlayBUp.mp3"); }));
    }
    if (Hero* hero = core_.hero) core_.playSingleEffect(gneSESonicBoom, {hero->position().x, hero->position().y + 60});
    // Twice the flight's normal scroll of 15.
    core_.pickupScrollSpeed = kWingScroll;
    // The targets here are double those of the flight, such as 1.3 to 2.6 and 5 to 10;
    // endWing2Action puts the same four back.
    if (warps[gneWarpBooster0]) warps[gneWarpBooster0]->setTarget(2.0f, 0.3f);
    if (warps[gneWarpBooster1]) warps[gneWarpBooster1]->setTarget(2.6f, 0.3f);
    if (warps[gneWarpBooster3]) warps[gneWarpBooster3]->setTarget(6.0f, 0.6f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->setTarget(10.0f, 0.7f);
    core_.runAction(after(1.0, [this] { endWing2Action(); }));
}

// Only clears the flag and eases the warps back at a fifth of the speed they grew with. The pickup
// scroll is left alone here: magneticCoin lowers it step by step once it is told that no wing is
// active.
void Flights::endWing2Action()
{
    itemBoard_.itemActive[gneItemWing] = false;
    if (warps[gneWarpBooster0]) warps[gneWarpBooster0]->setTarget(1.0f, 0.06f);
    if (warps[gneWarpBooster1]) warps[gneWarpBooster1]->setTarget(1.3f, 0.06f);
    if (warps[gneWarpBooster3]) warps[gneWarpBooster3]->setTarget(3.0f, 0.12f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->setTarget(5.0f, 0.14f);
}

void Flights::WingBoostScoreUp()
{
    core_.updateScore(1);
}

void Flights::runWingBoost()
{
    startBoostStarted = true;
    // Set before boostItemAction, which reads the time to decide how many sounds to plan.
    itemBoard_.itemTime[gneItemBoost] = kWingBoostTime;
    itemBoard_.itemActive[gneItemBoost] = true;
    // No item was picked up here, so there is no attached block to pass on.
    boostItemAction(nullptr);
    std::vector<platform::ActionPtr> steps = {platform::delay(0.3)};
    for (int i = 0; i < kWingBoostSteps; ++i) {
        steps.push_back(platform::callFunc([this] { WingBoostScoreUp(); }));
        // No wait follows the last point, so the sequence ends with it.
        if (i + 1 < kWingBoostSteps) steps.push_back(platform::delay(0.2));
    }
    core_.runAction(platform::sequence(std::move(steps)));
}

// Can be called repeatedly: runWingBoost sets startBoostStarted, so the boost starts only once
// until resetJumps.
void Flights::startWingBoostIfTaken()
{
    if (core_.startBoostOn && !startBoostStarted) runWingBoost();
}

// --- the spring jump --------------------------------------------------------------------------

void Flights::makeSpringAction()
{
    Block* block = core_.blockPool ? core_.blockPool->getNormalLandingBlock() : nullptr;
    if (!block) return;
    // Turns a block that has already landed into a spring. Without such a block nothing happens.
    block->updateBlockInfo(gneBTSpring);
    block->blockState = gneBSLanded;
    core_.playMultiEffect(gneMERing, kSpringRing, block->position());
}

// Starts the jump when the block under the hero is a spring. A finished game or a hero state above
// 10 rules it out.
void Flights::checkSpringBlock()
{
    Hero* hero = core_.hero;
    if (!hero || core_.gameInfo->isGameOver || hero->heroState > 10) return;
    Block* under = hero->neighbourBlocks[2][2];
    if (!under || under->blockType != gneBTSpring) return;
    under->runAnimation(4);
    core_.heroPrepareEvent(under);
    springJumpBlockAction();
}

void Flights::springJumpBlockAction()
{
    HC::PlaySound("PlaySpring.mp3");
    // Emptied before springJumpStart fills it: if the block pool runs out, the cells left over
    // must be null and not point to old blocks.
    for (auto& row : core_.stackGrid)
        for (Block*& slot : row) slot = nullptr;
    springJumpStart();
    if (!springTimer) return;
    // Both timers count from this moment, so the first check for the end comes 1.2 seconds after
    // the fast scroll begins.
    springTimer->runAction(after(0.8, [this] { springJumpArea(); }));
    springTimer->runAction(after(2.0, [this] { checkSpringJumpEnd(); }));
}

// Like the boost's launch, but with rows of blocks to fly past instead of a coin trail, and a rise
// of 200 from where the hero stands.
void Flights::springJumpStart()
{
    Hero* hero = core_.hero;
    if (hero) hero->lockBits = kLockAll;
    core_.clearBottomBlock();
    generateEventBlock();
    g_b2SetFixtureFilter(core_.floorBody, kGroupPassThrough);
    platform::log("JUMP START");
    if (hero) {
        hero->moving = false;
        hero->runHeroAnimation(gneHABooster1, false);
        hero->runAction(platform::easeSineInOut(platform::moveBy(0.3, {0, 200})));
    }
}

// Builds five full rows with one random type for each row. They start at rows 8, 11, 14, 17 and
// 20, so two empty rows lie between them. When the pool is empty it stops and leaves the rest of
// the grid null, which the checks for the end allow for.
void Flights::generateEventBlock()
{
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < kEventRows; ++i) {
        const int16_t type = static_cast<int16_t>(random.below(4));
        for (int j = 0; j < kColumns; ++j) {
            Block* block = core_.blockPool->getBlock(type);
            if (!block) {
                platform::log("BLOCK IS NIL[%s][%d]", "event", j);
                return;
            }
            block->touchable = true;
            // Pooled blocks may already be on the layer from an earlier use and are added only
            // once.
            if (!block->parent()) core_.addChild(block, kBlockZ);
            block->TouchableBody();
            block->setBlockXY(j, 8 + 3 * i);
            block->updateBlockInfo(type);
            block->changeState(gneBSReady);
            block->SetBlockPassThrough();
            if (!block->isEventBlock) block->followSprite = kBodyFollowsNode;
            block->sprite->setOpacity(255);
            block->isEventBlock = true;
            assert(i < int(std::size(core_.stackGrid)) && j < int(std::size(core_.stackGrid[i])) &&
                   "an event block's cell lies in stackGrid");
            core_.stackGrid[i][j] = block;
        }
    }
}

void Flights::springJumpArea()
{
    // Records that the boss's part in the jump has begun, so abandonSpringJump knows whether there
    // is something to end.
    springCameoStarted = true;
    core_.SpringMoveBoss();
    HC::PlaySound("PlaySpringStart.mp3");
    core_.updateScore(2);
    core_.backScrollSpeed = 2;
    core_.stackScrollSpeed = 30;
    if (Hero* hero = core_.hero) {
        hero->lockBits = 0xF0;
        hero->runHeroAnimation(gneHABooster2, true);
    }
    core_.PlaySound("PlayBoostJump.mp3", 0.3f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->runWarpAnimation(1, 3, 0.1f, 0.2f);
}

void Flights::checkSpringJumpEnd()
{
    bool live = false;
    for (auto& row : core_.stackGrid) {
        for (Block* block : row) {
            if (!block) continue;
            if (block->blockState == gneBSReady && block->position().y >= kSpringCheckEndY) {
                live = true;
                // Leaves only the current row: one live block settles the answer for it, while the
                // other rows are still looked through for blocks to send home.
                break;
            }
            if (block->blockState != gneBSFree) block->goInitialPos();
        }
    }
    if (!springTimer) return;
    if (live)
        springTimer->runAction(after(0.2, [this] { checkSpringJumpEnd(); }));
    else
        springTimer->runAction(after(0.1, [this] { springJumpEnd(); }));
}

// Makes the floor solid before the landing block is brought in, and forgets the flown-by blocks,
// which have gone back to their pool by now.
void Flights::springJumpEnd()
{
    g_b2SetFixtureFilter(core_.floorBody, kGroupSolid);
    dataResetForEndEvent();
    core_.generateLandingBlock();
    if (core_.hero) core_.hero->runHeroAnimation(gneHABooster3, false);
    core_.rushMode = false;
    core_.backScrollSpeed = core_.stackScrollSpeed = 0;
    for (auto& row : core_.stackGrid)
        for (Block*& slot : row) slot = nullptr;
    core_.upSpeed(false, false);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->stopWarpAnimation(0);
    springCameoStarted = false;
    core_.SpringMoveEndBoss();
    platform::log("SPRING JUMP END");
}

// Cuts the jump short without a landing block: the boss's part is ended only if it had begun, and
// the grid lets go of its blocks without sending them home.
void Flights::abandonSpringJump()
{
    if (springCameoStarted) core_.SpringMoveEndBoss();
    springCameoStarted = false;
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->stopWarpAnimation(0);
    core_.stackScrollSpeed = 0;
    for (auto& row : core_.stackGrid)
        for (Block*& slot : row) slot = nullptr;
}

void Flights::dataResetForEndEvent()
{
    // -1 lies outside the block types 0 to 3 that generateEventBlock draws, so the rows from
    // before the flight no longer count as any of those.
    for (int c = 0; c < kColumns; ++c) core_.curRowTypes[c] = core_.prevRowTypes[c] = -1;
}
