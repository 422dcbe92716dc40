// The offer to skip the boss for a rewarded advertisement: a small panel near the top of the
// screen with a decline and a watch button.
#pragma once

#include "common/AdAnswerWait.h"
#include "play/BackKeyPannel.h"
#include "platform/scene/Layer.h"

namespace platform {
class Menu;
class MenuItemImage;
}  // namespace platform

class BossFight;
class GNUserInfo;

class BossSkip : public platform::Layer, public BackKeyPannel {
public:
    static constexpr int kDecline = 0;
    static constexpr int kWatch = 1;

    static platform::RefPtr<BossSkip> create(BossFight& fight);

    void initPannel();
    void initMenu();
    void showPannel(bool show);
    void menuCallBack(platform::MenuItemImage* item);
    // The advertisement failed: the same as declining.
    void BossSkipCancel();
    void FreeMe();
    // The back key pauses the run; the offer waits under the pause panel.
    BackKeyAnswer backKeyPressed() override;
    void hostCameBack() { adWait_.hostCameBack(); }
    bool isWaitingForAd() const { return adWait_.isPending(); }

    platform::Node* container = nullptr;
    platform::Menu* menu = nullptr;
    GNUserInfo* userInfo = nullptr;

private:
    BossSkip() = default;
    bool init(BossFight& fight);
    void update(float dt);

    BossFight* fight_ = nullptr;
    float baseY_ = 0;
    AdAnswerWait adWait_;
};
