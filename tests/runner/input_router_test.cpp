/*
 * Plays short input scripts through the input router and checks what comes out at the far end:
 * touches, keys, host callbacks and app events. The fixture hangs logging handlers on those
 * outlets, and they append to one shared list, so order across outlets is checked along with
 * content. One test also records a run and expects its replay to log the same list. The last two
 * tests need no fixture and cover point scaling and a record file that cannot be opened.
 */
#include <gtest/gtest.h>

#include "app/SkyvaultEntry.h"
#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/host/HostBridge.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runner/AppEvents.h"
#include "platform/runner/InputRouter.h"
#include "platform/runner/Recorder.h"
#include "platform/runner/Script.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// Plays a script through the router in a 320 x 480 window and writes what it saw.
class RouterTest : public ::testing::Test {
protected:
    // Director and AppEvents are shared by the whole process and outlive a test, so both are
    // emptied before this fixture hooks into them.
    void SetUp() override
    {
        Director& d = Director::get();
        d.reset();
        AppEvents::get().clear();
        d.setWindowSize(Size(320, 480));
        scene = Scene::create();
        d.runScene(scene.get());
        MultiTouchHandler multi;
        // Builds a handler that logs one line per call: the phase, then id@x,y for each touch. The
        // cast to int drops fractions, so 80.5 is logged as 80.
        auto note = [this](const char* phase) {
            return [this, phase](const std::vector<Touch>& touches) {
                std::string line = phase;
                for (const Touch& t : touches)
                    line += " " + std::to_string(t.id) + "@" + std::to_string(int(t.location.x)) + "," +
                            std::to_string(int(t.location.y));
                seen.push_back(line);
            };
        };
        multi.began = note("began");
        multi.moved = note("moved");
        multi.ended = note("ended");
        multi.cancelled = note("cancelled");
        d.touches().addMulti(scene.get(), 0, multi);
        d.keys().add(scene.get(), [this](Key k) { seen.push_back("key " + std::to_string(int(k))); });
        // Name and argument are joined without a space, so TakeSnapShot with /t.png is logged as
        // "host TakeSnapShot/t.png".
        for (const std::string& name : skyvaultHostNames().callbacks)
            d.host().registerEntry(name,
                                   [this, name](const std::string& arg) { seen.push_back("host " + name + arg); });
        AppEvents::get().onEnterBackground = [this] { seen.push_back("background"); };
        AppEvents::get().onEnterForeground = [this] { seen.push_back("foreground"); };
    }
    void TearDown() override
    {
        // The handlers captured a pointer to this fixture, so they must be gone before it is
        // destroyed.
        AppEvents::get().clear();
        Director::get().reset();
    }

    // Frame by frame: the frame's events through the router, then the tick.
    void play(const std::vector<ScriptEvent>& events, InputRouter& router, int64_t frames)
    {
        // An event whose frame is not below the limit is left out; the session's last events are
        // in frame 3, so it takes 4 frames.
        for (int64_t f = 0; f < frames; ++f) {
            std::vector<ScriptEvent> due;
            for (const ScriptEvent& e : events)
                if (e.frame == f) due.push_back(e);
            router.inject(due);
            Director::get().tick(1.0 / 60.0, false);
            seen.push_back("-- frame " + std::to_string(f));
        }
    }

    static std::vector<ScriptEvent> parse(const std::string& text)
    {
        std::string error;
        std::optional<Script> script = Script::parse(text, skyvaultHostNames(), error);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return one.
        EXPECT_TRUE(script) << error;
        return script ? script->events : std::vector<ScriptEvent>{};
    }

    RefPtr<Scene> scene;
    std::vector<std::string> seen;
};

const char* const kSession =
    "0 tap 320 480 640 0\n"
    "1 down 2 160 240\n"
    "1 move 2 161 240\n"
    "2 move 2 170 240\n"
    "2 up 2 170 240\n"
    "2 key left\n"
    "2 key back\n"
    "2 key pause\n"
    "3 host TakeSnapShot /t.png\n"
    "3 background\n"
    "3 foreground\n"
    "3 screenshot ignored.png\n";

TEST_F(RouterTest, InputsReachTheEngineAsADeviceWouldSendThem)
{
    InputRouter router(kDesignSize, skyvaultHostNames());
    // Finger 2 moves from x 160 to 161, which is 80 and then 80.5 in the window, so both lines
    // show 80. The back and pause keys come out as host callbacks, while left reaches the key
    // handler. In frame 3 background and foreground precede the host callback although the script
    // lists it first, and the screenshot logs nothing.
    play(parse(kSession), router, 4);
    // Design points are scaled to the 320 x 480 window; fingers of one phase travel together;
    // a frame delivers host callbacks before touches and keys.
    const std::vector<std::string> expected = {
        "began 0@160,240 1@320,0",
        "-- frame 0",
        "ended 0@160,240 1@320,0",
        "began 2@80,120",
        "moved 2@80,120",
        "-- frame 1",
        "host BackKeyPushed",
        "host PauseEngine",
        "moved 2@85,120",
        "ended 2@85,120",
        "key 1",
        "-- frame 2",
        "background",
        "foreground",
        "host TakeSnapShot/t.png",
        "-- frame 3",
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(RouterTest, ARecordingReplaysToTheSameEvents)
{
    ScratchDir dir("router");
    const std::string path = dir.file("record.txt");
    std::vector<std::string> played, replayed;
    {
        Recorder recorder;
        ASSERT_TRUE(recorder.open(path, 77, 1700000000, SKYVAULT_VERSION, Size(320, 480)));
        InputRouter router(kDesignSize, skyvaultHostNames(), &recorder);
        play(parse(kSession), router, 4);
        // Taking the list away leaves it empty, so the replay below can be compared with this run
        // as a whole.
        played = std::exchange(seen, {});
    }
    const std::string record = platform::readFile(path).value_or("");
    EXPECT_EQ(record.rfind("# seed 77 clock 1700000000 version " SKYVAULT_VERSION "\n", 0), 0u) << record;
    EXPECT_EQ(record.find("tap"), std::string::npos) << "taps are written as downs and ups";
    EXPECT_EQ(record.find("screenshot"), std::string::npos) << "only inputs are recorded";

    InputRouter router(kDesignSize, skyvaultHostNames());
    play(parse(record), router, 4);
    EXPECT_EQ(seen, played);

    std::vector<ScriptEvent> inputs;
    // Parsing has already turned the tap into downs and ups, so the record must match event for
    // event, with its points still in design units.
    for (const ScriptEvent& e : parse(kSession))
        if (InputRouter::isInput(e.action)) inputs.push_back(e);
    EXPECT_EQ(parse(record), inputs);
}

TEST(RouterMapping, DesignPointsScaleToTheGamesWindowPixels)
{
    // The axes scale independently: at 640 x 1136 the point 320,240 lands on 320,284, because 240
    // / 960 x 1136 is 284.
    const Size windows[] = {{640, 960}, {320, 480}, {640, 1136}, {427, 641}};
    for (Size w : windows) {
        EXPECT_EQ(InputRouter::toWindowPixels(DesignPoint{640, 960}, kDesignSize, w), Vec2(w.width, w.height));
        EXPECT_EQ(InputRouter::toWindowPixels(DesignPoint{320, 240}, kDesignSize, w), Vec2(w.width / 2, w.height / 4));
    }
}

TEST(RecorderTest, UnwritableFileIsRefused)
{
    Recorder recorder;
    EXPECT_FALSE(recorder.open("/no/such/dir/record.txt", 1, 0, SKYVAULT_VERSION, Size(640, 960)));
    EXPECT_FALSE(recorder.isOpen());
}

}  // namespace
