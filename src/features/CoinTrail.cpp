/*
 * Computes where a trail's coins go as plain data, without touching a node or body. Each entry
 * holds a column, which laneX turns into an x.
 */
#include "features/CoinTrail.h"

#include "features/Coin.h"

std::vector<CoinPlacement> CoinTrail::layout(platform::Random& random, int column, int direction, int freeCoins,
                                             float coinHeight, float y)
{
    std::vector<CoinPlacement> placed;
    // Each column takes at least one coin, so the loop ends with the pool.
    while (static_cast<int>(placed.size()) < freeCoins) {
        const int16_t columnKind = random.next() % 2 == 0 ? gneCoinSilver : gneCoinGold;
        for (int i = 0; i < kPerColumn; ++i) {
            if (static_cast<int>(placed.size()) >= freeCoins) return placed;
            int16_t kind = columnKind;
            if (i == kPerColumn - 1) {
                // The gold star is rolled only after the silver one misses, and just for a
                // column's fifth coin.
                if (random.below(100) == 0)
                    kind = gneStarSilver;
                else if (random.below(150) == 0)
                    kind = gneStarGold;
            }
            placed.push_back({kind, column, y, i});
            y += coinHeight * 1.1f;
        }
        column += direction;
        y += kColumnGap;
        // Turning back skips the lane just filled: going right, the columns run 3, 4, 3, 2, 1, 0,
        // 1.
        if (column == 5) {
            column = 3;
            direction = -1;
        } else if (column == -1) {
            column = 1;
            direction = 1;
        }
    }
    return placed;
}
