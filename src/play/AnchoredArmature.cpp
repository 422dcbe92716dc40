/*
 * Loads an armature's data, attaches the armature to a node, and shifts it so that the named bone
 * sits on the requested point.
 */
#include "play/AnchoredArmature.h"

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"

namespace {

constexpr float kArmatureScale = 4.0f;
constexpr platform::Vec2 kArmaturePosition{320, 0};

}  // namespace

platform::Armature* addAnchoredArmature(platform::Node* holder, const AnchoredArmatureSpec& spec)
{
    platform::Director& director = platform::Director::get();
    director.armatureData().release(spec.file);
    director.armatureData().load(spec.file);
    if (platform::Texture* texture = director.textures().find(spec.texture)) texture->setNearest(true);

    platform::RefPtr<platform::Armature> armature = platform::Armature::create(spec.armature);
    holder->addChild(armature);
    armature->setScale(kArmatureScale);
    armature->setAnchor({0.5f, 0});
    armature->setPosition(kArmaturePosition);
    if (platform::Bone* bone = armature->bone(spec.bone)) {
        // Measured only after parent, scale, anchor and position are set, since each affects where
        // the bone lands. With the armature at (320, 0), the bone at (300, 380) and a target of
        // (320, 400), the armature moves to (340, 20).
        platform::Vec2 at = bone->originIn(holder);
        platform::Vec2 p = armature->position();
        armature->setPosition({p.x + spec.target.x - at.x, p.y + spec.target.y - at.y});
    } else {
        platform::log("BONE IS NIL [%s][%s]", spec.armature.c_str(), spec.bone.c_str());
    }
    director.armatureData().release(spec.file);
    return armature.get();
}
