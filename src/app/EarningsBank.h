// Stores what a run collects while it plays, not only at its end: coins and stars picked up are
// logged as they change and written at most kMaxDelay seconds later, so a session that ends or
// dies mid-run loses at most the last kMaxDelay seconds of pickups.
#pragma once

class EarningsBank {
public:
    static constexpr double kMaxDelay = 2.0;

    // One frame of dt seconds. Log lines carry the director's clock, as the save's own do.
    void tick(double dt);
    // Stores them at once: the session ends or the application leaves the screen.
    void bankNow();

private:
    void logChange();
    void bank();

    double played_ = 0;
    double lastBank_ = -kMaxDelay;
    int loggedCoin_ = -1;
    int loggedStar_ = -1;
};
