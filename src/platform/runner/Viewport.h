// Where the game's picture goes on an output of any shape: the largest rectangle of the design's
// shape that fits, centred, with bars on the rest. Output pixels have their origin top-left, as
// SDL's window, drawable and mouse coordinates do.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/runner/Script.h"

namespace platform {

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    // Empty when the output or the design has no area.
    static Viewport fit(Size output, Size design);
    // The largest whole number of picture pixels (`pictureScale` design points each) that fits,
    // so every picture pixel covers the same number of output pixels; `fit` when not even one
    // output pixel per picture pixel fits.
    static Viewport sharp(Size output, Size design, float pictureScale);

    Size size() const { return Size(float(width), float(height)); }
    bool contains(Vec2 pixel) const;
    bool fills(Size output) const
    {
        return x == 0 && y == 0 && width == int(output.width) && height == int(output.height);
    }
    // An output pixel (origin top-left) in design points (origin bottom-left); points on the bars
    // fall outside the design.
    DesignPoint toDesign(Vec2 pixel, Size design) const;

    bool operator==(const Viewport&) const = default;
};

}  // namespace platform
