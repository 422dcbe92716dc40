// Hands out a script's events frame by frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runner/Script.h"

namespace platform {

class ScriptPlayer {
public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(Script script) : events_(std::move(script.events)) {}

    // The events of this frame, in script order. Frames must be asked for in increasing order;
    // events of frames that were skipped are dropped.
    std::vector<ScriptEvent> take(int64_t frame);
    // Events not handed out yet.
    size_t remaining() const { return events_.size() - next_; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace platform
