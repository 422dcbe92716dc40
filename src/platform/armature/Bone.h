// One bone of a live armature: its current pose, where its origin is, and the picture it shows.
// Owned by its armature; pointers to it live as long as the armature.
#pragma once

#include <string>
#include <vector>

#include "platform/armature/BonePose.h"
#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

namespace platform {

class Armature;
class Node;
class Sprite;
struct BoneData;

class Bone {
public:
    Bone(Armature* owner, const BoneData* data, Bone* parent, std::vector<RefPtr<Sprite>> displays);

    const std::string& name() const;
    Bone* parent() const { return parent_; }
    // Each of these first brings the armature's pose up to its clock.
    const BonePose& pose() const;

    // The bone's origin, reflecting the current pose (the setup pose until the first movement).
    Vec2 originInArmature() const;
    Vec2 worldOrigin() const;
    Vec2 originIn(const Node* space) const;
    // Bone space -> armature node space.
    const Affine& transform() const;

    // The sprite shown now, or null when the bone shows nothing.
    Sprite* displayNode() const;

private:
    friend class Armature;
    // Places the current display from the pose; `toArmature` maps the armature's bone space
    // (the file's coordinates) into its node space.
    void applyPose(const BonePose& pose, const Affine& toArmature, Color3 tint, uint8_t opacity);
    void applyColor(Color3 tint, uint8_t opacity);
    Sprite* shownDisplay() const;

    Armature* owner_;
    const BoneData* data_;
    Bone* parent_;
    std::vector<RefPtr<Sprite>> displays_;  // null where the picture is missing
    BonePose pose_;
    Affine boneSpace_;  // bone -> armature bone space
    Affine transform_;  // bone -> armature node space
    // What the last placement was made from, so an unchanged bone is left alone.
    bool posed_ = false;
    bool moved_ = true;  // placed anew by the last applyPose; its children follow
    Affine posedIn_;
    Color3 posedTint_;
    uint8_t posedOpacity_ = 255;
};

}  // namespace platform
