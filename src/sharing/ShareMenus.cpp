/*
 * Puts the social-page and share buttons on the play layer and handles a tap on the page button.
 * The buttons are one-item menus; Sharing keeps a pointer to the item, and the menu around it is
 * reached through the item's parent. The callbacks hold a reference to Sharing, so it has to
 * outlive the buttons. The title's pair rises by moving the items and leaves by moving the menus,
 * so the two motions do not disturb each other.
 */
#include "sharing/ShareMenus.h"

#include <string>

#include "common/GameSettings.h"
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"
#include "sharing/ShareFlow.h"
#include "sharing/Sharing.h"

namespace {

constexpr float kRiseFrom = -77;
constexpr platform::Vec2 kTitleMenuAt{320, 0};
constexpr platform::Vec2 kSlideAwayTo{0, -100};
constexpr int kKoreanLanguage = 8;

// Nearest sampling keeps the pixels sharp when the small pictures are scaled up; an item may lack
// either image, or an image its texture.
void alias(platform::MenuItemImage* item)
{
    for (platform::Sprite* image : {item->normalImage(), item->pressedImage()})
        if (platform::Texture* texture = image ? image->texture() : nullptr) texture->setNearest(true);
}

// A one-button menu added to the layer; the item rises into place from 77 points lower.
platform::MenuItemImage* risingButton(PlayScreens& layer, const char* picture, float scale, platform::Vec2 anchor,
                                      int z, double riseAfter, platform::MenuItemImage::Callback callback)
{
    platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(picture, "", std::move(callback));
    if (!item) return nullptr;
    alias(item.get());
    item->setScale(scale);
    item->setAnchor(anchor);
    item->setPosition({0, kRiseFrom});
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({item.get()});
    menu->setPosition(kTitleMenuAt);
    layer.addChild(menu, z);
    // The menu already stands at its place, so the item ends at the menu's origin: with riseAfter
    // 0.1 it climbs from -77 to 0 between 0.1 s and 0.4 s.
    item->runAction(
        platform::sequence({platform::delay(riseAfter), platform::easeSineInOut(platform::moveTo(0.3, {0, 0}))}));
    return item.get();
}

}  // namespace

void ShareMenus::initFBMenu(Sharing& share)
{
    share.pageButton = risingButton(share.layer, "b_facebook_on.png", 3.5f, {0.5f, 0}, 16, 0.1,
                                    [&share](platform::MenuItemImage*) { share.menuFBCallBack(); });
}

void ShareMenus::initShareMenuMain(Sharing& share)
{
    share.titleShareItem = risingButton(share.layer, "btn_share_3.png", 4, {0.5f, 0.05f}, 15, 0.3,
                                        [&share](platform::MenuItemImage* sender) { share.menuShareCallBack(sender); });
}

void ShareMenus::initShareMenu(Sharing& share)
{
    PlayScreens& layer = share.layer;
    platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(
        "btn_share_0.png", "", [&share](platform::MenuItemImage* sender) { share.menuShareCallBack(sender); });
    if (!item) return;
    alias(item.get());
    item->setScale(4);
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({item.get()});
    menu->setTouchPriority(kResultMenuPriority);
    menu->setPosition({320, 70});
    layer.addChild(menu, 18);
    share.resultShareItem = item.get();

    const std::string caption =
        std::string("btn_share_1_") + (_gGameLanguage == kKoreanLanguage ? "kr" : "en") + ".png";
    // The button works without its caption, so a missing picture ends only the caption.
    platform::RefPtr<platform::Sprite> label = platform::Sprite::createPicture(caption);
    if (!label) return;
    if (platform::Texture* texture = label->texture()) texture->setNearest(true);
    label->setAnchor({0.5f, 0});
    label->setPosition({320, 120});
    label->setScale(0);
    layer.addChild(label, 19);
    // Two sequences run side by side on the caption: it grows to 3 from 0.75 s to 1.05 s while the
    // three turns below fill the same 0.3 s, then it holds for 2 s and is back at 0 by 3.35 s.
    label->runAction(platform::sequence({
        platform::delay(0.75),
        platform::easeBackInOut(platform::scaleTo(0.3, 3)),
        platform::delay(2),
        platform::easeBackIn(platform::scaleTo(0.3, 0)),
    }));
    label->runAction(platform::sequence({
        platform::delay(0.75),
        platform::rotateTo(0.1, 10),
        platform::rotateTo(0.1, -10),
        platform::rotateTo(0.1, 0),
    }));
}

void ShareMenus::menuFBCallBack(Sharing& share)
{
    PlayScreens& layer = share.layer;
    if (layer.gameInfo->startTriggered || layer.characterSelectOpen() || !share.pageButton) return;
    const std::string address = GameSettings::socialPageAddress();
    // Without an address the tap ends before the reward, and the button stays.
    if (address.empty()) return;
    share.pageButton->setEnabled(false);
    share.pageButton->setVisible(false);
    GNUserInfo* user = layer.userInfo;
    user->pageLiked = 1;
    user->updateENR();
    user->updateCoin(kPageRewardCoins);
    GNUserInfo::credit(user->star, kPageRewardStars);
    user->updateENV();
    // The delay runs on the layer, so the captured reference is still good when it fires.
    layer.runAction(
        platform::sequence({platform::delay(1.2), platform::callFunc([&layer] { layer.CoinPannelUpdate(); })}));
    HostCalls::OpenUrl(address);
    HC::PlaySound("ButtonSub.mp3");
}

void ShareMenus::slideShareMenusAway(Sharing& share)
{
    // A button that was not built is null and is passed over; the parent is the menu made in
    // risingButton.
    for (platform::MenuItemImage* item : {share.pageButton, share.titleShareItem})
        if (item && item->parent())
            item->parent()->runAction(platform::easeSineInOut(platform::moveTo(0.3, kSlideAwayTo)));
}
