// Steps of the touch, death and start code that belong to features built later. Each stays
// empty here until its own file takes it over (and removes it from this one).
#include "play/PlayLayer.h"

// touches
bool PlayLayer::bannerExists() const { return false; }
bool PlayLayer::bannerIsOpen() const { return false; }
void PlayLayer::playBannerAnimation(int) {}
void PlayLayer::closeBannerForStart() {}
bool PlayLayer::characterSelectOpen() const { return false; }
void PlayLayer::openHowTo() {}
void PlayLayer::playTouchRipple(platform::Vec2) {}

// the end of a run
bool PlayLayer::guardItemActive() const { return false; }
void PlayLayer::makeGuardAction(Block*) {}
void PlayLayer::showGuardBoostUse() {}
void PlayLayer::playGuardItemEffect() {}
void PlayLayer::DecideItemDrop() {}
void PlayLayer::ShowHideMenu(bool) {}
void PlayLayer::openContinueOffer() {}
void PlayLayer::bossAtDeath() {}
void PlayLayer::takeSnapshot() {}
void PlayLayer::TutorialDie() {}

// scoring
int PlayLayer::bossPointsNeeded() const { return 20; }
void PlayLayer::markBossNeeded() {}
void PlayLayer::showScoreOnPanel(int) {}

// the start of a run
void PlayLayer::createBoostIndicator() {}
void PlayLayer::slideBoostIndicator(bool) {}
void PlayLayer::ShowWingMenu() {}
void PlayLayer::hideWingMenu() {}
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
void PlayLayer::hideCoinPanel() {}
void PlayLayer::showScorePanel() {}
void PlayLayer::hideHeroEmotion() {}
void PlayLayer::slideTitleAway() {}
bool PlayLayer::bossIsDue() const { return false; }
void PlayLayer::RecallContinueSetting() {}
void PlayLayer::recallEvent() {}
void PlayLayer::startWingBoostIfTaken() {}
