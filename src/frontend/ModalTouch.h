// What every modal panel does with touches: it takes each one at a priority above the play layer
// and swallows it, so nothing under the panel reacts; its menus sit one step higher still.
#pragma once

#include <functional>

#include "common/TouchPriority.h"

namespace platform {
class Node;
class Menu;
}  // namespace platform

inline constexpr int kModalPanelPriority = TouchPriority::kModalPanel;
inline constexpr int kModalMenuPriority = TouchPriority::kModalMenu;

// Registers the swallowing handler for `panel`; `onBegan` (may be empty) sees each touch first.
void swallowTouches(platform::Node* panel, std::function<void()> onBegan = {});
// The panel's touch handling stops (a closing panel takes no more presses).
void releaseTouches(platform::Node* panel);
void raiseMenu(platform::Menu* menu);
