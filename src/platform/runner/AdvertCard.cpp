/*
 * Paints three layers over whatever has been drawn so far, measured in pixels of the renderer's
 * output size: a see-through black cover, a grey track and a yellow bar. The order matters, since
 * each quad covers the ones before it.
 */
#include "platform/runner/AdvertCard.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

// A dim cover with a bar that shrinks as the advertisement runs out.
void drawAdvertCard(Renderer& renderer, double fractionLeft)
{
    const Size size = renderer.outputSize();
    const Rect none;
    const Vec2 cover[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    renderer.drawQuad(nullptr, cover, none, Color4{0, 0, 0, 190}, BlendMode::Normal);
    const float margin = size.width * 0.1f, height = std::max(8.0f, size.height * 0.02f);
    const float full = size.width - 2 * margin, y = size.height * 0.5f;
    // Clamped so the bar never leaves its track: at width 1000 the track runs from 100 to 900, and
    // 0.25 ends the bar at 300.
    const float right = margin + full * float(std::clamp(fractionLeft, 0.0, 1.0));
    const Vec2 track[4] = {{margin, y}, {margin + full, y}, {margin + full, y + height}, {margin, y + height}};
    const Vec2 bar[4] = {{margin, y}, {right, y}, {right, y + height}, {margin, y + height}};
    renderer.drawQuad(nullptr, track, none, Color4{80, 80, 80, 255}, BlendMode::Normal);
    renderer.drawQuad(nullptr, bar, none, Color4{255, 210, 60, 255}, BlendMode::Normal);
}

}  // namespace platform
