/*
 * Shows a flame on a rush block with one additive sprite inside a node that follows the block.
 * runAnimation fades the sprite in and loops the flame; landingEffect flattens it and then parks
 * the node for the next block.
 */
#include "features/RushEffect.h"

#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* kSkinFrame = "ef_240.png";
constexpr const char* kFlame = "CEF-RushFire";
constexpr float kSkinY = 59;

}  // namespace

platform::RefPtr<RushEffect> RushEffect::create()
{
    platform::RefPtr<RushEffect> effect(new RushEffect());
    if (!effect->init()) return nullptr;
    return effect;
}

bool RushEffect::init()
{
    animation_ = GNAnimation::sharedAnimation();
    platform::RefPtr<platform::Sprite> picture = animation_ ? animation_->spriteFromCache(kSkinFrame) : nullptr;
    // An empty sprite stands in for a missing picture, because the other methods use skin without
    // a null check.
    if (!picture) picture = platform::Sprite::create();
    picture->setScale(kSkinScale);
    picture->setAdditive(true);
    picture->setAnchor({0.5f, 0});
    picture->setPositionY(kSkinY);
    addChild(picture);
    skin = picture.get();
    goInitialPos();
    return true;
}

void RushEffect::runAnimation()
{
    platform::ActionPtr play = animation_ ? animation_->getAnimate(kFlame, 1.0f) : nullptr;
    if (!play) {
        platform::log("Invalid animation [ %s ]", kFlame);
        return;
    }
    // A reused flame must not keep an earlier loop running beside the new one.
    skin->stopAllActions();
    setVisible(true);
    skin->setOpacity(0);
    skin->runAction(platform::fadeTo(0.2, 255));
    skin->runAction(platform::repeatForever(play));
}

void RushEffect::landingEffect()
{
    block = nullptr;
    skin->runAction(platform::spawn({platform::fadeTo(0.2, 0), platform::scaleTo(0.2, kSkinScale, 0)}));
    // The 0.21 s wait lets the 0.2 s collapse finish before parking.
    runAction(platform::sequence({platform::delay(0.21), platform::callFunc([this] { goInitialPos(); })}));
}
