/*
 * Passes the play layer's share and snapshot calls on to the classes that do the work, and runs
 * the title banner itself. initBanner builds the banner and sets a delayed ShowBanner on it;
 * ShowBanner marks introStarted, and closeBannerForStart reads that mark to pick between the
 * banner's own close and removal at once.
 */
#include "sharing/Sharing.h"

#include "common/GameSettings.h"
#include "platform/actions/Actions.h"
#include "play/PlayGlobals.h"
#include "play/PlayScreens.h"
#include "sharing/ADBanner.h"
#include "sharing/RunRecording.h"
#include "sharing/ShareFlow.h"
#include "sharing/ShareMenus.h"

void Sharing::initFBMenu()
{
    ShareMenus::initFBMenu(*this);
}

void Sharing::initShareMenuMain()
{
    ShareMenus::initShareMenuMain(*this);
}

void Sharing::initShareMenu()
{
    ShareMenus::initShareMenu(*this);
}

void Sharing::slideShareMenusAway()
{
    ShareMenus::slideShareMenusAway(*this);
}

void Sharing::menuFBCallBack()
{
    ShareMenus::menuFBCallBack(*this);
}

void Sharing::menuShareCallBack(platform::MenuItemImage* sender)
{
    ShareFlow::menuShareCallBack(*this, sender);
}

void Sharing::shareRecruitedHero(int hero)
{
    // The kind is taken when the flow starts, so the later shareGame still sends a hero share.
    shareHero = hero;
    menuShareCallBack(nullptr);
    // Back to -1, or the next share from another button would count as a hero share too.
    shareHero = -1;
}

void Sharing::shareGame()
{
    ShareFlow::shareGame(*this);
}

void Sharing::FreeCert()
{
    ShareFlow::FreeCert(*this);
}

void Sharing::takeSnapshot()
{
    RunRecording::takeSnapshot(layer);
}

void Sharing::initBanner()
{
    // The banner advertises the maker's other game: no address, nothing to advertise.
    if (_gIsInteractTutorial || GameSettings::otherGameAddress().empty()) return;
    platform::RefPtr<ADBanner> made = ADBanner::create(this);
    if (!made) return;
    layer.addChild(made, ADBanner::kZOrder);
    banner = made.get();
    // The delay runs on the banner, so stopAllActions in closeBannerForStart cancels an intro that
    // has not begun.
    made->runAction(
        platform::sequence({platform::delay(ADBanner::kShowDelay), platform::callFunc([this] { ShowBanner(); })}));
}

void Sharing::ShowBanner()
{
    if (!banner) return;
    banner->introStarted = true;
    banner->runADBannerAnimation(gneADIntro, false);
}

// A closing banner can still be held here, so the pointer alone does not tell whether it takes
// taps.
bool Sharing::bannerExists() const
{
    return banner && !banner->isClosing;
}

bool Sharing::bannerIsOpen() const
{
    return banner && banner->isOpen;
}

void Sharing::playBannerAnimation(int index)
{
    if (banner) banner->runADBannerAnimation(index, false);
}

void Sharing::closeBannerForStart()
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
