#include <algorithm>

#include "common/Globals.h"
#include "frontend/BoostPannel.h"
#include "frontend/OptionPannel.h"
#include "platform/actions/Actions.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kPanelZ = 18;
constexpr uint8_t kNightOpacity = 138;
constexpr double kNightFade = 1.5;
constexpr float kIntroHeroX = -150;
constexpr double kStartAfterChange = 0.5;

}  // namespace

void PlayLayer::showBoostPannel()
{
    if (boostPannel) return;
    platform::RefPtr<BoostPannel> shop = BoostPannel::create();
    shop->setPosition(gameInfo->screenCenter);
    addChild(shop, kPanelZ);
    shop->showPannel(true);
    openPannels.push_back(shop);
    boostPannel = shop.get();
}

void PlayLayer::showOptionPannel()
{
    platform::RefPtr<OptionPannel> panel = OptionPannel::create();
    panel->setPosition(gameInfo->screenCenter);
    addChild(panel, kPanelZ);
    panel->showPannel(true);
    openPannels.push_back(panel);
}

void PlayLayer::forgetPannel(platform::Node* panel)
{
    std::erase_if(openPannels, [panel](const platform::RefPtr<platform::Node>& open) { return open.get() == panel; });
}

void PlayLayer::SelectChange()
{
    if (hero) {
        removeHeroEffects();
        releaseHeroBodies();
        hero->removeFromParent(true);
        hero = nullptr;
    }
    chooseHero();
    createHero(_gLastCharacterIndex);
    attachHeroEffects();
    if (intro && hero) hero->setPositionX(kIntroHeroX);
    RunHeroIdleEmotion();
    runAction(
        platform::sequence({platform::delay(kStartAfterChange), platform::callFunc([this] { StartGameCheck(); })}));
}

void PlayLayer::ChangeNightMode()
{
    if (!nightCurtain) return;
    nightCurtain->stopAllActions();
    nightCurtain->runAction(platform::fadeTo(kNightFade, _gIsOption[kOptionNight] ? kNightOpacity : 0));
}
