/*
 * Plays the free gift as one timed sequence on the shared GachaStage. init() draws the amount
 * before anything is built, so the label made by initReward() and the sum credited by reward() are
 * the same number. The first accepted tap passes through onTouch() to giftAction(), which queues
 * the later steps as delayed actions on this node. The close button also serves as the state flag:
 * it stays disabled until reward() has run, and both menuCallBack() and backKeyPressed() refuse to
 * close while it is.
 */
#include "characters/FreeGift.h"

#include "play/GNAnimation.h"
#include "common/Utilities.h"
#include "frontend/Fanfare.h"
#include "frontend/ModalTouch.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/ui/DigitLabel.h"
#include "play/GNPhysics.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kPictureScale = 4;
constexpr float kCloseScale = 6;
constexpr platform::Vec2 kRewardAt{-30, -190};
constexpr float kCloseOutY = -200;

// The parent keeps the part alive once it is added, so the returned pointer owns nothing and is
// good only while the part stays in the tree. The scale multiplies with the parent's: a padlock at
// 1 on a chest at 4 is drawn four times its picture size.
platform::Sprite* addChestPart(platform::Node* parent, const char* name, platform::Vec2 anchor, platform::Vec2 at,
                               uint8_t opacity, float scale = 1)
{
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::createPictureOrEmpty(name);
    g_alise(sprite.get());
    sprite->setScale(scale);
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    sprite->setOpacity(opacity);
    parent->addChild(sprite, 1);
    return sprite.get();
}

// A full swing takes 1.4 seconds, 0.7 each way. initPannel() first turns the padlock to -7
// degrees, so the opening turn to 7 already covers the whole arc.
platform::ActionPtr swingForever()
{
    return platform::repeatForever(platform::sequence({
        platform::easeSineInOut(platform::rotateTo(0.7, 7)),
        platform::easeSineInOut(platform::rotateTo(0.7, -7)),
    }));
}

}  // namespace

platform::RefPtr<FreeGift> FreeGift::create()
{
    platform::RefPtr<FreeGift> pannel(new FreeGift());
    if (!pannel->init()) return nullptr;
    return pannel;
}

bool FreeGift::init()
{
    if (!initStage("shadow_0.png")) return false;
    // A step of 3 gives 200 + 50 * 3 = 350 coins. This has to precede initReward(), which turns
    // the amount into the label's text.
    giftAmount = kLeastAmount + kAmountStep * platform::Director::get().random().below(kAmountSteps);
    initPannel();
    initReward();
    initMenu();
    if (_gPlayScreens) _gPlayScreens->showCoinPanel(false);
    runAction(after(0.5, [this] { showPannel(true); }));
    return true;
}

void FreeGift::initPannel()
{
    closedChest = addChestPart(objectNode, "chest_0.png", {0.5f, 0}, {0, 0}, 255, kPictureScale);
    openChest = addChestPart(objectNode, "chest_1.png", {0.5f, 0}, {0, 0}, 0, kPictureScale);
    const platform::Size closed = closedChest->contentSize();
    const platform::Size open = openChest->contentSize();
    lockSprite = addChestPart(closedChest, "lock.png", {0.5f, 0.9f}, {closed.width / 2, closed.height / 2 - 2}, 255);
    unlockTop = addChestPart(openChest, "unlock_1.png", {0.5f, 0.9f}, {open.width / 2, open.height / 2 + 20}, 0);
    unlockBase = addChestPart(openChest, "unlock_0.png", {0.5f, 0.9f}, {open.width / 2, open.height / 2 - 2}, 0);
    for (platform::Sprite* padlock : {lockSprite, unlockTop}) {
        padlock->setRotation(-7);
        padlock->runAction(swingForever());
    }
}

void FreeGift::initReward()
{
    platform::RefPtr<platform::Node> holder = platform::Node::create();
    holder->setPosition(kRewardAt);
    addChild(holder, 2);
    rewardNode = holder.get();

    platform::RefPtr<platform::Sprite> coin = animation->spriteFromCache("coin1_0.png");
    if (!coin) coin = platform::Sprite::create();
    g_alise(coin.get());
    coin->setScale(kPictureScale);
    // An anchor beyond the right edge puts the coin to the left of the holder's origin with a gap
    // of 0.3 of its width; the amount starts at the origin and runs to the right.
    coin->setAnchor({1.3f, 0.5f});
    coin->setOpacity(0);
    rewardNode->addChild(coin);
    coinIcon = coin.get();

    // The label may fail to load. amountLabel then stays null, the fade in giftAction() skips it,
    // and the coins are credited all the same.
    platform::RefPtr<platform::DigitLabel> amount =
        platform::DigitLabel::create(std::to_string(giftAmount), "font_score.png", 11, 15, '0');
    if (amount) {
        amount->setScale(kPictureScale);
        amount->setAnchor({0, 0.5f});
        amount->setOpacity(0);
        rewardNode->addChild(amount);
        amountLabel = amount.get();
    }
}

void FreeGift::initMenu()
{
    platform::RefPtr<platform::MenuItemImage> close = makeButton("btn_back_0.png", "btn_back_1.png", kCloseScale);
    if (!close) return;
    close->setCallback([this](platform::MenuItemImage* item) { menuCallBack(item); });
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({close.get()});
    menu->setPosition({0, -380});
    menu->setTouchPriority(kModalMenuPriority);
    addChild(menu, 16);
    backMenu = menu.get();
    backItem = close.get();
    backHome = backItem->position();
    // Waits 200 below its home, disabled, until reward() slides it to backHome.
    backItem->setPositionY(backHome.y + kCloseOutY);
    backItem->setEnabled(false);
}

// Showing stops the actions of this node, so a call with true after the tap would also cancel the
// steps queued by giftAction(), the credit included.
void FreeGift::showPannel(bool show)
{
    if (show) {
        // The entrance the opener starts at once replaces the delayed one.
        stopAllActions();
        showStage();
        return;
    }
    hideStage();
    rewardNode->runAction(platform::easeSineInOut(platform::moveBy(0.5, {0, -960})));
    if (backItem) backItem->runAction(platform::easeSineInOut(platform::moveBy(0.5, {0, -400})));
}

void FreeGift::BlingEffectAction()
{
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < kBlingCount; ++i) {
        // Stops the sparkle's previous flash first, so that two flashes never run on one sprite.
        blings[i]->stopAllActions();
        const float x = float(random.next() % 200 - 100);
        const float y = float(random.next() % 70 - 85);
        flashBling(i, {x, y});
    }
}

void FreeGift::onTouch()
{
    // isStarted is never reset here, so further taps cannot queue a second opening.
    if (!isTouchable || isStarted) return;
    isStarted = true;
    giftAction();
}

// Times count from the tap: fanfare at 1.3 seconds, chest swap at 1.4, credit at 3.15. They are
// separate actions on this node, so changing one delay does not shift the others.
void FreeGift::giftAction()
{
    shakePrize();
    rewardNode->setScale(1.6f);
    if (platform::ActionPtr spin = animation->getAnimate("CEF-CoinGold", 1))
        coinIcon->runAction(platform::repeatForever(spin));
    runAction(after(1.3, [this] { showFanfare(); }));
    runAction(after(1.4, [this] {
        closedChest->runAction(platform::fadeTo(0.01, 0));
        lockSprite->runAction(platform::fadeTo(0.01, 0));
        openChest->runAction(platform::fadeTo(0.01, 255));
        PlayEfSound("GCBurst.mp3");
        for (platform::Sprite* part : {unlockTop, unlockBase, backlight}) part->runAction(platform::fadeTo(0.01, 255));
        PlayEfSound("GCBling.mp3");
        // Returns the stage object to scale 1 and no rotation, whatever pose the shake left it in.
        objectNode->runAction(
            platform::easeBackInOut(platform::spawn({platform::scaleTo(0.2, 1), platform::rotateTo(0.2, 0)})));
        BlingEffectForever(1.0);
        dustAnimation();
        PlayEfSound("GCAfter.mp3");
        LightAnimationForever();
        rewardNode->runAction(platform::moveBy(2.5, {0, 250}));
        for (platform::Node* part : {static_cast<platform::Node*>(coinIcon), static_cast<platform::Node*>(amountLabel)})
            if (part)
                part->runAction(platform::sequence({
                    // Visible from 1.9 to 3.4 seconds after the tap and gone by 3.9, so the credit
                    // at 3.15 falls while the amount can still be read.
                    platform::fadeTo(0.5, 255),
                    platform::delay(1.5),
                    platform::fadeTo(0.5, 0),
                }));
    }));
    runAction(after(3.15, [this] { reward(); }));
}

void FreeGift::showFanfare()
{
    if (fanfare) fanfare->showPannel(true);
}

// The rewarded flag makes the credit happen once however often this is called. The coins are added
// before the coin panel is refreshed and before the button is enabled, so closing is possible only
// after the gift has been paid.
void FreeGift::reward()
{
    if (rewarded) return;
    rewarded = true;
    userInfo->bonusReady = false;
    userInfo->updateCoin(giftAmount);
    platform::log("FREE GIFT %d", giftAmount);
    if (_gPlayScreens) _gPlayScreens->CoinPannelUpdate();
    if (!backItem) return;
    backItem->setEnabled(true);
    slide(backItem, backHome, 0.35);
}

void FreeGift::menuCallBack(platform::MenuItemImage* item)
{
    if (!item || !item->isEnabled()) return;
    // Disabling the item makes a second tap, or the back key during the exit, do nothing.
    item->setEnabled(false);
    showPannel(false);
    HC::PlaySound("ButtonSub.mp3");
    leaveOpenPannels();
}

BackKeyAnswer FreeGift::backKeyPressed()
{
    // Until the coins are credited the key does nothing: closing the program would lose the gift.
    if (!backItem || !backItem->isEnabled()) return BackKeyAnswer::Busy;
    leaveOpenPannels();
    menuCallBack(backItem);
    return BackKeyAnswer::Closed;
}

// The held reference keeps this object alive to the end of the method, since removeFromParent()
// may drop the last one.
void FreeGift::FreeMe()
{
    platform::RefPtr<platform::Node> keep = platform::Node::hold(this);
    leaveOpenPannels();
    tellResults();
    removeFromParent(true);
}
