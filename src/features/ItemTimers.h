// The timed item effects: which kinds count down (speed, boost, magnet) and which end by
// other means, stepped one fixed frame at a time.
#pragma once

#include <vector>

class ItemTimers {
public:
    // How long each timed kind runs once taken, in seconds.
    static constexpr float kSpeedTime = 10;
    static constexpr float kBoostTime = 6;
    static constexpr float kMagnetTime = 5;

    static bool isTimed(int kind);
    // One frame of 1/60 s over the running timed kinds; returns the kinds whose time ran out
    // (their time is set to 0; ending them is the caller's). Kinds are visited in order.
    static std::vector<int> tick(const bool (&active)[7], float (&time)[7]);
};
