// The layout of a flight's coin trail: columns of five climbing the screen, bouncing between
// the outer lanes, stars only on top of a column.
#include <gtest/gtest.h>

#include "features/Coin.h"
#include "features/CoinTrail.h"

namespace {

struct TrailCase {
    int startColumn;
    int direction;
    int freeCoins;
    size_t placed;
    size_t columns;
};

class CoinTrailLayout : public ::testing::TestWithParam<TrailCase> {};

TEST_P(CoinTrailLayout, FillsThePoolInColumnsOfFiveThatStayInTheLanes)
{
    const TrailCase c = GetParam();
    platform::Random random(7);
    const auto trail = CoinTrail::layout(random, c.startColumn, c.direction, c.freeCoins, 40, 1060);
    ASSERT_EQ(trail.size(), c.placed);
    size_t columns = 0;
    int expectedColumn = c.startColumn, direction = c.direction;
    float lastY = 0;
    for (size_t i = 0; i < trail.size(); ++i) {
        const CoinPlacement& coin = trail[i];
        EXPECT_GE(coin.column, 0);
        EXPECT_LE(coin.column, 4);
        EXPECT_EQ(coin.indexInColumn, static_cast<int>(i % 5));
        if (coin.indexInColumn == 0) {
            ++columns;
            if (i > 0) {
                expectedColumn += direction;
                if (expectedColumn == 5) expectedColumn = 3, direction = -1;
                if (expectedColumn == -1) expectedColumn = 1, direction = 1;
                EXPECT_FLOAT_EQ(coin.y, lastY + 40 * 1.1f + 100);
            } else {
                EXPECT_FLOAT_EQ(coin.y, 1060);
            }
        } else {
            EXPECT_FLOAT_EQ(coin.y, lastY + 40 * 1.1f);
        }
        EXPECT_EQ(coin.column, expectedColumn);
        if (coin.kind >= gneStarSilver) {
            EXPECT_EQ(coin.indexInColumn, 4) << "a star only tops a column";
        }
        lastY = coin.y;
    }
    EXPECT_EQ(columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(Pools, CoinTrailLayout,
                         ::testing::Values(TrailCase{0, 1, 100, 100, 20},   // all free: 20 columns of 5
                                           TrailCase{4, 1, 100, 100, 20},   // bounces back at the right edge
                                           TrailCase{2, -1, 100, 100, 20},  // and at the left
                                           TrailCase{3, 1, 13, 13, 3},      // a drained pool ends early
                                           TrailCase{1, 1, 0, 0, 0}));      // no free coin: no trail

TEST(CoinTrail, StarsAreRareAndTheRestFollowTheirColumnsKind)
{
    platform::Random random(3);
    int stars = 0, columns = 0;
    for (int flight = 0; flight < 200; ++flight) {
        const auto trail = CoinTrail::layout(random, 0, 1, 100, 40, 1060);
        for (size_t i = 0; i < trail.size(); i += 5) {
            ++columns;
            for (size_t k = i + 1; k < i + 4; ++k) EXPECT_EQ(trail[k].kind, trail[i].kind);
            EXPECT_LE(trail[i].kind, gneCoinGold);
            if (trail[i + 4].kind >= gneStarSilver) ++stars;
        }
    }
    // About 1/100 + 1/150 of the columns.
    EXPECT_GT(stars, columns / 200);
    EXPECT_LT(stars, columns / 25);
}

}  // namespace
