/*
 * Checks how text labels measure and draw, first with fonts switched off and then with installed
 * ones. Measurements are compared as numbers, while rendered labels are examined pixel by pixel,
 * either in the label's own texture or in a target it is drawn to. The rendering tests need fonts
 * on the machine that the font cache can resolve for the Helvetica names and for Hangul.
 */
#include "picture_fixture.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/ui/FontCache.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {

using TextLabelTest = PictureTest;

// First column (from the left) holding any ink in the picture's rows [y0, y1).
int firstInkColumn(const Texture& t, int y0, int y1)
{
    // Alpha is the low byte of the packed pixel, and asking for more than half skips faint
    // smoothed edges. Returns -1 when the rows hold no ink.
    for (int x = 0; x < t.pixelWidth(); ++x)
        for (int y = y0; y < y1; ++y)
            if ((t.pixelRgba(x, y) & 0xFF) > 128) return x;
    return -1;
}

TEST_F(TextLabelTest, WithoutFontsTheLabelMeasuresByCharacters)
{
    Director::get().fonts().setFontsDisabled(true);
    struct Case {
        const char* text;
        float size;
        Size expected;
    };
    const Case cases[] = {
        {"abc", 20, {36, 24}},
        {"ab\ncdef", 20, {48, 48}},
        {"\xED\x95\x9C\xEA\xB8\x80", 25, {30, 30}},  // two Hangul syllables count as two
        {"", 10, {0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RefPtr<TextLabel> label = TextLabel::create(c.text, "Helvetica", c.size);
        EXPECT_FALSE(label->hasFont());
        EXPECT_FLOAT_EQ(label->contentSize().width, c.expected.width);
        EXPECT_FLOAT_EQ(label->contentSize().height, c.expected.height);
        // Nothing is asserted about the pixels; drawing without a font only has to run through.
        auto r = target(8, 8);
        label->visit(*r, Affine::identity());
    }
}

TEST_F(TextLabelTest, InstalledFontsRenderLatinAndHangul)
{
    for (const char* family : {"Helvetica", "Helvetica-Bold"}) {
        SCOPED_TRACE(family);
        EXPECT_FALSE(Director::get().fonts().resolve(family).empty());
        RefPtr<TextLabel> one = TextLabel::create("Score", family, 25);
        RefPtr<TextLabel> two = TextLabel::create("Score\nBest", family, 25);
        ASSERT_TRUE(one->hasFont());
        EXPECT_GT(one->contentSize().width, 25);
        EXPECT_NEAR(two->contentSize().height, 2 * one->contentSize().height, 1);
    }
    ASSERT_FALSE(Director::get().fonts().hangulFallback(false).empty());
    RefPtr<TextLabel> korean = TextLabel::create("\xED\x95\x9C\xEA\xB8\x80", "Helvetica", 25);  // "Hangul"
    ASSERT_TRUE(korean->renderedTexture());
    // This shows that some ink was drawn, not that the glyphs are the right ones.
    EXPECT_GE(firstInkColumn(*korean->renderedTexture(), 0, korean->renderedTexture()->pixelHeight()), 0);
}

TEST_F(TextLabelTest, LinesAlignInsideTheBlock)
{
    const std::pair<TextAlign, const char*> cases[] = {
        {TextAlign::Left, "left"}, {TextAlign::Center, "centre"}, {TextAlign::Right, "right"}};
    // Starting at -1 lets the left-aligned line begin at column 0, while a result of -1 for no ink
    // still fails the strict comparison.
    int previous = -1;
    for (const auto& [align, what] : cases) {
        SCOPED_TRACE(what);
        RefPtr<TextLabel> label = TextLabel::create("WWWWWWWW\nii", "Helvetica", 25, align);
        Texture* block = label->renderedTexture();
        ASSERT_TRUE(block);
        // Texture rows count from the top, so the lower half holds only the short second line,
        // "ii".
        const int half = block->pixelHeight() / 2;
        const int shortLine = firstInkColumn(*block, half, block->pixelHeight());
        EXPECT_GT(shortLine, previous);  // the short line moves right: left < centre < right
        previous = shortLine;
    }
}

TEST_F(TextLabelTest, ColourAndShadowAreDrawn)
{
    RefPtr<TextLabel> label = TextLabel::create("IIII", "Helvetica-Bold", 35);
    ASSERT_TRUE(label->hasFont());
    label->setAnchor({0, 0});
    label->setPosition({2, 2});
    label->setColor({91, 34, 26});
    label->enableShadow({1.5f, -1}, 200, 0.5f);
    // The 8 extra pixels and the position of (2, 2) leave room around the block for the shadow.
    auto r = target(int(label->contentSize().width) + 8, int(label->contentSize().height) + 8);
    // On white, the shadow shows as grey with equal channels, while the text colour has unequal
    // ones, so the two can be told apart.
    r->setClearColor({255, 255, 255, 255});
    r->beginFrame();
    label->visit(*r, Affine::identity());
    bool textColour = false, darker = false;
    for (int x = 0; x < int(r->outputSize().width); ++x)
        for (int y = 0; y < int(r->outputSize().height); ++y) {
            const Color4 c = r->pixelAt(x, y);
            textColour |= std::abs(c.r - 91) <= 2 && std::abs(c.g - 34) <= 2 && std::abs(c.b - 26) <= 2;
            // The limit of 128 keeps the white background, whose channels are equal too, from
            // counting as shadow.
            darker |= c.r < 128 && c.r == c.g && c.g == c.b;  // grey: the shadow, not the text
        }
    EXPECT_TRUE(textColour);
    EXPECT_TRUE(darker);  // the shadow shows beside the glyphs
}

}  // namespace
