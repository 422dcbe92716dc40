// Builds the full-screen armatures of the title and the start banners: loaded from their file,
// crisp, four times their size and placed so that one bone lands on a fixed point.
#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class Armature;
class Node;
}  // namespace platform

struct AnchoredArmatureSpec {
    std::string file;      // "Intro0_0.ExportJson"
    std::string armature;  // "Intro0_0"
    std::string texture;   // "Intro0_00.png", given nearest-neighbour filtering
    std::string bone;      // the bone placed on `target`
    platform::Vec2 target;
};

// Adds the armature to `holder` and returns it (never null: missing content gives an empty
// armature). The bone is placed in the holder's space, so the result does not depend on the
// screen scale; a missing bone is logged and the armature stays unshifted. The file's data is
// released from the cache once the armature is built.
platform::Armature* addAnchoredArmature(platform::Node* holder, const AnchoredArmatureSpec& spec);
