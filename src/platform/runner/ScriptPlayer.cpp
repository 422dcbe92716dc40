/*
 * Walks once through the frame-ordered events, returning those of the requested frame and passing
 * over earlier ones.
 */
#include "platform/runner/ScriptPlayer.h"

namespace platform {

std::vector<ScriptEvent> ScriptPlayer::take(int64_t frame)
{
    std::vector<ScriptEvent> due;
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        if (events_[next_].frame == frame) due.push_back(events_[next_]);
        ++next_;
    }
    return due;
}

}  // namespace platform
