// The window's leaderboard panel: whatever the game shows under its middle (the title's daily
// button is there), the lines stand on a box of their own, not on the dimmed game.
#include "picture_fixture.h"

#include <algorithm>

#include "platform/runner/LeaderboardPanel.h"

using namespace platform;

namespace {

using LeaderboardPanelTest = PictureTest;

void fill(Renderer& renderer, const Rect& box, Color4 colour)
{
    const Vec2 corners[4] = {
        {box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
    renderer.drawQuad(nullptr, corners, Rect(), colour, BlendMode::Normal);
}

TEST_F(LeaderboardPanelTest, TheLinesStandOnTheirOwnBoxOverABrightButton)
{
    auto r = target(480, 720);
    ASSERT_TRUE(r);
    r->beginFrame();
    fill(*r, Rect(0, 0, 480, 720), {255, 255, 255, 255});
    fill(*r, Rect(120, 330, 240, 60), {0, 255, 0, 255});  // a green button under the lines
    const Rect box = drawLeaderboardPanel(*r, {"LEADERBOARDS", "Climb (easy)   12", "Runs played   3"});
    ASSERT_GT(box.size.width, 0);
    EXPECT_LE(box.minY(), 330);
    EXPECT_GE(box.maxY(), 390) << "the box covers the button's middle";

    int green = 0, lit = 0;
    for (int y = int(box.minY()) + 1; y < int(box.maxY()) - 1; ++y) {
        for (int x = std::max(121, int(box.minX()) + 1); x < std::min(359, int(box.maxX()) - 1); ++x) {
            const Color4 c = r->pixelAt(x, y);
            if (c.g > c.r + 20) ++green;
            if (c.r > 128) ++lit;
        }
    }
    EXPECT_EQ(green, 0) << "the button shows through the lines' box";
    EXPECT_GT(lit, 100) << "the lines are drawn";
    EXPECT_EQ(r->pixelAt(10, 10).g, 45) << "the rest of the game is dimmed, not hidden";
}

TEST_F(LeaderboardPanelTest, NoLinesDrawOnlyTheCover)
{
    auto r = target(160, 240);
    ASSERT_TRUE(r);
    r->beginFrame();
    const Rect box = drawLeaderboardPanel(*r, {});
    EXPECT_EQ(box.size.width, 0);
}

}  // namespace
