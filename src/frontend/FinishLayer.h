// The results screen after a run ends for good: the plate with its crown, the score count-up,
// a remark of the hero, the play button, the recorded-video panel and up to two ribbon offers
// (rate, free gift, advertisement gift, recruit). It also counts the run and submits the
// leaderboards. Its play button rebuilds the play scene, back to the title.
#pragma once

#include <string>
#include <vector>

#include "common/TouchPriority.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "platform/ui/TextLabel.h"

class PlayScreens;

class FinishLayer : public platform::Layer {
public:
    static constexpr int kZOrder = 18;
    static constexpr int kTouchPriority = TouchPriority::kFinish;
    static constexpr int kMenuPriority = TouchPriority::kFinishMenu;
    enum Ribbon { kRibbonAdGift = 0, kRibbonFreeGift = 1, kRibbonRecruit = 2, kRibbonRate = 3, kRibbonNone = -1 };
    static constexpr int kRibbonCount = 4;
    static constexpr int kRecruitPrice = 500;
    static constexpr float kRibbonMenuX = 320;
    static constexpr float kRibbonMenuHighY = 430;
    static constexpr float kRibbonMenuLowY = 360;

    struct Offers {
        int first = kRibbonNone;
        int second = kRibbonNone;
    };
    // The two offers for these flags, in the order the table of offers gives.
    static Offers chooseOffers(bool rate, bool freeGift, bool adGift, bool recruit);
    // The speech line for a run: S = 0 comforts, else one in seven is a random remark, else
    // praise for a new best or comfort.
    static std::string chooseSpeech(int score, bool newBest, bool korean);

    static platform::RefPtr<FinishLayer> create(PlayScreens* owner);

    void showMe();
    void ScoreEffect();
    void decideLabelAction();
    void decideMenuRibbon();
    void menuCallBack(platform::MenuItemImage* item);
    void menuCallBackRibbon(platform::MenuItemImage* item);

    bool isNewBest = false;
    bool canAdGift = false;
    bool canFreeGift = false;
    bool canRecruit = false;
    bool offerRate = false;
    std::string speechText;

    platform::Sprite* plate = nullptr;
    platform::Sprite* crown = nullptr;
    platform::Node* scoreGroup = nullptr;  // the score with its meter mark (and BEST mark)
    platform::DigitLabel* scoreLabel = nullptr;
    platform::TextLabel* speechLabels[3] = {};
    platform::MenuItemImage* playItem = nullptr;
    platform::MenuItemImage* videoItem = nullptr;
    platform::Sprite* videoFrame = nullptr;
    platform::MenuItemImage* ribbons[kRibbonCount] = {};
    platform::Menu* ribbonMenu = nullptr;

private:
    FinishLayer() = default;
    bool init(PlayScreens* owner);
    void initPannel();
    void initMenu();
    void initVideoPanel();
    void initMenuRibbon();
    // The ribbons show only while the results are on top: under the recruit screen its price
    // landed on the dimmed recruit ribbon, under the gift its box.
    void showRibbonsOnTop();
    void initSpeech();
    void submitLeaderboards();
    void placeRibbon(int ribbon, float slotY);
    void dismissRibbon(int ribbon);
    platform::Vec2 speechPoint() const;

    PlayScreens* owner_ = nullptr;
    platform::Sprite* backdrop_ = nullptr;
    platform::Vec2 playHome_;
    int score_ = 0;
};
