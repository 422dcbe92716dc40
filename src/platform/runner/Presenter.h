// What shows a session: a window or an offscreen picture. The session loop asks it how many
// frames are due, for the player's inputs, and to show the picture after a frame; pacing, the
// output's shape and anything window-only stay behind this face.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/runner/Script.h"

namespace platform {

class Audio;
class Renderer;
class Session;

class Presenter {
public:
    virtual ~Presenter() = default;

    // The output's size in pixels, and the size the game draws at: the largest rectangle of the
    // design's shape that fitted the output when it opened.
    virtual Size outputSize() const = 0;
    virtual Size gameSize() const = 0;
    virtual Renderer* renderer() = 0;
    virtual std::unique_ptr<Audio> openAudio() = 0;

    // The session runs from now on (its host shows the window's advertisement card).
    virtual void attach(Session& session) = 0;
    // The frames to run now (0: none yet, after a short wait), or -1 once the output closed.
    virtual int framesDue() = 0;
    // The player's inputs since the last call, for the next frame.
    virtual std::vector<ScriptEvent> takeInputs() = 0;
    // True when the picture is shown after every run of frames, not only when one is asked for.
    virtual bool showsEveryFrame() const = 0;
    // Draws the running scene and shows it; the pictures are saved from what is shown.
    virtual void show(const std::vector<std::string>& pictures) = 0;
    // Between frames, when none is due.
    virtual void idle() = 0;
};

}  // namespace platform
