// One finger on the screen, in window pixels with the origin at the bottom-left.
#pragma once

#include "platform/core/Geometry.h"

namespace platform {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;  // location at the previous event of this touch
    Vec2 start;     // location when it began
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace platform
