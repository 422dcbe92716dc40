// The play layer's list of open panels, kept by identity: a panel leaves it once, however many
// paths (its own button, the back key) ask it to.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

class PannelList {
public:
    using List = std::vector<platform::RefPtr<platform::Node>>;

    // Appends the panel unless it is listed already.
    static void add(List& list, platform::Node* pannel);
    // Removes this panel only; nothing when it is gone already.
    static void remove(List& list, const platform::Node* pannel);
    static bool contains(const List& list, const platform::Node* pannel);
    // The panel on top, the one that answers the back key; null when none is open.
    static platform::Node* top(const List& list);
};
