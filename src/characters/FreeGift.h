// The free gift: a locked chest drops onto the stage; on a tap it shakes, opens, and a spinning
// coin with the amount (200 to 500 coins) rises out of it. The coins are credited, then the
// close button slides in.
#pragma once

#include "characters/GachaStage.h"

namespace platform {
class DigitLabel;
}

class FreeGift : public GachaStage {
public:
    static constexpr int kZOrder = 48;
    static constexpr int kLeastAmount = 200;
    static constexpr int kAmountStep = 50;
    static constexpr int kAmountSteps = 7;

    static platform::RefPtr<FreeGift> create();

    void showPannel(bool show);
    void giftAction();
    void reward();
    void showFanfare();
    void menuCallBack(platform::MenuItemImage* item);
    BackKeyAnswer backKeyPressed() override;

    platform::Sprite* closedChest = nullptr;
    platform::Sprite* openChest = nullptr;
    platform::Sprite* lockSprite = nullptr;
    platform::Sprite* unlockTop = nullptr;
    platform::Sprite* unlockBase = nullptr;
    platform::Node* rewardNode = nullptr;
    platform::Sprite* coinIcon = nullptr;
    platform::DigitLabel* amountLabel = nullptr;
    int giftAmount = 0;
    bool rewarded = false;

private:
    FreeGift() = default;
    bool init();
    void initPannel();
    void initMenu();
    void initReward();
    void BlingEffectAction() override;
    void onTouch() override;
    void FreeMe() override;
};
