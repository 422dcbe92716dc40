// The how-to pages of a new player's first start: opened by the title's tap, turned by taps and
// swipes once they have slid in, and the last one starts the tutorial run.
#include <string>
#include <vector>

#include "frontend/TitleScreen.h"
#include "platform/scene/Texture.h"
#include "tutorial_fixture.h"

namespace {

// The title's tap puts a HowTo panel on the play layer, and the panel takes touches from then on
// but acts on them only once isReady is set. Each later gesture changes pageIndex, and the page
// pictures fade to match. Leaving the last page slides the panel out, after which the layer drops
// it and the tutorial run begins. The tests send touches through the harness and step frames
// between them, because slides and fades need time to finish.
constexpr int kSlideInFrames = 45;  // 0.75 s
constexpr const char* kTutorialSpeed = "SPEED CHANGE : 1.450000 , 0.725000";

}  // namespace

class HowToTest : public TutorialTest {
protected:
    // A finger down at `from` and up at `to` a few frames later.
    void swipe(platform::Vec2 from, platform::Vec2 to)
    {
        game->touchDown(from);
        game->step(2);
        game->touchMove(to);
        game->step();
        game->touchUp(to);
        // Gives the page turn time before the next gesture.
        game->step(15);
    }
};

TEST_F(HowToTest, TheTitlesFirstTapOpensThePagesInsteadOfARun)
{
    const int mode = user()->gameMode;
    game->tap(kCentreTap);
    // Enough for the panel to exist, but not for it to have slid in.
    game->step(2);
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(pages()->zOrder(), 60);
    EXPECT_EQ(pages()->position(), info()->screenCenter);
    EXPECT_FALSE(info()->startTriggered);
    EXPECT_FALSE(layer()->runStarted);
    EXPECT_EQ(user()->gameMode, mode);
    EXPECT_EQ(pages()->pageIndex, 0);

    game->step(kSlideInFrames);
    EXPECT_TRUE(pages()->isReady);
    EXPECT_EQ(pages()->pageNode->position(), (platform::Vec2{0, 0}));
    // 178 is 70 percent of 255, rounded down.
    EXPECT_EQ(pages()->fadeSprite->opacity(), 178);
    EXPECT_EQ(pages()->pages[0]->opacity(), 255);
    EXPECT_EQ(pages()->pages[1]->opacity(), 0);
    EXPECT_EQ(pages()->pageStars[0]->color(), (platform::Color3{180, 130, 130}));
    EXPECT_EQ(pages()->pageStars[1]->color(), (platform::Color3{0, 0, 0}));
}

TEST_F(HowToTest, TouchesWhileThePagesSlideInAreSwallowedAndDoNothing)
{
    game->tap(kCentreTap);
    game->step(2);
    // Three taps 8 frames apart all fall within the 45-frame slide.
    for (int i = 0; i < 3; ++i) {
        game->tap(kHandLeft);
        game->step(8);
    }
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(pages()->pageIndex, 0);
    EXPECT_FALSE(layer()->runStarted);
    // A tap at kHandLeft that reached the play layer would have moved the hero one column left of
    // 2.
    EXPECT_EQ(layer()->hero->targetColumn, 2) << "the taps never reached the play layer";
}

TEST_F(HowToTest, TapsAndSwipesTurnThePages)
{
    struct Gesture {
        float fromX;
        float toX;
    };
    struct Case {
        const char* name;
        std::vector<Gesture> gestures;
        int page;
    };
    // Turning back takes a move of more than 70 points to the right: 200 to 270 is 70 and turns
    // forward like a tap, while 200 to 271 is 71 and goes from page 2 back to 1. Equal start and
    // end make a plain tap.
    const Case cases[] = {
        {"a tap turns forward", {{320, 320}}, 1},
        {"two taps reach the last page", {{320, 320}, {320, 320}}, 2},
        {"a swipe to the right on the first page stays there", {{200, 400}}, 0},
        {"a swipe of exactly 70 points to the right counts as a tap", {{200, 270}}, 1},
        {"a swipe to the right turns back", {{320, 320}, {320, 320}, {200, 271}}, 1},
        {"a swipe to the left turns forward", {{400, 100}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh launch for each case, so every count of pages starts at 0.
        launch();
        ASSERT_TRUE(openPages());
        for (const Gesture& g : c.gestures) swipe({g.fromX, 500}, {g.toX, 500});
        ASSERT_NE(pages(), nullptr);
        EXPECT_EQ(pages()->pageIndex, c.page);
        // More time for the fade, since the opacities are compared exactly.
        game->step(15);
        for (int i = 0; i < HowTo::kPageCount; ++i) EXPECT_EQ(pages()->pages[i]->opacity(), i == c.page ? 255 : 0);
    }
}

TEST_F(HowToTest, LeavingTheLastPageStartsTheTutorialRunOnce)
{
    ASSERT_TRUE(openPages());
    // Leaves only the speed lines logged from here on for the counts below.
    game->clearLog();
    // With three pages, the first two taps turn and the third leaves the last page.
    for (int page = 0; page < HowTo::kPageCount; ++page) {
        game->tap(kCentreTap);
        game->step(10);
    }
    // Further taps while the pages slide out turn nothing and start nothing.
    game->tap(kCentreTap);
    game->step(3);
    game->tap(kCentreTap);
    ASSERT_TRUE(stepUntil([] { return pages() == nullptr; }, 60));
    game->step();
    EXPECT_TRUE(layer()->runStarted);
    EXPECT_FALSE(info()->isGameOver);
    EXPECT_TRUE(_gIsInteractTutorial);
    EXPECT_EQ(game->logCount(kTutorialSpeed), 1);
    // Together with the count above, this shows that the tutorial speed was set once and no other
    // speed was logged.
    EXPECT_EQ(game->logCount("SPEED CHANGE"), 1);
    game->step(40);
    EXPECT_EQ(layer()->titleScreen->titlePicture, nullptr) << "the title slid away with the pages";
}

TEST_F(HowToTest, PagesAreInThePlayersLanguage)
{
    const std::pair<int, const char*> cases[] = {{0, "howto_en_"}, {8, "howto_kr_"}};
    for (const auto& [language, prefix] : cases) {
        GameHarness::Options options;
        options.language = language;
        launch(options);
        ASSERT_TRUE(openPages());
        for (int i = 0; i < HowTo::kPageCount; ++i) {
            platform::Texture* texture = pages()->pages[i]->texture();
            ASSERT_NE(texture, nullptr);
            EXPECT_NE(texture->name().find(prefix + std::to_string(i) + ".png"), std::string::npos) << texture->name();
            // Nearest sampling keeps the enlarged pixels sharp.
            EXPECT_TRUE(texture->isNearest());
        }
    }
}
