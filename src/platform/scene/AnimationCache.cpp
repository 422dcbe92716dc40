/*
 * Maps names to strong references, so a cached animation lives at least until its name is removed,
 * replaced or cleared.
 */
#include "platform/scene/AnimationCache.h"

namespace platform {

void AnimationCache::add(const std::string& name, Animation* animation)
{
    if (!animation) {
        remove(name);
        return;
    }
    animations_[name] = animation;
}

Animation* AnimationCache::find(const std::string& name) const
{
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::remove(const std::string& name)
{
    animations_.erase(name);
}

}  // namespace platform
