/*
 * Checks a progress bar's value handling and the pixels it draws. One case sets percentages
 * through the ProgressTarget interface, one renders a bar offscreen and samples it, and one asks
 * for a picture that doesn't exist.
 */
#include "picture_fixture.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/ProgressBar.h"

using namespace platform;

namespace {

using ProgressBarTest = PictureTest;

TEST_F(ProgressBarTest, PercentageIsClamped)
{
    // Placed in the cache under this name, the picture is found by create without a file on disk.
    Director::get().textures().add("gauge_1.png", solid(10, 4, {255, 0, 0, 255}));
    RefPtr<ProgressBar> bar = ProgressBar::create("gauge_1.png");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(bar->contentSize(), Size(10, 4));
    // NaN is false in every ordered comparison, so it can slip through a plain clamp. It must end
    // up as 0.
    const std::pair<float, float> cases[] = {
        {50, 50}, {-5, 0}, {150, 100}, {100, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    ProgressTarget& target = *bar;
    for (const auto& [given, kept] : cases) {
        target.setPercentage(given);
        EXPECT_EQ(target.percentage(), kept) << given;
    }
}

TEST_F(ProgressBarTest, DrawsTheLeftPartOfItsPicture)
{
    RefPtr<ProgressBar> bar = ProgressBar::create(Sprite::createWithTexture(solid(20, 4, {255, 0, 0, 255})));
    bar->setAnchor({0, 0});
    // A quarter of 20 pixels is 5, so columns 0 to 4 are filled: column 4 is the last red one and
    // column 6 is background.
    bar->setPercentage(25);
    auto r = target(20, 4);
    bar->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(2, 2), Color4(255, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(4, 2), Color4(255, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(6, 2), Color4(0, 0, 0, 255));

    bar->setOpacity(0);
    // Clears the red left by the first draw, which would otherwise hide whether the transparent
    // bar drew anything.
    r->beginFrame();
    bar->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(2, 2), Color4(0, 0, 0, 255));
}

TEST_F(ProgressBarTest, MissingPictureGivesNull)
{
    LogCapture log;
    EXPECT_EQ(ProgressBar::create("nothing.png"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
