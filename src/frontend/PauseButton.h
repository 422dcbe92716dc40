// The pause button at the bottom of a run: it rises into view when play begins and opens the
// pause routine when pressed.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Menu;
class MenuItemImage;
}  // namespace platform

class PauseButton : public platform::Node {
public:
    static platform::RefPtr<PauseButton> create();

    // true enables the button and slides it home; false disables it and slides it out below.
    void ShowHideMenu(bool show);
    void menuCallBack();

    platform::Menu* menu = nullptr;
    platform::MenuItemImage* item = nullptr;
    platform::Vec2 home;

private:
    PauseButton() = default;
    bool init();
};
