// The play layer's share, recording and banner steps; the work is done in src/sharing/.
#include "common/GameSettings.h"
#include "platform/actions/Actions.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

#include "sharing/ADBanner.h"
#include "sharing/RunRecording.h"
#include "sharing/ShareFlow.h"
#include "sharing/ShareMenus.h"

void PlayLayer::initFBMenu()
{
    ShareMenus::initFBMenu(*this);
}

void PlayLayer::initShareMenuMain()
{
    ShareMenus::initShareMenuMain(*this);
}

void PlayLayer::initShareMenu()
{
    ShareMenus::initShareMenu(*this);
}

void PlayLayer::slideShareMenusAway()
{
    ShareMenus::slideShareMenusAway(*this);
}

void PlayLayer::menuFBCallBack()
{
    ShareMenus::menuFBCallBack(*this);
}

void PlayLayer::menuShareCallBack(platform::MenuItemImage* sender)
{
    ShareFlow::menuShareCallBack(*this, sender);
}

void PlayLayer::shareRecruitedHero(int hero)
{
    // The kind is taken when the flow starts, so the later shareGame still sends a hero share.
    shareHero = hero;
    menuShareCallBack(nullptr);
    shareHero = -1;
}

void PlayLayer::shareGame()
{
    ShareFlow::shareGame(*this);
}

void PlayLayer::FreeCert()
{
    ShareFlow::FreeCert(*this);
}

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
    RunRecording::takeSnapshot(*this);
}

void PlayLayer::initBanner()
{
    // The banner advertises the maker's other game: no address, nothing to advertise.
    if (_gIsInteractTutorial || GameSettings::otherGameAddress().empty()) return;
    platform::RefPtr<ADBanner> made = ADBanner::create(this);
    if (!made) return;
    addChild(made, ADBanner::kZOrder);
    banner = made.get();
    made->runAction(
        platform::sequence({platform::delay(ADBanner::kShowDelay), platform::callFunc([this] { ShowBanner(); })}));
}

void PlayLayer::ShowBanner()
{
    if (!banner) return;
    banner->introStarted = true;
    banner->runADBannerAnimation(gneADIntro, false);
}

bool PlayLayer::bannerExists() const
{
    return banner && !banner->isClosing;
}

bool PlayLayer::bannerIsOpen() const
{
    return banner && banner->isOpen;
}

void PlayLayer::playBannerAnimation(int index)
{
    if (banner) banner->runADBannerAnimation(index, false);
}

void PlayLayer::closeBannerForStart()
{
    if (!banner || banner->isClosing) return;
    if (banner->introStarted) {
        banner->close();
        return;
    }
    // Before its intro: the pending intro never comes and the banner goes at once.
    banner->isClosing = true;
    banner->stopAllActions();
    banner->removeFromParent(true);
    banner = nullptr;
}
