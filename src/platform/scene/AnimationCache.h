// Frame animations by name; a later add under the same name replaces.
#pragma once

namespace platform {

class AnimationCache {
public:
    // Drops everything cached.
    void clear();
};

}  // namespace platform
