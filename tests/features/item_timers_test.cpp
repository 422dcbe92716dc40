// The item timers: speed, boost and magnet count down one fixed frame at a time and end at
// zero; guard, bomb, spring and wing never count down.
#include <gtest/gtest.h>

#include "features/Item.h"
#include "features/ItemTimers.h"

namespace {

struct TimerCase {
    int kind;
    float seconds;
    int framesToEnd;  // -1: never ends by time
};

class ItemTimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ItemTimerTable, EndsAfterItsFramesOrNever)
{
    const TimerCase c = GetParam();
    bool active[7] = {};
    float time[7] = {};
    active[c.kind] = true;
    time[c.kind] = c.seconds;
    int endedAt = -1;
    for (int frame = 1; frame <= 1200 && endedAt < 0; ++frame)
        for (int kind : ItemTimers::tick(active, time))
            if (kind == c.kind) endedAt = frame;
    if (c.framesToEnd < 0) {
        EXPECT_EQ(endedAt, -1);
        EXPECT_FLOAT_EQ(time[c.kind], c.seconds);
    } else {
        // Float steps of 1/60 may land a frame either side of the exact count.
        EXPECT_NEAR(endedAt, c.framesToEnd, 1);
        EXPECT_EQ(time[c.kind], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemTimerTable,
                         ::testing::Values(TimerCase{gneItemSpeed, 10, 600}, TimerCase{gneItemGuard, 10, -1},
                                           TimerCase{gneItemBomb, 1, -1}, TimerCase{gneItemBoost, 6, 360},
                                           TimerCase{gneItemBoost, 9, 540},  // a wing's 3 s more
                                           TimerCase{gneItemSpring, 1, -1}, TimerCase{gneItemMagnet, 5, 300},
                                           TimerCase{gneItemMagnet, 0, 1},  // set to 0: ends on the next frame
                                           TimerCase{gneItemWing, 1, -1}));

TEST(ItemTimers, OnlyRunningKindsCountDown)
{
    bool active[7] = {};
    float time[7] = {5, 5, 5, 5, 5, 5, 5};
    EXPECT_TRUE(ItemTimers::tick(active, time).empty());
    for (float t : time) EXPECT_FLOAT_EQ(t, 5);
}

}  // namespace
