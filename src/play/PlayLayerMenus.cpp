/*
 * Builds the menus over the play field, passes show, hide and slide calls on to them, and swaps
 * the hero when another one is chosen. Each menu is added as a child and then kept as a raw
 * pointer, so the forwarding calls test that pointer and do nothing while it is null. A hero
 * change takes the character from the profile, rebuilds the hero and, half a second later, runs
 * StartGameCheck.
 */
#include "common/Globals.h"
#include "features/EffectPool.h"
#include "features/PlayEffects.h"
#include "frontend/BackKey.h"
#include "frontend/PauseButton.h"
#include "frontend/TitleScreen.h"
#include "frontend/WingMenu.h"
#include "platform/actions/Actions.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kMenuZ = 16;
constexpr float kIntroHeroStartX = -150;
constexpr uint8_t kNightDark = 138;
constexpr double kNightFade = 1.5;
constexpr double kStartAfterChange = 0.5;

}  // namespace

void PlayLayer::initMenu()
{
    if (platform::RefPtr<PauseButton> button = PauseButton::create()) {
        addChild(button, kMenuZ);
        pauseButton = button.get();
    }
}

void PlayLayer::initMenu2()
{
    platform::RefPtr<TitleScreen> title = TitleScreen::create(this);
    addChild(title, kMenuZ);
    titleScreen = title.get();
    titleScreen->initMenu2();
}

void PlayLayer::initWingMenu()
{
    if (platform::RefPtr<WingMenu> wing = WingMenu::create()) {
        addChild(wing, kMenuZ);
        wingMenu = wing.get();
    }
}

void PlayLayer::initTitle()
{
    if (titleScreen) titleScreen->initTitle();
}

void PlayLayer::ShowWingMenu()
{
    if (wingMenu) wingMenu->ShowWingMenu();
}

void PlayLayer::hideWingMenu()
{
    if (wingMenu) wingMenu->HideWingMenu();
}

void PlayLayer::slideTitleAway()
{
    if (titleScreen && titleScreen->titlePicture) titleScreen->StartUIAction();
}

void PlayLayer::ShowHideMenu(bool show)
{
    if (pauseButton) pauseButton->ShowHideMenu(show);
}

void PlayLayer::popScene()
{
    BackKey::press(*this);
}

void PlayLayer::ChangeNightMode()
{
    if (!nightCurtain) return;
    // A fade still running from an earlier toggle has to end first, or two fades would pull the
    // opacity towards different values.
    nightCurtain->stopAllActions();
    nightCurtain->runAction(platform::fadeTo(kNightFade, _gIsOption[kOptionNight] ? kNightDark : 0));
}

void PlayLayer::SelectChange()
{
    if (hero) {
        // Bodies and effects let go of the hero before its node is removed, because both steps
        // work on the hero that is about to disappear.
        releaseHeroBodies();
        if (playEffects->effects) playEffects->effects->detachFromHero();
        hero->removeFromParent(true);
        hero = nullptr;
    }
    _gLastCharacterIndex = userInfo->heroForRun();
    createHero(_gLastCharacterIndex);
    if (playEffects->effects) playEffects->effects->attachToHero(hero);
    if (intro && hero) hero->setPositionX(kIntroHeroStartX);
    RunHeroIdleEmotion();
    runAction(
        platform::sequence({platform::delay(kStartAfterChange), platform::callFunc([this] { StartGameCheck(); })}));
}

bool PlayLayer::introShowing() const
{
    return intro != nullptr;
}

void PlayLayer::takeStartBoost()
{
    startBoostOn = true;
    // During a run the boost starts at once; otherwise only the flag is kept.
    if (runStarted && !gameInfo->isGameOver) startWingBoostIfTaken();
}

platform::RefPtr<platform::Scene> PlayScreens::scene()
{
    return PlayLayer::scene();
}
