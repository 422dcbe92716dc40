// Sends one frame's inputs into the engine the way a device would: touches as window pixels
// through the touch queue (so the game's own scaling is used), keys, host callbacks and the
// application's background/foreground hooks. Every input is also written to the recorder.
#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/runner/Script.h"

namespace platform {

class Recorder;

class InputRouter {
public:
    explicit InputRouter(Recorder* recorder = nullptr) : recorder_(recorder) {}

    // Touch events of one phase that follow each other form one touch event (fingers landing
    // together), as long as no finger comes twice. Screenshot, state and quit are outputs and are left to the caller.
    void inject(const std::vector<ScriptEvent>& events);

    // Design points (640 x 960, y up) to window pixels (y up) and back.
    static Vec2 toWindowPixels(DesignPoint point, Size window);
    static DesignPoint toDesignPoints(Vec2 pixel, Size window);

    static bool isInput(ScriptAction action);

private:
    Recorder* recorder_;
};

}  // namespace platform
