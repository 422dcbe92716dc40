/*
 * Advances registered items in the order they were added, and lets an item add or remove items
 * from inside its own call.
 */
#include "platform/armature/ArmatureClock.h"

#include <algorithm>

namespace platform {

void ArmatureClock::add(Animated* a)
{
    if (std::find(items_.begin(), items_.end(), a) == items_.end()) items_.push_back(a);
}

void ArmatureClock::remove(Animated* a)
{
    auto it = std::find(items_.begin(), items_.end(), a);
    // Emptied, not erased: erasing during a pass would shift later items down and make the loop
    // skip one. advanceAll closes the gaps.
    if (it != items_.end()) *it = nullptr;
}

void ArmatureClock::advanceAll(double dt)
{
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    // Armatures added during the pass wait for the next frame.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animated* item = items_[i]) item->advanceAnimation(dt);
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

}  // namespace platform
