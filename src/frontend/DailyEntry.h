// The title's entry to the day's challenge: a button between the start prompt and the title
// that rebuilds the play scene as the day's run (the day's seed, the default hero, no boost),
// which then starts by itself.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class MenuItemImage;
}

class DailyEntry : public platform::Node {
public:
    // Null (logged) without its pictures.
    static platform::RefPtr<DailyEntry> create();
    void menuCallBack(platform::MenuItemImage* item);
};
