// The start-booster button: it rises at the start of a run when a booster is there to use, and
// launches the hero once per run.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Menu;
class MenuItemImage;
}  // namespace platform

class WingMenu : public platform::Node {
public:
    static platform::RefPtr<WingMenu> create();

    void ShowWingMenu();
    void HideWingMenu();
    void RemoveWingMenu();
    void menuWingCallBack();

    platform::Menu* menu = nullptr;
    platform::MenuItemImage* item = nullptr;
    bool boosterUsed = false;

private:
    WingMenu() = default;
    bool init();
};
