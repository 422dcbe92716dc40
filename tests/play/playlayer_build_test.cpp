// What the play layer's build takes from the profile: the options, the tutorial decision, the
// hero, and the intro flag that carries over to the next layer.
#include <gtest/gtest.h>

#include <cstring>

#include "common/Globals.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// Profile values to store before launch, followed by what the built layer and the profile must
// hold afterwards.
struct BuildCase {
    const char* name;
    int tutorialProgress;
    int gameMode;
    int difficulty;
    const char* options;
    bool expectTutorial;
    int expectMode;
    int expectDifficulty;
    bool expectOptions[4];
};

TEST(PlayLayerBuild, TakesTheOptionsAndTheTutorialDecisionFromTheProfile)
{
    // Progress 0 and 1 lead into the tutorial and 2 no longer does. The tutorial also forces mode
    // and difficulty to 0, so the new player's stored 1 and 2 are both overwritten, while the
    // third case keeps them.
    const BuildCase cases[] = {
        {"new player", 0, 1, 2, "1111", true, 0, 0, {true, true, true, true}},
        {"tutorial half way", 1, 1, 1, "0101", true, 0, 0, {false, true, false, true}},
        {"tutorial done", 9, 1, 2, "1010", false, 1, 2, {true, false, true, false}},
        {"unusual digits count as on", 2, 0, 1, "0900", false, 0, 1, {false, true, false, false}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer reads the profile during launch, so each case gets its own harness and fills
        // the profile before launching.
        GameHarness game;
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->tutorialProgress = c.tutorialProgress;
        user->gameMode = c.gameMode;
        user->selectedDifficulty = c.difficulty;
        // Copies four digits without a terminator. An option is off for '0' and on for other
        // digits, so "0900" turns on option 1 alone.
        std::memcpy(user->optionDigits, c.options, 4);
        game.launch();
        PlayLayer* layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(_gIsInteractTutorial, c.expectTutorial);
        EXPECT_EQ(_gTutorialStep, 0);
        EXPECT_EQ(user->gameMode, c.expectMode);
        EXPECT_EQ(layer->difficulty, c.expectDifficulty);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(_gIsOption[i], c.expectOptions[i]) << i;
        EXPECT_FLOAT_EQ(layer->rowDelay, 2.1f);
        EXPECT_FLOAT_EQ(layer->blockGravityScale, 1.0f);
        EXPECT_FLOAT_EQ(layer->bossPower, 12.0f);
        // A built layer is idle: no rows are generated and the run counts as over until it is
        // started. The intro flag is already set by then.
        EXPECT_EQ(layer->generateState, 0);
        EXPECT_FALSE(layer->runStarted);
        EXPECT_TRUE(GNGameInfo::sharedGameInfo()->isGameOver);
        EXPECT_TRUE(GNGameInfo::sharedGameInfo()->introShown);
    }
}

TEST(PlayLayerBuild, TheHeroIsDrawnOnceAndRemembered)
{
    GameHarness game;
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    // With a single hero unlocked the random draw has one possible result, which makes the
    // remembered index predictable.
    user->randomHero = 1;  // only hero 0 is unlocked in a new profile
    game.launch();
    EXPECT_EQ(_gLastCharacterIndex, 0);
}

TEST(PlayLayerBuild, ContinueCountersStartAtZeroAndTheCurtainsAreClear)
{
    GameHarness game;
    // Both counters get non-zero values first, so finding 0 afterwards proves that the build reset
    // them and did not merely leave them untouched.
    _gContinueCount = 3;
    _gADContinueCount = 1;
    game.launch();
    PlayLayer* layer = _gPlayLayer;
    EXPECT_EQ(_gContinueCount, 0);
    EXPECT_EQ(_gADContinueCount, 0);
    ASSERT_NE(layer->startCurtain, nullptr);
    ASSERT_NE(layer->nightCurtain, nullptr);
    EXPECT_EQ(layer->startCurtain->opacity(), 0);
    // Among siblings a higher z order is drawn later, so these numbers fix what covers what and
    // must keep their order if one is changed.
    EXPECT_EQ(layer->startCurtain->zOrder(), 16);
    EXPECT_EQ(layer->nightCurtain->zOrder(), 68);
    ASSERT_NE(layer->recordLine, nullptr);
    EXPECT_FALSE(layer->recordLine->isVisible());
    EXPECT_EQ(layer->recordLine->zOrder(), 6);
}

}  // namespace
