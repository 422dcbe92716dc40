// Sends one frame's inputs into the engine the way a device would: touches as window pixels
// through the touch queue (so the game's own scaling is used), keys, host callbacks and the
// application's background/foreground hooks. Every input is also written to the recorder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/host/HostNames.h"
#include "platform/runner/Script.h"

namespace platform {

class Recorder;

class InputRouter {
public:
    // design: the game's design size; host: the callbacks the back and pause keys arrive as.
    InputRouter(Size design, const HostNames& host, Recorder* recorder = nullptr)
        : design_(design), backCallback_(host.back), pauseCallback_(host.pause), recorder_(recorder)
    {
    }

    // Touch events of one phase that follow each other form one touch event (fingers landing
    // together), as long as no finger comes twice. Screenshot, state and quit are outputs and are left to the caller.
    void inject(const std::vector<ScriptEvent>& events);

    // Design points (y up) to the game's window pixels (y up).
    static Vec2 toWindowPixels(DesignPoint point, Size design, Size window);

    static bool isInput(ScriptAction action);

    // Sees every input after it is recorded; an input it takes never reaches the game.
    using Interceptor = std::function<bool(const ScriptEvent&)>;
    void setInterceptor(Interceptor interceptor) { interceptor_ = std::move(interceptor); }

private:
    void sendKey(Key key);

    Size design_;
    std::string backCallback_;
    std::string pauseCallback_;
    Recorder* recorder_;
    Interceptor interceptor_;
};

}  // namespace platform
