// A bone's local pose and how poses tween between keyframes.
#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform {

enum class Tween { Linear, Step, EaseIn, EaseOut, EaseInOut };

struct BonePose {
    Vec2 position;
    float rotation = 0;  // degrees clockwise
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    Color3 color;
    int display = -1;  // -1 shows nothing

    bool operator==(const BonePose&) const = default;
};

// The tweened progress for a linear fraction t in 0..1.
double tweenProgress(Tween tween, double t);

// `from` at t = 0, `to` at t = 1; the display index stays `from`'s.
BonePose interpolate(const BonePose& from, const BonePose& to, Tween tween, double t);

// Parent space <- bone space: translate, rotate clockwise, scale.
Affine localTransform(const BonePose& pose);

}  // namespace platform
