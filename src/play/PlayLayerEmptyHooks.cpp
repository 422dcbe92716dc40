// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"

// construction
void PlayLayer::setupTutorial() {}  // tutorial coin, pending rows and the Tutorial panel
void PlayLayer::initMenu() {}
void PlayLayer::initMenu2() {}
void PlayLayer::initWingMenu() {}
void PlayLayer::initBanner() {}
void PlayLayer::createPanels() {}        // coin panel (640, 925) z 48; score panel (0, 925) z 16, hidden
void PlayLayer::startRetutorialRun() {}  // StartUIAction, then the run starts at once
void PlayLayer::initTitle() {}
void PlayLayer::ChangeNightMode() {}
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}

// per-frame
void PlayLayer::checkTutorialStep() {}
void PlayLayer::ContinueSetting() {}  // the continue snapshot, before an advertisement

// host callbacks acting on later screens
void PlayLayer::pauseRoutine() {}      // the pause panel
void PlayLayer::popScene() {}          // back key
void PlayLayer::ADContinueGame() {}    // only while a continue offer is open
void PlayLayer::ADContinueFailed() {}  // the continue offer counts on from 5

// rows
void PlayLayer::moveTutorialCoin(float, float) {}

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
void PlayLayer::openHowTo() {}

// the end of a run
void PlayLayer::ShowHideMenu(bool) {}
void PlayLayer::openContinueOffer() {}
void PlayLayer::takeSnapshot() {}
void PlayLayer::TutorialDie() {}

// scoring
void PlayLayer::showScoreOnPanel(int) {}

// the start of a run
void PlayLayer::ShowWingMenu() {}
void PlayLayer::hideWingMenu() {}
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
void PlayLayer::hideCoinPanel() {}
void PlayLayer::UpdateCoinPannel() {}  // the coin panel shows the profile's coins
// the centre of the coin panel's coin icon, where the reward's coins fly
platform::Vec2 PlayLayer::coinPanelIconPoint() const
{
    return {560, 925};
}
void PlayLayer::showScorePanel() {}
void PlayLayer::slideTitleAway() {}
void PlayLayer::RecallContinueSetting() {}
