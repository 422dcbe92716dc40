/*
 * Runs the offer to continue from opening to one of two ends. init() fixes the price, pauses the
 * owner and, after a delay, starts countDown(), which calls itself again through the label's
 * action. If the count runs out, talkToParent() finishes the game; a payment in stars or a watched
 * advertisement goes through grantContinue(), which resumes it after a short delay. countValue,
 * continueGranted_ and adWait_ are the shared state that the taps, the buttons and the host's
 * answers check before they act.
 */
#include "frontend/ContinueLayer.h"

#include <algorithm>
#include <string>

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/MusicFade.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Sprite.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kAdForContinue = 2;
constexpr float kButtonScale = 4;
constexpr float kButtonGap = 10;
constexpr float kHiddenDrop = 300;
constexpr float kStartY = -300;
constexpr double kOpenDelay = 1.5;
constexpr double kSlideTime = 0.3;
constexpr double kStepTime = 2.0;
constexpr float kCountScale = 16;
constexpr uint8_t kCountEndOpacity = 50;
constexpr int kCountZ = 15;
// Just longer than kSlideTime, so the buttons have finished sliding out before ContinueGame() is
// called.
constexpr double kStarContinueDelay = 0.31;
constexpr double kAdContinueDelay = 1.0;
constexpr float kPriceInset = 12;

platform::RefPtr<platform::MenuItemImage> offerButton(const std::string& name,
                                                      platform::MenuItemImage::Callback callback)
{
    platform::RefPtr<platform::MenuItemImage> item =
        platform::MenuItemImage::create("btn_" + name + "_0.png", "btn_" + name + "_1.png", std::move(callback));
    if (item) item->setScale(kButtonScale);
    return item;
}

platform::ActionPtr slide(platform::Vec2 to)
{
    return platform::easeSineInOut(platform::moveTo(kSlideTime, to));
}

}  // namespace

// A score of 57 costs 5 + 1 = 6 stars while continues is 0 or 1. With continues at 3 and
// adContinues at 1 it costs 6 + 3 + 1 - 1 = 9. A score of 990 gives 100, which is cut to 99.
int ContinueLayer::starPriceFor(int score, int continues, int adContinues)
{
    int price = score / 10 + 1;
    if (continues > 1) price += continues + adContinues - 1;
    return std::clamp(price, 1, kMaxStarPrice);
}

platform::RefPtr<ContinueLayer> ContinueLayer::create(PlayScreens* owner)
{
    platform::RefPtr<ContinueLayer> layer(new ContinueLayer());
    if (!owner || !layer->init(owner)) return nullptr;
    return layer;
}

bool ContinueLayer::init(PlayScreens* owner)
{
    owner_ = owner;
    countValue = kStartCount;
    starPrice = starPriceFor(owner->score, _gContinueCount, _gADContinueCount);

    platform::TargetedTouchHandler handler;
    // Claiming the touch when it begins is what lets its end reach tapEnded().
    handler.began = [](const platform::Touch&) { return true; };
    handler.ended = [this](const platform::Touch&) { tapEnded(); };
    touchHandler_ = platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(handler));

    initMenu();
    initPannel();

    runAction(platform::sequence({platform::delay(kOpenDelay), platform::callFunc([this] {
                                      countDown();
                                      if (starItem) ShowHideMenu(true, kStarButton);
                                      if (adItem) ShowHideMenu(true, kAdButton);
                                  })}));

    // The world stands still under the offer; this layer keeps its own timing and the music fade.
    owner->pause();
    owner->showCoinPanel(true);
    scheduleUpdate([this](float dt) { update(dt); });
    platform::log("CONTINUE OFFER price %d", starPrice);
    return true;
}

void ContinueLayer::initMenu()
{
    auto callback = [this](platform::MenuItemImage* item) { menuCallBack(item); };
    platform::RefPtr<platform::MenuItemImage> star = offerButton("continue", callback);
    platform::RefPtr<platform::MenuItemImage> ad;
    // Otherwise ad stays null, and so does adItem, which is why the code that uses it checks
    // first.
    if (_gIsAD && _gADContinueCount == 0) ad = offerButton("ad_continue", callback);

    if (star) {
        const platform::Size size = star->contentSize();
        platform::RefPtr<platform::DigitLabel> price =
            platform::DigitLabel::create(std::to_string(starPrice), "font_score.png", 11, 15, '0');
        price->setAnchor({0.5f, 0.5f});
        // The position is in the button's own unscaled units, so the inset of 12 becomes 48 at the
        // button's scale of 4.
        price->setPosition({size.width - kPriceInset, size.height / 2});
        star->addChild(price, 1);
    }

    platform::RefPtr<platform::Menu> menu = platform::Menu::create({star.get(), ad.get()});
    menu->setTouchPriority(kMenuPriority);
    menu->alignItemsInRow(kButtonGap);
    const float starHeight = star ? star->boundingBox().size.height : 0;
    menu->setPosition({320, 1.5f * starHeight});
    addChild(menu, 16);
    menu_ = menu.get();
    starItem = star.get();
    adItem = ad.get();
    // The homes are read after the row is aligned and before the buttons are moved down to
    // kStartY. ShowHideMenu() slides to these homes, so reading them later would leave the buttons
    // at kStartY.
    for (platform::MenuItemImage* item : {starItem, adItem}) {
        if (!item) continue;
        (item == starItem ? starHome_ : adHome_) = item->position();
        item->setPositionY(kStartY);
    }
}

void ContinueLayer::initPannel()
{
    const GNGameInfo* info = GNGameInfo::sharedGameInfo();
    platform::RefPtr<platform::DigitLabel> count =
        platform::DigitLabel::create(std::to_string(kStartCount), "font_score.png", 11, 15, '0');
    count->setOpacity(0);
    count->setAnchor({0.5f, 0.5f});
    count->setPosition(info->screenCenter);
    addChild(count, kCountZ);
    countLabel = count.get();

    platform::RefPtr<platform::Sprite> title = platform::Sprite::createPictureOrEmpty("continue_0.png");
    title->setScale(kButtonScale);
    title->setOpacity(0);
    // Measured after setScale(), because the bounding box includes the scale. On a screen 960
    // high, a title 100 high starts at 1060 and comes to rest at 760.
    const float height = title->boundingBox().size.height;
    title->setPosition({320, info->screenSize.height + height});
    addChild(title, 16);
    title_ = title.get();
    title->runAction(platform::sequence({
        platform::delay(kOpenDelay),
        platform::spawn({platform::fadeTo(kSlideTime, 255), slide({320, info->screenSize.height - 2 * height})}),
    }));
}

void ContinueLayer::update(float dt)
{
    if (owner_ && owner_->isPaused()) stepMusicFade();
    // An advertisement that gets no answer counts as failed. Without this the held count would go
    // back to 5 at each step and the offer would not end.
    if (!adWait_.runsOut(dt)) return;
    platform::log("ADVERTISEMENT NOT ANSWERED, THE OFFER GOES ON");
    HostCalls::takeAdRequest();
    ADWatchFailed();
}

// Shows countValue and lowers it, so the field holds the next number to show. Left alone, the
// numbers 5 to 0 take two seconds each, and the call that finds -1 closes the offer 12 seconds
// after the first.
void ContinueLayer::countDown()
{
    countStarted = true;
    if (countHeld) countValue = kStartCount;
    if (countValue < 0) {
        if (countLabel) countLabel->setVisible(false);
        // Read before countValue becomes kOfferOver, so that a further call cannot finish the game
        // a second time.
        const bool wasOver = isOver();
        if (!wasOver) ShowHideMenu(false, kStarButton);
        if (adItem && adItem->isEnabled()) ShowHideMenu(false, kAdButton);
        if (title_) title_->runAction(platform::fadeTo(kSlideTime, 0));
        countValue = kOfferOver;
        stopTakingTouches();
        // Last: the results remove this layer.
        if (!wasOver) talkToParent();
        return;
    }

    // Whole-number division gives speed 1 for the counts 5 to 3 and speed 2 for 2 to 0.
    owner_->setBossAnimationSpeed(float(std::clamp(1 + (kStartCount - countValue) / 3, 1, 3)));
    if (countLabel) {
        countLabel->setText(std::to_string(countValue));
        countLabel->setOpacity(255);
        countLabel->setScale(kCountScale);
        // The end of this action makes the next step, so stopping the label's actions stops the
        // count.
        countLabel->runAction(platform::sequence({
            platform::spawn({platform::scaleTo(kStepTime, 0), platform::fadeTo(kStepTime, kCountEndOpacity)}),
            platform::callFunc([this] { countDown(); }),
        }));
    }
    HC::PlaySound("CountDown.mp3");
    countValue -= 1;
}

// A tap skips to the next number. The running action has to be stopped first, or its own call to
// countDown() would start a second chain beside the new one.
void ContinueLayer::tapEnded()
{
    if (!countStarted || isOver() || continueGranted_ || !countLabel) return;
    countLabel->stopAllActions();
    countDown();
}

void ContinueLayer::ShowHideMenu(bool show, int index)
{
    platform::MenuItemImage* item = index == kStarButton ? starItem : adItem;
    if (!item) return;
    const platform::Vec2 home = index == kStarButton ? starHome_ : adHome_;
    // Takes effect at once, so a button sliding away can no longer be pressed.
    item->setEnabled(show);
    item->stopAllActions();
    item->runAction(slide(show ? home : platform::Vec2{home.x, home.y - kHiddenDrop}));
}

void ContinueLayer::menuCallBack(platform::MenuItemImage* item)
{
    HC::PlaySound("Button.mp3");
    if (item == starItem)
        payStars();
    else if (item == adItem)
        watchAd();
}

// With a price of 6, a player with 8 stars keeps 2, while one with 5 gets the message box and pays
// nothing. grantContinue() sets continueGranted_, so a second press cannot pay again.
void ContinueLayer::payStars()
{
    if (continueGranted_ || adWait_.isPending()) return;
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    if (user->star < starPrice) {
        if (!isOver()) owner_->ShowMessageBox(false);
        return;
    }
    user->star = std::max(0, user->star - starPrice);
    user->updateENV();
    platform::log("CONTINUE BY STARS %d", starPrice);
    grantContinue(kStarContinueDelay);
    owner_->UpdateCoinPannel();
}

void ContinueLayer::watchAd()
{
    if (continueGranted_ || adWait_.isPending() || isOver()) return;
    owner_->ContinueSetting();
    _gShowADType = kAdForContinue;
    ShowHideMenu(false, kAdButton);
    // Stars cannot be paid for the same continue while the advertisement runs.
    if (starItem) starItem->setEnabled(false);
    // While this is set, countDown() starts from 5 at each step, so the offer cannot run out
    // during the advertisement.
    countHeld = true;
    // Started before the host is called, because both answer methods ignore an answer when no wait
    // is pending.
    adWait_.start();
    platform::log("CONTINUE BY ADVERTISEMENT ASKED");
    HostCalls::JavaADShow();
}

bool ContinueLayer::ADContinueGame()
{
    if (!adWait_.isPending() || continueGranted_ || isOver()) return false;
    adWait_.stop();
    // Keeps the advertisement button out of later offers until the counter is reset, and raises
    // later star prices once _gContinueCount is above 1.
    _gADContinueCount += 1;
    platform::log("CONTINUE BY ADVERTISEMENT");
    grantContinue(kAdContinueDelay);
    return true;
}

// Releases the count from 5 and gives the star button back. The advertisement button stays away,
// as nothing slides it in again.
bool ContinueLayer::ADWatchFailed()
{
    if (!adWait_.isPending()) return false;
    adWait_.stop();
    countHeld = false;
    countValue = kStartCount;
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->continuePending = 0;
    user->updateENV();
    if (starItem && !isOver() && !continueGranted_) starItem->setEnabled(true);
    platform::log("CONTINUE ADVERTISEMENT FAILED, THE COUNT GOES ON");
    return true;
}

void ContinueLayer::hostCameBack()
{
    adWait_.hostCameBack();
}

// The label's actions are stopped so that the count cannot finish the game during the delay. The
// delay itself runs on the layer, which that stop does not touch.
void ContinueLayer::grantContinue(double delay)
{
    continueGranted_ = true;
    ShowHideMenu(false, kStarButton);
    ShowHideMenu(false, kAdButton);
    if (countLabel) {
        countLabel->stopAllActions();
        countLabel->setVisible(false);
    }
    if (title_) title_->runAction(platform::fadeTo(kSlideTime, 0));
    runAction(platform::sequence({platform::delay(delay), platform::callFunc([this] { talkToParentContinue(); })}));
}

void ContinueLayer::talkToParent()
{
    owner_->FinishGame();
}

void ContinueLayer::talkToParentContinue()
{
    stopTakingTouches();
    owner_->ContinueGame();
}

// A zero handle means the touches are already released, so a repeated call does nothing.
void ContinueLayer::stopTakingTouches()
{
    if (!touchHandler_) return;
    platform::Director::get().touches().remove(touchHandler_);
    touchHandler_ = 0;
    if (menu_) menu_->setEnabled(false);
}
