// Turns measured display time into whole logic frames of a fixed interval, so the game runs at
// 60 Hz whatever the display does. A stall (or a restart) counts as one interval, not a burst.
#pragma once

namespace platform {

class FixedStep {
public:
    explicit FixedStep(double interval = 1.0 / 60.0, double stallLimit = 0.25)
        : interval_(interval), stallLimit_(stallLimit)
    {
    }

    // Adds the real time since the last call; returns the logic frames due now.
    int advance(double elapsed);
    // The next advance() counts one interval whatever time has passed (after the loop stood still).
    void restart() { restarting_ = true; }
    double interval() const { return interval_; }

private:
    double interval_;
    double stallLimit_;
    double pending_ = 0;
    bool restarting_ = false;
};

}  // namespace platform
