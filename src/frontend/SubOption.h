// The title's small column of three buttons: leaderboards, recorded videos and the options.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Menu;
class MenuItemImage;
}  // namespace platform

class SubOption : public platform::Node {
public:
    static platform::RefPtr<SubOption> create();

    void menuCallBack(platform::MenuItemImage* item);

    platform::Menu* menu = nullptr;
    platform::MenuItemImage* rankingButton = nullptr;
    platform::MenuItemImage* videoButton = nullptr;
    platform::MenuItemImage* optionButton = nullptr;

private:
    SubOption() = default;
    bool init();
};
