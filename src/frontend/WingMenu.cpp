/*
 * Raises the start-booster button, spends one booster when it is tapped, and takes the button away
 * again. init parks the item below its menu, and ShowWingMenu lifts it only if the profile and the
 * armed boosts allow. A tap and a plain hide share one exit, HideWingMenu, which ends by removing
 * the node and clearing the layer's pointer to it.
 */
#include "frontend/WingMenu.h"

#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr platform::Vec2 kMenuAt{480, 0};
constexpr float kRise = 150;
constexpr int kStartBooster = 0;
constexpr int kBossRaidMode = 1;

}  // namespace

platform::RefPtr<WingMenu> WingMenu::create()
{
    platform::RefPtr<WingMenu> wing(new WingMenu());
    if (!wing->init()) return nullptr;
    return wing;
}

bool WingMenu::init()
{
    platform::RefPtr<platform::MenuItemImage> booster = platform::MenuItemImage::create(
        "bn_startbooster.png", "", [this](platform::MenuItemImage*) { menuWingCallBack(); });
    platform::RefPtr<platform::Menu> holder = platform::Menu::create({booster.get()});
    holder->setPosition(kMenuAt);
    addChild(holder);
    menu = holder.get();
    item = booster.get();
    if (item) {
        item->setScale(4);
        item->setAnchor({0.5f, 0});
        // Anchored at its bottom edge and lowered by 150, the button waits below the menu's place
        // at y 0; showing it moves it to the menu's origin.
        item->setPosition({0, -kRise});
    }
    return true;
}

void WingMenu::ShowWingMenu()
{
    PlayScreens* layer = _gPlayScreens;
    if (!item || !layer) return;
    const GNUserInfo* user = layer->userInfo;
    if (user->continuePending == 1 || user->gameMode == kBossRaidMode) return;
    // The booster must be both armed for this run and in stock: armed with a count of 0 leaves the
    // button down.
    if (!layer->boostArmed[kStartBooster] || user->boostCount[kStartBooster] <= 0) return;
    item->stopAllActions();
    item->runAction(platform::easeSineInOut(platform::moveTo(0.2, {0, 0})));
}

void WingMenu::HideWingMenu()
{
    if (!item) return;
    item->stopAllActions();
    // An unused button stays for two more seconds to give a last chance to tap; a used one leaves
    // at once.
    item->runAction(platform::sequence({
        platform::delay(boosterUsed ? 0 : 2),
        platform::easeSineInOut(platform::moveBy(0.35, {0, -kRise})),
        platform::callFunc([this] { RemoveWingMenu(); }),
    }));
}

void WingMenu::RemoveWingMenu()
{
    // The layer's pointer is cleared only if it still means this button, and before the removal,
    // which may destroy this object.
    if (_gPlayScreens && _gPlayScreens->wingMenu == this) _gPlayScreens->wingMenu = nullptr;
    removeFromParent(true);
}

void WingMenu::menuWingCallBack()
{
    PlayScreens* layer = _gPlayScreens;
    if (boosterUsed || !layer) return;
    GNUserInfo* user = layer->userInfo;
    user->boostCount[kStartBooster] -= 1;
    user->updateENR();
    menu->setEnabled(false);
    // Set before HideWingMenu, which reads it to choose the delay. It also stops a second tap from
    // spending another booster.
    boosterUsed = true;
    HideWingMenu();
    layer->takeStartBoost();
    HC::PlaySound("ButtonSub.mp3");
}
