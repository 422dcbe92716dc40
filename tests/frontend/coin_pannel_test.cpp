// The coin and star counts: right-aligned at the panel's origin, the sound of a change, and the
// stars-only view of the continue offer.
#include <algorithm>
#include <string>

#include "frontend/CoinPannel.h"
#include "platform/ui/DigitLabel.h"
#include "play/run_fixture.h"

namespace {

// Edges are measured in the parent's space, not on the screen: the star label's right edge is
// expected at 0 while the panel itself stands at x 640.
float right(const platform::Node* node)
{
    const platform::Rect box = node->boundingBox();
    return box.origin.x + box.size.width;
}

float left(const platform::Node* node)
{
    return node->boundingBox().origin.x;
}

}  // namespace

class CoinPannelTest : public RunTest {
protected:
    // The harness logs an effect as "playEffect " plus its name, and whole lines are matched here.
    // The count covers the entire log, so the tests compare it before and after a change instead
    // of expecting a fixed number.
    int soundCount(const std::string& sound) const
    {
        const auto& calls = game->audioCalls();
        return int(std::count(calls.begin(), calls.end(), "playEffect " + sound));
    }
};

TEST_F(CoinPannelTest, CountsLineUpLeftwardFromTheOrigin)
{
    CoinPannel* pannel = layer->coinPannel;
    ASSERT_NE(pannel, nullptr);
    EXPECT_EQ(pannel->position(), (platform::Vec2{640, 925}));
    EXPECT_EQ(pannel->coinLabel->text(), std::to_string(user->coin));
    // The row is checked from right to left, each part against its neighbour: star label at 0,
    // star icon against it, then a gap of 20, then the coin label and its icon.
    EXPECT_FLOAT_EQ(right(pannel->starLabel), 0);
    EXPECT_FLOAT_EQ(right(pannel->starIcon), left(pannel->starLabel));
    EXPECT_FLOAT_EQ(right(pannel->coinLabel), left(pannel->starIcon) - 20);
    EXPECT_FLOAT_EQ(right(pannel->coinIcon), left(pannel->coinLabel));

    user->coin = 12345;
    pannel->updateCoin();
    EXPECT_FLOAT_EQ(right(pannel->coinLabel), left(pannel->starIcon) - 20) << "laid out again for wider counts";
}

TEST_F(CoinPannelTest, AGainSoundsLikeAGainAndASpendLikeASpend)
{
    struct Case {
        int coinDelta;
        int starDelta;
        const char* sound;
    };
    // The cases run in turn on one profile, so their changes add up. The last one gains 100 coins
    // but loses a star, and the lost star decides: it sounds like a spend.
    const Case cases[] = {
        {+100, 0, "PlayUpdateCoin.mp3"},
        {-50, 0, "PlayUseCoin.mp3"},
        {+100, -1, "PlayUseCoin.mp3"},
    };
    for (const Case& c : cases) {
        const int before = soundCount(c.sound);
        user->coin += c.coinDelta;
        user->star += c.starDelta;
        layer->UpdateCoinPannel();
        EXPECT_EQ(soundCount(c.sound), before + 1) << c.coinDelta << " coins, " << c.starDelta << " stars";
    }
    // Both sounds are summed so that either one would break the comparison.
    const int quiet = soundCount("PlayUpdateCoin.mp3") + soundCount("PlayUseCoin.mp3");
    user->star += 1;
    layer->CoinPannelUpdate();
    EXPECT_EQ(soundCount("PlayUpdateCoin.mp3") + soundCount("PlayUseCoin.mp3"), quiet) << "stars alone are silent";
}

TEST_F(CoinPannelTest, DuringTheContinueOfferOnlyStarsShowAndPaymentsAreSilent)
{
    CoinPannel* pannel = layer->coinPannel;
    layer->openContinueOffer();
    ASSERT_NE(layer->continueLayer, nullptr);
    // The second argument asks for the stars-only view; the slide test passes false there and gets
    // the coin label back.
    pannel->showHidePannel(true, true);
    EXPECT_FALSE(pannel->coinLabel->isVisible());
    EXPECT_FALSE(pannel->coinIcon->isVisible());
    EXPECT_TRUE(pannel->starLabel->isVisible());

    // Both balances fall next, which normally plays the spend sound, so an unchanged sum shows
    // that the offer silences it.
    const int before = soundCount("PlayUseCoin.mp3") + soundCount("PlayUpdateCoin.mp3");
    user->star -= 1;
    user->coin -= 1;
    pannel->updateCoin();
    EXPECT_EQ(pannel->starLabel->text(), std::to_string(user->star));
    EXPECT_EQ(soundCount("PlayUseCoin.mp3") + soundCount("PlayUpdateCoin.mp3"), before);
}

TEST_F(CoinPannelTest, HidingSlidesUpAndThenDisappears)
{
    CoinPannel* pannel = layer->coinPannel;
    layer->hideCoinPanel();
    game->step(40);
    EXPECT_FALSE(pannel->root->isVisible());
    // The slide moves the inner root within the panel, so the panel's own position is not what
    // changes here.
    EXPECT_EQ(pannel->root->position(), (platform::Vec2{0, 200}));
    pannel->showHidePannel(true, false);
    game->step(40);
    EXPECT_TRUE(pannel->root->isVisible());
    EXPECT_TRUE(pannel->coinLabel->isVisible());
    EXPECT_EQ(pannel->root->position(), (platform::Vec2{0, 0}));
}

TEST_F(CoinPannelTest, AGainPopsTheLabelAndSpinsTheIconASpendOnlySpins)
{
    CoinPannel* pannel = layer->coinPannel;
    user->coin += 10;
    pannel->updateCoin();
    EXPECT_EQ(pannel->coinLabel->numberOfRunningActions(), 1);
    EXPECT_EQ(pannel->coinIcon->numberOfRunningActions(), 1);
    // The gain's actions must end first, or the spend below would find the pop still running on
    // the label.
    game->step(120);
    EXPECT_FLOAT_EQ(pannel->coinLabel->scaleY(), 3) << "the pop ends at the label's own scale";

    user->coin -= 5;
    pannel->updateCoin();
    EXPECT_EQ(pannel->coinLabel->numberOfRunningActions(), 0);
    EXPECT_EQ(pannel->coinIcon->numberOfRunningActions(), 1);
}
