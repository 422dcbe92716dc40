// The random presser of --monkey: seeded taps, drags and keys anywhere on the screen, on every
// screen, and now and then a press of a button that is live somewhere in the scene, so over a
// soak every button of every panel is pressed in every order. With --autoplay the built-in
// player climbs between its presses. It draws from a generator of its own, seeded from the
// game's without moving it, so a seed replays exactly.
#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Random.h"

namespace platform {
class Node;
}

class Monkey {
public:
    // One frame: goes on with a drag or a release under way, else waits or starts a new input.
    void tick();

    // The buttons a finger could press now, in drawing order: on the screen, visible, enabled, in
    // an enabled menu.
    static std::vector<const platform::Node*> liveButtons(const platform::Node* root);

private:
    enum class Act { Tap, PressButton, Drag, Key, Pause };
    void start(Act act);
    void touch(int phase, int id, platform::Vec2 pixel);
    platform::Vec2 anywhere();  // window pixels
    void pressKey();
    // The back key closes the program on the title, over a finished run and over a panel with no
    // rule for it: kept for a run under way and for panels that take it.
    static bool backKeyIsSafe();

    platform::Random random_;
    bool seeded_ = false;
    int waitFrames_ = 0;
    int tapUpFrames_ = 0;  // frames until the tap's finger lifts (0: no tap held)
    platform::Vec2 tapAt_;
    int dragFrames_ = 0;  // frames of the drag still to move
    platform::Vec2 dragAt_, dragStep_;
    int resumeFrames_ = 0;  // frames until the host resumes what the monkey paused
};
