// The zig-zag layout of a boost flight's coin trail: columns of five coins climbing up the
// screen, the column moving one lane each step and bouncing between the outer lanes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

struct CoinPlacement {
    int16_t kind;
    int column;
    float y;
    int indexInColumn;  // 0..4, for the spin's stagger
};

class CoinTrail {
public:
    static constexpr int kPerColumn = 5;
    static constexpr float kColumnGap = 100;

    // Lays out at most `freeCoins` coins from `startY`, each `coinHeight` x 1.1 above the last.
    static std::vector<CoinPlacement> layout(platform::Random& random, int startColumn, int direction, int freeCoins,
                                             float coinHeight, float startY);
    static float laneX(int column) { return 64.0f + 128.0f * column; }
};
