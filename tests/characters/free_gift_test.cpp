// The free gift: due by the bonus clock, offered on the results, paid once when the chest is
// opened, the back key held until the coins are in, and clocks in the future or far in the past.
#include <set>

#include "characters_fixture.h"
#include "frontend/CoinPannel.h"
#include "harness/ScratchDir.h"

namespace {

constexpr double kStart = 1700000000;
// Ten seconds short of eight hours, which are 28800.
constexpr double kWait = 28790;  // the gift is due this many seconds after the clock restarted

class Gift : public CharactersTest {
protected:
    // Replaces the fixture's own setup, because each test starts the game itself, often twice, at
    // times of its choosing.
    void SetUp() override { ASSERT_FALSE(data.path().empty()); }

    // A start of the program on the same save file at this wall-clock time.
    void startAt(double clock)
    {
        GameHarness::Options options;
        options.dataDir = data.path();
        options.clock = clock;
        build(options);
        // Set after the build, so the first start still gets its 2000 coins; from then on a
        // negative count leaves the saved coins alone.
        coins = -1;  // later starts keep what the save file holds
    }

    FinishLayer* results()
    {
        startRun();
        _gIsAD = false;
        dieIdle();
        // Waits up to 15 seconds for the results, then two more for their ribbons. If they never
        // come the result is null, so callers test it first.
        for (int i = 0; i < 60 * 15 && !topPanel<FinishLayer>(); ++i) game->step();
        game->step(60 * 2);
        return topPanel<FinishLayer>();
    }

    // One folder for the whole test, so every start in it finds the save file the previous one
    // left.
    ScratchDir data{"gift"};
};

TEST_F(Gift, EightHoursAfterTheLastGiftTheChestPaysOnceAndIsNotDueAgain)
{
    startAt(kStart);
    user->updateBonusTime();
    startAt(kStart + kWait);
    EXPECT_TRUE(user->isBonusTimePassed());
    FinishLayer* finish = results();
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(finish->ribbons[FinishLayer::kRibbonFreeGift]->isEnabled());
    press(finish->ribbons[FinishLayer::kRibbonFreeGift]);
    FreeGift* gift = topPanel<FreeGift>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(user->isBonusTimePassed()) << "the ribbon restarted the clock";

    waitTouchable(gift);
    layer()->popScene();
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 0) << "the back key waits while the gift is unpaid";
    EXPECT_EQ(topPanel<FreeGift>(), gift);

    const int before = user->coin;
    game->tap({320, 300});
    game->step(60 * 3);
    EXPECT_EQ(user->coin, before) << "credited only when the coin has risen";
    for (int i = 0; i < 3; ++i) game->tap({100 + 200.0f * i, 300});
    game->step(60);
    EXPECT_EQ(game->logCount("FREE GIFT"), 1);
    const int amount = user->coin - before;
    EXPECT_EQ(amount, gift->giftAmount);
    EXPECT_GE(amount, 200);
    EXPECT_LE(amount, 500);
    EXPECT_EQ(amount % 50, 0);
    EXPECT_EQ(layer()->coinPannel->shownCoin, user->coin);

    // The close button, then a second tap on the same spot while the gift leaves: the results'
    // share button under it must not answer.
    const platform::Vec2 close = centreOf(gift->backItem);
    press(gift->backItem);
    game->step(4);
    game->tap(close);
    game->step(60);
    EXPECT_EQ(hostCallCount("JavaShareReady"), 0) << "the tap under the closing gift started a share";
    EXPECT_EQ(topPanel<FreeGift>(), nullptr);
    EXPECT_EQ(topPanel<FinishLayer>(), finish);
    EXPECT_FALSE(finish->ribbons[FinishLayer::kRibbonFreeGift]->isEnabled());

    startAt(kStart + kWait + 600);
    EXPECT_EQ(user->coin, before + amount) << "the save file holds the gift";
    EXPECT_FALSE(user->isBonusTimePassed()) << "not due again until its time";
}

TEST_F(Gift, NotDueASecondBeforeItsTime)
{
    startAt(kStart);
    user->updateBonusTime();
    startAt(kStart + kWait - 1);
    EXPECT_FALSE(user->isBonusTimePassed());
}

TEST_F(Gift, AClockInTheFutureIsNeverDueEvenWhenTheGiftIsReady)
{
    startAt(kStart + 100000);
    user->updateBonusTime();
    startAt(kStart);
    // Forced by hand to show that the flag alone is not enough: the clock was restarted 100000
    // seconds ahead of now, so the elapsed time is negative and the ribbon stays off.
    user->bonusReady = true;
    FinishLayer* finish = results();
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->canFreeGift);
    EXPECT_FALSE(finish->ribbons[FinishLayer::kRibbonFreeGift]->isEnabled());
}

TEST_F(Gift, AClockFarInThePastIsDueAndPaysOnce)
{
    startAt(1000);
    user->updateBonusTime();
    startAt(kStart);
    ASSERT_TRUE(user->isBonusTimePassed());
    // Opens the gift without a run or the results, as the subject here is the payment.
    layer()->GachaCoin();
    game->step();
    FreeGift* gift = topPanel<FreeGift>();
    ASSERT_NE(gift, nullptr);
    waitTouchable(gift);
    const int before = user->coin;
    game->tap({320, 300});
    game->step(60 * 5);
    EXPECT_EQ(user->coin, before + gift->giftAmount);
    // A direct second call, past the guards on taps, must find the gift already paid.
    gift->reward();
    EXPECT_EQ(user->coin, before + gift->giftAmount) << "paid once";
    EXPECT_FALSE(user->bonusReady);
}

TEST_F(Gift, EveryGiftIsAMultipleOfFiftyFromTwoToFiveHundred)
{
    startAt(kStart);
    std::set<int> seen;
    // Seven amounts are possible, from 200 to 500 in steps of 50. If they are equally likely, 200
    // draws miss one of them with a chance far below one in a billion, so comparing the whole set
    // is dependable.
    for (int i = 0; i < 200; ++i) {
        platform::RefPtr<FreeGift> gift = FreeGift::create();
        ASSERT_NE(gift, nullptr);
        seen.insert(gift->giftAmount);
    }
    EXPECT_EQ(seen, (std::set<int>{200, 250, 300, 350, 400, 450, 500}));
}

}  // namespace
