// Steps of the play layer that belong to screens and objects built later. Each stays empty
// here until its own file takes it over (and removes it from this one).
#include "play/PlayLayer.h"

// construction
void PlayLayer::resetFeatureCounters() {}         // star slots and per-run counters of the features
void PlayLayer::setupTutorial() {}                // tutorial coin, pending rows and the Tutorial panel
void PlayLayer::createRushVisuals() {}            // 10 RushEffect (z 15), 10 RushRing (z 45)
void PlayLayer::clearRunFlags() {}                // boss, rush and item flags
void PlayLayer::createBoss() {}                   // hidden at (320, 1960), z 4
void PlayLayer::showHeroEmotion(int, float) {}    // hero emotions
void PlayLayer::initEffects() {}
void PlayLayer::initItems() {}
void PlayLayer::initCoins() {}
void PlayLayer::initFires() {}
void PlayLayer::initAim() {}
void PlayLayer::initMenu() {}
void PlayLayer::initMenu2() {}
void PlayLayer::initWingMenu() {}
void PlayLayer::initBanner() {}
void PlayLayer::createWarps() {}                  // Warp 0..6 at z 5, 6, 8, 9, 9, 9, 0
void PlayLayer::createPanels() {}                 // coin panel (640, 925) z 48; score panel (0, 925) z 16, hidden
void PlayLayer::startRetutorialRun() {}           // StartUIAction, then the run starts at once
void PlayLayer::initTitle() {}
void PlayLayer::ChangeNightMode() {}
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}

// per-frame
void PlayLayer::checkTutorialStep() {}
void PlayLayer::magneticCoin() {}
void PlayLayer::checkItemEnd() {}
void PlayLayer::moveFire() {}
void PlayLayer::updateBoss(float) {}
void PlayLayer::updateItems(float) {}
void PlayLayer::updateRushVisuals() {}            // each RushEffect and RushRing with 0
void PlayLayer::scrollPickups(float) {}           // free coins (state below 2) and items 6 and 7
void PlayLayer::PlayDustEffectFunc() {}           // "CEF-Dust" 64 points below the hero

// contact pass, one call per touching pair (items, coins, fireballs), then the spring block
void PlayLayer::checkItemFire(b2Body*, b2Body*) {}
void PlayLayer::checkCoinGet(b2Body*, b2Body*) {}
void PlayLayer::checkFireHit(b2Body*, b2Body*) {}
void PlayLayer::checkSpringBlock() {}             // probe 12 on a spring block: heroPrepareEvent, springJumpBlockAction

// teardown: each through destroyBody, so no body is destroyed twice
void PlayLayer::releaseCoinBodies() {}
void PlayLayer::releaseFireBodies() {}
void PlayLayer::releaseItemBodies() {}
void PlayLayer::removeHeroEffects() {}            // "CEF-Boost" and "CEF-PowerUp" off the hero

// host callbacks acting on later screens
bool PlayLayer::isBossOnScreen() const { return false; }
void PlayLayer::pauseRoutine() {}                 // the pause panel
void PlayLayer::popScene() {}                     // back key
void PlayLayer::rewardsEffect() {}                // +100 coins for a watched advertisement
void PlayLayer::ADContinueGame() {}               // only while a continue offer is open
void PlayLayer::ADContinueFailed() {}             // the continue offer counts on from 5
void PlayLayer::BossSkipGranted() {}              // only while the skip panel is open
void PlayLayer::BossSkipCancel() {}
