// Textures by bare file name; loading a name twice gives the same texture.
#pragma once

namespace platform {

class TextureCache {
public:
    // Drops everything cached.
    void clear();
};

}  // namespace platform
