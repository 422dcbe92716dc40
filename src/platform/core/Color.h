// RGB colours as bytes; opacity is a separate byte (0 transparent .. 255 opaque).
#pragma once

#include <cstdint>

namespace platform {

// A default colour is white, not black, so a BonePose built without a colour starts white.
struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    // Has to be declared, because the three-byte constructor suppresses the implicit one.
    constexpr Color3() = default;
    constexpr Color3(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3&) const = default;
    static constexpr Color3 white() { return {255, 255, 255}; }
    static constexpr Color3 black() { return {0, 0, 0}; }
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4() = default;
    constexpr Color4(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Joins a colour with its separate opacity: black with 128 gives 0, 0, 0, 128.
    constexpr Color4(Color3 c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4&) const = default;
};

}  // namespace platform
