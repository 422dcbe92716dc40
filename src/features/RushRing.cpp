/*
 * Builds the guide mark and plays its landing, in which it grows from scale 4 to 5 while fading
 * out, then parks for reuse.
 */
#include "features/RushRing.h"

#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"

namespace {

constexpr const char* kSkinFrame = "block_red_guide.png";
constexpr float kLandedScale = 5.0f;

}  // namespace

platform::RefPtr<RushRing> RushRing::create()
{
    platform::RefPtr<RushRing> ring(new RushRing());
    if (!ring->init()) return nullptr;
    return ring;
}

bool RushRing::init()
{
    GNAnimation* animation = GNAnimation::sharedAnimation();
    platform::RefPtr<platform::Sprite> picture = animation ? animation->spriteFromCache(kSkinFrame) : nullptr;
    if (!picture) picture = platform::Sprite::create();
    picture->setScale(kSkinScale);
    picture->setAnchor({0.5f, 0});
    // Must follow setScale, because the bounding box includes the scale. A picture 20 high
    // measures 80 at scale 4 and sits at -40, which centres it on the node.
    picture->setPositionY(-picture->boundingBox().size.height / 2);
    addChild(picture);
    skin = picture.get();
    goInitialPos();
    return true;
}

void RushRing::landingRush()
{
    block = nullptr;
    skin->stopAllActions();
    stopAllActions();
    skin->runAction(platform::spawn({platform::scaleTo(0.2, kLandedScale), platform::fadeTo(0.2, 0)}));
    runAction(platform::sequence({platform::delay(0.2), platform::callFunc([this] { goInitialPos(); })}));
}
