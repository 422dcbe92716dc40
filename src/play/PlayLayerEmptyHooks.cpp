// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"

void PlayLayer::setupTutorial() {}  // tutorial coin, pending rows and the Tutorial panel
void PlayLayer::initBanner() {}
void PlayLayer::startRetutorialRun() {}  // StartUIAction, then the run starts at once
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}
void PlayLayer::checkTutorialStep() {}

// contact pass, one call per touching pair (items, coins, fireballs), then the spring block

// teardown: each through destroyBody, so no body is destroyed twice

// host callbacks acting on later screens

// rows
void PlayLayer::moveTutorialCoin(float, float) {}

// title buttons whose screens come later
void PlayLayer::openCharacterSelect() {}  // the hero carousel
void PlayLayer::openRecruit() {}          // the recruit screen, z 18 at the centre, joins openPannels
void PlayLayer::slideShareMenusAway() {}  // social-page and share menus to (0, -100) when a run starts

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
void PlayLayer::takeSnapshot() {}
void PlayLayer::TutorialDie() {}

// scoring

// the start of a run
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
// the centre of the coin panel's coin icon, where the reward's coins fly

// the boss's part of items and the spring jump
void PlayLayer::initShareMenu() {}  // the results' share button and caption
void PlayLayer::GachaCoin() {}      // the free-gift panel
