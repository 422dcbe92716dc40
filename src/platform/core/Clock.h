// Wall clock in seconds since the epoch. Real time by default; virtual in headless runs and tests,
// where it starts at a given epoch and advances only when told (1/60 s per frame).
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    double now() const;
    int64_t seconds() const { return static_cast<int64_t>(now()); }

    void setVirtual(double epoch)
    {
        virtual_ = true;
        time_ = epoch;
    }
    void setReal() { virtual_ = false; }
    bool isVirtual() const { return virtual_; }
    void advance(double dt)
    {
        if (virtual_) time_ += dt;
    }

private:
    bool virtual_ = false;
    double time_ = 0;
};

}  // namespace platform
