// The play scene run headless for 600 frames: the order of the per-frame steps, the star field,
// and a trip to the background that leaves the run exactly where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/armature/Armature.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "play/Background.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// Checks the play scene's frame loop from outside, through the log, the audio call list and the
// layer's own fields. The fixture launches a game and turns on a trace that logs a line per step,
// which one test compares with the list below. The other tests speed up the scroll to reach the
// star field, then compare snapshots taken around a stay in the background.
const std::vector<std::string> kFrameSteps = {
    "checkTutorialStep", "worldStep",          "updateBlocks", "contactCheck",      "magneticCoin",
    "frameMove",         "checkItemEnd",       "moveFire",     "updateHero",        "updateBoss",
    "updateItems",       "checkBlockGenerate", "musicFade",    "updateRushVisuals",
};

// Keeps only lines that begin with the trace prefix and cuts its five characters, so "LOOP
// worldStep" gives "worldStep"; log order is kept.
std::vector<std::string> loopSteps(const GameHarness& game)
{
    std::vector<std::string> steps;
    for (const std::string& line : game.logLines())
        if (line.rfind("LOOP ", 0) == 0) steps.push_back(line.substr(5));
    return steps;
}

class SpineLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
        PlayLayer::setLoopTrace(true);
    }
    // The trace switch is static and outlives the layer, so it is turned off here for the tests
    // that follow.
    void TearDown() override { PlayLayer::setLoopTrace(false); }

    GameHarness game;
    PlayLayer* layer = nullptr;
};

TEST_F(SpineLoop, EveryFrameRunsItsStepsInOrder)
{
    // Drops what was logged before the counted frames, since the comparison is exact.
    game.clearLog();
    game.step(300);
    // Once the tutorial is done its check drops out of the frame.
    layer->userInfo->tutorialProgress = 9;
    game.step(300);

    std::vector<std::string> expected;
    // 300 frames of 14 steps and 300 of 13 give 8100 entries; a missing, extra or swapped step
    // fails.
    for (int frame = 0; frame < 600; ++frame)
        for (const std::string& step : kFrameSteps)
            if (frame < 300 || step != "checkTutorialStep") expected.push_back(step);
    EXPECT_EQ(loopSteps(game), expected);
}

TEST_F(SpineLoop, StarFieldFillsTheSkyOnceTheBackgroundHasScrolledAway)
{
    layer->backScrollSpeed = 8;
    game.step(600);
    ASSERT_TRUE(layer->background->loopStarsOn);
    EXPECT_EQ(layer->background->backPieces[0], nullptr);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(layer->background->loopStars[i], nullptr);
        platform::Vec2 p = layer->background->loopStars[i]->position();
        EXPECT_GT(p.y, -30);
        EXPECT_LE(p.y, 1920);
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, 640);
    }
}

struct Snapshot {
    std::vector<platform::Vec2> positions;
    float itemTimer;
    float rushTimer;
    b2Vec2 floor;
    std::vector<double> frames;

    // Floats are compared exactly on purpose: a stopped loop must not move anything at all.
    bool operator==(const Snapshot& o) const
    {
        return positions == o.positions && itemTimer == o.itemTimer && rushTimer == o.rushTimer && floor == o.floor &&
               frames == o.frames;
    }
};

Snapshot snapshot(const PlayLayer* layer)
{
    Snapshot s{{}, layer->itemTimer, layer->rushTimer, layer->floorBody->GetPosition(), {}};
    for (const platform::Armature* piece : layer->background->backPieces) {
        // Pieces that have scrolled away are null. One vanishing between two snapshots shortens
        // the lists, so they compare unequal.
        if (!piece) continue;
        s.positions.push_back(piece->position());
        s.frames.push_back(piece->currentFrame());
    }
    for (const platform::Sprite* star : layer->background->loopStars)
        if (star) s.positions.push_back(star->position());
    return s;
}

bool audioCalled(const GameHarness& game, const std::string& line)
{
    const auto& calls = game.audioCalls();
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

TEST_F(SpineLoop, BackgroundAndForegroundLeaveTheRunWhereItWas)
{
    PlayLayer::setLoopTrace(false);
    // Music has to be playing for the pause and resume below to have something to act on.
    platform::Director::get().audio().playMusic("Main.mp3", true);
    layer->backScrollSpeed = 8;
    game.step(300);
    ASSERT_TRUE(layer->background->loopStarsOn);

    Snapshot before = snapshot(layer);
    float topPieceY = layer->background->backPieces[2]->position().y;
    game.background();
    // Two seconds of steps that must change nothing while the loop is stopped.
    game.step(120);
    EXPECT_TRUE(snapshot(layer) == before);
    EXPECT_TRUE(platform::Director::get().isLoopStopped());
    EXPECT_TRUE(audioCalled(game, "pauseMusic"));
    EXPECT_TRUE(audioCalled(game, "pauseAllEffects"));

    game.foreground();
    EXPECT_TRUE(audioCalled(game, "resumeMusic"));
    EXPECT_TRUE(audioCalled(game, "resumeAllEffects"));
    EXPECT_TRUE(platform::Director::get().audio().isMusicPlaying());
    game.step();
    // Exactly one frame's time is added: the 120 background frames are not caught up afterwards.
    EXPECT_FLOAT_EQ(layer->itemTimer, before.itemTimer + 1.0f / 60);
    EXPECT_FLOAT_EQ(layer->background->backPieces[2]->position().y, topPieceY - 8);
}

}  // namespace
