// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"

// construction
void PlayLayer::createRushVisuals() {}  // 10 RushEffect (z 15), 10 RushRing (z 45)
void PlayLayer::clearRunFlags() {}      // boss, rush and item flags
void PlayLayer::createBoss() {}         // hidden at (320, 1960), z 4
void PlayLayer::initFires() {}
void PlayLayer::initAim() {}
void PlayLayer::initBanner() {}
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}

// per-frame
void PlayLayer::moveFire() {}
void PlayLayer::updateBoss(float) {}
void PlayLayer::updateRushVisuals() {}  // each RushEffect and RushRing with 0

// contact pass, one call per touching pair (items, coins, fireballs), then the spring block
void PlayLayer::checkFireHit(b2Body*, b2Body*) {}

// teardown: each through destroyBody, so no body is destroyed twice
void PlayLayer::releaseFireBodies() {}

// host callbacks acting on later screens
bool PlayLayer::isBossOnScreen() const
{
    return false;
}
void PlayLayer::pauseRoutine() {}      // the pause panel
void PlayLayer::ADContinueGame() {}    // only while a continue offer is open
void PlayLayer::ADContinueFailed() {}  // the continue offer counts on from 5
void PlayLayer::BossSkipGranted() {}   // only while the skip panel is open
void PlayLayer::BossSkipCancel() {}

// rows
bool PlayLayer::bossFightActive() const
{
    return false;
}
void PlayLayer::startRushWarning() {}
void PlayLayer::attachRushVisuals(Block*) {}
void PlayLayer::checkBossNeed() {}
void PlayLayer::setContinueCountHeld(bool) {}

// title buttons whose screens come later
void PlayLayer::showOptionPannel() {}     // the options panel, z 18 at the centre, joins openPannels
void PlayLayer::showBoostPannel() {}      // the boost shop, z 18 at the centre, joins openPannels
void PlayLayer::openCharacterSelect() {}  // the hero carousel
void PlayLayer::openRecruit() {}          // the recruit screen, z 18 at the centre, joins openPannels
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
bool PlayLayer::characterSelectOpen() const
{
    return false;
}

// the end of a run
void PlayLayer::openContinueOffer() {}
void PlayLayer::bossAtDeath() {}
void PlayLayer::takeSnapshot() {}

// scoring
int PlayLayer::bossPointsNeeded() const
{
    return 20;
}
void PlayLayer::markBossNeeded() {}

// the start of a run
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
// the centre of the coin panel's coin icon, where the reward's coins fly
platform::Vec2 PlayLayer::coinPanelIconPoint() const
{
    return {560, 925};
}
bool PlayLayer::bossIsDue() const
{
    return false;
}
void PlayLayer::RecallContinueSetting() {}
void PlayLayer::recallEvent() {}

// the boss's part of items and the spring jump
void PlayLayer::damageBoss() {}         // the bomb's hit
void PlayLayer::SpringMoveBoss() {}     // the boss cameo of a spring jump
void PlayLayer::SpringMoveEndBoss() {}  // the cameo ends
