// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"

void PlayLayer::initBanner() {}
void PlayLayer::initShareMenuMain() {}
void PlayLayer::initFBMenu() {}
// construction

// per-frame

// contact pass, one call per touching pair (items, coins, fireballs), then the spring block

// teardown: each through destroyBody, so no body is destroyed twice

// host callbacks acting on later screens

// rows

// rows

// title buttons whose screens come later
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

// the end of a run
void PlayLayer::takeSnapshot() {}

// scoring

// the start of a run
void PlayLayer::stopRecord() {}
void PlayLayer::startRecord() {}
// the centre of the coin panel's coin icon, where the reward's coins fly

// the boss's part of items and the spring jump
void PlayLayer::initShareMenu() {}  // the results' share button and caption
void PlayLayer::shareRecruitedHero(int) {}
void PlayLayer::attachHeroEffects() {}
