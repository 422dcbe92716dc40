// The start of a run: music on entering the scene, the intro on the first build, the boosts
// armed by the start check, and the speed table of each difficulty.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/Globals.h"
#include "features/RushEvents.h"
#include "platform/armature/Armature.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "play/Intro.h"
#include "play/PlayGlobals.h"
#include "run_fixture.h"

namespace {

// Looks for the whole text of a call, arguments included, so a different volume or loop flag
// doesn't match.
bool hasCall(const GameHarness& game, const std::string& call)
{
    const auto& calls = game.audioCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

// Feeds the start settings through members that prepare() copies into the profile. SetUp has
// already built one game with the defaults, so a test that changes a member has to call build()
// again for it to take effect.
class StartTest : public RunTest {
protected:
    // Runs after finishFirstRun has filled the profile and before the launch, so these values
    // replace the finished ones and are in place when the play layer is made.
    void prepare() override
    {
        user->selectedDifficulty = difficulty;
        user->tutorialProgress = tutorialProgress;
        std::strcpy(user->optionDigits, options);
        std::strcpy(user->boostDigits, boostDigits);
        for (int k = 0; k < 4; ++k) user->boostCount[k] = boostCounts[k];
        user->gameMode = gameMode;
    }
    int difficulty = 0;
    int tutorialProgress = 9;
    const char* options = "1111";
    const char* boostDigits = "0000";
    int boostCounts[4] = {};
    int gameMode = 0;
};

// startGame picks the speeds from the difficulty, or from a row of their own when the tutorial
// isn't done. A stored difficulty of 7 is outside the table: it is logged, and the run gets the
// values of difficulty 0.
TEST_F(StartTest, SpeedTableOfEachDifficulty)
{
    struct Case {
        const char* name;
        int difficulty;
        int tutorialProgress;
        const char* line;
        float bossPower;
    };
    const Case cases[] = {
        {"difficulty 0", 0, 9, "SPEED CHANGE : 0.950000 , 1.025000", 12.0f},
        {"difficulty 1", 1, 9, "SPEED CHANGE : 0.450000 , 1.275000", 15.0f},
        {"difficulty 2", 2, 9, "SPEED CHANGE : 0.000000 , 1.525000", 17.78f},
        {"tutorial", 0, 0, "SPEED CHANGE : 1.450000 , 0.725000", 12.0f},
        {"damaged difficulty falls back to 0", 7, 9, "SPEED CHANGE : 0.950000 , 1.025000", 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        difficulty = c.difficulty;
        tutorialProgress = c.tutorialProgress;
        build();
        // Lines from the launch are dropped, so the count of 1 belongs to startGame.
        game->clearLog();
        layer->startGame();
        EXPECT_EQ(game->logCount(c.line), 1);
        EXPECT_FLOAT_EQ(layer->bossPower, c.bossPower);
        EXPECT_EQ(layer->generateState, 1);
        EXPECT_TRUE(layer->runStarted);
        EXPECT_FALSE(info->isGameOver);
        EXPECT_EQ(game->logContains("DIFFICULTY OUT OF RANGE"), c.difficulty == 7);
    }
}

// A boost is armed when its digit isn't '0' and at least one is owned. Arming takes one off the
// count for boosts 1 and 3 here, so four counts of 1 become 1, 0, 1, 0. In game mode 1, boost 3 is
// neither armed nor used up.
TEST_F(StartTest, TheStartCheckArmsTheSelectedBoostsThatAreOwned)
{
    struct Case {
        const char* name;
        const char* digits;
        int counts[4];
        int mode;
        bool armed[4];
        int countsAfter[4];
    };
    const Case cases[] = {
        {"nothing selected", "0000", {5, 5, 5, 5}, 0, {false, false, false, false}, {5, 5, 5, 5}},
        {"all selected, all owned", "1111", {1, 1, 1, 1}, 0, {true, true, true, true}, {1, 0, 1, 0}},
        {"selected but none owned", "1111", {0, 0, 0, 0}, 0, {false, false, false, false}, {0, 0, 0, 0}},
        {"boss raid never arms boost 3", "0001", {0, 0, 0, 2}, 1, {false, false, false, false}, {0, 0, 0, 2}},
        {"any digit but 0 selects", "2020", {1, 1, 1, 1}, 0, {true, false, true, false}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boostDigits = c.digits;
        std::copy(c.counts, c.counts + 4, boostCounts);
        gameMode = c.mode;
        build();
        layer->StartGameCheck();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(layer->boostArmed[k], c.armed[k]) << "boost " << k;
            EXPECT_EQ(user->boostCount[k], c.countsAfter[k]) << "boost " << k;
        }
        EXPECT_EQ(layer->hero->speedBoostOn, c.armed[1]);
        EXPECT_TRUE(info->startTriggered);
    }
}

// Digit 0 sets the effects volume and digit 1 the music; the third case has them differ, so a
// mix-up would show. With music off, the track is still started, at volume 0 and paused.
TEST_F(StartTest, EnteringTheSceneSetsTheSoundByTheOptions)
{
    struct Case {
        const char* options;
        const char* effectsVolume;
        bool musicPaused;
        bool recordingSetUp;
    };
    for (Case c : {Case{"1111", "setEffectsVolume 1.000000", false, true},
                   Case{"0000", "setEffectsVolume 0.000000", true, false},
                   Case{"1011", "setEffectsVolume 1.000000", true, true}}) {
        SCOPED_TRACE(c.options);
        options = c.options;
        build();
        game->step();
        EXPECT_TRUE(hasCall(*game, c.effectsVolume));
        EXPECT_TRUE(hasCall(*game, "playMusic Main.mp3 loop=1"));
        EXPECT_FLOAT_EQ(platform::Director::get().audio().musicVolume(), c.options[1] == '0' ? 0.0f : 1.0f);
        EXPECT_EQ(hasCall(*game, "pauseMusic"), c.musicPaused);
        // The recording set-up can be seen just as a call to the host, so the recorded host calls
        // are searched for its method name.
        bool initRecording = false;
        for (const HostCallRecord& call : game->hostCalls()) initRecording |= call.method == "JavaInitEveryPlay";
        EXPECT_EQ(initRecording, c.recordingSetUp);
    }
}

// On a first build the hero waits off screen at x -150 while the intro shows. startGame removes
// the intro, clears the layer's pointer to it and changes the music.
TEST_F(StartTest, TheFirstBuildShowsTheIntroAndTheStartRemovesIt)
{
    ASSERT_NE(layer->intro, nullptr);
    EXPECT_EQ(layer->intro->introState, 0);
    EXPECT_EQ(layer->intro->armature->currentMovement(), "intro_0");
    EXPECT_FLOAT_EQ(layer->hero->position().x, -150);
    layer->startGame();
    EXPECT_EQ(layer->intro, nullptr);
    EXPECT_TRUE(hasCall(*game, "playMusic Play.mp3 loop=1"));
    EXPECT_EQ(_gContinuePlayCount, 1);
}

TEST_F(StartTest, ALaterBuildHasNoIntroAndStartsThroughTheBanner)
{
    // The flag sits in the shared game info, which outlives the scene, so the next layer built
    // sees it and makes no intro.
    info->introShown = true;
    platform::Director::get().replaceScene(PlayLayer::scene());  // as after a finished run
    game->step();
    // The old pointer belonged to the scene just replaced, so the layer is fetched again once a
    // step has run.
    layer = _gPlayLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->intro, nullptr);
    layer->StartGameCheck();
    EXPECT_NE(layer->rushEvents->incomming, nullptr);
    EXPECT_FALSE(layer->runStarted);
    // The banner holds the run back: after 30 frames play hasn't begun, after 70 it has. The
    // banner pointer is cleared later still, when the fade is over.
    game->step(30);
    EXPECT_FALSE(layer->runStarted);
    game->step(40);
    EXPECT_TRUE(layer->runStarted);
    game->step(15);  // the banner fades for 0.21 s after play begins
    EXPECT_EQ(layer->rushEvents->incomming, nullptr);
}
