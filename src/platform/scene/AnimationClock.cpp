/*
 * Steps a list of raw pointers it does not own, so an item must be removed before it is destroyed.
 */
#include "platform/scene/AnimationClock.h"

#include <algorithm>

namespace platform {

void AnimationClock::add(Animated* a)
{
    if (std::find(items_.begin(), items_.end(), a) == items_.end()) items_.push_back(a);
}

void AnimationClock::remove(Animated* a)
{
    auto it = std::find(items_.begin(), items_.end(), a);
    // The slot is emptied rather than erased, so the indexes of a running advanceAll stay valid.
    if (it != items_.end()) *it = nullptr;
}

void AnimationClock::advanceAll(double dt)
{
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    // Those added during the pass wait for the next frame.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animated* item = items_[i]) item->advanceAnimation(dt);
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

}  // namespace platform
