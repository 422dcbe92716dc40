// upSpeed: the row delay and fall speed limits of each difficulty band, the stop and the restart.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "play/PlayLayer.h"

namespace {

// The state before a call of upSpeed, its two arguments, and the state and log line expected after
// it.
struct SpeedCase {
    const char* name;
    int difficulty;
    float rowDelay;
    float gravity;
    bool faster;
    bool stop;
    float expectDelay;
    float expectGravity;
    int expectGenerate;
    float expectRowTimer;
    const char* expectLog;  // null: no line
};

TEST(UpSpeed, FollowsTheLimitsOfEachBand)
{
    // Faster takes 0.05 from the delay and adds 0.025 to the fall speed, which is capped at 1.5,
    // 1.6 and 1.7 in bands 0, 1 and 2. From 0.25 band 0 would reach 0.2, under its floor, and
    // jumps to 0.5, whereas band 1 holds at 0.25.
    const SpeedCase cases[] = {
        {"band 0 below its floor jumps back to 0.5", 0, 0.25f, 1.0f, true, false, 0.5f, 1.025f, 3, 7,
         "SPEED CHANGE : 0.500000 , 1.025000"},
        {"band 0 fall speed capped", 0, 1.0f, 1.49f, true, false, 0.95f, 1.5f, 3, 7,
         "SPEED CHANGE : 0.950000 , 1.500000"},
        {"band 1 stays at 0.25", 1, 0.25f, 1.59f, true, false, 0.25f, 1.6f, 3, 7, "SPEED CHANGE : 0.250000 , 1.600000"},
        {"band 2 stays at 0", 2, 0.0f, 1.5f, true, false, 0.0f, 1.525f, 3, 7, "SPEED CHANGE : 0.000000 , 1.525000"},
        {"band 2 fall speed capped", 2, 0.0f, 1.69f, true, false, 0.0f, 1.7f, 3, 7,
         "SPEED CHANGE : 0.000000 , 1.700000"},
        {"restart waits the whole delay", 0, 2.1f, 1.0f, false, false, 2.1f, 1.0f, 1, 0,
         "SPEED CHANGE : 2.100000 , 1.000000"},
        {"restart waits at least a second", 0, 0.45f, 1.0f, false, false, 0.45f, 1.0f, 1, -0.55f,
         "SPEED CHANGE : 0.450000 , 1.000000"},
        {"stop only stops", 0, 1.0f, 1.0f, false, true, 1.0f, 1.0f, 0, 7, nullptr},
        {"stop wins over faster", 1, 1.0f, 1.0f, true, true, 1.0f, 1.0f, 0, 7, nullptr},
    };
    GameHarness game;
    game.launch();
    PlayLayer* layer = _gPlayLayer;
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        layer->difficulty = c.difficulty;
        layer->rowDelay = c.rowDelay;
        layer->blockGravityScale = c.gravity;
        // State 3, timer 7 and landed count 4 are values that upSpeed would not produce here, so a
        // field it leaves alone can be told from one it writes.
        layer->generateState = 3;
        layer->rowTimer = 7;
        layer->landedCount = 4;
        game.clearLog();
        layer->upSpeed(c.faster, c.stop);
        EXPECT_FLOAT_EQ(layer->rowDelay, c.expectDelay);
        EXPECT_FLOAT_EQ(layer->blockGravityScale, c.expectGravity);
        EXPECT_EQ(layer->generateState, c.expectGenerate);
        // The timer counts up to the delay. On a restart with a delay of 0.45 it starts at -0.55,
        // which makes the wait a full second; with 2.1 the delay is long enough and it starts at
        // 0.
        EXPECT_NEAR(layer->rowTimer, c.expectRowTimer, 1e-5);
        // A restart alone clears the landed count; speeding up in the middle of a row must not
        // lose the blocks that have already landed.
        EXPECT_EQ(layer->landedCount, c.expectGenerate == 1 ? 0 : 4);
        if (c.expectLog)
            EXPECT_EQ(game.logCount(c.expectLog), 1);
        else
            EXPECT_EQ(game.logCount("SPEED CHANGE"), 0);
    }
}

TEST(UpSpeed, BandZeroReachesAQuarterSecondBeforeJumpingBack)
{
    GameHarness game;
    game.launch();
    PlayLayer* layer = _gPlayLayer;
    layer->difficulty = 0;
    layer->rowDelay = 1.0f;
    // Fifteen steps of 0.05 take 1.0 down to 0.25, with some rounding error on the way. The
    // sixteenth would give 0.2 and so triggers the jump.
    for (int i = 0; i < 15; ++i) layer->upSpeed(true, false);
    EXPECT_NEAR(layer->rowDelay, 0.25f, 1e-5);
    layer->upSpeed(true, false);
    EXPECT_FLOAT_EQ(layer->rowDelay, 0.5f);
}

TEST(UpSpeed, ADifficultyOutsideTheBandsUsesTheNearestBand)
{
    GameHarness game;
    game.launch();
    PlayLayer* layer = _gPlayLayer;
    // Difficulty 7 is treated as band 2: the delay may stay at 0 and 1.69 rises to the cap of 1.7.
    // Band 0 would have stopped at 1.5.
    layer->difficulty = 7;
    layer->rowDelay = 0.0f;
    layer->blockGravityScale = 1.69f;
    layer->upSpeed(true, false);
    EXPECT_FLOAT_EQ(layer->rowDelay, 0.0f);
    EXPECT_FLOAT_EQ(layer->blockGravityScale, 1.7f);
}

}  // namespace
