#include <gtest/gtest.h>

#include "platform/runner/FixedStep.h"
#include "platform/runner/StateWriter.h"
#include "platform/runner/Viewport.h"
#include "platform/runner/WindowPresenter.h"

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

TEST(WindowPresenter, TheWindowShrinksKeepingItsShapeToFitTheDisplay)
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
        const Size got = WindowPresenter::fitToDisplay(Size(640, 960), c.usable);
        EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height;
    }
}

// The largest picture of the design's shape, centred; what is left over are the bars.
TEST(Viewport, TheLargestCentredRectangleOfTheDesignsShape)
{
    struct Case {
        Size output;
        Viewport expected;
    };
    const Case cases[] = {
        {{640, 960}, {0, 0, 640, 960}},     // the design itself: no bars
        {{900, 500}, {283, 0, 333, 500}},   // wide: bars left and right
        {{1280, 720}, {400, 0, 480, 720}},  // full HD-ish landscape
        {{500, 900}, {0, 75, 500, 750}},    // narrow: bars above and below
        {{320, 480}, {0, 0, 320, 480}},     // smaller, same shape
        {{641, 960}, {0, 0, 640, 960}},     // one pixel too wide: a bar of one pixel on the right
        {{0, 0}, {0, 0, 0, 0}},             // nothing to show on
    };
    for (const Case& c : cases) {
        const Viewport got = Viewport::fit(c.output, Size(640, 960));
        EXPECT_EQ(got, c.expected) << c.output.width << "x" << c.output.height << " gave " << got.x << "," << got.y
                                   << " " << got.width << "x" << got.height;
    }
}

// Pictures of 4 design points per pixel keep every pixel whole: the picture is a whole number of
// 160 x 240 steps, centred; below one step it is the plain fit.
TEST(Viewport, SharpKeepsAWholeNumberOfOutputPixelsPerPicturePixel)
{
    struct Case {
        Size output;
        Viewport expected;
    };
    const Case cases[] = {
        {{640, 960}, {0, 0, 640, 960}},       // the design: 4 output pixels per picture pixel
        {{1000, 1500}, {20, 30, 960, 1440}},  // 6 per pixel, not 6.25
        {{613, 920}, {66, 100, 480, 720}},    // shrunk to fit a display: 3 per pixel
        {{1280, 720}, {400, 0, 480, 720}},    // landscape
        {{1920, 1080}, {640, 60, 640, 960}},  // a bigger screen, still 4 per pixel
        {{100, 150}, {0, 0, 100, 150}},       // below one pixel each: the fit
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Viewport got = Viewport::sharp(c.output, Size(640, 960), 4);
        EXPECT_EQ(got, c.expected) << c.output.width << "x" << c.output.height << " gave " << got.x << "," << got.y
                                   << " " << got.width << "x" << got.height;
    }
    EXPECT_EQ(Viewport::sharp(Size(900, 500), Size(640, 960), 1), Viewport::fit(Size(900, 500), Size(640, 960)));
}

TEST(Viewport, OutputPixelsMapToDesignPointsAndTheBarsFallOutside)
{
    const Size design(640, 960);
    const Viewport v = Viewport::fit(Size(1280, 720), design);  // 480 x 720 at x 400
    EXPECT_EQ(v.toDesign(Vec2(400, 720), design), (DesignPoint{0, 0}));
    EXPECT_EQ(v.toDesign(Vec2(880, 0), design), (DesignPoint{640, 960}));
    EXPECT_EQ(v.toDesign(Vec2(640, 360), design), (DesignPoint{320, 480}));
    EXPECT_TRUE(v.contains(Vec2(400, 0)));
    EXPECT_FALSE(v.contains(Vec2(399.5f, 360)));
    EXPECT_FALSE(v.contains(Vec2(880, 360))) << "the right edge belongs to the bar";
    EXPECT_FALSE(v.fills(Size(1280, 720)));
    EXPECT_TRUE(Viewport::fit(Size(320, 480), design).fills(Size(320, 480)));
}

}  // namespace
