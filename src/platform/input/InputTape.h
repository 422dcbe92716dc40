// Keeps the inputs delivered to the game since a mark, as script lines with frames counted from
// the mark: touches, keys, host callbacks and background/foreground, whoever queued them (the
// player, a script, the built-in player). A run's inputs are then a script of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/runner/Script.h"

namespace platform {

class InputTape {
public:
    // Touches are kept in design points (window pixels while no design size is set).
    void setDesignSize(Size design) { design_ = design; }
    // From now on frames count from `frame` (the index of the next frame to run).
    void mark(uint64_t frame);
    uint64_t markFrame() const { return origin_; }
    // The random generator's state when the marked frame began (what ran between the mark and
    // that frame, such as the rest of the frame a scene was built in, may have drawn from it).
    void noteFrameStart(uint64_t frame, uint64_t randomState)
    {
        if (frame == origin_) firstRandomState_ = randomState;
    }
    uint64_t firstRandomState() const { return firstRandomState_; }

    void addTouches(uint64_t frame, TouchPhase phase, const std::vector<Touch>& touches, Size window);
    void addKey(uint64_t frame, Key key);
    void addHost(uint64_t frame, const std::string& name, const std::string& arg);
    void addAppEvent(uint64_t frame, bool background);

    const std::vector<ScriptEvent>& events() const { return events_; }
    // The script lines since the mark, one per line.
    std::string text() const;
    void clear();

private:
    void add(ScriptEvent event, uint64_t frame);

    Size design_;
    uint64_t origin_ = 0;
    uint64_t firstRandomState_ = 0;
    std::vector<ScriptEvent> events_;
};

}  // namespace platform
