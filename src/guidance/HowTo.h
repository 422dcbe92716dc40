// The three how-to pages a new player sees before the first run: they slide down over the
// title, a tap or a swipe to the left turns forward, a swipe to the right turns back, and
// leaving the last page starts the run, which is then the interactive tutorial.
#pragma once

#include <cstdint>

#include "common/TouchPriority.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

class GNGameInfo;
class GNUserInfo;

class HowTo : public platform::Layer {
public:
    static constexpr int kTouchPriority = TouchPriority::kHowTo;
    static constexpr int kPageCount = 3;
    // A finger that moves further right than this between down and up turns a page back.
    static constexpr float kSwipeBack = 70;

    static platform::RefPtr<HowTo> create();

    void showPannel(bool show);
    void layoutPannel();
    void MakeAppear() { isReady = true; }
    void FreeMe();
    bool touchBegan(const platform::Touch& touch);
    void touchEnded(const platform::Touch& touch);

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    platform::Sprite* pageBase = nullptr;
    platform::Sprite* fadeSprite = nullptr;
    platform::Sprite* pages[kPageCount] = {};
    platform::Sprite* pageStars[kPageCount] = {};
    platform::Node* pageNode = nullptr;
    int pageIndex = 0;
    bool isReady = false;
    platform::Vec2 touchStart;

private:
    HowTo() = default;
    bool init();
    void initPannel();

    uint64_t touchHandler = 0;
};
