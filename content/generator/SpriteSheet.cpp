/*
 * Lays frames out in rows and produces the sheet picture and its frame list from the same
 * positions. Layout is lazy: rectOf, packedPicture and frameList each call pack() first, which
 * does nothing until add() has marked the layout stale.
 */
#include "SpriteSheet.h"

#include <algorithm>

namespace contentgen {
namespace {

constexpr int sheetWidth = 512;
constexpr int gap = 1;

}  // namespace

void SpriteSheet::add(const std::string& frameName, Canvas frame)
{
    frames_.push_back({frameName, std::move(frame), 0, 0});
    // Frames added earlier keep their places when packed again; only the sheet size can grow.
    packed_ = false;
}

void SpriteSheet::pack() const
{
    if (packed_) return;
    int x = 0, y = 0, rowHeight = 0, widest = 0;
    for (Placed& p : frames_) {
        // Widths 300, 200 and 100 put the third on a new row, since 502 + 100 exceeds 512. A frame
        // wider than the limit gets its own row and widens the sheet.
        if (x > 0 && x + p.picture.width() > sheetWidth) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.picture.width() + gap;
        rowHeight = std::max(rowHeight, p.picture.height());
        widest = std::max(widest, x - gap);
    }
    width_ = std::max(widest, 1);
    height_ = std::max(y + rowHeight, 1);
    packed_ = true;
}

std::array<int, 4> SpriteSheet::rectOf(const std::string& frameName) const
{
    pack();
    for (const Placed& p : frames_) {
        if (p.name == frameName) return {p.x, p.y, p.picture.width(), p.picture.height()};
    }
    return {0, 0, 0, 0};
}

Canvas SpriteSheet::packedPicture() const
{
    pack();
    Canvas sheet(width_, height_);
    for (const Placed& p : frames_) sheet.blit(p.picture, p.x, p.y);
    return sheet;
}

platform::PlistValue SpriteSheet::frameList() const
{
    pack();
    platform::PlistDict frames;
    for (const Placed& p : frames_) {
        platform::PlistDict frame;
        frame.set("x", p.x);
        frame.set("y", p.y);
        frame.set("width", p.picture.width());
        frame.set("height", p.picture.height());
        frames.set(p.name, std::move(frame));
    }
    platform::PlistDict metadata;
    metadata.set("texture", name_ + ".png");
    platform::PlistDict root;
    root.set("frames", std::move(frames));
    root.set("metadata", std::move(metadata));
    return root;
}

}  // namespace contentgen
