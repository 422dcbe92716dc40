// The window keeps the game's pixels whole however it is sized: resized, the picture is drawn
// anew at the largest whole number of output pixels per picture pixel that fits, with nearest
// sampling, not stretched smoothly from the size it opened at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SkyvaultEntry.h"
#include "harness/FinishedProfile.h"
#include "harness/Picture.h"
#include "harness/ScratchDir.h"
#include "platform/runner/Session.h"
#include "platform/runner/SessionLoop.h"
#include "platform/runner/WindowPresenter.h"
#include "runner/virtual_display.h"

using namespace platform;

namespace {

// The title's letters in design-sized pixels (origin top-left), as the screen gallery sees them.
constexpr PixelBox kTitleLetters{70, 80, 570, 140};

PixelBox scaled(PixelBox box, int zoom, int x, int y)
{
    return {x + box.left * zoom, y + box.top * zoom, x + box.right * zoom, y + box.bottom * zoom};
}

TEST(WindowPicture, AResizedWindowDrawsTheTitleInWholePixels)
{
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) can start here";
    const DisplayInUse inUse(display);
    ScratchDir scratch("window-picture");
    writeFinishedProfile(scratch.path());
    RunOptions options;
    options.dataDir = scratch.path();
    options.contentDirs = {SKYVAULT_CONTENT_DIR};
    options.seed = 1;
    options.clock = 1700000000;
    const GameEntry game = skyvaultEntry();
    {
        std::unique_ptr<WindowPresenter> presenter = WindowPresenter::open(options, game);
        ASSERT_NE(presenter, nullptr);
        // The display's 1024 rows leave no room for 960 and the frame: it opens at 3 pixels each.
        EXPECT_EQ(presenter->gameSize(), Size(480, 720));
        SessionLoop loop(options, game, *presenter);
        ASSERT_EQ(loop.start(), Session::kOk);
        for (int i = 0; i < 180; ++i) loop.session().step({});

        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 1280, 1024);
        // The window's events are read and a few pictures shown, as the running window does.
        for (int i = 0; i < 20; ++i) {
            presenter->framesDue();
            presenter->show({});
            SDL_Delay(10);
        }
        // Kept beside the other sharpness pictures, to look at.
        const std::string artifacts =
            std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/sharp/";
        std::filesystem::create_directories(artifacts);
        const std::string shot = artifacts + "window-resized-1280x1024.png";
        presenter->show({shot});
        const Picture picture = loadPicture(shot);
        ASSERT_EQ(picture.width, 1280);
        ASSERT_EQ(picture.height, 1024);
        // 640 x 960 from (320, 32): 4 pixels each, so runs of 4 across the letters.
        const double share = shortRunShare(picture, scaled(kTitleLetters, 1, 320, 32), 3);
        EXPECT_LT(share, 0.05) << share * 100 << "% of the runs across the title are shorter than 3";
        EXPECT_EQ(picture.pixels[size_t(10) * 1280 + 100] & 0x00ffffffu, 0u) << "a bar left of the picture";
        loop.finish();
    }
}

}  // namespace
