/*
 * Keeps a list of raw pointers in order of adding and advances each entry, blanking removed ones
 * until no pass is walking the list.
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
    // Blanking instead of erasing keeps the other indexes valid, so a removal during advanceAll
    // neither skips nor repeats an entry.
    auto it = std::find(items_.begin(), items_.end(), a);
    if (it == items_.end()) return;
    *it = nullptr;
    hasGaps_ = true;
}

void AnimationClock::closeGaps()
{
    if (!hasGaps_) return;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    hasGaps_ = false;
}

void AnimationClock::advanceAll(double dt)
{
    closeGaps();
    // Those added during the pass wait for the next frame.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animated* item = items_[i]) item->advanceAnimation(dt);
    closeGaps();
}

}  // namespace platform
