// The panel of the boosts armed for this run (quick run, guard, no rush): it slides in from the
// left before the count-down and out when play begins, and blinks the guard when it is used.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

class BoostIndicator : public platform::Node {
public:
    // `armed` is the run's boostArmed; entries 1 to 3 get an icon. `onFree` runs when the
    // indicator removes itself, so its owner can forget it.
    static platform::RefPtr<BoostIndicator> create(const bool (&armed)[4], bool bossRaid, std::function<void()> onFree);
    static int pictureOf(int boost);

    void showPannel(bool show);
    void HidePannel() { showPannel(false); }
    void BoostGuard();
    void FreeMe();
    void PlayEfSound(const std::string& file);

    platform::Node* container = nullptr;
    platform::Sprite* icons[3] = {};
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

private:
    BoostIndicator() = default;
    void build(const bool (&armed)[4]);
    bool bossRaid_ = false;
    bool guardArmed_ = false;
    std::function<void()> onFree_;
};
