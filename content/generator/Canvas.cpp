/*
 * Holds a picture as rows of RGBA pixels and draws shapes, effects and PNG files from it. The
 * shapes end in blend or set, which drop pixels outside the canvas, so callers may draw past the
 * edges. blend mixes by alpha, while set replaces the pixel and is therefore the way to erase.
 * Curves and polygons test pixel centres, at half coordinates, to decide what is covered. The
 * methods that flip, scale or crop return a new canvas and leave this one as it was.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {
namespace {

// Clamps before the cast, because converting an out-of-range float to a byte is undefined. The
// fraction is dropped, not rounded.
uint8_t clampByte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

// Up to 1 the factor darkens by multiplying. Above 1 it moves towards white: 1.6 takes a channel
// of 100 to about 193, and 2 gives white. Alpha is kept.
Rgba shade(Rgba c, float factor)
{
    if (factor <= 1) return {clampByte(c.r * factor), clampByte(c.g * factor), clampByte(c.b * factor), c.a};
    float t = factor - 1;
    return {clampByte(c.r + (255 - c.r) * t), clampByte(c.g + (255 - c.g) * t), clampByte(c.b + (255 - c.b) * t), c.a};
}

Rgba mix(Rgba a, Rgba b, float t)
{
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t),
            clampByte(a.a + (b.a - a.a) * t)};
}

Rgba withAlpha(Rgba c, uint8_t a)
{
    return {c.r, c.g, c.b, a};
}

// Negative sizes become 0. The pixel count uses the members, so width_ and height_ must be
// declared before pixels_.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_), fill)
{
}

// Reading outside gives the clear colour, which lets outline() look at neighbours beyond the edge
// without its own checks.
Rgba Canvas::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clear;
    return pixels_[size_t(y) * width_ + x];
}

void Canvas::set(int x, int y, Rgba c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = c;
}

// Puts c over the pixel with alpha that is not premultiplied. A source of 200 at alpha 51 over an
// opaque 100 gives about 120.
void Canvas::blend(int x, int y, Rgba c)
{
    if (c.a == 255) return set(x, y, c);
    if (c.a == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Rgba& d = pixels_[size_t(y) * width_ + x];
    float sa = c.a / 255.0f;
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    // Dividing by the combined alpha keeps a faint colour from darkening on a transparent pixel.
    // oa cannot be 0 here, since a source alpha of 0 has already returned.
    auto channel = [&](uint8_t s, uint8_t dst) { return clampByte((s * sa + dst * da * (1 - sa)) / oa); };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(oa * 255)};
}

void Canvas::fill(Rgba c)
{
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c)
{
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) blend(i, j, c);
    }
}

void Canvas::clearRect(int x, int y, int w, int h)
{
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) set(i, j, clear);
    }
}

void Canvas::strokeRect(int x, int y, int w, int h, Rgba c)
{
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    // The sides leave out the corner rows, so on rectangles at least 3 high a translucent colour
    // is not blended twice there.
    vline(x, y + 1, y + h - 2, c);
    vline(x + w - 1, y + 1, y + h - 2, c);
}

// Both ends are included and may come in either order.
void Canvas::hline(int x0, int x1, int y, Rgba c)
{
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) blend(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgba c)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) blend(x, y, c);
}

// Steps with integers only, using err to decide when to move in x, in y or in both. From (0,0) to
// (4,2) it visits (1,1), (2,1) and (3,2) on the way. The end test follows the drawing, so a line
// of one point still leaves a pixel.
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c)
{
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y) {
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f) blend(x, y, c);
        }
    }
}

void Canvas::strokeCircle(float cx, float cy, float r, float thickness, Rgba c)
{
    // A thickness larger than the radius would make this negative, so it stops at 0 and the ring
    // becomes a filled disc.
    float inner = std::max(r - thickness, 0.0f);
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y) {
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= r && d > inner) blend(x, y, c);
        }
    }
}

// For each row, finds where the edges cross its centre line, sorts those points and fills between
// pairs. The shape may be concave and is closed from the last point to the first.
void Canvas::fillPolygon(const std::vector<std::pair<float, float>>& points, Rgba c)
{
    if (points.size() < 3) return;
    float top = points[0].second, bottom = points[0].second;
    for (const auto& p : points) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        float sy = y + 0.5f;
        std::vector<float> crossings;
        for (size_t i = 0; i < points.size(); ++i) {
            auto [x0, y0] = points[i];
            auto [x1, y1] = points[(i + 1) % points.size()];
            // One end of an edge counts and the other does not, so a corner shared by two edges is
            // not counted twice. Horizontal edges never match, which keeps the division below from
            // being by zero.
            if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
                crossings.push_back(x0 + (sy - y0) / (y1 - y0) * (x1 - x0));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // The right end is left out, so shapes sharing an edge do not overlap: crossings at
            // 2.4 and 6.6 fill x 2 to 6.
            for (int x = int(std::lround(crossings[i])); x < int(std::lround(crossings[i + 1])); ++x) blend(x, y, c);
        }
    }
}

void Canvas::fillStar(float cx, float cy, float r, Rgba c)
{
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? r : r * 0.45f;
        // Starts straight up, as y grows downwards, and turns 36 degrees per point, alternating
        // tips with inner corners.
        float angle = -float(M_PI) / 2 + i * float(M_PI) / 5;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    fillPolygon(points, c);
}

void Canvas::panel(int x, int y, int w, int h, Rgba fill, Rgba border)
{
    // Too small for a border and rounded corners, so only the fill is drawn.
    if (w < 4 || h < 4) return fillRect(x, y, w, h, fill);
    fillRect(x + 1, y + 1, w - 2, h - 2, fill);
    hline(x + 2, x + w - 3, y, border);
    hline(x + 2, x + w - 3, y + h - 1, border);
    vline(x, y + 2, y + h - 3, border);
    vline(x + w - 1, y + 2, y + h - 3, border);
    set(x + 1, y + 1, border);
    set(x + w - 2, y + 1, border);
    set(x + 1, y + h - 2, border);
    set(x + w - 2, y + h - 2, border);
    // A light row under the top border and a dark one above the bottom border give a raised look.
    // They start at x + 2 to spare the corner pixels.
    hline(x + 2, x + w - 3, y + 1, shade(fill, 1.35f));
    hline(x + 2, x + w - 3, y + h - 2, shade(fill, 0.7f));
}

void Canvas::gradient(int x, int y, int w, int h, Rgba top, Rgba bottom)
{
    // Dividing by h - 1 makes the last row exactly the bottom colour: 5 rows use 0, 0.25, 0.5,
    // 0.75 and 1. A single row takes the top colour.
    for (int j = 0; j < h; ++j) hline(x, x + w - 1, y + j, mix(top, bottom, h > 1 ? float(j) / (h - 1) : 0));
}

void Canvas::blit(const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.height(); ++j) {
        for (int i = 0; i < src.width(); ++i) blend(x + i, y + j, src.get(i, j));
    }
}

void Canvas::outline(Rgba c)
{
    // Neighbours are read from a copy, otherwise each new outline pixel would count as shape and
    // the outline would spread.
    Canvas copy = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (copy.get(x, y).a != 0) continue;
            // Only the four direct neighbours count, and they must be more than half opaque, so
            // faint edges get no outline.
            bool near = copy.get(x - 1, y).a > 127 || copy.get(x + 1, y).a > 127 || copy.get(x, y - 1).a > 127 ||
                        copy.get(x, y + 1).a > 127;
            if (near) set(x, y, c);
        }
    }
}

void Canvas::tint(Rgba m)
{
    for (Rgba& p : pixels_) {
        // Multiplies channel by channel, so opaque white changes nothing and 128 turns 200 into
        // 100.
        p = {uint8_t(p.r * m.r / 255), uint8_t(p.g * m.g / 255), uint8_t(p.b * m.b / 255), uint8_t(p.a * m.a / 255)};
    }
}

Canvas Canvas::flippedY() const
{
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.set(x, height_ - 1 - y, get(x, y));
    }
    return out;
}

Canvas Canvas::scaledUp(int factor) const
{
    Canvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y) {
        // Integer division repeats each source pixel as a block without smoothing: at factor 3,
        // columns 3 to 5 read column 1.
        for (int x = 0; x < out.width(); ++x) out.set(x, y, get(x / factor, y / factor));
    }
    return out;
}

Canvas Canvas::cropped() const
{
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (get(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No visible pixel was found. A canvas of one pixel is returned so that callers still have a
    // size to work with.
    if (right < 0) return Canvas(1, 1);
    Canvas out(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) out.set(x - left, y - top, get(x, y));
    }
    return out;
}

bool Canvas::savePng(const std::string& path) const
{
    if (empty()) return false;
    // The surface borrows the pixels without copying, so it must be freed before this canvas
    // changes or goes away. The row length of width_ * 4 relies on Rgba being four bytes in r, g,
    // b, a order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "contentgen: cannot wrap %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "contentgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace contentgen
