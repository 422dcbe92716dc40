// Fonts by family name and size, resolved through fontconfig.
#pragma once

namespace platform {

class FontCache {
public:
    // Drops everything cached.
    void clear();
};

}  // namespace platform
