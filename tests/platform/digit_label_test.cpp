/*
 * Checks a label that draws text from a sheet of equal glyph cells: its size, the cell each
 * character takes, the gap left for a character without a glyph, and a missing sheet. The fixture
 * writes a generated 55 x 30 sheet whose cells differ only in red, so a pixel read back from the
 * target tells which glyph was drawn.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/ui/DigitLabel.h"

using namespace platform;

namespace {

class DigitLabelTest : public PictureTest {
protected:
    // Ten 11 x 15 cells on two rows of five; glyph k is filled with red = 10 + k.
    void SetUp() override
    {
        PictureTest::SetUp();
        std::vector<uint8_t> px(55 * 30 * 4, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 55; ++x) {
                // Row times five plus column: pixel (24, 16) is in row 1, column 2, so it belongs
                // to glyph 7 and gets red 17.
                const int glyph = (y / 15) * 5 + x / 11;
                uint8_t* p = &px[(size_t(y) * 55 + x) * 4];
                p[0] = uint8_t(10 + glyph);
                p[3] = 255;
            }
        writePng("font_score.png", *Texture::createFromRgba(55, 30, px.data()));
    }
};

TEST_F(DigitLabelTest, SizeIsCellsByCellHeight)
{
    // Each character counts 11 wide, even "-", which has no glyph: "-12" is 3 * 11 = 33. Empty
    // text keeps the height of one cell.
    const std::pair<const char*, Size> cases[] = {
        {"0", {11, 15}}, {"1234", {44, 15}}, {"", {0, 15}}, {"-12", {33, 15}}};
    RefPtr<DigitLabel> label = DigitLabel::create("", "font_score.png");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->glyphCount(), 10);
    EXPECT_TRUE(label->sheet()->isNearest());
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text);
        label->setText(text);
        EXPECT_EQ(label->contentSize(), size);
    }
}

TEST_F(DigitLabelTest, GlyphsComeFromTheirCellsAndUnknownCharactersLeaveAGap)
{
    RefPtr<DigitLabel> label = DigitLabel::create("-7", "font_score.png");
    label->setAnchor({0, 0});
    label->setColor({255, 255, 255});
    auto r = target(40, 20);
    label->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(5, 7), Color4(0, 0, 0, 255));        // "-": an empty cell
    EXPECT_EQ(r->pixelAt(16, 7), Color4(10 + 7, 0, 0, 255));  // "7": second row, third cell
    EXPECT_EQ(r->pixelAt(25, 7), Color4(0, 0, 0, 255));       // past the text

    label->setOpacity(0);
    // Starts from a cleared picture; otherwise the 17 drawn by the visible label would still be
    // there.
    r->beginFrame();
    label->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(16, 7), Color4(0, 0, 0, 255));
}

TEST_F(DigitLabelTest, AScaledGlyphShowsNoColumnOfThePreviousCell)
{
    RefPtr<DigitLabel> label = DigitLabel::create("1", "font_score.png");
    label->setAnchor({0, 0});
    // At scale 4 the 11 x 15 cell fills the 44 x 60 target. Its neighbours on the sheet have red
    // 10 and 12, so sampling across a cell edge would show in the outermost columns.
    label->setScale(4);
    label->setColor({255, 255, 255});
    auto r = target(44, 60);
    label->visit(*r, Affine::identity());
    for (int x = 0; x < 44; ++x)
        for (int y = 0; y < 60; y += 7) ASSERT_EQ(r->pixelAt(x, y), Color4(10 + 1, 0, 0, 255)) << x << "," << y;
}

TEST_F(DigitLabelTest, MissingSheetStillMeasures)
{
    LogCapture log;
    RefPtr<DigitLabel> label = DigitLabel::create("42", "font_gold.png");
    ASSERT_TRUE(label);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(label->glyphCount(), 0);
    // The cell size does not depend on the sheet, so two characters still measure 2 * 11 = 22.
    EXPECT_EQ(label->contentSize(), Size(22, 15));
    auto r = target(4, 4);
    // There is no pixel to check: the point is that drawing without a sheet returns normally.
    label->visit(*r, Affine::identity());
}

}  // namespace
