// The tutorial run step by step: a player who does what the guide shows gets through all ten
// steps and the profile records it; the rows are held and released, the hole of step 3 stays open,
// nothing moves on while the game is paused, a death is tried again from the step that failed,
// and no step waits for ever on a short row or an out-of-reach coin.
#include <algorithm>
#include <string>
#include <vector>

#include "features/Item.h"
#include "features/ItemBoard.h"
#include "harness/ScratchDir.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "tutorial_fixture.h"

namespace {

constexpr const char* kTutorialSpeed = "SPEED CHANGE : 1.450000 , 0.725000";
constexpr const char* kNormalSpeed = "SPEED CHANGE : 0.950000 , 1.025000";
constexpr int kTutorialBudget = 60 * 90;
constexpr int kSlowTapSpacing = 8;

bool stepActive(int step)
{
    return _gTutorialStep == step && __tut[step].stepState == gneTSActive;
}

// Keeps all but `left` free blocks of the pool out of play, as if their pictures were missing.
void drainPool(PlayLayer& layer, int left)
{
    int free = 0;
    for (const auto& block : layer.blockPool->smallBlocks) {
        if (block->blockState != gneBSFree) continue;
        if (++free <= left) continue;
        block->blockState = gneBSReady;
        block->isEventBlock = true;  // never dropped with a row
    }
}

}  // namespace

class TutorialStepsTest : public TutorialTest {
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        ASSERT_TRUE(openPages());
        ASSERT_TRUE(readPages());
    }
    // Until the next row is about to be made, when the blocks a clear sent away are back in the pool.
    bool followUntilARowIsDue()
    {
        return followGuideUntil(
            [] { return layer()->generateState == gneGSWaiting && layer()->rowTimer > layer()->rowDelay - 0.1f; },
            60 * 5);
    }
    bool followUntilStepActive(int step)
    {
        return followGuideUntil([step] { return stepActive(step); }, kTutorialBudget);
    }
};

TEST_F(TutorialStepsTest, APlayerWhoFollowsTheGuideFinishesTheTutorialAndTheNextStartIsANormalRun)
{
    ScratchDir data("tutorial-followed");
    GameHarness::Options options;
    options.dataDir = data.path();
    launch(options);
    ASSERT_TRUE(openPages());
    ASSERT_TRUE(readPages());
    EXPECT_EQ(game->logCount(kTutorialSpeed), 1);

    std::vector<int> speeches;
    bool shown = false;
    bool awakeTooEarly = false, rushOrItem = false;
    const PlayLayer* tutorialLayer = layer();
    int clears = 0;
    for (int frame = 0; frame < kTutorialBudget && layer() == tutorialLayer; ++frame) {
        if (guide()->isShown && !shown) speeches.push_back(guide()->talkIndex);
        shown = guide()->isShown;
        layer()->blockPool->forEachBlock([&](Block* block) {
            awakeTooEarly = awakeTooEarly || (block->isAwake && _gTutorialStep < TutorialSteps::kFinalStep);
            rushOrItem = rushOrItem || block->isRushBlock;
        });
        for (const Item* item : layer()->itemBoard->items)
            rushOrItem = rushOrItem || (item && item->state == gneISInPlay);
        const int before = game->logCount("__>clearBlock");
        followGuideFrame();
        clears += game->logCount("__>clearBlock") - before;
    }
    ASSERT_NE(layer(), tutorialLayer) << "stuck at step " << _gTutorialStep;
    // Every gap that closes under the hero is announced: after the first, the second and the third row.
    EXPECT_EQ(speeches, (std::vector<int>{gneTKLeftRight, gneTKClimbLeft, gneTKClimbRight, gneTKClimbLeft,
                                          gneTKClimbLeft, gneTKAwakenLeft, gneTKDone}));
    EXPECT_EQ(_gTutorialTries, 1);
    EXPECT_EQ(clears, 2) << "the tutorial clears its first two rows itself";
    EXPECT_FALSE(awakeTooEarly) << "blocks come alive only in the last step";
    EXPECT_FALSE(rushOrItem);

    // The rebuilt scene is the title, with its intro.
    game->step();
    EXPECT_FALSE(_gIsInteractTutorial);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_NE(layer()->intro, nullptr);
    EXPECT_FALSE(layer()->runStarted);

    // The next start reads the finished tutorial from the save file; its title tap starts a climb.
    launch(options);
    EXPECT_EQ(user()->tutorialProgress, GNUserInfo::kTutorialCompleted);
    EXPECT_FALSE(_gIsInteractTutorial);
    EXPECT_EQ(guide(), nullptr);
    game->tap(kCentreTap);
    game->step(2);
    EXPECT_EQ(pages(), nullptr);
    EXPECT_TRUE(info()->startTriggered);
    ASSERT_TRUE(stepUntil([] { return layer()->runStarted; }, 60 * 10));
    EXPECT_EQ(game->logCount(kNormalSpeed), 1);
    EXPECT_EQ(game->logCount(kTutorialSpeed), 0);
}

TEST_F(TutorialStepsTest, TheFirstRowStaysInTheAirWhileTheGuideSpeaksHoweverLong)
{
    ASSERT_TRUE(stepUntil([] { return guide()->isShown; }, 60 * 5));
    std::vector<float> heights;
    for (Block* block : layer()->lastRowBlocks) heights.push_back(block->position().y);
    game->step(60 * 30);
    for (int c = 0; c < 5; ++c) {
        EXPECT_FLOAT_EQ(layer()->lastRowBlocks[c]->position().y, heights[c]) << c;
        EXPECT_NE(layer()->lastRowBlocks[c]->blockState, gneBSLanded) << c;
    }
    EXPECT_EQ(layer()->landedCount, 0);
    EXPECT_FALSE(info()->isGameOver);
}

TEST_F(TutorialStepsTest, TheHoleOfTheReleasedRowStaysOpenUnderTheHero)
{
    ASSERT_TRUE(
        followGuideUntil([] { return guide()->isShown && guide()->talkIndex == gneTKClimbLeft; }, kTutorialBudget));
    const Block* hole = layer()->lastRowBlocks[2];
    ASSERT_EQ(hole->blockType, gneBTHole);
    game->step(60);  // longer than the half second a hole takes to turn solid
    EXPECT_EQ(hole->blockState, gneBSLanded);
    EXPECT_FALSE(hole->touchable);
    EXPECT_EQ(hole->sprite->opacity(), 0);
    EXPECT_EQ(layer()->hero->currentColumn, 2);
    EXPECT_FALSE(info()->isGameOver);
}

TEST_F(TutorialStepsTest, NothingMovesOnWhileTheGameIsPaused)
{
    ASSERT_TRUE(followUntilStepActive(0));
    ASSERT_TRUE(followGuideUntil([] { return !guide()->isShown; }, 60 * 5));
    layer()->gamePaused = true;
    layer()->guidance->tutorialCoin->setPosition(layer()->hero->position());
    game->step(30);
    EXPECT_TRUE(stepActive(0));
    layer()->gamePaused = false;
    game->step(2);
    EXPECT_EQ(_gTutorialStep, 1);
}

TEST_F(TutorialStepsTest, ACoinPutOutOfTheHerosReachSettlesToItsHeight)
{
    ASSERT_TRUE(followUntilStepActive(0));
    ASSERT_TRUE(followGuideUntil([] { return !guide()->isShown; }, 60 * 5));
    // Where a coin put at the hero's height lands when the hero was in mid-hop at that moment.
    Coin* coin = layer()->guidance->tutorialCoin;
    coin->setPositionY(layer()->hero->position().y + 60);
    game->step(2);
    EXPECT_NEAR(coin->position().y, layer()->hero->position().y, 1);
    EXPECT_TRUE(followGuideUntil([] { return _gTutorialStep == 1; }, 60 * 5));
}

TEST_F(TutorialStepsTest, AStackMoveStartedOnTheParkedCoinDoesNotDragTheNextCoinAway)
{
    Coin* coin = layer()->guidance->tutorialCoin;
    ASSERT_EQ(coin->state, gneCSFree);
    layer()->moveTutorialCoin(178, 0.4f);
    coin->setCoinXY(gneCoinGold, 64, 118);  // the next step puts it out at once
    game->step(30);
    EXPECT_EQ(coin->position(), (platform::Vec2{64, 118}));
}

TEST_F(TutorialStepsTest, ARowThePoolLeftShortStillSettles)
{
    ASSERT_TRUE(followUntilStepActive(5));
    ASSERT_TRUE(followUntilARowIsDue());
    drainPool(*layer(), 3);
    ASSERT_TRUE(followGuideUntil([] { return _gTutorialStep == 7; }, 60 * 10));
    EXPECT_EQ(layer()->lastRowBlocks[3], nullptr);
    EXPECT_EQ(layer()->lastRowBlocks[4], nullptr);
}

TEST_F(TutorialStepsTest, TheLastStepEndsWhenEveryBlockOfAShortRowIsAwake)
{
    ASSERT_TRUE(followUntilStepActive(8));
    ASSERT_TRUE(followUntilARowIsDue());
    drainPool(*layer(), 3);
    ASSERT_TRUE(followGuideUntil([] { return user()->tutorialProgress == GNUserInfo::kTutorialCompleted; }, 60 * 30));
    EXPECT_TRUE(info()->isGameOver);
    EXPECT_EQ(guide()->talkIndex, gneTKDone);
}

TEST_F(TutorialStepsTest, TheNextRowWaitsWhileTheGuideTakesTheTaps)
{
    // Speech 2 comes before the second row is made; a player who reads it long must still have
    // the time to reach the gap once the guide has gone.
    ASSERT_TRUE(
        followGuideUntil([] { return guide()->isShown && guide()->talkIndex == gneTKClimbRight; }, kTutorialBudget));
    game->step(60 * 5);
    EXPECT_EQ(layer()->generateState, gneGSWaiting);
    EXPECT_FALSE(info()->isGameOver);
    ASSERT_TRUE(followGuideUntil([] { return _gTutorialStep == 7 || info()->isGameOver; }, 60 * 10));
    EXPECT_FALSE(info()->isGameOver);
}

// Each row that settles around the hero in its gap brings the guide, which says to hop out; the
// gap waits while the guide speaks, and once it has gone a person has time to react (the half
// second of a normal run is too short for someone who has just read the guide).
TEST_F(TutorialStepsTest, EveryClosingGapIsAnnouncedAndWaitsForThePlayer)
{
    const auto announcedAt = [](int step) {
        return [step] { return _gTutorialStep == step && guide()->isShown && guide()->talkIndex == gneTKClimbLeft; };
    };
    const auto gapUnderHero = [] { return layer()->lastRowBlocks[layer()->hero->currentColumn]; };

    // The second row, settled around the hero in column 3 (its step moves on at once, to 7).
    ASSERT_TRUE(followGuideUntil(announcedAt(7), kTutorialBudget));
    Block* hole = gapUnderHero();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->blockType, gneBTHole);
    game->step(60 * 5);
    EXPECT_TRUE(guide()->isShown);
    EXPECT_FALSE(hole->touchable) << "the gap waits while the guide speaks";
    game->tap(kCentreTap);
    game->step(60);
    EXPECT_FALSE(guide()->isShown);
    EXPECT_FALSE(hole->touchable) << "a second after the guide has gone the gap is still open";
    EXPECT_FALSE(info()->isGameOver);
    game->step(50);
    EXPECT_TRUE(hole->touchable) << "but it does close";

    // The third row, in a try of its own: the player waits in the gap until the guide comes.
    launch();
    ASSERT_TRUE(openPages());
    ASSERT_TRUE(readPages());
    ASSERT_TRUE(followUntilStepActive(TutorialSteps::kFinalStep));
    ASSERT_TRUE(stepUntil(announcedAt(TutorialSteps::kFinalStep), 60 * 10));
    EXPECT_EQ(layer()->hero->currentColumn, 4);
    ASSERT_NE(gapUnderHero(), nullptr);
    EXPECT_FALSE(gapUnderHero()->touchable);
    ASSERT_TRUE(
        followGuideUntil([] { return user()->tutorialProgress == GNUserInfo::kTutorialCompleted; }, kTutorialBudget));
    EXPECT_EQ(_gTutorialTries, 1);
}

// Players who take their time: each does what the guide shows only some while after it shows it
// (the tour's instant reading, delayed). Each finishes on its first try, the slowest in a second.
TEST_F(TutorialStepsTest, ASlowPlayerFinishesOnTheFirstTry)
{
    for (int reactionFrames : {27, 60}) {
        SCOPED_TRACE(reactionFrames);
        launch();
        ASSERT_TRUE(openPages());
        ASSERT_TRUE(readPages());
        AutoPlayer::GuideMove seen = AutoPlayer::GuideMove::Wait;
        int seenAt = 0, tappedAt = -kSlowTapSpacing;
        for (int frame = 0; frame < kTutorialBudget && user()->tutorialProgress != GNUserInfo::kTutorialCompleted;
             ++frame) {
            const AutoPlayer::GuideMove move = AutoPlayer::followGuide(*layer());
            if (move != seen) {
                seen = move;
                seenAt = frame;
            }
            if (move != AutoPlayer::GuideMove::Wait && frame - seenAt >= reactionFrames &&
                frame - tappedAt >= kSlowTapSpacing) {
                game->tap(move == AutoPlayer::GuideMove::Left    ? kHandLeft
                          : move == AutoPlayer::GuideMove::Right ? kHandRight
                                                                 : kCentreTap);
                tappedAt = frame;
                seenAt = frame + 1;  // the next tap is a new decision
            }
            game->step();
        }
        EXPECT_EQ(user()->tutorialProgress, GNUserInfo::kTutorialCompleted);
        EXPECT_EQ(_gTutorialTries, 1);
    }
}

TEST_F(TutorialStepsTest, ADeathBringsTheGuideBackAndTheTryGoesOnFromTheStepThatFailed)
{
    // The second row comes down on a hero that stays where the last coin was.
    ASSERT_TRUE(followUntilStepActive(5));
    ASSERT_TRUE(followGuideUntil([] { return !guide()->isShown; }, 60 * 5));
    ASSERT_TRUE(stepUntil([] { return info()->isGameOver; }, 60 * 10));
    const int failedStep = _gTutorialStep;
    EXPECT_EQ(layer()->hero->curAnim, gneHADown);
    game->step(80);
    EXPECT_FALSE(guide()->isShown) << "the guide comes 1.5 s after the death";
    game->step(15);
    EXPECT_TRUE(guide()->isShown);
    EXPECT_EQ(guide()->talkIndex, gneTKDied);

    const PlayLayer* before = layer();
    EXPECT_EQ(_gTutorialTries, 1);
    game->step(75);
    game->tap(kCentreTap);
    ASSERT_TRUE(stepUntil([] { return !info()->isGameOver; }, 60));
    EXPECT_EQ(layer(), before) << "no new scene: the steps already passed are not asked again";
    EXPECT_EQ(_gTutorialTries, 2);
    EXPECT_EQ(_gTutorialStep, failedStep);
    for (int step = 0; step < failedStep; ++step) EXPECT_EQ(__tut[step].stepState, gneTSDone) << step;
    EXPECT_FALSE(layer()->hero->isDown);
    EXPECT_FLOAT_EQ(layer()->hero->position().x, 320) << "back on its feet at the centre, as after a continue";
    EXPECT_EQ(layer()->hero->currentColumn, layer()->hero->targetColumn) << "standing, not running off";
    EXPECT_EQ(game->logCount(kTutorialSpeed), 1) << "the run goes on, it is not started again";

    ASSERT_TRUE(followGuideUntil(
        [] { return user()->tutorialProgress == GNUserInfo::kTutorialCompleted || info()->isGameOver; },
        kTutorialBudget));
    EXPECT_EQ(user()->tutorialProgress, GNUserInfo::kTutorialCompleted) << "finished from the failed step";
    EXPECT_EQ(_gTutorialTries, 2);
}

TEST_F(TutorialStepsTest, TheBackKeyDoesNothingWithoutAPanel)
{
    auto closes = [this] {
        const std::vector<HostCallRecord>& calls = game->hostCalls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const HostCallRecord& call) { return call.method == "JavaCloseGame"; });
    };
    ASSERT_TRUE(followUntilStepActive(1));
    game->hostCallback("BackKeyPushed");
    game->step(5);
    EXPECT_EQ(closes(), 0);
    EXPECT_FALSE(layer()->gamePaused);
    EXPECT_TRUE(layer()->openPannels.empty());
    EXPECT_TRUE(followGuideUntil([] { return _gTutorialStep == 2; }, 60 * 5)) << "the run goes on";

    launch();  // the title of a new player, before the pages
    game->hostCallback("BackKeyPushed");
    game->step(5);
    EXPECT_EQ(closes(), 0);
}
