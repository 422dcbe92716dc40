// The continue offer after a death: a countdown from 5 during which the player may pay stars, or
// watch one advertisement per play scene, to go on from where the hero fell. When the count runs
// out the results follow. The offer holds the play world still while it is open.
#pragma once

#include "common/TouchPriority.h"
#include "common/AdAnswerWait.h"
#include "platform/scene/Layer.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"

class PlayScreens;

class ContinueLayer : public platform::Layer {
public:
    static constexpr int kZOrder = 18;
    static constexpr int kTouchPriority = TouchPriority::kContinue;
    static constexpr int kMenuPriority = TouchPriority::kContinueMenu;
    static constexpr int kStartCount = 5;
    static constexpr int kOfferOver = -100;
    static constexpr int kMaxStarPrice = 99;
    enum Button { kStarButton = 0, kAdButton = 1 };

    static platform::RefPtr<ContinueLayer> create(PlayScreens* owner);

    // trunc(score / 10) + 1, plus continues + ad continues - 1 from the third continue on, at most 99.
    static int starPriceFor(int score, int continues, int adContinues);

    void menuCallBack(platform::MenuItemImage* item);
    void countDown();
    void talkToParent();
    void talkToParentContinue();
    void ShowHideMenu(bool show, int index);

    // The host's answers to the continue advertisement; false when the offer no longer waits
    // for one (already continued or over), and then nothing happens.
    bool ADContinueGame();
    bool ADWatchFailed();
    void hostCameBack();
    bool isWaitingForAd() const { return adWait_.isPending(); }
    bool isOver() const { return countValue == kOfferOver; }
    bool isContinued() const { return continueGranted_; }
    PlayScreens* owner() const { return owner_; }

    int countValue = kStartCount;
    int starPrice = 1;
    bool countStarted = false;
    bool countHeld = false;

    platform::MenuItemImage* starItem = nullptr;
    platform::MenuItemImage* adItem = nullptr;
    platform::DigitLabel* countLabel = nullptr;

private:
    ContinueLayer() = default;
    bool init(PlayScreens* owner);
    void initPannel();
    void initMenu();
    void update(float dt);
    void payStars();
    void watchAd();
    void grantContinue(double delay);
    void stopTakingTouches();
    void tapEnded();

    PlayScreens* owner_ = nullptr;
    platform::Menu* menu_ = nullptr;
    platform::Sprite* title_ = nullptr;
    platform::Vec2 starHome_;
    platform::Vec2 adHome_;
    uint64_t touchHandler_ = 0;
    bool continueGranted_ = false;
    AdAnswerWait adWait_;
};
