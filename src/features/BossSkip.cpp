/*
 * Shows the skip offer and turns the player's choice into one of two outcomes. Declining cancels
 * at once, while watching requests an advertisement and starts a wait. The answer comes back
 * through BossFight, which checks that the offer still stands before it grants or cancels, and a
 * wait that runs out counts as a cancel. Both outcomes end in showPannel(false), which shrinks the
 * panel and then calls FreeMe to unlink and remove it.
 */
#include "features/BossSkip.h"

#include <string>

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/TouchPriority.h"
#include "common/Utilities.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNPhysics.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kAdForBossSkip = 3;
constexpr float kBaseScale = 4.0f;
constexpr float kButtonScale = 3.4f;
// The two buttons' centres are this far apart.
constexpr float kButtonPitch = 300;
constexpr int kMenuZ = 16;
constexpr int kMenuPriority = TouchPriority::kBossSkipMenu;

}  // namespace

platform::RefPtr<BossSkip> BossSkip::create(BossFight& fight)
{
    platform::RefPtr<BossSkip> panel(new BossSkip());
    if (!panel->init(fight)) return nullptr;
    return panel;
}

bool BossSkip::init(BossFight& fight)
{
    fight_ = &fight;
    userInfo = GNUserInfo::sharedUserInfo();
    // Has to run before initMenu, which adds its row to the container and places it from baseY_.
    initPannel();
    initMenu();
    scheduleUpdate([this](float dt) { update(dt); });
    return true;
}

void BossSkip::update(float dt)
{
    if (!adWait_.runsOut(dt)) return;
    platform::log("ADVERTISEMENT NOT ANSWERED, THE FIGHT GOES ON");
    HostCalls::takeAdRequest();
    // Goes through the fight rather than this class's own method, so its check for a standing
    // offer applies.
    if (fight_) fight_->BossSkipCancel();
}

void BossSkip::initPannel()
{
    platform::RefPtr<platform::Node> holder = platform::Node::create();
    addChild(holder, 1);
    container = holder.get();

    platform::RefPtr<platform::Sprite> base = platform::Sprite::createPictureOrEmpty("boskip_base.png");
    g_alise(base.get());
    base->setScale(kBaseScale);
    container->addChild(base);
    // Measured after scaling, so the height is in screen points.
    const float baseHeight = base->boundingBox().size.height;
    setContentSize(base->boundingBox().size);

    platform::RefPtr<platform::Sprite> message =
        platform::Sprite::createPictureOrEmpty(_gIsKorea ? "boskip_mes_kr.png" : "boskip_mes.png");
    g_alise(message.get());
    container->addChild(message);

    container->setPosition({0, 480 - baseHeight / 2 - 20});
    baseY_ = base->position().y;
}

void BossSkip::initMenu()
{
    std::vector<platform::MenuItemImage*> buttons;
    // Holds the buttons until the menu has been created, because the other list carries plain
    // pointers and the loop's own reference ends with each pass.
    std::vector<platform::RefPtr<platform::MenuItemImage>> made;
    for (int i = kDecline; i <= kWatch; ++i) {
        const std::string stem = "btn_boskip_" + std::to_string(i);
        platform::RefPtr<platform::MenuItemImage> button = platform::MenuItemImage::create(
            stem + "_0.png", stem + "_1.png", [this](platform::MenuItemImage* item) { menuCallBack(item); });
        if (!button) continue;
        g_alise(button->normalImage());
        g_alise(button->pressedImage());
        button->setScale(kButtonScale);
        // The callback tells the buttons apart by this tag, so a missing picture for one does not
        // change the meaning of the other.
        button->setTag(i);
        buttons.push_back(button.get());
        made.push_back(button);
    }
    platform::RefPtr<platform::Menu> row = platform::Menu::create(buttons);
    row->setTouchPriority(kMenuPriority);
    const float buttonWidth = buttons.empty() ? 0 : buttons.front()->boundingBox().size.width;
    // The row wants the gap between edges, so the width is taken off the pitch: buttons 220 wide
    // get a gap of 80. The first button stands for both.
    row->alignItemsInRow(kButtonPitch - buttonWidth);
    row->setPosition({0, baseY_ - 110});
    container->addChild(row, kMenuZ);
    menu = row.get();
}

void BossSkip::showPannel(bool show)
{
    stopAllActions();
    container->stopAllActions();
    if (show) {
        container->setScale(0);
        container->runAction(platform::sequence({
            platform::scaleTo(0.1, 1.05f),
            platform::scaleTo(0.05, 0.95f),
            platform::callFunc([] { HC::PlaySound("PlayBossSkip.mp3"); }),
            platform::scaleTo(0.05, 1.0f),
        }));
        return;
    }
    // Without this the wait could still run out during the 0.3 second closing animation.
    adWait_.stop();
    if (menu) menu->setEnabled(false);
    container->runAction(platform::sequence(
        {platform::easeSineInOut(platform::scaleTo(0.3, 0)), platform::callFunc([this] { FreeMe(); })}));
}

void BossSkip::menuCallBack(platform::MenuItemImage* item)
{
    if (!item || !fight_) return;
    if (item->tag() == kDecline) {
        BossSkipCancel();
        return;
    }
    // One request at a time: the answer closes the panel either way.
    if (menu) menu->setEnabled(false);
    _gShowADType = kAdForBossSkip;
    fight_->core.ContinueSetting();
    // Started before the request goes out, so an answer that arrives during the call finds the
    // wait running and can stop it.
    adWait_.start();
    HostCalls::JavaADShow();
}

void BossSkip::BossSkipCancel()
{
    userInfo->continuePending = 0;
    userInfo->updateENV();
    // From here on BossFight ignores further answers, although the panel exists until it has
    // shrunk.
    fight_->bossSkipOffered = false;
    if (fight_->boss) fight_->boss->SkipCancelMoveBoss();
    showPannel(false);
}

BackKeyAnswer BossSkip::backKeyPressed()
{
    if (fight_ && !fight_->core.isGamePaused()) fight_->core.pauseRoutine();
    return BackKeyAnswer::Kept;
}

void BossSkip::FreeMe()
{
    // Keeps the panel alive to the end of this method, since removal may drop the last other
    // reference.
    platform::RefPtr<platform::Node> keep = platform::Node::hold(this);
    BossFight* fight = fight_;
    // Clears the pointer only if it still refers to this panel.
    if (fight && fight->bossSkip == this) fight->bossSkip = nullptr;
    if (fight) fight->core.openPannels.remove(this);
    removeFromParent(true);
}
