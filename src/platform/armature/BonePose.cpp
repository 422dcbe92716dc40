/*
 * Blends two bone poses and turns a pose into a matrix. interpolate bends the time fraction
 * through tweenProgress, then mixes the fields with the result.
 */
#include "platform/armature/BonePose.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

float mix(float a, float b, double t)
{
    return static_cast<float>(a + (b - a) * t);
}

uint8_t mixByte(uint8_t a, uint8_t b, double t)
{
    // Rounds to nearest: from 255 to 0 at 0.25 is 191.25, stored as 191.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

// Maps 0..1 to progress. At t = 0.5 EaseIn gives about 0.29, EaseOut about 0.71 and EaseInOut 0.5;
// Step stays at 0, holding the earlier pose until the next key.
double tweenProgress(Tween tween, double t)
{
    constexpr double halfPi = std::numbers::pi / 2;
    switch (tween) {
        case Tween::Linear: return t;
        case Tween::Step: return 0;
        case Tween::EaseIn: return 1 - std::cos(t * halfPi);
        case Tween::EaseOut: return std::sin(t * halfPi);
        case Tween::EaseInOut: return (1 - std::cos(t * std::numbers::pi)) / 2;
    }
    return t;
}

BonePose interpolate(const BonePose& from, const BonePose& to, Tween tween, double t)
{
    const double p = tweenProgress(tween, t);
    // Starting from a copy leaves the display unmixed: the earlier key's picture stays until the
    // next key is reached.
    BonePose out = from;
    out.position = {mix(from.position.x, to.position.x, p), mix(from.position.y, to.position.y, p)};
    // Mixed as plain numbers, not along the shorter way round: 350 to 10 passes through 180.
    out.rotation = mix(from.rotation, to.rotation, p);
    out.scaleX = mix(from.scaleX, to.scaleX, p);
    out.scaleY = mix(from.scaleY, to.scaleY, p);
    out.opacity = mixByte(from.opacity, to.opacity, p);
    out.color = {mixByte(from.color.r, to.color.r, p), mixByte(from.color.g, to.color.g, p),
                 mixByte(from.color.b, to.color.b, p)};
    return out;
}

// Scale acts first, then rotation, then the shift to the position. A rotation of 90 with scaleX 2
// sends the x axis to (0, -2).
Affine localTransform(const BonePose& pose)
{
    const double radians = pose.rotation * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    // Clockwise with y up: the x axis turns towards -y, the y axis towards +x.
    return {cosine * pose.scaleX, -sine * pose.scaleX, sine * pose.scaleY,
            cosine * pose.scaleY, pose.position.x,     pose.position.y};
}

}  // namespace platform
