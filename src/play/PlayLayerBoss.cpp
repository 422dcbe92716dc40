// The boss fight on the play layer: the run turned into a fight when the boss is due and out of
// it when the boss has fled, and the layer's calls into the fight it holds.
#include <algorithm>

#include "common/Globals.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "features/EffectPool.h"
#include "features/Flights.h"
#include "features/HeroEventJump.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/director/Director.h"
#include "play/Background.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kMostBossPower = 17.78f;
constexpr float kBossPowerStep = 0.6f;
constexpr int kBossRaid = 1;
constexpr int kGuardBoost = 2;

// The hero's emotion bubble for a while.
void showEmotionFor(PlayLayer& layer, int emotion, double seconds)
{
    layer.showHeroEmotion(emotion, 0);
    // The hide runs as an action of the layer itself, so the captured reference is valid whenever
    // it fires.
    layer.runAction(
        platform::sequence({platform::delay(seconds), platform::callFunc([&layer] { layer.hideHeroEmotion(); })}));
}

// Every item still out goes, with a ring, when the boss comes in.
void dismissItems(PlayLayer& layer)
{
    for (Item* item : layer.itemBoard->items) {
        if (!item || item->state != gneISInPlay) continue;
        item->dieItem(false);
        layer.playMultiEffect(gneMERing, draws().below(7), item->position());
    }
}

void runWarp(PlayLayer& layer, int kind, float target)
{
    // An empty slot is skipped, so callers needn't test for it, but kind is used as an index
    // unchecked and must be below gneWarpCount.
    if (Warp* warp = layer.flights->warps[kind]) warp->runWarpAnimation(1, target, 0.1f, 0.2f);
}

void stopWarp(PlayLayer& layer, int kind)
{
    if (Warp* warp = layer.flights->warps[kind]) warp->stopWarpAnimation(0);
}

}  // namespace

// --- into and out of the fight ---------------------------------------------------------------

void PlayLayer::checkBossNeed()
{
    BossFight& fight = *bossFight;
    if (_gIsInteractTutorial || !fight.boss) return;
    // Outside the raid mode a fight starts only when one is needed and none is active. In raid
    // mode the flags are not consulted, so each call that gets here starts a fight and raises the
    // power.
    if (userInfo->gameMode != kBossRaid && (fight.bossActive || !fight.bossNeeded)) return;

    // From the 12 set in init(), the first fight runs at 12.6 and the ninth at 17.4; the tenth
    // would reach 18 and is held at 17.78.
    bossPower = std::min(bossPower + kBossPowerStep, kMostBossPower);
    upSpeed(false, true);

    // Once a skip has been used, a single chance(20) decides. Before that chance(7) goes first and
    // chance(20) is drawn only if it fails, so the number of draws varies.
    fight.bossSkipOffered = fight.bossSkipUsed ? chance(20) : chance(7) || chance(20);

    // Both flags change before the boss appears, so outside raid mode the next check stops at the
    // guard above.
    fight.bossActive = true;
    fight.bossNeeded = false;
    appearBoss();
    clearBottomBlock();
    g_b2SetFixtureFilter(floorBody, kGroupPassThrough);
    if (hero) g_b2SetFixtureFilter(hero->body, kGroupPassThrough);
    dismissItems(*this);
    // Coins and stars credited through ResvBank() sit in memory until this call, so the takings of
    // the climb are stored as the fight begins.
    SaveBank();
    runWarp(*this, gneWarpBossMap, 1);
    // runWarp() copes with a missing warp by itself, but the tint reaches into the armature and
    // has to test both pointers.
    if (Warp* sky = flights->warps[gneWarpBossMap]; sky && sky->armature) sky->armature->setColor({0, 128, 128});
}

void PlayLayer::appearBoss()
{
    // Stays at 0 for the fight until runawayBoss() sets it back to 1.
    _gTargetVolume = 0;
    // The second draw happens only if the first fails, so at most one emotion is shown.
    if (chance(3))
        showEmotionFor(*this, 0, 2.0);
    else if (chance(3))
        showEmotionFor(*this, 2, 2.0);
    bossFight->RunBossLine();
    bossFight->boss->AppearBoss();
    runWarp(*this, gneWarpBooster2, 5);

    heroEventJump(*this);
}

void PlayLayer::runawayBoss()
{
    if (!holders.empty()) holders.front()->stopAllActions();
    _gTargetVolume = 1.0f;
    for (platform::Armature* piece : background->backPieces) {
        if (!piece) continue;
        piece->setVisible(true);
        piece->play("Idle", true);
    }
    rushMode = false;
    stopWarp(*this, gneWarpBossMap);
    // With the hero down, the steps that act on a living run are left out: the speed change, the
    // power time and the emotion.
    if (gameInfo->isGameOver) {
        // The fight is over even though the hero is down: a continued run climbs on.
        bossFight->bossActive = false;
        savedGenerateState = gneGSWaiting;
        return;
    }
    upSpeed(false, false);
    bossFight->bossActive = false;
    // A raid gives no power time after the boss leaves.
    if (userInfo->gameMode != kBossRaid && hero) hero->SetPowerTime(3);
    if (chance(3)) showEmotionFor(*this, 1, 1.0);
}

// --- what the fight asks of the run ---------------------------------------------------------

Warp* PlayLayer::warp(int kind) const
{
    // Null means either a kind out of range or an empty slot, so callers must test the result.
    return kind >= 0 && kind < gneWarpCount ? flights->warps[kind] : nullptr;
}

Item* PlayLayer::item(int kind) const
{
    // Same contract as warp(): a kind in range can still give null.
    return kind >= 0 && kind < gneItemKinds ? itemBoard->items[kind] : nullptr;
}

bool PlayLayer::takeGuardBoost()
{
    // Needs the boost both armed and in stock. With 2 in stock, a successful call leaves 1 and
    // disarms it, so the next call returns false until it is armed again.
    if (!boostArmed[kGuardBoost] || userInfo->boostCount[kGuardBoost] <= 0) return false;
    boostArmed[kGuardBoost] = false;
    userInfo->boostCount[kGuardBoost] -= 1;
    userInfo->updateENR();
    showGuardBoostUse();
    return true;
}

bool PlayLayer::isGamePaused() const
{
    return gamePaused;
}

// --- the layer's calls into the fight -------------------------------------------------------

void PlayLayer::updateBoss(float dt)
{
    // Like most calls below, this uses bossFight unchecked; init() makes it as its first step,
    // before the per-frame callback is scheduled.
    bossFight->updateBoss(dt);
}

bool PlayLayer::bossFightActive() const
{
    // The pointer is tested here, so the answer is false while no fight object exists.
    return bossFight && bossFight->bossFightActive();
}

bool PlayLayer::bossIsDue() const
{
    return bossFight->bossIsDue();
}

int PlayLayer::bossPointsNeeded() const
{
    return bossFight->bossPointsNeeded();
}

void PlayLayer::markBossNeeded()
{
    bossFight->markBossNeeded();
}

void PlayLayer::damageBoss()
{
    bossFight->damageBoss();
}

void PlayLayer::bossAtDeath()
{
    bossFight->bossAtDeath();
}

void PlayLayer::SpringMoveBoss()
{
    bossFight->SpringMoveBoss();
}

void PlayLayer::SpringMoveEndBoss()
{
    bossFight->SpringMoveEndBoss();
}

void PlayLayer::ContinueMoveEndBoss()
{
    bossFight->ContinueMoveEndBoss();
}

void PlayLayer::HideToTop()
{
    bossFight->HideToTop();
}

void PlayLayer::BossSkipGranted()
{
    bossFight->BossSkipGranted();
}

void PlayLayer::BossSkipCancel()
{
    bossFight->BossSkipCancel();
}

void PlayLayer::moveFire()
{
    bossFight->moveFire();
}

void PlayLayer::checkFireHit(b2Body* bodyA, b2Body* bodyB)
{
    // The pair is passed on as received; nothing here sorts out which body is which.
    bossFight->checkFireHit(bodyA, bodyB);
}
