// The score panel of a run: hidden on the title, the mode's best score, and one red flash the
// first time a run passes it.
#include "frontend/ScorePannel.h"
#include "platform/ui/DigitLabel.h"
#include "play/run_fixture.h"

// The two best scores differ, 7 and 3, so a panel that read the wrong mode's value would be
// caught.
class ScorePannelTest : public RunTest {
protected:
    void prepare() override
    {
        user->bestScore = 7;
        user->bestScoreRaid = 3;
        user->gameMode = gameMode;
    }
    // Read in prepare(), so changing it has no effect until build() runs again, as the raid test
    // does.
    int gameMode = 0;
};

// Showing and sliding are checked on root, apart from the panel's own place at (0, 925).
TEST_F(ScorePannelTest, HiddenOnTheTitleAndShownWhenPlayBegins)
{
    ScorePannel* pannel = layer->scorePannel;
    ASSERT_NE(pannel, nullptr);
    EXPECT_EQ(pannel->position(), (platform::Vec2{0, 925}));
    EXPECT_FALSE(pannel->root->isVisible());
    layer->startGame();
    game->step(20);
    EXPECT_TRUE(pannel->root->isVisible());
    EXPECT_EQ(pannel->root->position(), (platform::Vec2{0, 0}));
    EXPECT_EQ(pannel->bestLabel->text(), "7");
}

TEST_F(ScorePannelTest, BossRaidShowsItsOwnBest)
{
    gameMode = 1;
    build();
    layer->scorePannel->showHidePannel(true);
    EXPECT_EQ(layer->scorePannel->bestLabel->text(), "3");
}

TEST_F(ScorePannelTest, ANewBestFlashesOncePerRun)
{
    ScorePannel* pannel = layer->scorePannel;
    pannel->showHidePannel(true);
    // 7 only equals the stored best, so nothing starts; 8 passes it, sets newBest and starts one
    // action. 9 passes it too, but newBest is already set, so no second flash begins.
    pannel->updateScore(7);
    EXPECT_EQ(pannel->scoreLabel->numberOfRunningActions(), 0) << "equalling the best is not a new best";
    pannel->updateScore(8);
    EXPECT_TRUE(pannel->newBest);
    EXPECT_EQ(pannel->scoreLabel->numberOfRunningActions(), 1);
    // Half a second lets the flash run out and the label return to white.
    game->step(30);
    EXPECT_EQ(pannel->scoreLabel->color(), (platform::Color3{255, 255, 255}));
    pannel->updateScore(9);
    EXPECT_EQ(pannel->scoreLabel->numberOfRunningActions(), 0);
    EXPECT_EQ(pannel->scoreLabel->text(), "9");
}

// The best beside the score never shows less than the score: a run past it is the new best.
TEST_F(ScorePannelTest, TheBestShownFollowsARunThatBeatsIt)
{
    ScorePannel* pannel = layer->scorePannel;
    pannel->showHidePannel(true);
    // The label shows the larger of 7 and the score: 3 and 7 leave it at 7, while 8 and 12 replace
    // it.
    const struct {
        int score;
        const char* best;
    } steps[] = {{3, "7"}, {7, "7"}, {8, "8"}, {12, "12"}};
    for (const auto& step : steps) {
        pannel->updateScore(step.score);
        EXPECT_EQ(pannel->bestLabel->text(), step.best) << "at " << step.score;
    }
    EXPECT_EQ(pannel->shownBest, 7) << "what the run started from still decides a new best";
}

TEST_F(ScorePannelTest, ScoreLabelLeadsAndTheBestSitsBesideItsMark)
{
    ScorePannel* pannel = layer->scorePannel;
    pannel->updateScore(123);
    EXPECT_EQ(pannel->scoreLabel->position(), (platform::Vec2{30, -30}));
    // 30 + 3 x 44 = 162: the label's left edge plus 44 points for each of the three digits of 123.
    EXPECT_FLOAT_EQ(pannel->meter->position().x, 30 + 3 * 11 * 4);
    EXPECT_EQ(pannel->meterTop->position(), (platform::Vec2{30, -70}));
    EXPECT_FLOAT_EQ(pannel->bestLabel->position().x, 30 + pannel->meterTop->contentSize().width * 2 + 5);
}
