// An RGBA picture painted pixel by pixel (origin top-left), the generator's drawing surface for
// every picture, frame and sheet; saved as PNG through SDL_image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    return {r, g, b, a};
}
constexpr Rgba clear{0, 0, 0, 0};
// Same colour scaled toward black (< 1) or white (> 1).
Rgba shade(Rgba c, float factor);
Rgba mix(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, uint8_t a);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = clear);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);    // ignores points outside
    void blend(int x, int y, Rgba c);  // alpha-over
    void fill(Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    // Makes the rectangle fully transparent (fillRect blends, so it cannot cut holes).
    void clearRect(int x, int y, int w, int h);
    void strokeRect(int x, int y, int w, int h, Rgba c);
    void hline(int x0, int x1, int y, Rgba c);
    void vline(int x, int y0, int y1, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void fillCircle(float cx, float cy, float r, Rgba c) { fillEllipse(cx, cy, r, r, c); }
    void strokeCircle(float cx, float cy, float r, float thickness, Rgba c);
    void fillPolygon(const std::vector<std::pair<float, float>>& points, Rgba c);
    // A five-pointed star inside radius r.
    void fillStar(float cx, float cy, float r, Rgba c);
    // A box with cut corners, a border, a light top edge and a dark bottom edge.
    void panel(int x, int y, int w, int h, Rgba fill, Rgba border);
    // Vertical gradient inside a rectangle.
    void gradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
    void blit(const Canvas& src, int x, int y);
    void blitCentered(const Canvas& src, int cx, int cy) { blit(src, cx - src.width() / 2, cy - src.height() / 2); }
    // A one-pixel ring of colour around every opaque pixel.
    void outline(Rgba c);
    void tint(Rgba multiply);
    Canvas flippedY() const;
    Canvas scaledUp(int factor) const;
    // Transparent margins removed (a 1 x 1 picture when nothing is opaque).
    Canvas cropped() const;

    const std::vector<Rgba>& pixels() const { return pixels_; }
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace contentgen
