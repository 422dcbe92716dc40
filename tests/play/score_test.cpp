// Scoring and the end of a run: speed steps, rush points, difficulty bands, the best-score line,
// the crush with its guards, the fall, and the best score banked into the saved profile.
#include <string>

#include "play/Block.h"
#include "play/BlockPool.h"
#include "run_fixture.h"

// Drives the score and the end check by calling the layer directly, with no touches or frames in
// between. SetUp() starts a run and then empties the log, because speed steps are counted as log
// lines and startGame() writes one itself. blockAboveHero() stages the crush that checkGameEnd()
// looks for. Tests that loop over deaths build and start again for each case, which replaces layer
// and user.
class ScoreTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        layer->startGame();
        game->clearLog();
    }
    Block* blockAboveHero()
    {
        Block* block = layer->blockPool->getBlock(gneBTPlain);
        // The slot is written directly so that no row has to fall; a later build() replaces the
        // hero and loses it.
        layer->hero->neighbourBlocks[0][2] = block;
        return block;
    }
};

TEST_F(ScoreTest, TheEleventhQualifyingPointMakesTheFirstSpeedStep)
{
    for (int i = 0; i < 10; ++i) layer->updateScore(1);
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 0);
    layer->updateScore(1);
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 1);
    // Points 12 to 20 are silent and point 21 steps: the second step comes ten points after the
    // first, not eleven.
    for (int i = 0; i < 9; ++i) layer->updateScore(1);
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 1);
    layer->updateScore(1);
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 2);
    EXPECT_EQ(layer->score, 21);
}

TEST_F(ScoreTest, RushPointsCountOnlyTowardTheScore)
{
    layer->rushMode = true;
    // Thirty points are well past the 11 that bring a step outside a rush, yet both counters stay
    // at 0.
    for (int i = 0; i < 15; ++i) layer->updateScore(2);
    EXPECT_EQ(layer->score, 30);
    EXPECT_EQ(layer->speedCounter, 0);
    EXPECT_EQ(layer->bossPoints, 0);
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 0);
}

TEST_F(ScoreTest, DifficultyRisesWithTheScoreFromTheChosenStart)
{
    struct Case {
        int selected;
        int band;
        int scoreBefore;
        int expected;
    };
    // 99 becomes 100 and stays in band 0, while 100 becomes 101 and rises. A score of 150 stays in
    // band 1 when 0 was selected but reaches band 2 when 1 was.
    const Case cases[] = {
        {0, 0, 100, 1}, {0, 0, 99, 0}, {0, 1, 200, 2}, {0, 1, 150, 1}, {1, 1, 150, 2}, {1, 1, 149, 1}, {2, 2, 500, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " score " << c.scoreBefore);
        user->selectedDifficulty = c.selected;
        layer->difficulty = c.band;
        layer->score = c.scoreBefore;
        layer->updateScore(1);
        EXPECT_EQ(layer->difficulty, c.expected);
    }
}

TEST_F(ScoreTest, BestScoreLineShowsOnceWhenTheBestIsReachedAboveThree)
{
    struct Case {
        int best;
        bool shows;
    };
    for (Case c : {Case{3, false}, Case{4, true}, Case{7, true}}) {
        SCOPED_TRACE(c.best);
        layer->recordLine->setVisible(false);
        layer->score = 0;
        layer->shownBestScore = c.best;
        for (int i = 0; i < c.best; ++i) layer->updateScore(1);
        EXPECT_EQ(layer->recordLine->isVisible(), c.shows);
        if (c.shows) {
            EXPECT_FLOAT_EQ(layer->recordLine->position().y, 128);
        }
    }
    // Goes on from the last case: score 7 becomes 8 against a best of 7, so the line needs the
    // exact score, not a higher one.
    layer->recordLine->setVisible(false);
    layer->updateScore(1);
    EXPECT_FALSE(layer->recordLine->isVisible()) << "past the best it stays hidden";
}

TEST_F(ScoreTest, ACrushEndsTheRunUnlessSomethingGuardsTheHero)
{
    struct Case {
        const char* name;
        float powerTime;
        bool guardArmed;
        int guardCount;
        bool dies;
        int guardCountAfter;
    };
    // Three owned guards do not help while the boost is not armed. Power time comes before the
    // guard, so that case keeps its count of 1. Armed with none left, the hero dies and the count
    // stays at 0, not -1.
    const Case cases[] = {
        {"nothing guards", 0, false, 3, true, 3},
        {"power time left", 1.0f, true, 1, false, 1},
        {"guard boost used", 0, true, 1, false, 0},
        {"guard boost armed but none left", 0, true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        layer->startGame();
        layer->score = 5;
        layer->hero->powerTime = c.powerTime;
        layer->boostArmed[2] = c.guardArmed;
        user->boostCount[2] = c.guardCount;
        blockAboveHero();
        layer->checkGameEnd();
        EXPECT_EQ(info->isGameOver, c.dies);
        EXPECT_EQ(user->boostCount[2], c.guardCountAfter);
        EXPECT_EQ(game->logContains("DIE "), c.dies);
    }
}

TEST_F(ScoreTest, DeathFreezesTheRowsAndBanksTheBestScore)
{
    layer->score = 42;
    layer->generateState = 3;
    blockAboveHero();
    layer->checkGameEnd();
    EXPECT_TRUE(info->isGameOver);
    EXPECT_EQ(layer->generateState, 0);
    EXPECT_EQ(layer->savedGenerateState, 3);
    EXPECT_TRUE(layer->hero->isDown);
    EXPECT_EQ(user->bestScore, 42);

    // The saved file holds it too.
    GNUserInfo::destroySharedUserInfo();
    // With the instance destroyed, this call has to load from disk. The user pointer still refers
    // to the old instance and must not be read any more.
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->bestScore, 42);
}

TEST_F(ScoreTest, BankingKeepsTheHigherBestOfTheMode)
{
    user->bestScore = 50;
    user->bestScoreRaid = 10;
    // The same 30 loses to the 50 of mode 0 and beats the 10 of mode 1.
    layer->score = 30;
    layer->SaveBank();
    EXPECT_EQ(user->bestScore, 50);
    user->gameMode = 1;
    layer->SaveBank();
    EXPECT_EQ(user->bestScoreRaid, 30);
    EXPECT_EQ(user->bestScore, 50);
}

TEST_F(ScoreTest, AFallEndsTheRunOnlyOnceItHasScored)
{
    struct Case {
        int score;
        bool runStarted;
        bool dies;
    };
    // The first two cases each lack one condition, the score or the started run; the hero is below
    // the bottom in all three.
    for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << " started " << c.runStarted);
        build();
        layer->startGame();
        layer->score = c.score;
        layer->runStarted = c.runStarted;
        layer->hero->setPositionY(-10);
        layer->checkGameEnd();
        EXPECT_EQ(info->isGameOver, c.dies);
    }
}
