// The results screen: which ribbons it offers, the hero's remark, the run counted and sent to
// the leaderboards, the ribbons' presses and the play button back to the title.
#include "frontend/FinishLayer.h"

#include "characters/FreeChar.h"
#include "data/FinishSpeech.h"
#include "frontend/ScorePannel.h"
#include "frontend_fixture.h"
#include "platform/ui/TextLabel.h"

namespace {

using F = FinishLayer;

// Two slots are filled in the order rate, free gift, ad gift. Recruit gets a slot only when
// neither gift is on offer, so {false, true, false, true} gives the free gift and leaves the
// second slot empty although recruit is true.
TEST(FinishOffers, FollowTheTableOfOffers)
{
    struct Case {
        bool rate, gift, ad, recruit;
        int first, second;
    };
    const Case cases[] = {
        {true, true, true, true, F::kRibbonRate, F::kRibbonFreeGift},
        {true, false, true, true, F::kRibbonRate, F::kRibbonAdGift},
        {true, false, false, true, F::kRibbonRate, F::kRibbonRecruit},
        {true, false, false, false, F::kRibbonRate, F::kRibbonNone},
        {false, true, true, true, F::kRibbonFreeGift, F::kRibbonAdGift},
        {false, true, false, true, F::kRibbonFreeGift, F::kRibbonNone},
        {false, false, true, true, F::kRibbonAdGift, F::kRibbonNone},
        {false, false, false, true, F::kRibbonRecruit, F::kRibbonNone},
        {false, false, false, false, F::kRibbonNone, F::kRibbonNone},
    };
    for (const Case& c : cases) {
        const F::Offers offers = F::chooseOffers(c.rate, c.gift, c.ad, c.recruit);
        EXPECT_EQ(offers.first, c.first) << c.rate << c.gift << c.ad << c.recruit;
        EXPECT_EQ(offers.second, c.second) << c.rate << c.gift << c.ad << c.recruit;
    }
}

// Asked twenty times in each language, so that a speech picked by chance would show itself; a
// single call could hit the first comfort by luck.
TEST_F(FrontEndTest, AScoreOfNoughtAlwaysGetsTheFirstComfort)
{
    for (bool korean : {false, true})
        for (int i = 0; i < 20; ++i) {
            const std::string speech = F::chooseSpeech(0, false, korean);
            EXPECT_EQ(speech, korean ? __sorrySpeech[0].korean : __sorrySpeech[0].english);
        }
}

// The crown of a new best: a run past the best score shown at its start, whether there was one
// before or not; a run that only equals or falls short of it gets none.
TEST_F(FrontEndTest, TheCrownIsForARunPastTheBestBeforeIt)
{
    struct Case {
        int bestBefore, score;
        bool newBest;
    };
    // The score is 57 in each case, which is why the log check below can spell it out. Bests of 56
    // and 57 mark the edge: 57 beats 56, but equalling 57 earns no crown.
    const Case cases[] = {{0, 57, true}, {40, 57, true}, {56, 57, true}, {57, 57, false}, {80, 57, false}};
    startRun();
    for (const Case& c : cases) {
        layer()->shownBestScore = c.bestBefore;
        layer()->score = c.score;
        // Without this, the NEW BEST line of the first three cases would still be in the log when
        // the last two expect it to be absent.
        game->clearLog();
        platform::RefPtr<FinishLayer> results = FinishLayer::create(layer());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->isNewBest, c.newBest) << "best " << c.bestBefore << ", score " << c.score;
        EXPECT_EQ(game->logContains("RESULTS score 57 NEW BEST"), c.newBest);
    }
}

// Brings an idle run to its results with nothing to offer. The fixtures derived from it change
// only prepare(), which build() calls after the common profile is set and before the game
// launches, so the offers are settled by the profile and not by the tests.
class Results : public FrontEndTest {
protected:
    void prepare() override
    {
        user->hasRated = 1;  // no rate offer
        // One step of a pair: 499 coins bring no recruit offer, while the fixtures below use 600
        // to get one.
        user->coin = 499;    // no recruit
        user->updateBonusTime();
        user->bonusReady = false;
        user->updateCoin(0);
        user->updateENV();
    }
    void SetUp() override
    {
        FrontEndTest::SetUp();
        startRun();
        // Set before the death, so that neither the way to the results nor their offers count on
        // an advertisement.
        _gIsAD = false;
        dieIdle();
        // Read after the death but before the results, so the + 1 expected later shows that the
        // run is counted on the way to the results and not at the death itself.
        playCount = user->playCount;
        // Waits up to 900 frames, 15 seconds at 60 a second, without touching anything. It stops
        // on the first frame that has the results on top, so what follows sees them as they open.
        for (int i = 0; i < 60 * 15 && !topPanel<FinishLayer>(); ++i) game->step();
        results = topPanel<FinishLayer>();
        ASSERT_NE(results, nullptr);
        // Kept at once, because the three seconds stepped next could move the target again.
        targetVolumeAtResults = _gTargetVolume;
        game->step(60 * 3);  // the count-up is over and the remark has begun
    }
    FinishLayer* results = nullptr;
    int playCount = 0;
    float targetVolumeAtResults = -1;
};

TEST_F(Results, CountsTheRunAndSubmitsThreeLeaderboards)
{
    EXPECT_EQ(user->playCount, playCount + 1);
    std::vector<HostCallRecord> scores;
    // The host log also holds calls of other kinds, so the scores are picked out by method; their
    // order in the log is then the order of submission: score, alive blocks, play count.
    for (const HostCallRecord& call : game->hostCalls())
        if (call.method == "SetHighScore") scores.push_back(call);
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(std::get<std::string>(scores[0].args[0]), __leaderboardIds[0]);
    // std::get throws if the argument holds another type, so this line also pins the score to a
    // 64-bit integer.
    EXPECT_EQ(std::get<int64_t>(scores[0].args[1]), layer()->score);
    EXPECT_EQ(std::get<std::string>(scores[1].args[0]), __leaderboardIds[kBoardAliveBlocks]);
    EXPECT_EQ(std::get<std::string>(scores[2].args[0]), __leaderboardIds[kBoardPlayCount]);
    EXPECT_EQ(std::get<int64_t>(scores[2].args[1]), user->playCount);
    EXPECT_GE(audioCount("stopMusic"), 1);
    EXPECT_EQ(targetVolumeAtResults, 0);
}

TEST_F(Results, NothingToOfferLeavesTheRibbonsAwayAndTheirMenuLow)
{
    EXPECT_TRUE(game->logContains("Rate : NO FreeGift : NO ADGift : NO Gocha :NO"));
    // Ribbons that are not offered still exist in the array; they are told apart by being
    // disabled, so tests may index it by any ribbon constant without a null check.
    for (platform::MenuItemImage* ribbon : results->ribbons) EXPECT_FALSE(ribbon->isEnabled());
    EXPECT_EQ(results->ribbonMenu->position(), (platform::Vec2{320, 360}));
}

// Long after the count-up the plate still shows the score, clear of the speech under it, and the
// plate leaves the score panel's best (top left) in sight.
TEST_F(Results, TheScoreStaysOnThePlateAndTheBestAboveItStaysInSight)
{
    game->step(60 * 5);
    ASSERT_NE(results->scoreLabel, nullptr);
    EXPECT_EQ(results->scoreLabel->opacity(), 255);
    EXPECT_EQ(results->scoreLabel->text(), std::to_string(layer()->score));
    const platform::Rect plate = results->plate->boundingBox();
    const platform::Rect score = results->scoreGroup->boundingBox();
    const platform::Vec2 scoreAt = results->scoreGroup->position();
    EXPECT_TRUE(plate.contains(scoreAt)) << "the score rests on the plate";
    // A fixed one-line remark replaces the one chosen for this run, so the layout check does not
    // hang on which speech came up or how many lines it had.
    results->speechText = "one";
    results->decideLabelAction();
    const platform::Rect speech = results->speechLabels[0]->boundingBox();
    EXPECT_LT(speech.maxY(), score.minY()) << "the speech line sits clear below the score";
    ScorePannel* hud = layer()->scorePannel;
    const platform::Vec2 best = hud->convertToWorldSpace(hud->root->position() + hud->bestLabel->position());
    EXPECT_GT(best.y, plate.maxY()) << "the best score's bottom edge is above the plate";
}

TEST_F(Results, AnEmptyRemarkShowsNoLine)
{
    // Tied to the order of the table: entry 19 has to stay the remark that shows no line. The
    // fixture's own remark has already begun by now, so decideLabelAction() must also put away
    // lines that were showing.
    results->speechText = __randomSpeech[19].english;
    results->decideLabelAction();
    game->step(10);
    for (platform::TextLabel* label : results->speechLabels) EXPECT_FALSE(label->isVisible());
}

// Semicolons part the lines, and each line gets its own label. The texts are in place as soon as
// decideLabelAction() returns, before a frame has passed; taking turns is a matter of opacity
// alone.
TEST_F(Results, ARemarkOfSeveralLinesShowsThemInTurn)
{
    results->speechText = "one;two;three;four";
    results->decideLabelAction();
    EXPECT_EQ(results->speechLabels[0]->text(), "one");
    EXPECT_EQ(results->speechLabels[2]->text(), "three");
    game->step(60 * 3);
    EXPECT_GT(results->speechLabels[1]->opacity(), 0) << "the second line takes its turn";
}

TEST_F(Results, PlayRebuildsTheSceneBackToTheTitle)
{
    // Set by hand so that the 0 expected below can only come from the way back to the title.
    user->continuePending = 1;
    // Kept for its address only: the old layer may be gone after the press, so it is compared and
    // never read.
    PlayLayer* old = layer();
    press(results->playItem);
    game->step();
    ASSERT_NE(layer(), nullptr);
    EXPECT_NE(layer(), old);
    EXPECT_FALSE(layer()->runStarted);
    EXPECT_TRUE(layer()->openPannels.empty());
    EXPECT_EQ(user->continuePending, 0);
    EXPECT_EQ(layer()->continueLayer, nullptr);
}

class ResultsWithOffers : public Results {
protected:
    void prepare() override
    {
        user->hasRated = 0;
        user->coin = 600;
        user->bonusTime = 0;  // the free gift is long due
        user->updateBonusTime();
        // Written a second time so that it is 0 whatever updateBonusTime() has left in it.
        user->bonusTime = 0;
        user->updateCoin(0);
        user->updateENV();
        _gContinuePlayCount = 10;  // the rate offer is due
    }
};

TEST_F(ResultsWithOffers, RateThenFreeGiftAndEachPressMovesTheNextUp)
{
    EXPECT_TRUE(results->offerRate);
    EXPECT_TRUE(results->ribbons[F::kRibbonRate]->isEnabled());
    game->step(30);
    press(results->ribbons[F::kRibbonRate]);
    EXPECT_EQ(user->hasRated, 1);
    EXPECT_EQ(hostCallCount("RateThisApp"), 1);
    EXPECT_FALSE(results->ribbons[F::kRibbonRate]->isEnabled());
    game->step(30);
    // The test does not insist that the gift is due. If it is not, recruit comes next, as in the
    // row {true, false, false, true} of the offers table, since the fixture has turned
    // advertisements off.
    const bool giftWasDue = results->canFreeGift;
    const platform::MenuItemImage* next = results->ribbons[giftWasDue ? F::kRibbonFreeGift : F::kRibbonRecruit];
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(next->position(), (platform::Vec2{0, 50})) << "the next offer moves up into the first slot";
}

class ResultsWithRecruit : public Results {
protected:
    void prepare() override
    {
        // Starts from the profile with nothing to offer and raises only the coins, which leaves
        // recruit as the single ribbon.
        Results::prepare();
        user->coin = 600;
        user->updateCoin(0);
        user->updateENV();
    }
};

// The recruit screen's price lands where the results' recruit ribbon stands: the ribbons wait
// while a panel is over the results, and come back when it has gone.
TEST_F(ResultsWithRecruit, TheRibbonsWaitUnderTheRecruitScreen)
{
    platform::MenuItemImage* ribbon = results->ribbons[F::kRibbonRecruit];
    ASSERT_TRUE(ribbon->isEnabled());
    game->step(30);
    EXPECT_TRUE(results->ribbonMenu->isVisible());
    press(ribbon);
    FreeChar* recruit = topPanel<FreeChar>();
    ASSERT_NE(recruit, nullptr);
    EXPECT_FALSE(results->ribbonMenu->isVisible());

    // The draw is tapped only once the screen takes touches. Both waits here are bounded, so a
    // screen that never gets ready ends in a failed check and not in an endless loop.
    for (int i = 0; i < 240 && !recruit->isTouchable; ++i) game->step();
    game->tap({320, 480});  // the draw
    for (int i = 0; i < 600 && !recruit->backItem->isEnabled(); ++i) game->step();
    press(recruit->backItem);
    for (int i = 0; i < 120 && !topPanel<FinishLayer>(); ++i) game->step();
    // The same object as before, not just another FinishLayer: the results stayed underneath and
    // were uncovered again.
    ASSERT_EQ(topPanel<FinishLayer>(), results);
    // The ribbons are given one more frame to notice that the panel above them has gone.
    game->step();
    EXPECT_TRUE(results->ribbonMenu->isVisible());
}

}  // namespace
