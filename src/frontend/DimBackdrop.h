// The dark picture a modal panel fades in over the game.
#pragma once

#include "platform/core/Geometry.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

// Added to `panel` at z 0, at `at` in the panel's space, fully clear until the panel fades it in.
platform::Sprite* addDimBackdrop(platform::Node* panel, platform::Vec2 at = {});
