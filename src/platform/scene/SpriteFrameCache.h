// Sprite frames by name, filled from sheet property lists.
#pragma once

namespace platform {

class SpriteFrameCache {
public:
    // Drops everything cached.
    void clear();
};

}  // namespace platform
