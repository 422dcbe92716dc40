#include <gtest/gtest.h>

#include "platform/runner/FixedStep.h"
#include "platform/runner/StateWriter.h"
#include "platform/runner/WindowLoop.h"

using namespace platform;

namespace {

TEST(FixedStep, CountsWholeFramesWhateverTheDisplayRate)
{
    struct Case {
        const char* display;
        double elapsed;  // per display frame
        int calls;
        int frames;  // logic frames in total
    };
    const Case cases[] = {
        {"60 Hz", 1.0 / 60, 60, 60},
        {"144 Hz", 1.0 / 144, 144, 60},
        {"30 Hz", 1.0 / 30, 30, 60},
        {"75 Hz", 1.0 / 75, 75, 60},
        {"stalls of a second count one frame each", 1.0, 5, 5},
        {"negative times count one frame", -1.0, 3, 3},
    };
    for (const Case& c : cases) {
        FixedStep step;
        int total = 0;
        for (int i = 0; i < c.calls; ++i) total += step.advance(c.elapsed);
        EXPECT_EQ(total, c.frames) << c.display;
    }
}

TEST(FixedStep, RestartCountsOneFrameAndDropsWhatWasPending)
{
    FixedStep step;
    EXPECT_EQ(step.advance(0.012), 0);
    step.restart();
    EXPECT_EQ(step.advance(0.2), 1);
    EXPECT_EQ(step.advance(0.001), 0);
}

TEST(StateWriter, TheRunnersFrameIsMergedOverTheGamesKeys)
{
    const nlohmann::json game = {{"score", 12}, {"frame", -5}, {"openPanels", {"FinishLayer"}}};
    const nlohmann::json state = StateWriter::compose(game, 120);
    EXPECT_EQ(state["frame"], 120);
    EXPECT_EQ(state["score"], 12);
    EXPECT_EQ(state["openPanels"], nlohmann::json({"FinishLayer"}));

    for (const nlohmann::json& odd : {nlohmann::json(), nlohmann::json(3), nlohmann::json::array()})
        EXPECT_EQ(StateWriter::compose(odd, 7), nlohmann::json({{"frame", 7}})) << odd.dump();
}

TEST(WindowLoop, TheWindowShrinksKeepingItsShapeToFitTheDisplay)
{
    struct Case {
        Size usable;
        Size expected;
    };
    const Case cases[] = {
        {{1920, 800}, {533, 800}},   // limited by height: 2:3 kept (533.3 rounded down)
        {{2560, 1400}, {640, 960}},  // room enough: never grown
        {{500, 2000}, {500, 750}},   // limited by width
        {{0, 0}, {640, 960}},        // unknown display
    };
    for (const Case& c : cases) {
        const Size got = WindowLoop::fitToDisplay(Size(640, 960), c.usable);
        EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
