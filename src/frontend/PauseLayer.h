// The pause panel: a dimmed screen over the frozen run with its title, a large resume button and
// a row of home and setting buttons, all in the upper half, clear of the hero. It takes every
// touch while it is open.
#pragma once

#include "common/TouchPriority.h"
#include "play/BackKeyPannel.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"

namespace platform {
class TextLabel;
}

class PlayScreens;

class PauseLayer : public platform::Layer, public BackKeyPannel {
public:
    static constexpr int kTouchPriority = TouchPriority::kPause;
    static constexpr int kMenuPriority = TouchPriority::kPauseMenu;
    static constexpr int kZOrder = 18;

    static platform::RefPtr<PauseLayer> create(PlayScreens* owner);

    void menuCallBack(platform::MenuItemImage* item);
    // The back key: what the resume button does.
    BackKeyAnswer backKeyPressed() override;
    void onEnter() override;

    platform::MenuItemImage* resumeItem = nullptr;
    platform::MenuItemImage* homeItem = nullptr;
    platform::MenuItemImage* settingItem = nullptr;
    platform::TextLabel* titleLabel = nullptr;

private:
    PauseLayer() = default;
    bool init(PlayScreens* owner);
    void initPannel();
    void initMenu();
    void resume();

    PlayScreens* owner_ = nullptr;
    platform::Sprite* backdrop_ = nullptr;
    bool closing_ = false;
};
