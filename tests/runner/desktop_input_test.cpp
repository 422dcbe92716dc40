#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/runner/DesktopAudio.h"
#include "platform/runner/DesktopInput.h"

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

    DesktopInput input{nullptr, Size(640, 960), nullptr};
};

// The game keeps the size it started with, so a click must land on the same design point
// however the window was stretched since.
TEST_F(DesktopInputTest, ClicksLandOnDesignPointsAfterTheWindowIsResized)
{
    struct Case {
        Size window;
        int x, y;
        DesignPoint expected;
    };
    const Case cases[] = {
        {{640, 960}, 320, 660, {320, 300}},
        {{320, 960}, 160, 660, {320, 300}},   // narrowed only
        {{1280, 480}, 640, 330, {320, 300}},  // widened and flattened
        {{1280, 480}, 0, 480, {0, 0}},        // bottom-left corner
    };
    for (const Case& c : cases) {
        feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, int(c.window.width), int(c.window.height))});
        const std::vector<ScriptEvent> got =
            feed({mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y)});
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].action, ScriptAction::Down);
        EXPECT_EQ(got[1].action, ScriptAction::Up);
        EXPECT_EQ(got[0].point, c.expected) << c.window.width << "x" << c.window.height;
    }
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
