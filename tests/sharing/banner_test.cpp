// The title's banner driven by taps in its zones: pulled down by the corner, rolled up by its
// lower part, the other game asked for by its upper part, and its farewell at the start of a run.
#include <gtest/gtest.h>

#include "frontend/CoinPannel.h"
#include "frontend/DailyEntry.h"
#include "frontend/SubOption.h"
#include "frontend/TitleScreen.h"
#include "platform/armature/Armature.h"
#include "platform/armature/Bone.h"
#include "platform/scene/Sprite.h"
#include "play/RunRecord.h"
#include "sharing/ADBanner.h"
#include "sharing_fixture.h"

namespace {

constexpr platform::Vec2 kCorner{60, 900};
constexpr platform::Vec2 kLowerPart{320, 500};
constexpr platform::Vec2 kUpperPart{320, 800};

class BannerTest : public SharingTest {
protected:
    ADBanner* banner() const { return layer()->sharing->banner; }
    std::string movement() const { return banner()->armature->currentMovement(); }
    int audioCount(const std::string& line) const
    {
        const auto& calls = game->audioCalls();
        return int(std::count(calls.begin(), calls.end(), line));
    }
    // Until the banner plays this movement (false if it never does).
    bool until(const std::string& name, int frames = 240)
    {
        for (int i = 0; i < frames && banner() && movement() != name; ++i) game->step();
        return banner() && movement() == name;
    }
};

TEST_F(BannerTest, OpensRollsUpAndAsksForTheOtherGameByItsZones)
{
    ASSERT_NE(banner(), nullptr);
    EXPECT_FALSE(banner()->introStarted);
    game->step(60);
    EXPECT_TRUE(banner()->introStarted) << "its intro a second after the scene was built";
    ASSERT_TRUE(until("Idle_up"));
    EXPECT_FALSE(layer()->bannerIsOpen());

    game->tap(kCorner);
    game->step(2);
    EXPECT_EQ(movement(), "Down");
    EXPECT_EQ(audioCount("playEffect PageIn.mp3"), 1);
    EXPECT_EQ(audioCount("playEffect ButtonBanner.mp3"), 1);
    EXPECT_FALSE(layer()->runStarted) << "the corner tap starts no run";
    game->tap(kCorner);  // within 0.2 s: the same movement, nothing
    game->step(2);
    EXPECT_EQ(hostCallCount("GetOrbquest"), 0);
    EXPECT_EQ(audioCount("playEffect PageIn.mp3"), 1);

    ASSERT_TRUE(until("Idle_down"));
    EXPECT_TRUE(layer()->bannerIsOpen());
    game->tap(kUpperPart);
    game->step(2);
    EXPECT_EQ(hostCallCount("GetOrbquest"), 1);
    game->tap(kCorner);  // now inside the open banner's upper part
    game->step(2);
    EXPECT_EQ(hostCallCount("GetOrbquest"), 2);
    EXPECT_FALSE(layer()->runStarted);

    game->tap(kLowerPart);
    game->step(2);
    EXPECT_EQ(movement(), "Up");
    EXPECT_EQ(audioCount("playEffect PageOut.mp3"), 1);
    ASSERT_TRUE(until("Idle_up"));
    EXPECT_FALSE(layer()->bannerIsOpen());
    EXPECT_FALSE(layer()->runStarted);
}

TEST_F(BannerTest, TheCoinPanelHidesWhileTheBannerIsDown)
{
    game->step(60);
    ASSERT_TRUE(until("Idle_up"));
    CoinPannel* coins = layer()->coinPannel;
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->coinsShown);
    game->tap(kCorner);
    ASSERT_TRUE(until("Idle_down"));
    EXPECT_FALSE(coins->coinsShown);
    game->tap(kLowerPart);
    game->step(2);
    EXPECT_TRUE(coins->coinsShown) << "back as soon as the banner rolls up";
}

// At the start of a run an open banner rolls up, says farewell and goes; it is let go at once
// and removed a frame after its last movement, never from inside its own event.
TEST_F(BannerTest, AtTheStartOfARunItRollsUpSaysFarewellAndGoes)
{
    game->step(60);
    ASSERT_TRUE(until("Idle_up"));
    game->tap(kCorner);
    ASSERT_TRUE(until("Idle_down"));
    platform::RefPtr<ADBanner> kept(banner());
    // The line between the open banner's zones is an ordinary tap: it starts the run.
    game->tap({320, 710});
    game->step(2);
    EXPECT_EQ(hostCallCount("GetOrbquest"), 0);
    EXPECT_TRUE(kept->isClosing);
    EXPECT_EQ(kept->armature->currentMovement(), "Up") << "rolled up before the farewell";
    EXPECT_FALSE(layer()->bannerExists()) << "a banner saying farewell takes no taps";
    bool sawEnd = false;
    for (int i = 0; i < 300 && layer()->sharing->banner; ++i) {
        game->step();
        sawEnd = sawEnd || kept->armature->currentMovement() == "End";
    }
    EXPECT_TRUE(sawEnd);
    EXPECT_EQ(layer()->sharing->banner, nullptr);
    EXPECT_NE(kept->parent(), nullptr) << "still in the scene in the frame of its last event";
    game->step();
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_TRUE(layer()->runStarted || layer()->gameInfo->startTriggered);
}

// A panel opened over the pulled-down banner (here the options, from the title's lower part)
// sends the banner up, so it never hangs under the panel.
TEST_F(BannerTest, APanelOpenedOverThePulledDownBannerRollsItUp)
{
    game->step(60);
    ASSERT_TRUE(until("Idle_up"));
    game->tap(kCorner);
    ASSERT_TRUE(until("Idle_down"));
    layer()->showOptionPannel();
    game->step(2);
    EXPECT_EQ(movement(), "Up");
    ASSERT_TRUE(until("Idle_up"));
    EXPECT_FALSE(layer()->bannerIsOpen());
    EXPECT_FALSE(layer()->openPannels.empty()) << "the panel stays open";
}

// The pulled-down banner covers the daily entry and the leaderboard button: a tap on the banner
// where they lie rolls it up, and starts no daily run and opens no leaderboard.
TEST_F(BannerTest, TapsOnThePulledDownBannerOverTheDailyEntryAndTheLeaderboardRollItUp)
{
    const platform::Vec2 daily{320, 430}, leaderboard{570, 420};
    for (const platform::Vec2 spot : {daily, leaderboard}) {
        SCOPED_TRACE(spot.x);
        build();
        game->step(60);
        ASSERT_TRUE(until("Idle_up"));
        ASSERT_NE(layer()->titleScreen->dailyEntry, nullptr);
        game->tap(kCorner);
        ASSERT_TRUE(until("Idle_down"));
        game->tap(spot);
        game->step(2);
        EXPECT_EQ(movement(), "Up");
        EXPECT_EQ(hostCallCount("ShowGameCenter"), 0);
        game->step(60);
        EXPECT_FALSE(RunRecord::isDaily()) << "no daily run";
        ASSERT_TRUE(until("Idle_up"));
        EXPECT_TRUE(layer()->titleScreen->dailyEntry->isVisible()) << "back once the banner is up";
        EXPECT_TRUE(layer()->titleScreen->subOption->rankingButton->isVisible());
    }
}

// The hero carousel's back button stands in the tab's corner: the banner steps aside while the
// carousel is open.
TEST_F(BannerTest, TheBannerHidesWhileTheHeroCarouselIsOpen)
{
    game->step(60);
    ASSERT_TRUE(until("Idle_up"));
    EXPECT_TRUE(banner()->isVisible());
    layer()->openCharacterSelect();
    game->step(2);
    EXPECT_FALSE(banner()->isVisible());
    layer()->popScene();  // the back key closes the carousel
    for (int i = 0; i < 60 && layer()->characterSelectOpen(); ++i) game->step();
    ASSERT_FALSE(layer()->characterSelectOpen());
    game->step(2);
    EXPECT_TRUE(banner()->isVisible());
}

// Rolled up, the tab hangs in the corner that pulls it down and above the title's letters,
// which begin about 70 points below the top edge.
TEST_F(BannerTest, TheTabHangsInItsCornerAboveTheTitle)
{
    game->step(60);
    ASSERT_TRUE(until("Idle_up"));
    game->step(60);
    platform::Bone* tab = banner()->armature->bone("tab");
    ASSERT_NE(tab, nullptr);
    platform::Sprite* picture = tab->displayNode();
    ASSERT_NE(picture, nullptr);
    const platform::Rect box = picture->boundingBox();
    const platform::Vec2 low = picture->parent()->convertToWorldSpace(box.origin);
    const platform::Vec2 high = picture->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    EXPECT_GE(std::min(low.y, high.y), 890) << "clear of the title's letters";
    EXPECT_LE(std::max(low.x, high.x), 125) << "within the corner a tap pulls down";
    EXPECT_GE(std::min(low.y, high.y), 820);
}

// The banner speaks the game's language: in Korean its Korean armature.
TEST_F(BannerTest, InKoreanTheBannerIsItsKoreanOne)
{
    EXPECT_EQ(banner()->armature->armatureName(), "main_banner");
    GameHarness::Options korean;
    korean.language = 8;
    build(korean);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->armature->armatureName(), "main_banner_kr");
    EXPECT_NE(banner()->armature->bone("ban_anchor"), nullptr);
}

TEST_F(BannerTest, ARunStartedWithinTheFirstSecondRemovesItBeforeItsIntro)
{
    platform::RefPtr<ADBanner> kept(banner());
    ASSERT_TRUE(kept);
    game->tap({320, 300});
    game->step(2);
    EXPECT_EQ(layer()->sharing->banner, nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    game->step(90);
    EXPECT_FALSE(kept->introStarted) << "the pending intro never comes";
}

}  // namespace
