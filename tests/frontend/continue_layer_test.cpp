// The continue offer: its price, the countdown with its hold and its taps, paying stars, the one
// advertisement continue and every way the host may answer it, and the results that follow.
#include "frontend/ContinueLayer.h"

#include "common/AdAnswerWait.h"
#include "common/HostCalls.h"
#include "platform/director/Director.h"
#include "frontend/FinishLayer.h"
#include "frontend/MessageBox.h"
#include "platform/ui/Menu.h"
#include "frontend_fixture.h"
#include "play/Hero.h"

namespace {

// The rows with no continue fit one star plus one for each full ten points: 0 gives 1 and 57 gives
// 5 + 1 = 6. The first continue adds nothing; at two the price is 7, or 8 when one was by
// advertisement. It stops at 99, which 980 points reach even before later continues are added.
TEST(ContinuePrice, FollowsTheScoreAndLaterContinues)
{
    struct Case {
        int score, continues, adContinues, price;
    };
    const Case cases[] = {
        {0, 0, 0, 1},  {57, 0, 0, 6}, {57, 1, 0, 6},    {57, 1, 1, 6},  // one continue, by advertisement
        {57, 2, 0, 7}, {57, 2, 1, 8}, {5000, 0, 0, 99}, {980, 3, 1, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContinueLayer::starPriceFor(c.score, c.continues, c.adContinues), c.price)
            << c.score << " points, " << c.continues << " continues, " << c.adContinues << " by advertisement";
}

class ContinueOffer : public FrontEndTest {
protected:
    // Returns null when there is no box, no menu or no item, because front() on an empty list is
    // undefined.
    static platform::MenuItemImage* firstButton(const MessageBox* box)
    {
        if (!box || !box->menu || box->menu->children().empty()) return nullptr;
        return dynamic_cast<platform::MenuItemImage*>(box->menu->children().front().get());
    }

    // Each test starts with the hero dead and the offer just opened. A failed assertion in SetUp
    // keeps the test body from running, so the tests can use offer without checking it.
    void SetUp() override
    {
        FrontEndTest::SetUp();
        startRun();
        dieIdle();
        offer = layer()->continueLayer;
        ASSERT_NE(offer, nullptr);
    }

    // Until the buttons have slid up and the first count shows.
    void waitForButtons() { game->step(120); }

    // A plain pointer that does not keep the panel alive: once layer()->continueLayer is null, it
    // must not be read.
    ContinueLayer* offer = nullptr;
};

TEST_F(ContinueOffer, RunsOutIntoTheResultsWhenNobodyAnswers)
{
    EXPECT_EQ(topPanel<ContinueLayer>(), offer);
    EXPECT_TRUE(layer()->isPaused()) << "the world stands still under the offer";
    game->step(60 * 14);
    EXPECT_EQ(layer()->continueLayer, nullptr);
    ASSERT_NE(topPanel<FinishLayer>(), nullptr);
    EXPECT_EQ(layer()->openPannels.size(), 1u);
    // One sound for each number shown, 5 down to 0, makes six.
    EXPECT_EQ(audioCount("playEffect CountDown.mp3"), 6);
    EXPECT_EQ(hostCallCount("JavaStopRecording"), 0) << "the harness's host records no video";
}

TEST_F(ContinueOffer, ATapAnywhereHurriesTheCount)
{
    waitForButtons();
    for (int i = 0; i < 6; ++i) {
        // The tap lands away from the buttons, and each one moves the count on by one number. The
        // steps between let it be handled before the next arrives.
        game->tap({320, 600});
        game->step(3);
    }
    EXPECT_NE(topPanel<FinishLayer>(), nullptr) << "six taps count 5 to 0 at once";
}

TEST_F(ContinueOffer, AHeldCountStaysAtFiveUntilReleased)
{
    waitForButtons();
    offer->countHeld = true;
    // 1200 steps is well past the 840 that bring the results when nobody answers, so a hold that
    // leaked would show here.
    game->step(60 * 20);
    EXPECT_EQ(layer()->continueLayer, offer);
    EXPECT_EQ(offer->countLabel->text(), "5");
    offer->countHeld = false;
    game->step(60 * 13);
    EXPECT_NE(topPanel<FinishLayer>(), nullptr);
}

TEST_F(ContinueOffer, PayingStarsGoesOnWithTheRowsFallingAgain)
{
    user->star = 10;
    waitForButtons();
    // The price is copied first because the offer is gone by the time the stars are checked.
    const int price = offer->starPrice;
    press(offer->starItem);
    game->step(30);
    EXPECT_EQ(user->star, 10 - price);
    EXPECT_EQ(layer()->continueLayer, nullptr);
    EXPECT_TRUE(layer()->openPannels.empty());
    EXPECT_FALSE(info->isGameOver);
    EXPECT_FALSE(layer()->isPaused());
    EXPECT_EQ(_gContinueCount, 1);
    EXPECT_FALSE(layer()->hero->isDown);
    EXPECT_NE(layer()->generateState, gneGSStopped) << "the row cycle must come back with the run";
    const int score = layer()->score;
    // Nobody steers here, so the hero may well die again. Either a death or a higher score proves
    // that rows fall; neither within 1800 steps means the cycle never restarted.
    for (int i = 0; i < 60 * 30 && !info->isGameOver; ++i) game->step();
    EXPECT_TRUE(info->isGameOver || layer()->score > score) << "rows fall and land again after the continue";
}

TEST_F(ContinueOffer, TooFewStarsOpenTheMessageBoxWhichHoldsTheCount)
{
    user->star = 0;
    waitForButtons();
    press(offer->starItem);
    EXPECT_EQ(user->star, 0);
    EXPECT_FALSE(offer->isContinued());
    ASSERT_NE(layer()->messageBox, nullptr);
    // The hold belongs to the message box: it begins when the box opens and ends when the box
    // closes, after which the count runs from 5 to the results.
    EXPECT_TRUE(offer->countHeld);
    game->step(60 * 20);
    EXPECT_EQ(layer()->continueLayer, offer);
    EXPECT_EQ(offer->countLabel->text(), "5");
    game->step(30);
    press(firstButton(layer()->messageBox));
    game->step(60);
    EXPECT_EQ(layer()->messageBox, nullptr);
    EXPECT_FALSE(offer->countHeld);
    game->step(60 * 14);
    EXPECT_NE(topPanel<FinishLayer>(), nullptr);
}

// SetUp goes back to FrontEndTest and repeats the steps of ContinueOffer, because the flag has to
// be set after the run starts and before the hero dies: the offer decides on its advertisement
// button when it is made.
class AdContinueOffer : public ContinueOffer {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        startRun();
        _gIsAD = true;  // the host reported an advertisement ready during the run
        dieIdle();
        offer = layer()->continueLayer;
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->adItem, nullptr) << "an advertisement is ready: its button is offered";
        waitForButtons();
        press(offer->adItem);
        ASSERT_TRUE(offer->isWaitingForAd());
    }
};

TEST_F(AdContinueOffer, AFinishedAdvertisementContinuesOnceOnly)
{
    EXPECT_EQ(hostCallCount("JavaADShow"), 1);
    EXPECT_EQ(_gShowADType, 2);
    EXPECT_EQ(user->continuePending, 1) << "the snapshot is taken before the advertisement";
    EXPECT_FALSE(offer->starItem->isEnabled()) << "no paying stars for the same continue";
    press(offer->starItem);
    // The first answer uses up the request, so the second finds none, is logged and ignored, and
    // both counters stay at 1.
    game->hostCallback("ADWatchFinish");
    game->hostCallback("ADWatchFinish");
    game->step(90);
    EXPECT_EQ(layer()->continueLayer, nullptr);
    EXPECT_FALSE(info->isGameOver);
    EXPECT_EQ(_gContinueCount, 1);
    EXPECT_EQ(_gADContinueCount, 1);
    EXPECT_EQ(user->continuePending, 0);
    EXPECT_EQ(user->star, 10) << "stars pressed during the advertisement are not charged";
    EXPECT_TRUE(game->logContains("ADWatchFinish WITHOUT A REQUEST, IGNORED"));
}

TEST_F(AdContinueOffer, AFailedAdvertisementCountsOnFromFiveToTheResults)
{
    game->step(60 * 20);
    EXPECT_EQ(offer->countLabel->text(), "5") << "held while the advertisement plays";
    // A failure lets go of the count, clears the saved continue and makes paying with stars
    // possible again. It does not use up the advertisement continue, so _gADContinueCount stays 0.
    game->hostCallback("ADWatchFailed");
    game->step(2);
    EXPECT_FALSE(offer->countHeld);
    EXPECT_EQ(user->continuePending, 0);
    EXPECT_TRUE(offer->starItem->isEnabled());
    game->step(60 * 15);
    EXPECT_NE(topPanel<FinishLayer>(), nullptr);
    EXPECT_EQ(_gADContinueCount, 0);
}

TEST_F(AdContinueOffer, AnUnansweredAdvertisementEndsTheWait)
{
    // The host takes over the screen and comes back without a result. The return starts the short
    // grace, and when that runs out the request is dropped, so the late answer below has nothing
    // to act on.
    game->hostCallback("PauseEngine");
    game->hostCallback("ResumeEngine");
    game->step(60 * AdAnswerWait::kGraceAfterReturn + 10);
    EXPECT_FALSE(offer->isWaitingForAd()) << "a short grace after the host came back";
    EXPECT_FALSE(HostCalls::isAdRequestPending());
    game->step(60 * 15);
    EXPECT_NE(topPanel<FinishLayer>(), nullptr);
    game->hostCallback("ADWatchFinish");
    game->step(90);
    EXPECT_EQ(_gContinueCount, 0) << "a late answer continues nothing";
}

TEST_F(AdContinueOffer, WithoutEvenAResumeTheWaitIsBounded)
{
    // With no pause or resume there is no return to measure from, so kAnswerLimit alone ends the
    // wait. The ten extra steps carry the test just past it.
    game->step(int(60 * AdAnswerWait::kAnswerLimit) + 10);
    EXPECT_FALSE(offer->isWaitingForAd());
    game->step(60 * 15);
    EXPECT_NE(topPanel<FinishLayer>(), nullptr);
}

TEST_F(AdContinueOffer, TheNextDeathOffersNoSecondAdvertisement)
{
    game->hostCallback("ADWatchFinish");
    game->step(90);
    ASSERT_FALSE(info->isGameOver);
    // An advertisement is reported ready again, so the missing button can only come from the one
    // already used.
    _gIsAD = true;
    dieIdle();
    ASSERT_NE(layer()->continueLayer, nullptr);
    EXPECT_EQ(layer()->continueLayer->adItem, nullptr);
}

TEST_F(FrontEndTest, NoAdvertisementReadyMeansNoAdvertisementButton)
{
    startRun();
    _gIsAD = false;
    dieIdle();
    ASSERT_NE(layer()->continueLayer, nullptr);
    EXPECT_EQ(layer()->continueLayer->adItem, nullptr);
    EXPECT_NE(layer()->continueLayer->starItem, nullptr);
}

TEST_F(FrontEndTest, AnAdvertisementResultWithNoOfferOnlyClearsThePendingRun)
{
    startRun();
    // The state is set by hand to look like an advertisement continue whose offer is gone. The
    // answer must clear the pending mark without counting a continue or touching the run.
    user->continuePending = 1;
    _gShowADType = 2;
    HostCalls::JavaADShow();
    game->hostCallback("ADWatchFinish");
    game->step(90);
    EXPECT_EQ(_gContinueCount, 0);
    EXPECT_FALSE(info->isGameOver);
    EXPECT_EQ(user->continuePending, 0);
}

}  // namespace

namespace {

TEST_F(FrontEndTest, ARebuiltSceneForgetsTheAdvertisementAskedBeforeIt)
{
    startRun();
    _gShowADType = 0;
    HostCalls::JavaADShow();
    // The request is kept outside the scene, so it would outlive the old one; the new scene has to
    // drop it, or a late answer would be paid out there.
    ASSERT_TRUE(HostCalls::isAdRequestPending());
    const int coins = user->coin;
    platform::Director::get().replaceScene(PlayLayer::scene());
    // The replaced scene takes over during the next steps, so the request is checked after them
    // and not right after the call.
    game->step(2);
    EXPECT_FALSE(HostCalls::isAdRequestPending());
    game->hostCallback("ADWatchFinish");
    game->step(2);
    EXPECT_TRUE(game->logContains("ADWatchFinish WITHOUT A REQUEST, IGNORED"));
    EXPECT_EQ(user->coin, coins);
}

}  // namespace
