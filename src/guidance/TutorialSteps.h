// The interactive tutorial's step machine: each frame it watches the newest row, the hero and the
// tutorial coin, calls the guide in, holds and releases the row, and moves on through __tut.
#pragma once

class Guidance;
class PlayScreens;

class TutorialSteps {
public:
    static constexpr int kFinalStep = 9;
    // The screen's centre line: a step waits for the newest row to pass it.
    static constexpr float kTriggerLine = 480;
    // The hero reaches the coin inside this square around it.
    static constexpr float kReachHalfSide = 40;

    static void check(Guidance& guide);
    // What the newest row needs for the final step: every block of it that can come alive, alive.
    static bool rowAwakened(const PlayScreens& layer);
};
