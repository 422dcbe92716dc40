/*
 * Turns a bone's pose into transforms and places the sprite it shows. The public getters settle
 * the owner's pose before reading, while applyPose does the placing and skips work when nothing
 * has moved. Within one pass a parent must be posed before its children, because they read its
 * moved_ flag and boneSpace_.
 */
#include "platform/armature/Bone.h"

#include <cmath>
#include <numbers>

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureData.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {

uint8_t multiply(uint8_t a, uint8_t b)
{
    // Adding 127 rounds the division to nearest instead of down. 255 leaves the other factor
    // unchanged and 0 gives 0.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Sets a node's position, per-axis rotation and scale so that its transform has the linear part
// of `m` and takes its own anchor point to `origin`.
void placeNode(Node& node, const Affine& m, Vec2 origin)
{
    constexpr double toDegrees = 180.0 / std::numbers::pi;
    // The lengths are never negative, so a mirrored axis appears as a half turn of that axis
    // instead. A plain rotation gives two equal angles; skew makes them differ.
    node.setScaleX(std::hypot(m.a, m.b));
    node.setScaleY(std::hypot(m.c, m.d));
    node.setRotationY(static_cast<float>(std::atan2(-m.b, m.a) * toDegrees));
    node.setRotationX(static_cast<float>(std::atan2(m.c, m.d) * toDegrees));
    node.setPosition(origin);
}

bool sameAffine(const Affine& x, const Affine& y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

// `displays` must match data->displays index by index, with null for a missing picture, since
// applyPose uses one index for both.
Bone::Bone(Armature* owner, const BoneData* data, Bone* parent, std::vector<RefPtr<Sprite>> displays)
    : owner_(owner), data_(data), parent_(parent), displays_(std::move(displays)), pose_(data->setup)
{
}

const std::string& Bone::name() const
{
    return data_->name;
}

const BonePose& Bone::pose() const
{
    owner_->settlePose();
    return pose_;
}

Vec2 Bone::originInArmature() const
{
    owner_->settlePose();
    return transform_.apply(Vec2{});
}

const Affine& Bone::transform() const
{
    owner_->settlePose();
    return transform_;
}

Vec2 Bone::worldOrigin() const
{
    return owner_->convertToWorldSpace(originInArmature());
}

Vec2 Bone::originIn(const Node* space) const
{
    Vec2 world = worldOrigin();
    return space ? space->convertToNodeSpace(world) : world;
}

Sprite* Bone::displayNode() const
{
    owner_->settlePose();
    return shownDisplay();
}

// Doesn't settle the pose, so applyPose can call it in mid-pass. Null covers a display of -1, an
// index past the end and a missing picture.
Sprite* Bone::shownDisplay() const
{
    if (pose_.display < 0 || pose_.display >= static_cast<int>(displays_.size())) return nullptr;
    return displays_[pose_.display].get();
}

void Bone::applyPose(const BonePose& pose, const Affine& toArmature, Color3 tint, uint8_t opacity)
{
    // Most bones of a playing movement hold still in most frames: the same pose under an unmoved
    // parent in the same node space leaves the picture where it is, and the trigonometry is saved.
    moved_ = !posed_ || !(pose == pose_) || (parent_ && parent_->moved_) || !sameAffine(toArmature, posedIn_);
    // Tint and opacity can change while the bone holds still, so they are compared separately and
    // only the colour is renewed.
    if (!moved_) {
        if (!(tint == posedTint_) || opacity != posedOpacity_) applyColor(tint, opacity);
        posedTint_ = tint;
        posedOpacity_ = opacity;
        return;
    }
    posed_ = true;
    posedIn_ = toArmature;
    posedTint_ = tint;
    posedOpacity_ = opacity;
    pose_ = pose;
    // Chains through the parent's boneSpace_, not its transform_, so that toArmature is applied
    // just once, on the next line.
    boneSpace_ = parent_ ? parent_->boneSpace_ * localTransform(pose) : localTransform(pose);
    transform_ = toArmature * boneSpace_;
    for (size_t i = 0; i < displays_.size(); ++i)
        if (displays_[i]) displays_[i]->setVisible(static_cast<int>(i) == pose.display);
    // The offset is given in bone space, so it turns and scales with the bone.
    if (Sprite* shown = shownDisplay())
        placeNode(*shown, transform_, transform_.apply(data_->displays[pose.display].offset));
    applyColor(tint, opacity);
}

void Bone::applyColor(Color3 tint, uint8_t opacity)
{
    Sprite* shown = shownDisplay();
    // Only the shown sprite is coloured; a hidden one keeps its old colours until it is placed as
    // the current display.
    if (!shown) return;
    shown->setColor(
        {multiply(tint.r, pose_.color.r), multiply(tint.g, pose_.color.g), multiply(tint.b, pose_.color.b)});
    shown->setOpacity(multiply(opacity, pose_.opacity));
}

}  // namespace platform
