// Pictures drawn as pixel art stay pixel art on screen: at 4 design points per picture pixel,
// nearest sampling gives runs of one colour 4 output pixels long (6 in a window of 1000 x 1500),
// where smooth sampling blends every edge into short runs of in-between colours. Measured along
// rows across the title's letters and across the hero carousel, in both languages.
#include <string>
#include <vector>

#include "harness/Picture.h"
#include "program_fixture.h"

namespace {

struct Band {
    const char* what;
    int left, top, right, bottom;  // output pixels of a 640 x 960 picture, origin top-left
};

constexpr Band kTitleBands[] = {{"title letters", 70, 80, 570, 140}};
// The carousel's board edge, its left arrow, the chosen hero's card and the name plate (the
// cards beside it are drawn smaller, and so in shorter runs).
constexpr Band kCarouselBands[] = {{"carousel board", 10, 340, 630, 372},
                                   {"carousel arrow", 10, 440, 70, 520},
                                   {"chosen card", 260, 360, 380, 500},
                                   {"name plate", 180, 600, 460, 660}};
// Smooth sampling leaves most runs short (about 90% across the title); whole pixels leave a
// few, where pictures overlap.
constexpr double kMostShortRuns = 0.05;

// The band in the pixels of a picture drawn `zoomNum / zoomDen` times the design's size from
// (offsetX, offsetY).
PixelBox pixelsOf(Band band, int zoomNum, int zoomDen, int offsetX, int offsetY)
{
    auto at = [&](int v, int offset) { return offset + v * zoomNum / zoomDen; };
    return {at(band.left, offsetX), at(band.top, offsetY), at(band.right, offsetX), at(band.bottom, offsetY)};
}

}  // namespace

using SharpPictures = ProgramFixture;

TEST_F(SharpPictures, TheTitleAndTheCarouselAreDrawnInWholePixels)
{
    const std::string artifacts = artifactDir("sharp");
    struct Case {
        const char* name;
        const char* language;
        const char* window;  // empty: the design's own size
        int zoomNum, zoomDen, offsetX, offsetY;
        int shortest;
    };
    const Case cases[] = {
        {"en", "0", "", 1, 1, 0, 0, 3},
        {"kr", "8", "", 1, 1, 0, 0, 3},
        // 960 x 1440 centred: 6 output pixels per picture pixel (moving pictures cut some runs).
        {"en-1000x1500", "0", "1000x1500", 3, 2, 20, 30, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string title = artifacts + "title-" + c.name + ".png";
        const std::string carousel = artifacts + "carousel-" + c.name + ".png";
        writeText(file("script.txt"), "200 tap 120 150\n");
        std::vector<std::string> args{"--headless",
                                      "--frames",
                                      "300",
                                      "--lang",
                                      c.language,
                                      "--data-dir",
                                      preparedDataDir(std::string("data-") + c.name),
                                      "--script",
                                      file("script.txt"),
                                      "--screenshot",
                                      "180:" + title,
                                      "--screenshot",
                                      "290:" + carousel};
        if (*c.window) args.insert(args.end(), {"--window", c.window});
        ASSERT_EQ(runProgram(args, file("out.txt")), 0) << readBytes(file("out.txt"));
        const Picture titleShot = loadPicture(title), carouselShot = loadPicture(carousel);
        ASSERT_GT(titleShot.width, 0);
        ASSERT_GT(carouselShot.width, 0);
        auto check = [&](const Picture& shot, const Band& band) {
            const double share =
                shortRunShare(shot, pixelsOf(band, c.zoomNum, c.zoomDen, c.offsetX, c.offsetY), c.shortest);
            EXPECT_LT(share, kMostShortRuns)
                << band.what << ": " << share * 100 << "% of its runs are shorter than " << c.shortest;
        };
        for (const Band& band : kTitleBands) check(titleShot, band);
        for (const Band& band : kCarouselBands) check(carouselShot, band);
    }
}
