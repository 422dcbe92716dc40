/*
 * Builds a frame list that holds no null, at construction and on later additions, so code that
 * plays it can use each frame unchecked.
 */
#include "platform/scene/Animation.h"

#include <algorithm>

namespace platform {

Animation::Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit)
    : frames_(std::move(frames)), delay_(delayPerUnit)
{
    std::erase_if(frames_, [](const RefPtr<SpriteFrame>& f) { return !f; });
}

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit)
{
    return RefPtr<Animation>(new Animation(std::move(frames), delayPerUnit));
}

void Animation::addFrame(SpriteFrame* frame)
{
    if (frame) frames_.emplace_back(frame);
}

}  // namespace platform
