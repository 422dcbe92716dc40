// The play layer's jumps: the boost flight (item or start-of-run wing boost), the wing burst,
// the spring jump past a stream of event blocks, and the landing on a fresh row.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <string>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "features/EffectPool.h"
#include "features/Item.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kBlockZ = 5;
constexpr int kEventRows = 5;
constexpr int kColumns = 5;
constexpr int kSpringRing = 6;
constexpr int kWingBoostSteps = 19;
// The points fit inside the boost: after a 0.3 s lead, 19 of them 0.2 s apart end at 0.3 + 18 *
// 0.2 = 3.9 s, just short of kWingBoostTime.
constexpr float kWingBoostTime = 4;
constexpr float kFlightScroll = 15;
constexpr float kWingScroll = 30;
constexpr float kStartBoostBackScroll = 17;
constexpr int kBoostMusicBars = 10;
// A ready event block at or above this height keeps the spring jump going.
constexpr float kSpringCheckEndY = -64;

// One warp to start, with the four numbers runWarpAnimation takes, in its order.
struct WarpRun {
    int warp;
    float start, target, step, fade;
};

// The number of "PlayBUp.mp3" of a boost with `seconds` left.
int boostUpCount(float seconds)
{
    // The cast drops the fraction: 5 s gives 3 - 1 = 2 sounds, 4 s gives 1. From 1.4 s up to 2.8 s
    // the result is 0 and is raised to 1; under 1.4 s it is -1, and the callers' loops play
    // nothing.
    const int n = static_cast<int>(seconds / 1.4f) - 1;
    return n == 0 ? 1 : n;
}

// Builds the action without starting it. The node that runs it decides its fate: stopAllActions on
// that node cancels the call.
platform::ActionPtr after(double seconds, std::function<void()> fn)
{
    return platform::sequence({platform::delay(seconds), platform::callFunc(std::move(fn))});
}

}  // namespace

void PlayLayer::createWarps()
{
    for (int kind = 0; kind < gneWarpCount; ++kind) {
        platform::RefPtr<Warp> warp = Warp::create(kind);
        addChild(warp.get(), Warp::zOrderOf(kind));
        warps[kind] = warp.get();
    }
    // Bare nodes that carry actions, so the spring timing, the rising sounds and the boost music
    // can each be stopped without touching the layer's other actions.
    for (platform::Node** holder : {&springTimer, &boostUpSounds, &boostMusic}) {
        platform::RefPtr<platform::Node> node = platform::Node::create();
        addChild(node.get());
        *holder = node.get();
    }
}

// --- the boost flight -------------------------------------------------------------------------

void PlayLayer::boostItemAction(Item* item)
{
    platform::log("BOOST ITEM ACTION");
    // Without an item, as from runWingBoost, the block is null and the hero's column becomes 2.
    heroPrepareEvent(item ? item->attachedBlock : nullptr);
    // Must follow heroPrepareEvent, which has just set the prepare state.
    if (hero) hero->heroState = gneHSEvent;
    boostJumpStart();

    // The take-off rise lasts 0.5 s, so the flight proper starts 0.3 s after the hero is up.
    runAction(after(0.8, [this] { boostArea(); }));
    // itemTime has to be set before this point, as the number of sounds is worked out from the
    // time left.
    const int ups = boostUpCount(itemTime[gneItemBoost]);
    if (boostUpSounds) {
        boostUpSounds->stopAllActions();
        for (int i = 0; i < ups; ++i)
            boostUpSounds->runAction(after(0.5 + 1.9 * i, [] { HC::PlaySound("PlayBUp.mp3"); }));
    }
    if (boostMusic) {
        boostMusic->stopAllActions();
        for (int k = 0; k < kBoostMusicBars; ++k) {
            const std::string bar = "MusicBoost_" + std::to_string(k) + ".mp3";
            boostMusic->runAction(after(k, [bar] { HC::PlaySound(bar); }));
        }
    }
    // Silenced while the boost's own bars play, one a second; boostEnd sets it back to 1.
    _gTargetVolume = 0;
}

void PlayLayer::boostJumpStart()
{
    if (hero) hero->lockBits = kLockAll;
    clearBottomBlock();
    generateEventCoin();
    // Let through for the flight; boostEnd makes the floor solid again.
    g_b2SetFixtureFilter(floorBody, kGroupPassThrough);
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

void PlayLayer::boostArea()
{
    updateScore(2);
    pickupScrollSpeed = kFlightScroll;
    // Only the start-of-run boost scrolls the background here; in an item's flight the speed is 0.
    backScrollSpeed = startBoostOn ? kStartBoostBackScroll : 0;
    if (hero) {
        hero->lockBits = 0xF0;
        hero->runHeroAnimation(gneHABooster2, true);
        playSingleEffect(gneSESonicBoom, {hero->position().x, hero->position().y + 60});
        playSingleEffect(gneSEBoost, {0, 0});
    }
    runAction(after(0.31, [this] { makeBackStop(); }));
    // Three of the take-off warps run again, gneWarpStart is left out, and gneWarpBooster2 joins
    // with a target of 5.
    for (const WarpRun& run :
         {WarpRun{gneWarpBooster0, 1, 1, 0.3f, 1.0f}, WarpRun{gneWarpBooster1, 1.3f, 1.3f, 0.3f, 0.2f},
          WarpRun{gneWarpBooster3, 3, 3, 0.3f, 0.2f}, WarpRun{gneWarpBooster2, 1, 5, 0.1f, 0.2f}})
        if (warps[run.warp]) warps[run.warp]->runWarpAnimation(run.start, run.target, run.step, run.fade);
}

void PlayLayer::clearTrailItems()
{
    // Taken after the flight, the wing would speed up a scroll no flight is there to end.
    for (int kind : {gneItemMagnet, gneItemWing}) {
        Item* item = items[kind];
        // An item still attached to a block is left in place; only a loose one in play is removed.
        if (item && item->state == gneISInPlay && !item->attachedBlock) item->dieItem(false);
    }
}

void PlayLayer::boostEnd()
{
    // The rest of this function undoes the flight: the floor filter, the scroll speeds, the
    // looping effect, the warps, the sounds and the volume. Whatever a flight newly switches on
    // needs its counterpart here.
    startBoostOn = false;
    itemTime[gneItemMagnet] = 0;
    g_b2SetFixtureFilter(floorBody, kGroupSolid);
    dataResetForEndEvent();
    if (hero) hero->runHeroAnimation(gneHABooster3, false);
    backScrollSpeed = stackScrollSpeed = pickupScrollSpeed = 0;
    clearCoins();
    clearTrailItems();
    rushMode = false;
    endSingleEffect(gneSEBoost);
    upSpeed(false, false);
    if (hero) {
        // A step of the flight is cut short here: the hero rises to the middle of the column it
        // was heading for, and no step starts on the way up, where the rise would undo it and
        // leave the hero's column and place apart (it then ran off the stack's edge or onto a hole).
        hero->stopAllActions();
        hero->moveHolder->stopAllActions();
        // The clamp keeps the landing within columns 0 to 4 even if the target lies outside.
        const int column = std::clamp(hero->targetColumn, 0, kColumns - 1);
        hero->currentColumn = hero->targetColumn = column;
        hero->moving = false;
        hero->lockBits = kLockAll;
        // The middle of the column: column 2 gives two and a half cells.
        const float x = kCell * float(column) + kCell / 2;
        hero->runAction(platform::easeSineInOut(platform::moveTo(0.7, {x, 720})));
    }
    // The landing row is made 0.4 s into the 0.7 s rise, before the hero reaches the top. The row
    // types were already cleared above.
    runAction(after(0.4, [this] { generateLandingBlock(); }));
    // Set after the zeroing above, so the background drifts during the rise until makeBackStop is
    // called at its end.
    backScrollSpeed = 3;
    runAction(after(0.7, [this] { makeBackStop(); }));
    for (int warp : {gneWarpBooster0, gneWarpBooster1, gneWarpBooster3, gneWarpBooster2})
        if (warps[warp]) warps[warp]->stopWarpAnimation(0);
    if (warps[gneWarpEnd]) warps[gneWarpEnd]->runWarpAnimation(1, 1.4f, 0.02f, 0.2f);
    if (hero) hero->SetPowerTime(3);
    HC::PlaySound("PlayBWarpEnd.mp3");
    if (boostUpSounds) boostUpSounds->stopAllActions();
    if (boostMusic) boostMusic->stopAllActions();
    _gTargetVolume = 1.0f;
    platform::log("BOOST END");
}

// Bursts a running flight forward: pickups go from 15 to 30 and the warp targets double, 1.3 to
// 2.6 for instance. One second later endWing2Action puts the targets back; it leaves
// pickupScrollSpeed alone, which boostEnd zeroes.
void PlayLayer::makeWing2Action(Item*)
{
    HC::PlaySound("PlayBWingItem.mp3");
    PlaySound("PlayBWingItemAfter.mp3", 0.2f);
    if (boostUpSounds) {
        // Sounds still waiting from the take-off are dropped and counted anew from the time left,
        // the first now at 1.8 s.
        boostUpSounds->stopAllActions();
        const int ups = boostUpCount(itemTime[gneItemBoost]);
        for (int i = 0; i < ups; ++i)
            boostUpSounds->runAction(after(1.8 + 1.9 * i, [] { HC::PlaySound("PlayBUp.mp3"); }));
    }
    if (hero) playSingleEffect(gneSESonicBoom, {hero->position().x, hero->position().y + 60});
    pickupScrollSpeed = kWingScroll;
    if (warps[gneWarpBooster0]) warps[gneWarpBooster0]->setTarget(2.0f, 0.3f);
    if (warps[gneWarpBooster1]) warps[gneWarpBooster1]->setTarget(2.6f, 0.3f);
    if (warps[gneWarpBooster3]) warps[gneWarpBooster3]->setTarget(6.0f, 0.6f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->setTarget(10.0f, 0.7f);
    runAction(after(1.0, [this] { endWing2Action(); }));
}

void PlayLayer::endWing2Action()
{
    itemActive[gneItemWing] = false;
    // These targets repeat the ones boostArea starts with, so a change there has to be made here
    // too.
    if (warps[gneWarpBooster0]) warps[gneWarpBooster0]->setTarget(1.0f, 0.06f);
    if (warps[gneWarpBooster1]) warps[gneWarpBooster1]->setTarget(1.3f, 0.06f);
    if (warps[gneWarpBooster3]) warps[gneWarpBooster3]->setTarget(3.0f, 0.12f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->setTarget(5.0f, 0.14f);
}

void PlayLayer::WingBoostScoreUp()
{
    updateScore(1);
}

void runWingBoost(PlayLayer* layer)
{
    if (!layer) return;
    // Set first, so startWingBoostIfTaken cannot launch the same boost twice.
    layer->startBoostStarted = true;
    // boostItemAction reads this time for its sounds, so it is set before the call; 4 s gives one
    // sound.
    layer->itemTime[gneItemBoost] = kWingBoostTime;
    layer->itemActive[gneItemBoost] = true;
    layer->boostItemAction(nullptr);
    std::vector<platform::ActionPtr> steps = {platform::delay(0.3)};
    for (int i = 0; i < kWingBoostSteps; ++i) {
        steps.push_back(platform::callFunc([layer] { layer->WingBoostScoreUp(); }));
        // No pause follows the last point.
        if (i + 1 < kWingBoostSteps) steps.push_back(platform::delay(0.2));
    }
    layer->runAction(platform::sequence(std::move(steps)));
}

void PlayLayer::startWingBoostIfTaken()
{
    if (startBoostOn && !startBoostStarted) runWingBoost(this);
}

// --- the spring jump --------------------------------------------------------------------------

void PlayLayer::makeSpringAction()
{
    Block* block = blockPool ? blockPool->getNormalLandingBlock() : nullptr;
    // With no landed block to turn into a spring, nothing happens.
    if (!block) return;
    block->updateBlockInfo(gneBTSpring);
    block->blockState = gneBSLanded;
    playMultiEffect(gneMERing, kSpringRing, block->position());
}

void PlayLayer::checkSpringBlock()
{
    if (!hero || gameInfo->isGameOver || hero->heroState > 10) return;
    // contactCheck rebuilds neighbourBlocks before it calls this, so the block read here belongs
    // to the present pass.
    Block* under = hero->neighbourBlocks[2][2];
    if (!under || under->blockType != gneBTSpring) return;
    under->runAnimation(4);
    heroPrepareEvent(under);
    springJumpBlockAction();
}

void PlayLayer::springJumpBlockAction()
{
    HC::PlaySound("PlaySpring.mp3");
    // Emptied before springJumpStart fills it with event blocks. generateEventBlock may stop
    // early, and checkSpringJumpEnd walks all the slots, so a leftover pointer would be treated as
    // an event block.
    for (auto& row : stackGrid)
        for (Block*& slot : row) slot = nullptr;
    springJumpStart();
    if (!springTimer) return;
    springTimer->runAction(after(0.8, [this] { springJumpArea(); }));
    // The scroll starts at 0.8 s, so the stream has 1.2 s to pass before the first check.
    springTimer->runAction(after(2.0, [this] { checkSpringJumpEnd(); }));
}

void PlayLayer::springJumpStart()
{
    if (hero) hero->lockBits = kLockAll;
    clearBottomBlock();
    generateEventBlock();
    g_b2SetFixtureFilter(floorBody, kGroupPassThrough);
    platform::log("JUMP START");
    if (hero) {
        hero->moving = false;
        hero->runHeroAnimation(gneHABooster1, false);
        hero->runAction(platform::easeSineInOut(platform::moveBy(0.3, {0, 200})));
    }
}

void PlayLayer::generateEventBlock()
{
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < kEventRows; ++i) {
        // Drawn once per row, so the five blocks of a row share a type from 0 to 3.
        const int16_t type = static_cast<int16_t>(random.below(4));
        for (int j = 0; j < kColumns; ++j) {
            Block* block = blockPool->getBlock(type);
            if (!block) {
                platform::log("BLOCK IS NIL[%s][%d]", "event", j);
                // The slots not reached stay null, and checkSpringJumpEnd skips them.
                return;
            }
            block->touchable = true;
            if (!block->parent()) addChild(block, kBlockZ);
            block->TouchableBody();
            // Rows stand three cells apart, at 8, 11, 14, 17 and 20.
            block->setBlockXY(j, 8 + 3 * i);
            block->updateBlockInfo(type);
            block->changeState(gneBSReady);
            block->SetBlockPassThrough();
            // Has to come before isEventBlock is set below, or the test would never pass for a
            // fresh block.
            if (!block->isEventBlock) block->followSprite = kBodyFollowsNode;
            block->sprite->setOpacity(255);
            block->isEventBlock = true;
            assert(i < int(std::size(stackGrid)) && j < int(std::size(stackGrid[i])) &&
                   "an event block's cell lies in stackGrid");
            // The end check finds the event blocks through this grid.
            stackGrid[i][j] = block;
        }
    }
}

void PlayLayer::springJumpArea()
{
    // Records that SpringMoveBoss has been called, so abandonSpringJump knows whether
    // SpringMoveEndBoss is still owed.
    springCameoStarted = true;
    SpringMoveBoss();
    HC::PlaySound("PlaySpringStart.mp3");
    updateScore(2);
    backScrollSpeed = 2;
    stackScrollSpeed = 30;
    if (hero) {
        hero->lockBits = 0xF0;
        hero->runHeroAnimation(gneHABooster2, true);
    }
    PlaySound("PlayBoostJump.mp3", 0.3f);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->runWarpAnimation(1, 3, 0.1f, 0.2f);
}

void PlayLayer::checkSpringJumpEnd()
{
    bool live = false;
    for (auto& row : stackGrid) {
        for (Block* block : row) {
            if (!block) continue;
            // One ready block not yet past the limit is enough to go on. The break leaves this row
            // only, so later rows are still looked through in the same check.
            if (block->blockState == gneBSReady && block->position().y >= kSpringCheckEndY) {
                live = true;
                break;
            }
            // Reached by blocks below the limit or no longer ready; those not already free are
            // sent back. Blocks behind a live one in its row wait for a later check.
            if (block->blockState != gneBSFree) block->goInitialPos();
        }
    }
    if (!springTimer) return;
    // Looks again every 0.2 s while a block is live, and otherwise ends the jump after 0.1 s.
    if (live)
        springTimer->runAction(after(0.2, [this] { checkSpringJumpEnd(); }));
    else
        springTimer->runAction(after(0.1, [this] { springJumpEnd(); }));
}

void PlayLayer::springJumpEnd()
{
    g_b2SetFixtureFilter(floorBody, kGroupSolid);
    // The row types are forgotten before the landing row is made, the same order as in boostEnd.
    dataResetForEndEvent();
    generateLandingBlock();
    if (hero) hero->runHeroAnimation(gneHABooster3, false);
    rushMode = false;
    backScrollSpeed = stackScrollSpeed = 0;
    // The slots still point at event blocks already sent back, so they are cleared for the next
    // user of the grid.
    for (auto& row : stackGrid)
        for (Block*& slot : row) slot = nullptr;
    upSpeed(false, false);
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->stopWarpAnimation(0);
    springCameoStarted = false;
    SpringMoveEndBoss();
    platform::log("SPRING JUMP END");
}

void PlayLayer::abandonSpringJump()
{
    // Called only if the boss's part had begun; a jump dropped in its first 0.8 s has no boss move
    // to end.
    if (springCameoStarted) SpringMoveEndBoss();
    springCameoStarted = false;
    if (warps[gneWarpBooster2]) warps[gneWarpBooster2]->stopWarpAnimation(0);
    stackScrollSpeed = 0;
    for (auto& row : stackGrid)
        for (Block*& slot : row) slot = nullptr;
}

void PlayLayer::dataResetForEndEvent()
{
    // -1 stands for no type, since 0 is a real one that generateEventBlock can draw.
    for (int c = 0; c < kColumns; ++c) curRowTypes[c] = prevRowTypes[c] = -1;
}
