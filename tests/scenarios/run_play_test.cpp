// Whole runs at a fixed seed: the start tap, a player who follows the gap, one who never moves,
// the best score banked, a fall off the bottom, the speed of each difficulty, and determinism.
#include <string>
#include <vector>

#include "app/Launch.h"
#include "play/PlayGlobals.h"
#include "profile/GNUserInfo.h"
#include "run_driver.h"

TEST(RunPlay, ATapOnTheTitleStartsTheRunAfterTheIntro)
{
    GameHarness game;
    RunDriver run(game);
    run.launch(0);
    ASSERT_NE(RunDriver::layer()->intro, nullptr);
    ASSERT_TRUE(run.startRun());
    EXPECT_FALSE(RunDriver::info()->isGameOver);
    EXPECT_EQ(RunDriver::layer()->intro, nullptr);
    nlohmann::json state = stateReport();
    EXPECT_EQ(state["runStarted"], true);
    EXPECT_EQ(state["isGameOver"], false);
}

TEST(RunPlay, FollowingTheGapScoresTwentyRows)
{
    GameHarness game;
    RunDriver run(game);
    run.launch(0);
    ASSERT_TRUE(run.startRun());
    run.followGap(60 * 300, 20);
    EXPECT_GE(RunDriver::layer()->score, 20);
    EXPECT_FALSE(RunDriver::info()->isGameOver);
}

TEST(RunPlay, APlayerWhoNeverMovesIsCrushedAndTheBestIsBanked)
{
    GameHarness game;
    RunDriver run(game);
    run.launch(0);
    ASSERT_TRUE(run.startRun());
    ASSERT_TRUE(run.idleUntilOver(60 * 120));
    EXPECT_TRUE(game.logContains("DIE "));
    int score = RunDriver::layer()->score;
    nlohmann::json state = stateReport();
    EXPECT_EQ(state["isGameOver"], true);
    EXPECT_EQ(state["score"], score);
    EXPECT_EQ(state["bestScore"], score);

    GNUserInfo::destroySharedUserInfo();  // read back from the save file
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->bestScore, score);
}

TEST(RunPlay, AFallOffTheBottomEndsTheRun)
{
    GameHarness game;
    RunDriver run(game);
    run.launch(0);
    ASSERT_TRUE(run.startRun());
    PlayLayer* layer = RunDriver::layer();
    layer->score = 1;  // a fall counts once the run has scored
    Hero* hero = layer->hero;
    hero->body->SetTransform({hero->position().x / PTM_RATIO, -200 / PTM_RATIO}, 0);
    for (int i = 0; i < 5 && !RunDriver::info()->isGameOver; ++i) game.step();
    EXPECT_TRUE(RunDriver::info()->isGameOver);
    EXPECT_TRUE(game.logContains("DIE -"));
}

TEST(RunPlay, EachDifficultyStartsAtItsSpeed)
{
    const std::pair<int, const char*> cases[] = {
        {0, "SPEED CHANGE : 0.950000 , 1.025000"},
        {1, "SPEED CHANGE : 0.450000 , 1.275000"},
        {2, "SPEED CHANGE : 0.000000 , 1.525000"},
    };
    for (const auto& [difficulty, line] : cases) {
        SCOPED_TRACE(difficulty);
        GameHarness game;
        RunDriver run(game);
        run.launch(difficulty);
        ASSERT_TRUE(run.startRun());
        EXPECT_EQ(game.logCount(line), 1);
    }
}

namespace {

struct Outcome {
    std::vector<std::string> log;
    std::string state;
};

Outcome scriptedRun()
{
    GameHarness game;
    RunDriver run(game);
    run.launch(0);
    run.startRun();
    run.followGap(60 * 40, 1000);
    nlohmann::json state = stateReport();
    return {game.logLines(), state.dump()};
}

}  // namespace

TEST(RunPlay, TheSameSeedAndScriptGiveTheSameRun)
{
    Outcome first = scriptedRun();
    Outcome second = scriptedRun();
    EXPECT_EQ(first.state, second.state);
    ASSERT_EQ(first.log.size(), second.log.size());
    // The data folder is a fresh temporary one each time; every other line must match.
    for (size_t i = 0; i < first.log.size(); ++i) {
        if (first.log[i].find("skyvault-harness-") != std::string::npos ||
            first.log[i].find("Creator") != std::string::npos)
            continue;
        EXPECT_EQ(first.log[i], second.log[i]) << "line " << i;
    }
}
