// Launch builds the play scene stretched to the window, and the game state maps the design space.
#include <gtest/gtest.h>

#include "common/Globals.h"
#include "app/Launch.h"
#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

// A window and the factors expected from it, each axis by itself: width over 640 and height over
// 960.
struct WindowCase {
    platform::Size window;
    float scaleX;
    float scaleY;
};

TEST(Launch, StretchesTheDesignSpaceToAnyWindow)
{
    // The axes are not tied together: 1080 / 640 gives 1.6875 while 1920 / 960 gives 2, so the
    // picture is stretched rather than letterboxed.
    const WindowCase cases[] = {
        {{640, 960}, 1.0f, 1.0f},
        {{640, 1136}, 1.0f, 1136.0f / 960.0f},
        {{320, 480}, 0.5f, 0.5f},
        {{1080, 1920}, 1.6875f, 2.0f},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        GameHarness::Options options;
        options.window = c.window;
        GameHarness game(options);
        game.launch();

        GNGameInfo* info = GNGameInfo::sharedGameInfo();
        EXPECT_FLOAT_EQ(info->scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(info->scaleY, c.scaleY);
        // The game state keeps to design units whatever the window is, with the centre at 320,
        // 480; the stretch sits in the layer's scale alone.
        EXPECT_EQ(info->screenSize, platform::Size(640, 960));
        EXPECT_EQ(info->screenCenter.x, 320);
        EXPECT_EQ(info->screenCenter.y, 480);

        // Fatal, because the checks below dereference the layer.
        ASSERT_NE(_gPlayLayer, nullptr);
        EXPECT_EQ(_gPlayLayer->parent(), platform::Director::get().runningScene());
        EXPECT_FLOAT_EQ(_gPlayLayer->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(_gPlayLayer->scaleY(), c.scaleY);
        // The design's top-right corner lands on the window's.
        platform::Vec2 corner = _gPlayLayer->convertToWorldSpace({640, 960});
        EXPECT_NEAR(corner.x, c.window.width, 1e-3);
        EXPECT_NEAR(corner.y, c.window.height, 1e-3);
    }
}

TEST(Launch, SetsTheFrameIntervalAndReadsTheLanguage)
{
    for (int language : {0, 8}) {
        GameHarness::Options options;
        options.language = language;
        GameHarness game(options);
        // An interval that launch must overwrite; without it, a 1/60 already in place would let
        // the test pass even if launch set nothing.
        platform::Director::get().setFrameInterval(0.5);
        game.launch();
        EXPECT_DOUBLE_EQ(platform::Director::get().frameInterval(), 1.0 / 60.0);
        EXPECT_EQ(_gGameLanguage, language);
        EXPECT_EQ(_gIsKorea, language == 8);
    }
}

TEST(Launch, StateReportHasEveryKeyOfTheStateFile)
{
    GameHarness game;
    game.launch();
    game.step(2);
    nlohmann::json state = stateReport();
    for (const char* key : {"score", "isGameOver", "runStarted", "heroState", "heroColumn", "coin", "star", "bestScore",
                            "gameMode", "openPanels"})
        EXPECT_TRUE(state.contains(key)) << key;
    // On the title no run is going on, which the state reports as game over. The 300 coins and 10
    // stars are what a new profile holds.
    EXPECT_EQ(state["isGameOver"], true);
    EXPECT_EQ(state["runStarted"], false);
    EXPECT_EQ(state["coin"], 300);
    EXPECT_EQ(state["star"], 10);
    EXPECT_TRUE(state["openPanels"].is_array());
}

TEST(GameInfo, InitVariableDropsTheRunButKeepsTheIntroFlag)
{
    // Launch is not needed: the shared game state is used without a scene.
    GameHarness game;
    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    info->isGameOver = false;
    info->introShown = true;
    info->startTriggered = true;
    info->setThumbnailPath("/tmp/first.png");
    info->snapshotSprite = platform::Sprite::create();
    info->initVariable(true);
    // Each field was given the opposite of its reset value above, so true here means reset. The
    // two flags below were set to true beforehand, so for them true means untouched.
    EXPECT_TRUE(info->isGameOver);
    EXPECT_TRUE(info->thumbnailPath.empty());
    EXPECT_FALSE(info->snapshotSprite);
    EXPECT_TRUE(info->introShown);
    EXPECT_TRUE(info->startTriggered);
}

}  // namespace
