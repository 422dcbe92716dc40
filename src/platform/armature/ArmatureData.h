// The parsed contents of an armature file: bones with their setup pose and displays, and
// movements of per-bone keyframes. Immutable once parsed; shared by every armature built from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/armature/BonePose.h"
#include "platform/core/Geometry.h"

namespace platform {

struct DisplayData {
    std::string texture;
    // Pixels, origin at the picture's top-left corner; empty size = the whole picture.
    Rect region;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    int z = 0;
    BonePose setup;
    std::vector<DisplayData> displays;
};

struct Keyframe {
    double frame = 0;
    BonePose pose;
    Tween tween = Tween::Linear;
};

struct BoneTimeline {
    int bone = -1;
    std::vector<Keyframe> keys;  // never empty, strictly ascending frames

    // Holds the first pose before the first key and the last pose after the last one.
    BonePose sample(double frame) const;
};

struct MovementData {
    std::string name;
    double duration = 0;  // frames
    bool loop = false;
    std::vector<BoneTimeline> timelines;
};

struct ArmatureData {
    std::string name;
    double frameRate = 60;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    int boneIndex(const std::string& boneName) const;
    const MovementData* movement(const std::string& movementName) const;
};

struct ArmatureFileData {
    std::vector<std::string> textures;
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

}  // namespace platform
