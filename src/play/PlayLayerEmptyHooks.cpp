// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

// construction
void PlayLayer::resetFeatureCounters() {}       // star slots and per-run counters of the features
void PlayLayer::setupTutorial() {}              // tutorial coin, pending rows and the Tutorial panel
void PlayLayer::createRushVisuals() {}          // 10 RushEffect (z 15), 10 RushRing (z 45)
void PlayLayer::clearRunFlags() {}              // boss, rush and item flags
void PlayLayer::createBoss() {}                 // hidden at (320, 1960), z 4
void PlayLayer::showHeroEmotion(int, float) {}  // hero emotions
void PlayLayer::initEffects() {}
void PlayLayer::initItems() {}
void PlayLayer::initCoins() {}
void PlayLayer::initFires() {}
void PlayLayer::initAim() {}
void PlayLayer::initBanner() {}
void PlayLayer::createWarps() {}         // Warp 0..6 at z 5, 6, 8, 9, 9, 9, 0
void PlayLayer::startRetutorialRun() {}  // StartUIAction, then the run starts at once
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}

// per-frame
void PlayLayer::checkTutorialStep() {}
void PlayLayer::magneticCoin() {}
void PlayLayer::checkItemEnd() {}
void PlayLayer::moveFire() {}
void PlayLayer::updateBoss(float) {}
void PlayLayer::updateItems(float) {}
void PlayLayer::updateRushVisuals() {}   // each RushEffect and RushRing with 0
void PlayLayer::scrollPickups(float) {}  // free coins (state below 2) and items 6 and 7
void PlayLayer::PlayDustEffectFunc() {}  // "CEF-Dust" 64 points below the hero

// contact pass, one call per touching pair (items, coins, fireballs), then the spring block
void PlayLayer::checkItemFire(b2Body*, b2Body*) {}
void PlayLayer::checkCoinGet(b2Body*, b2Body*) {}
void PlayLayer::checkFireHit(b2Body*, b2Body*) {}
void PlayLayer::checkSpringBlock() {}  // probe 12 on a spring block: heroPrepareEvent, springJumpBlockAction

// teardown: each through destroyBody, so no body is destroyed twice
void PlayLayer::releaseCoinBodies() {}
void PlayLayer::releaseFireBodies() {}
void PlayLayer::releaseItemBodies() {}
void PlayLayer::removeHeroEffects() {}  // "CEF-Boost" and "CEF-PowerUp" off the hero

// host callbacks acting on later screens
bool PlayLayer::isBossOnScreen() const
{
    return false;
}
void PlayLayer::rewardsEffect() {}    // +100 coins for a watched advertisement
void PlayLayer::BossSkipGranted() {}  // only while the skip panel is open
void PlayLayer::BossSkipCancel() {}

// rows
bool PlayLayer::rushBlockedByBoost() const
{
    return false;
}
bool PlayLayer::bossFightActive() const
{
    return false;
}
bool PlayLayer::placeItemOnBlock(int, Block*)
{
    return false;
}
void PlayLayer::startRushWarning() {}
void PlayLayer::attachRushVisuals(Block*) {}
void PlayLayer::popAwakeningCoin(Block*) {}
void PlayLayer::playBlockRing(int, platform::Vec2) {}
void PlayLayer::moveTutorialCoin(float, float) {}
void PlayLayer::checkBossNeed() {}

// title buttons whose screens come later
void PlayLayer::showOptionPannel() {}     // the options panel, z 18 at the centre, joins openPannels
void PlayLayer::showBoostPannel() {}      // the boost shop, z 18 at the centre, joins openPannels
void PlayLayer::slideShareMenusAway() {}  // social-page and share menus to (0, -100) when a run starts
void PlayLayer::attachHeroEffects() {}

// touches
bool PlayLayer::bannerExists() const
{
    return false;
}
bool PlayLayer::bannerIsOpen() const
{
    return false;
}
void PlayLayer::playBannerAnimation(int) {}
void PlayLayer::closeBannerForStart() {}
void PlayLayer::openHowTo() {}
void PlayLayer::playTouchRipple(platform::Vec2) {}

// the end of a run
bool PlayLayer::guardItemActive() const
{
    return false;
}
void PlayLayer::makeGuardAction(Block*) {}
void PlayLayer::showGuardBoostUse() {}
void PlayLayer::playGuardItemEffect() {}
void PlayLayer::DecideItemDrop() {}
void PlayLayer::bossAtDeath() {}
void PlayLayer::takeSnapshot() {}
void PlayLayer::TutorialDie() {}

// scoring
int PlayLayer::bossPointsNeeded() const
{
    return 20;
}
void PlayLayer::markBossNeeded() {}

// the start of a run
void PlayLayer::createBoostIndicator() {}
void PlayLayer::slideBoostIndicator(bool) {}
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
void PlayLayer::hideHeroEmotion() {}
bool PlayLayer::bossIsDue() const
{
    return false;
}
void PlayLayer::recallEvent() {}
void PlayLayer::startWingBoostIfTaken() {}

// panels, the boss and later screens the continue offer, the pause panel and the results call
void PlayLayer::setBossAnimationSpeed(float) {}
void PlayLayer::bossReturnAfterContinue() {}  // to (320, 528), parts back to full opacity
void PlayLayer::ContinueMoveEndBoss() {}
void PlayLayer::HideToTop() {}
int PlayLayer::bossStage() const
{
    // The boss's starting stage by difficulty, until the boss keeps its own.
    static constexpr int kBaseStages[] = {3, 5, 7};
    return kBaseStages[userInfo->selectedDifficulty == 1 ? 1 : userInfo->selectedDifficulty == 2 ? 2 : 0];
}
void PlayLayer::restoreBossStage(int) {}
void PlayLayer::initShareMenu() {}  // the results' share button and caption
void PlayLayer::shareRecruitedHero(int) {}
void PlayLayer::playSingleEffect(int, platform::Vec2) {}
