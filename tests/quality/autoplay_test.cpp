// The built-in player in process: it starts a climb from the title by touch alone and, at
// difficulty 0, climbs to a score of 100 in most seeds; on a new profile it reads the how-to
// pages and follows the guide through the tutorial into normal runs.
#include <gtest/gtest.h>

#include <string>

#include "app/AutoPlayer.h"
#include "app/Launch.h"
#include "characters/GNSelectScroll.h"
#include "harness/FinishedProfile.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kGoal = 100;
// Generous: at difficulty 0 a hundred rows come well within two minutes of play...
constexpr int kFrameBudget = 60 * 60 * 6;

struct Climb {
    int score = 0;
    bool started = false;
    bool over = false;
};

// Plays one seed with the player until the run ends or reaches the goal.
Climb climb(uint64_t seed)
{
    GameHarness::Options options;
    options.seed = seed;
    GameHarness game(options);
    finishFirstRun();
    game.launch();

    AutoPlayer player(false);
    Climb result;
    for (int frame = 0; frame < kFrameBudget; ++frame) {
        player.tick();
        game.step();
        PlayLayer* layer = _gPlayLayer;
        if (!layer) continue;
        result.started = result.started || layer->runStarted;
        if (layer->runStarted) result.score = layer->score;
        if (layer->runStarted && GNGameInfo::sharedGameInfo()->isGameOver) {
            result.over = true;
            break;
        }
        if (result.score >= kGoal) break;
    }
    return result;
}

TEST(AutoPlayerTest, ClimbsToAHundredInMostSeeds)
{
    const uint64_t seeds[] = {1, 2, 3, 4};
    int reached = 0;
    std::string scores;
    for (uint64_t seed : seeds) {
        const Climb result = climb(seed);
        EXPECT_TRUE(result.started) << "seed " << seed << ": the start tap never started a run";
        if (result.score >= kGoal) ++reached;
        scores += " " + std::to_string(result.score) + (result.over ? "x" : "");
    }
    EXPECT_GE(reached, 3) << "scores (x: the run ended):" << scores;
}

// An unattended session on a new profile: the pages, the whole tutorial, then a normal climb.
TEST(AutoPlayerTest, ANewProfileGetsThroughTheTutorialIntoANormalRun)
{
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        GameHarness::Options options;
        options.seed = seed;
        GameHarness game(options);
        game.launch();
        ASSERT_TRUE(_gIsInteractTutorial);
        AutoPlayer player;
        bool normalRun = false;
        for (int frame = 0; frame < 60 * 60 && !normalRun; ++frame) {
            player.tick();
            game.step();
            normalRun = _gPlayLayer && _gPlayLayer->runStarted && !_gIsInteractTutorial;
        }
        EXPECT_TRUE(normalRun);
        EXPECT_EQ(GNUserInfo::sharedUserInfo()->tutorialProgress, GNUserInfo::kTutorialCompleted);
        EXPECT_FALSE(game.logContains("DIE ")) << "no normal run ended on the way";
    }
}

}  // namespace

namespace {

// A session of the tiring player with a host that answers every advertisement a second later:
// it dies, continues, lets offers run out, reads the results and starts again, run after run.
TEST(AutoPlayerTest, PlaysRunAfterRunThroughTheOffersAndTheResults)
{
    GameHarness::Options options;
    options.seed = 2;
    GameHarness game(options);
    finishFirstRun();
    game.launch();

    AutoPlayer player;
    size_t answered = 0;
    int answerAt = -1;
    for (int frame = 0; frame < 40000; ++frame) {
        player.tick();
        game.step();
        size_t asked = 0;
        for (const HostCallRecord& call : game.hostCalls()) asked += call.method == "JavaADShow";
        if (asked > answered && answerAt < 0) answerAt = frame + 60;
        if (frame == answerAt) {
            game.hostCallback("ADWatchFinish");
            ++answered;
            answerAt = -1;
        }
    }
    EXPECT_GE(game.logCount("AUTOPLAY run "), 3) << "several runs end in one session";
    EXPECT_GE(game.logCount("RESULTS score"), 3);
    EXPECT_GE(game.logCount("CONTINUE BY "), 2) << "continues are taken along the way";
    EXPECT_GE(game.logCount("AUTOPLAY lets the countdown run out"), 3);
}

// Carousels closed behind the player's back (as the monkey does) are followed by new ones, often
// made where the last one lay: each is dragged before the player plays with it.
TEST(AutoPlayerTest, DragsEachNewCarouselEvenOneMadeWhereAClosedOneLay)
{
    GameHarness game;
    finishFirstRun();
    game.launch();
    game.step(60);
    PlayLayer* layer = _gPlayLayer;
    ASSERT_NE(layer, nullptr);

    AutoPlayer player(false);
    const auto dragBegins = [&] {
        const int before = game.logCount("TOUCHBEGAN+");
        for (int frame = 0; frame < 600 && game.logCount("TOUCHBEGAN+") == before; ++frame) {
            player.tick();
            game.step();
        }
        return game.logCount("TOUCHBEGAN+") > before;
    };
    for (int carousel = 0; carousel < 3; ++carousel) {
        SCOPED_TRACE(carousel);
        layer->openCharacterSelect();
        ASSERT_NE(layer->selectScroll, nullptr);
        EXPECT_TRUE(dragBegins());
        ASSERT_NE(layer->selectScroll, nullptr);
        layer->selectScroll->backKeyPressed();
        for (int frame = 0; frame < 120 && layer->selectScroll; ++frame) game.step();
        ASSERT_EQ(layer->selectScroll, nullptr);
    }
}

}  // namespace
