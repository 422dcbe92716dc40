// The title between runs: its pictures in the player's language, the menus that slide in for a
// player who knows the game, the recruit button's share of the spot, and the slide away at the
// start of a run.
#include "characters/FreeChar.h"
#include "common/Globals.h"
#include "frontend/CoinPannel.h"
#include "frontend/CoinPrice.h"
#include "frontend/DailyEntry.h"
#include "frontend/SubOption.h"
#include "frontend/TitleScreen.h"
#include "platform/director/Director.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/Menu.h"
#include "harness/Picture.h"
#include "play/run_fixture.h"

namespace {

// The tap that starts a run lands at x 320, between the left-hand buttons, which rest at x 108 to
// 120, and the options column at x 570, so that no menu takes it.
constexpr platform::Vec2 kPlayArea{320, 300};
// Half a second at 60 frames a second. Tests compare resting places exactly once these frames have
// passed, so a slower slide needs a larger number here.
constexpr int kSlideFrames = 30;

}  // namespace

// Each test looks at the title built for the player that coins and tutorialProgress describe. The
// two reach the profile only when prepare() runs, so a test that wants another player sets them
// first and calls build() afterwards.
class TitleScreenTest : public RunTest {
protected:
    void prepare() override
    {
        user->coin = coins;
        user->tutorialProgress = tutorialProgress;
    }
    // Looked up anew on each call, because build() leaves a new title and a pointer taken before
    // it must not be used after it.
    TitleScreen* title() const { return layer->titleScreen; }

    // Below the 500 coins that bring the recruit button, so by default the boost button has the
    // spot to itself.
    int coins = 300;
    // Counts as past the tutorial, so the menus slide in; with 0 they stay out of sight.
    int tutorialProgress = 9;
};

TEST_F(TitleScreenTest, TitleSitsBelowTheTopAndThePromptBobsAroundItsSpot)
{
    ASSERT_NE(title(), nullptr);
    platform::Sprite* picture = title()->titlePicture;
    ASSERT_NE(picture, nullptr);
    // The picture is drawn at four times its size and placed by its centre, its top edge 50 below
    // the screen's top at 960. One 100 high would stand at 960 - 200 - 50 = 710.
    EXPECT_FLOAT_EQ(picture->position().y, 960 - picture->contentSize().height * 4 / 2 - 50);
    EXPECT_FLOAT_EQ(picture->position().x, 320);

    platform::Sprite* prompt = title()->startPrompt;
    ASSERT_NE(prompt, nullptr);
    // Both start beyond any real height, so the first frame replaces them.
    float lowest = 1e9f, highest = -1e9f;
    // The bob swings 20 either way around 280. The last check needs a whole number of bobs, so the
    // 240 frames must change together with the bob's length.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game->step();
        lowest = std::min(lowest, prompt->position().y);
        highest = std::max(highest, prompt->position().y);
    }
    EXPECT_NEAR(highest, 300, 0.5f);
    EXPECT_NEAR(lowest, 260, 0.5f);
    EXPECT_NEAR(prompt->position().y, 280, 0.5f) << "one whole bob ends where it began";
}

TEST_F(TitleScreenTest, EachLanguageHasItsTitlePicture)
{
    const std::pair<int, const char*> cases[] = {{0, "title_0.png"}, {8, "title_1_kr.png"}};
    for (const auto& [language, picture] : cases) {
        GameHarness::Options options;
        options.language = language;
        build(options);
        platform::Texture* texture = title()->titlePicture->texture();
        ASSERT_NE(texture, nullptr) << picture;
        EXPECT_NE(texture->name().find(picture), std::string::npos) << texture->name();
    }
}

// The coin counter hangs over the title's top edge: the title's letters begin below it.
TEST_F(TitleScreenTest, TheTitlesLettersStayBelowTheCoinCounterInEachLanguage)
{
    coins = 2000;
    const std::pair<int, const char*> cases[] = {{0, "title_0.png"}, {8, "title_1_kr.png"}};
    for (const auto& [language, file] : cases) {
        SCOPED_TRACE(file);
        GameHarness::Options options;
        options.language = language;
        build(options);
        game->step(180);
        const Picture art = loadPicture(std::string(SKYVAULT_CONTENT_DIR) + "/" + file);
        ASSERT_GT(art.height, 0);
        int firstRow = 0;
        // A row is clear when the top byte of each of its pixels, the alpha, is zero. The first
        // row that is not clear is where the letters begin.
        const auto rowIsClear = [&](int row) {
            for (int x = 0; x < art.width; ++x)
                if (art.pixels[size_t(row) * size_t(art.width) + size_t(x)] >> 24) return false;
            return true;
        };
        while (firstRow < art.height && rowIsClear(firstRow)) ++firstRow;
        const platform::Sprite* picture = title()->titlePicture;
        const float scale = picture->scaleY();
        // Rows count downwards from the picture's top edge, so the clear ones are taken off. With
        // a centre at 700, a height of 100, scale 4 and 5 clear rows, the letters begin at 700 +
        // 200 - 20 = 880.
        const float lettersTop = picture->position().y + art.height * scale / 2 - float(firstRow) * scale;

        const platform::Sprite* icon = layer->coinPannel->coinIcon;
        const platform::Rect box = icon->boundingBox();
        // The box is in the coordinates of the icon's parent, so the parent converts it. Its
        // origin is the lower corner, which gives the counter's bottom edge.
        const float counterBottom = icon->parent()->convertToWorldSpace(box.origin).y;
        EXPECT_LT(lettersTop, counterBottom);
    }
}

// The recruit screen's price lands where the dimmed daily entry stands: the entry waits under
// every panel over the title and comes back when the last has gone.
TEST_F(TitleScreenTest, TheDailyEntryStepsAsideWhileAPanelIsOverTheTitle)
{
    coins = 600;
    build();
    game->step(kSlideFrames);
    const platform::Node* daily = title()->dailyEntry;
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isVisible());
    layer->openRecruit();
    game->step(60);  // it has come in
    EXPECT_FALSE(daily->isVisible()) << "under the recruit screen";

    // The options are tried on a fresh title, so the recruit screen cannot be what hides the
    // entry. The entry is fetched again because the old pointer belonged to the earlier title.
    build();
    game->step(kSlideFrames);
    daily = title()->dailyEntry;
    layer->showOptionPannel();
    game->step(60);
    EXPECT_FALSE(daily->isVisible()) << "under the options";
    layer->popScene();  // the back key closes them
    // Closing takes some frames. The limit of 120 keeps a panel that never goes from hanging the
    // test, and the assertion after it reports that case.
    for (int i = 0; i < 120 && !layer->openPannels.empty(); ++i) game->step();
    ASSERT_TRUE(layer->openPannels.empty());
    game->step();
    EXPECT_TRUE(daily->isVisible());
}

TEST_F(TitleScreenTest, MenusSlideInForAPlayerPastTheTutorial)
{
    game->step(kSlideFrames);
    EXPECT_EQ(title()->subOption->position(), (platform::Vec2{570, 280}));
    EXPECT_EQ(title()->selectMenu->position(), (platform::Vec2{120, 150}));
    EXPECT_EQ(title()->boostMenu->position(), (platform::Vec2{120, 300})) << "no recruit button below 500 coins";
}

TEST_F(TitleScreenTest, APlayerNewToTheGameSeesOnlyTheTitleAndThePrompt)
{
    tutorialProgress = 0;
    build();
    game->step(kSlideFrames);
    EXPECT_NE(title()->titlePicture, nullptr);
    EXPECT_NE(title()->startPrompt, nullptr);
    // The menus exist but stay parked outside the screen, this one past the right edge and the
    // other two left of x 0.
    EXPECT_EQ(title()->subOption->position(), (platform::Vec2{710, 280}));
    EXPECT_EQ(title()->selectMenu->position(), (platform::Vec2{-120, 150}));
    EXPECT_EQ(title()->boostMenu->position(), (platform::Vec2{-100, 300}));
}

TEST_F(TitleScreenTest, RecruitButtonNeedsFiveHundredCoinsAndThenTakesTheSpotSometimes)
{
    // 499 and 500 test both sides of the limit. Below it the button is not made at all, rather
    // than made and hidden.
    coins = 499;
    build();
    EXPECT_EQ(title()->recruitButton, nullptr);

    coins = 500;
    int recruitShown = 0, boostShown = 0;
    // Fixed seeds make the chance repeatable, so the counts below are the same on each run.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        GameHarness::Options options;
        options.seed = seed;
        build(options);
        ASSERT_NE(title()->recruitButton, nullptr);
        ASSERT_NE(title()->recruitDecoration, nullptr);
        EXPECT_FALSE(title()->recruitDecoration->isEnabled());
        game->step(kSlideFrames);
        const bool recruit = title()->recruitMenu->position() == platform::Vec2{108, 300};
        const bool boost = title()->boostMenu->position() == platform::Vec2{120, 300};
        // Comparing the two flags for inequality fails both when neither button is in place and
        // when both are.
        EXPECT_NE(recruit, boost) << "exactly one of the two takes the spot, seed " << seed;
        recruitShown += recruit;
        boostShown += boost;
    }
    EXPECT_GT(recruitShown, 0);
    // The boost button must win more often: 9 against 3 over the twelve seeds passes, 6 against 6
    // does not.
    EXPECT_GT(boostShown, recruitShown);
}

// Whatever the chance gives, a player with the coins meets the recruit button on the first title
// or on the next one; the button wears the price of a draw.
TEST_F(TitleScreenTest, WithTheCoinsTheRecruitButtonComesOnTheFirstOrSecondVisit)
{
    coins = 2000;
    int secondVisits = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        GameHarness::Options options;
        options.seed = seed;
        build(options);
        // Runs the slide before it looks, so each call moves the game on by 30 frames. It reads
        // the global layer because the second call comes after the scene has been replaced.
        const auto recruitShown = [this] {
            game->step(kSlideFrames);
            const TitleScreen* shown = _gPlayLayer->titleScreen;
            return shown->recruitMenu->position() == platform::Vec2{108, 300};
        };
        ASSERT_NE(title()->recruitPrice, nullptr);
        EXPECT_EQ(title()->recruitPrice->price, FreeChar::kPrice);
        EXPECT_EQ(title()->recruitPrice->digits->text(), std::to_string(FreeChar::kPrice));
        // A seed that shows the button at once says nothing about the second visit.
        if (recruitShown()) continue;
        ++secondVisits;
        // Replacing the scene, rather than calling build(), keeps the same game going, so what it
        // remembers of the first title still counts.
        platform::Director::get().replaceScene(PlayLayer::scene());  // the next title, as after a run
        game->step();
        EXPECT_TRUE(recruitShown()) << "two titles in a row without the recruit button";
    }
    // Without this, twelve seeds that all showed the button at once would pass with the rule
    // untested.
    EXPECT_GT(secondVisits, 0) << "no seed tried the second visit";
}

TEST_F(TitleScreenTest, StartingARunSlidesTheTitleAwayAndRemovesIt)
{
    game->step(kSlideFrames);
    platform::Sprite* picture = title()->titlePicture;
    const float titleY = picture->position().y;
    game->tap(kPlayArea);
    // Two frames for the tap to be taken, then 20 of the slide. The picture still exists here;
    // after the next 20 frames it is gone, so only the title's own pointers are read from then on.
    game->step(2 + 20);
    EXPECT_GT(picture->position().y, titleY + 100) << "the title rises out of the screen";
    game->step(20);
    EXPECT_EQ(title()->titlePicture, nullptr);
    EXPECT_EQ(title()->startPrompt, nullptr);
    EXPECT_EQ(title()->subOption, nullptr);
    EXPECT_EQ(title()->selectMenu, nullptr);
    EXPECT_EQ(title()->boostMenu, nullptr);
}

TEST_F(TitleScreenTest, ATapOnAMenuButtonDoesNotStartARun)
{
    game->step(kSlideFrames);
    // The tap comes after the slide because the button is at this point only once it has come to
    // rest.
    game->tap({120, 150});
    game->step(3);
    EXPECT_FALSE(info->startTriggered) << "the select button took the tap";
    game->tap({570, 280});
    game->step(3);
    EXPECT_FALSE(info->startTriggered) << "the options column took the tap";
    EXPECT_EQ(game->logCount("playEffect ButtonMinor.mp3"), 0);
}

TEST_F(TitleScreenTest, TheHornedBlockOfTheTitleStartsABossRaid)
{
    game->step(kSlideFrames);
    // This point lies on the title picture. A tap here must both start the run and set the game
    // mode.
    game->tap({265, 730});
    game->step(3);
    EXPECT_TRUE(info->startTriggered);
    EXPECT_EQ(user->gameMode, 1);
}

TEST_F(TitleScreenTest, MenuButtonsWaitWhileARunStartIsPending)
{
    game->step(kSlideFrames);
    // The flag is set by hand and the callback called directly, so the test bears on the
    // callback's own refusal and not on how touches are shared out.
    info->startTriggered = true;
    const platform::Vec2 boostBefore = title()->boostMenu->position();
    title()->menuCallBack2(title()->boostButton);
    // A whole slide's worth of frames, so that a movement wrongly begun would have time to show.
    game->step(kSlideFrames);
    EXPECT_EQ(title()->boostMenu->position(), boostBefore);
}

TEST_F(TitleScreenTest, TheLeaderboardButtonAsksTheHost)
{
    game->step(kSlideFrames);
    title()->subOption->menuCallBack(title()->subOption->rankingButton);
    bool asked = false;
    // The host may have been asked other things before, so any matching record will do, whatever
    // its place.
    for (const HostCallRecord& call : game->hostCalls()) asked = asked || call.method == "ShowGameCenter";
    EXPECT_TRUE(asked);
}
