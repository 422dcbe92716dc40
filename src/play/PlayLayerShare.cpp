// The play layer's share, recording and banner steps; the work is done in src/sharing/.
#include "play/PlayLayer.h"
#include "sharing/RunRecording.h"
#include "sharing/Sharing.h"

// Passes each call on unchanged, to the layer's sharing object or, for recording, to RunRecording,
// and keeps no state here. The sharing object must exist before the first touch, since
// touchesBegan asks about the banner for each point.
void PlayLayer::initFBMenu()
{
    sharing->initFBMenu();
}

void PlayLayer::initShareMenuMain()
{
    sharing->initShareMenuMain();
}

void PlayLayer::initShareMenu()
{
    sharing->initShareMenu();
}

void PlayLayer::slideShareMenusAway()
{
    sharing->slideShareMenusAway();
}

void PlayLayer::menuShareCallBack(platform::MenuItemImage* sender)
{
    sharing->menuShareCallBack(sender);
}

void PlayLayer::shareRecruitedHero(int hero)
{
    sharing->shareRecruitedHero(hero);
}

// StartGameCheck calls this 0.2 seconds after stopRecord, so the stop is asked for first.
void PlayLayer::startRecord()
{
    RunRecording::startRecord();
}

void PlayLayer::stopRecord()
{
    RunRecording::stopRecord();
}

void PlayLayer::takeSnapshot()
{
    sharing->takeSnapshot();
}

void PlayLayer::initBanner()
{
    sharing->initBanner();
}

bool PlayLayer::bannerExists() const
{
    return sharing->bannerExists();
}

bool PlayLayer::bannerIsOpen() const
{
    return sharing->bannerIsOpen();
}

void PlayLayer::playBannerAnimation(int index)
{
    sharing->playBannerAnimation(index);
}

void PlayLayer::closeBannerForStart()
{
    sharing->closeBannerForStart();
}
