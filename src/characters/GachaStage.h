// The stage the recruit screen and the free gift share: the dimmed backdrop, the board with its
// shadow and lights dropping in from above, the prize container landing on it, the sparkles, the
// falling pollen and the fanfare. The two panels put their own prize and buttons on it.
#pragma once

#include <functional>
#include <string>

#include "play/BackKeyPannel.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"

class Fanfare;
class GNGameInfo;
class GNUserInfo;
class GNAnimation;

class GachaStage : public platform::Layer, public BackKeyPannel {
public:
    static constexpr int kBlingCount = 10;
    static constexpr int kPollenCount = 10;

    void BlingEffectForever(double interval);
    void LightAnimationForever();
    void dustAnimation();
    void PlayEfSound(const std::string& file);
    void MakeTouchable();

    Fanfare* fanfare = nullptr;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    platform::Sprite* fadeSprite = nullptr;
    platform::Sprite* board = nullptr;
    platform::Sprite* shadow = nullptr;
    platform::Sprite* sunlight = nullptr;
    platform::Sprite* backlight = nullptr;
    platform::Node* groundNode = nullptr;
    platform::Node* objectNode = nullptr;
    platform::Menu* backMenu = nullptr;
    platform::MenuItemImage* backItem = nullptr;
    platform::Vec2 backHome;
    platform::Vec2 groundStop{0, -230};
    platform::Vec2 objectStop{0, -190};
    bool isTouchable = false;
    bool isStarted = false;
    platform::Sprite* blings[kBlingCount] = {};
    platform::Sprite* pollens[kPollenCount] = {};

protected:
    GachaStage() = default;
    // Builds the shared pictures; the panel takes every touch, `onTouch` sees each one.
    bool initStage(const char* shadowPicture);
    // The entrance: backdrop, board and prize dropping in; the prize is touchable once landed.
    void showStage();
    // The exit of the shared parts; `FreeMe` follows 0.51 s later.
    void hideStage();
    // The chest or card shaking and shrinking before it opens; the back light starts pulsing.
    void shakePrize();
    // The sparkles: each run restarts all of them (gift) or only the idle ones (recruit).
    virtual void BlingEffectAction() = 0;
    // One sparkle at `at`: it waits its turn (0.1 s a place), flashes and fades.
    void flashBling(int index, platform::Vec2 at);
    virtual void onTouch() = 0;
    virtual void FreeMe() = 0;
    platform::ActionPtr after(double seconds, std::function<void()> fn);
    static platform::RefPtr<platform::MenuItemImage> makeButton(const std::string& normal, const std::string& pressed,
                                                                float scale);
    static void slide(platform::Node* node, platform::Vec2 to, double time);
    // The opener has left the panel's list entry, or is about to: no-op when it is gone.
    void leaveOpenPannels();
    // The results screen re-decides its ribbons when a panel over it closes.
    void tellResults();

private:
    void initBlings();
    void initPollens();

    bool leaving_ = false;
};
