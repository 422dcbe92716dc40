// How long an offer waits for the host's answer to an advertisement it asked for: a host that
// never answers must not hold the game for ever, so the wait ends as if the advertisement had
// failed after a minute of running game time, or a few seconds after the host comes back.
#pragma once

class AdAnswerWait {
public:
    static constexpr double kAnswerLimit = 60.0;
    static constexpr double kGraceAfterReturn = 5.0;

    void start()
    {
        pending_ = true;
        left_ = kAnswerLimit;
    }
    // The answer came, or the offer went.
    void stop() { pending_ = false; }
    bool isPending() const { return pending_; }
    void hostCameBack()
    {
        if (pending_ && left_ > kGraceAfterReturn) left_ = kGraceAfterReturn;
    }
    // Counts the frame; true when the time is up: the caller then fails the advertisement,
    // which stops the wait.
    bool runsOut(double dt)
    {
        if (!pending_) return false;
        left_ -= dt;
        return left_ <= 0;
    }

private:
    bool pending_ = false;
    double left_ = 0;
};
