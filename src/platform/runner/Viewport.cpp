/*
 * Works out, in whole output pixels, the rectangle the game's picture covers, and turns output
 * pixels back into design points.
 */
#include "platform/runner/Viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport Viewport::fit(Size output, Size design)
{
    // Sides of at least 1 keep the clamps below valid, since their upper bound cannot drop under
    // 1.
    if (output.width < 1 || output.height < 1 || design.width <= 0 || design.height <= 0) return {};
    const int outW = int(output.width), outH = int(output.height);
    const double scale = std::min(double(outW) / design.width, double(outH) / design.height);
    Viewport v;
    v.width = std::clamp(int(std::lround(design.width * scale)), 1, outW);
    v.height = std::clamp(int(std::lround(design.height * scale)), 1, outH);
    v.x = (outW - v.width) / 2;
    v.y = (outH - v.height) / 2;
    return v;
}

Viewport Viewport::sharp(Size output, Size design, float pictureScale)
{
    if (pictureScale <= 0) return fit(output, design);
    const double unitW = design.width / pictureScale, unitH = design.height / pictureScale;
    if (output.width < 1 || output.height < 1 || unitW <= 0 || unitH <= 0) return {};
    // With a 1024x768 design, scale 2 and a 1300x800 output, the units are 512x384, the ratios
    // 2.54 and 2.08, so whole is 2: a 1024x768 picture at x 138, y 16.
    const double whole = std::floor(std::min(std::floor(output.width) / unitW, std::floor(output.height) / unitH));
    if (whole < 1) return fit(output, design);
    Viewport v;
    v.width = int(std::lround(unitW * whole));
    v.height = int(std::lround(unitH * whole));
    v.x = (int(output.width) - v.width) / 2;
    v.y = (int(output.height) - v.height) / 2;
    return v;
}

bool Viewport::contains(Vec2 pixel) const
{
    return pixel.x >= float(x) && pixel.x < float(x + width) && pixel.y >= float(y) && pixel.y < float(y + height);
}

DesignPoint Viewport::toDesign(Vec2 pixel, Size design) const
{
    if (width <= 0 || height <= 0) return {};
    // Measuring y up from the bottom edge flips the axis: pixel.y equal to y + height gives 0.
    return {(double(pixel.x) - x) * design.width / width, (double(y + height) - pixel.y) * design.height / height};
}

}  // namespace platform
