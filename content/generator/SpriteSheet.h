// Frames packed into one sheet picture plus the frame list ("<sheet>.plist") the sprite-frame
// cache reads: frames / <name> / x, y, width, height, and metadata / texture.
#pragma once

#include "Canvas.h"

#include "platform/files/Plist.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

class SpriteSheet {
public:
    explicit SpriteSheet(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void add(const std::string& frameName, Canvas frame);
    // Where a frame sits in the packed picture: x, y, width, height (all 0 when unknown).
    std::array<int, 4> rectOf(const std::string& frameName) const;

    // Packs the frames in the order they were added (rows of a fixed width, one pixel apart).
    Canvas packedPicture() const;
    platform::PlistValue frameList() const;

private:
    struct Placed {
        std::string name;
        Canvas picture;
        int x = 0, y = 0;
    };
    void pack() const;

    std::string name_;
    mutable std::vector<Placed> frames_;
    mutable int width_ = 0, height_ = 0;
    mutable bool packed_ = false;
};

}  // namespace contentgen
