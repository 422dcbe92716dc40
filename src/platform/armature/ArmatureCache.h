// Loaded armature files by name; releasing a file never affects armatures already built.
#pragma once

namespace platform {

class ArmatureCache {
public:
    // Drops everything cached.
    void clear();
};

}  // namespace platform
