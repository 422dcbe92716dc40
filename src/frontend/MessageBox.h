// The "not enough coins / stars" notice: a modal box over the shop or the continue offer that
// takes every touch until its button closes it.
#pragma once

#include <cstdint>

#include "common/TouchPriority.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Menu;
class TextLabel;
}  // namespace platform

enum MessageBoxType { gneMBNotEnoughCoins = 0, gneMBNotEnoughStars = 1 };

class MessageBox : public platform::Layer {
public:
    static constexpr int kTouchPriority = TouchPriority::kMessageBox;
    static constexpr int kMenuPriority = TouchPriority::kMessageBoxMenu;

    static platform::RefPtr<MessageBox> create(int type);

    void showPannel(bool show);
    void menuCallBack();
    void FreeMe();

    int type = gneMBNotEnoughCoins;
    platform::Sprite* backdrop = nullptr;
    platform::Node* content = nullptr;
    platform::Sprite* frame = nullptr;
    platform::TextLabel* label = nullptr;
    platform::Menu* menu = nullptr;

private:
    MessageBox() = default;
    bool init(int boxType);
    void takeTouches();
    void stopTouches();

    uint64_t touchHandler = 0;
};
