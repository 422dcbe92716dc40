// The one seeded generator for all game randomness: PCG32, identical on every platform.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    uint64_t state() const { return state_; }
    // The seed whose seed() leaves the generator in `state`: a run started mid-session is
    // named by a plain seed that replays it.
    static uint64_t seedReaching(uint64_t state)
    {
        uint64_t inverse = kMultiplier;  // Newton's iteration doubles the good bits each step
        for (int i = 0; i < 5; ++i) inverse *= 2 - kMultiplier * inverse;
        return (state - kIncrement) * inverse - kIncrement;
    }

    // 0 .. 2^31 - 1, like the C library's rand() on the platforms the game came from.
    int32_t next() { return static_cast<int32_t>(next32() >> 1); }
    // Uniform 0 .. n-1 (0 when n <= 0).
    int32_t below(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(next32() % static_cast<uint32_t>(n)); }
    // Uniform in [0, 1).
    double unit() { return (next32() >> 8) * (1.0 / 16777216.0); }

    uint32_t next32()
    {
        uint64_t old = state_;
        state_ = old * kMultiplier + kIncrement;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    void seed_(uint64_t s)
    {
        state_ = 0;
        next32();
        state_ += s;
        next32();
    }
    uint64_t state_ = 0;
};

}  // namespace platform
