// What every modal panel does with touches: it takes each one at a priority above the play layer
// and swallows it, so nothing under the panel reacts; its menus sit one step higher still.
#pragma once

#include <functional>

namespace platform {
class Node;
class Menu;
}  // namespace platform

inline constexpr int kModalPanelPriority = -134;
inline constexpr int kModalMenuPriority = -135;

// Registers the swallowing handler for `panel`; `onBegan` (may be empty) sees each touch first.
void swallowTouches(platform::Node* panel, std::function<void()> onBegan = {});
// The panel's touch handling stops (a closing panel takes no more presses).
void releaseTouches(platform::Node* panel);
void raiseMenu(platform::Menu* menu);
