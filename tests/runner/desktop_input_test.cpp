#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <tuple>

#include "app/SkyvaultEntry.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/runner/DesktopAudio.h"
#include "platform/runner/DesktopInput.h"
#include "runner/virtual_display.h"

using namespace platform;

namespace {

SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event keyDown(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A window that opened at 640 x 960, with no advertisement host.
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override { Director::get().reset(); }

    std::vector<ScriptEvent> feed(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& e : events) EXPECT_TRUE(input.handle(e));
        return input.take();
    }

    static bool isHost(const ScriptEvent& e, const std::string& name)
    {
        return e.action == ScriptAction::Host && e.name == name;
    }

    DesktopInput input{nullptr, Size(640, 960), kDesignSize, skyvaultHostNames(), nullptr};
};

// The game keeps the size it started with, so a click must land on the same design point
// through the viewport however the window was shaped since; clicks on the bars are not touches.
TEST_F(DesktopInputTest, ClicksLandThroughTheViewportAndTheBarsTakeNone)
{
    struct Case {
        Size window;
        int x, y;
        std::optional<DesignPoint> expected;
    };
    const Case cases[] = {
        {{640, 960}, 320, 660, DesignPoint{320, 300}},
        {{1280, 720}, 640, 495, DesignPoint{320, 300}},      // bars left and right: picture 480 wide from x 400
        {{1280, 720}, 400, 360, DesignPoint{0, 480}},        // the picture's left edge
        {{1280, 720}, 200, 360, std::nullopt},               // left bar
        {{1280, 720}, 1100, 360, std::nullopt},              // right bar
        {{500, 900}, 250, 75 + 375, DesignPoint{320, 480}},  // bars above and below
        {{500, 900}, 250, 40, std::nullopt},                 // top bar
        {{500, 900}, 250, 880, std::nullopt},                // bottom bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " at " << c.x << "," << c.y);
        feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, int(c.window.width), int(c.window.height))});
        const std::vector<ScriptEvent> got =
            feed({mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y)});
        if (!c.expected) {
            EXPECT_TRUE(got.empty()) << "a click on a bar is no touch, and its release none either";
            continue;
        }
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].action, ScriptAction::Down);
        EXPECT_EQ(got[1].action, ScriptAction::Up);
        EXPECT_NEAR(got[0].point.x, c.expected->x, 1e-9);
        EXPECT_NEAR(got[0].point.y, c.expected->y, 1e-9);
    }
}

// With the game's picture scale the picture keeps whole pixels, and clicks land through that
// smaller picture: a 1000 x 1500 window shows 960 x 1440 from (20, 30), its top-left corner.
TEST_F(DesktopInputTest, ClicksLandThroughTheSharpPicture)
{
    DesktopInput sharp{nullptr, Size(1000, 1500), kDesignSize, skyvaultHostNames(), nullptr, kPictureScale};
    ASSERT_TRUE(sharp.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 1500)));
    for (const auto& [x, y, expected] :
         {std::tuple{500, 750, std::optional<DesignPoint>({320, 480})},
          std::tuple{20, 30, std::optional<DesignPoint>({0, 960})}, std::tuple{10, 750, std::optional<DesignPoint>()},
          std::tuple{500, 1490, std::optional<DesignPoint>()}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        ASSERT_TRUE(sharp.handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y)));
        ASSERT_TRUE(sharp.handle(mouseButton(SDL_MOUSEBUTTONUP, x, y)));
        const std::vector<ScriptEvent> got = sharp.take();
        if (!expected) {
            EXPECT_TRUE(got.empty()) << "a bar";
            continue;
        }
        ASSERT_EQ(got.size(), 2u);
        EXPECT_NEAR(got[0].point.x, expected->x, 1e-9);
        EXPECT_NEAR(got[0].point.y, expected->y, 1e-9);
    }
}

// A finger that lands on the picture is followed onto the bars, so the game always sees it lift.
TEST_F(DesktopInputTest, ATouchDraggedOntoABarStillEnds)
{
    feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720)});
    const std::vector<ScriptEvent> got =
        feed({mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseButton(SDL_MOUSEBUTTONUP, 100, 360)});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].action, ScriptAction::Up);
    EXPECT_LT(got[1].point.x, 0);
}

TEST_F(DesktopInputTest, FocusLostPausesAndFocusRegainedResumes)
{
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}).empty()) << "no resume without a pause";

    std::vector<ScriptEvent> got =
        feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].action, ScriptAction::Cancel) << "a held button is let go";
    EXPECT_TRUE(isHost(got[2], "PauseEngine"));

    got = feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(isHost(got[0], "ResumeEngine"));
}

TEST_F(DesktopInputTest, PauseKeyStartsALoopThatAPauseStopped)
{
    std::vector<ScriptEvent> got = feed({keyDown(SDLK_p)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].action, ScriptAction::Key);
    EXPECT_EQ(got[0].key, Key::Pause);

    Director::get().stopLoop();
    got = feed({keyDown(SDLK_p)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(isHost(got[0], "ResumeEngine"));
}

TEST_F(DesktopInputTest, MinimizeGoesToTheBackgroundOnceAndRestoreComesBack)
{
    std::vector<ScriptEvent> got =
        feed({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].action, ScriptAction::Background);
    EXPECT_TRUE(input.minimized());

    got = feed({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_RESTORED)});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].action, ScriptAction::Foreground);
    EXPECT_FALSE(input.minimized());
}

// Waits for the X server to apply a new window size (X is asynchronous).
// Waits up to 20 s: a busy machine's virtual display can take seconds to apply a change.
Size settledSize(SDL_Window* window, Size wanted)
{
    int w = 0, h = 0;
    for (int i = 0; i < 2000; ++i) {
        SDL_PumpEvents();
        SDL_GetWindowSize(window, &w, &h);
        if (w == int(wanted.width) && h == int(wanted.height)) break;
        SDL_Delay(10);
    }
    return Size(float(w), float(h));
}

// F11 and resizes change the window before any event of theirs is read: clicks follow the
// window's real size, not the last size an event gave.
TEST(DesktopInputWindow, ClicksFollowTheWindowsRealSizeAfterAResizeAndFullScreen)
{
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) can start here";
    const DisplayInUse inUse(display);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 640, 960, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    DesktopInput input(window, Size(640, 960), kDesignSize, skyvaultHostNames(), nullptr);
    auto click = [&](int x, int y) {
        EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y)));
        EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, x, y)));
        const std::vector<ScriptEvent> got = input.take();
        return got.empty() ? std::optional<DesignPoint>() : got[0].point;
    };

    SDL_SetWindowSize(window, 1280, 720);
    ASSERT_EQ(settledSize(window, Size(1280, 720)), Size(1280, 720));
    EXPECT_EQ(click(640, 360), (DesignPoint{320, 480}));
    EXPECT_EQ(click(200, 360), std::nullopt) << "a bar";

    EXPECT_TRUE(input.handle(keyDown(SDLK_F11)));
    const Size full = settledSize(window, Size(1280, 1024));  // the virtual screen
    ASSERT_EQ(full, Size(1280, 1024));
    // 683 x 1024 from x 298: the middle pixel lands within a pixel of the design's centre.
    const std::optional<DesignPoint> centre = click(640, 512);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 320, 1);
    EXPECT_NEAR(centre->y, 480, 1);
    EXPECT_EQ(click(100, 512), std::nullopt) << "a bar";

    SDL_DestroyWindow(window);
    SDL_Quit();
}

// A device that cannot open gives silent audio and one line of our own, not ALSA's chatter.
TEST(DesktopAudio, NoDeviceFallsBackToSilenceQuietly)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "skyvault_no_such_device", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    ::testing::internal::CaptureStderr();
    std::unique_ptr<Audio> audio = openDesktopAudio();
    const std::string err = ::testing::internal::GetCapturedStderr();
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");

    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

}  // namespace

// A wheel event is one notch whatever its size; a touchpad's sideways scroll counts as the wheel.
TEST_F(DesktopInputTest, TheWheelTurnsIntoOneNotchAnEvent)
{
    struct Case {
        int x, y;
        bool flipped;
        std::optional<Key> expected;
    };
    const Case cases[] = {
        {0, 1, false, Key::WheelUp},   {0, -4, false, Key::WheelDown}, {0, 2, true, Key::WheelDown},
        {3, 0, false, Key::WheelDown}, {-1, 0, false, Key::WheelUp},   {0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << (c.flipped ? " flipped" : ""));
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = c.x;
        e.wheel.y = c.y;
        e.wheel.direction = c.flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        const std::vector<ScriptEvent> got = feed({e});
        if (!c.expected) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].action, ScriptAction::Key);
        EXPECT_EQ(got[0].key, *c.expected);
    }
}
