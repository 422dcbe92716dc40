/*
 * Draws text as a row of equal cells cut from a sheet texture. setText() fixes the content size,
 * and draw() turns each character into a cell index by its distance from firstChar_, emitting one
 * quad per glyph the sheet has.
 */
#include "platform/ui/DigitLabel.h"

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/scene/TextureCache.h"

namespace platform {

DigitLabel::DigitLabel(Texture* sheet, int cellWidth, int cellHeight, char firstChar)
    : sheet_(sheet), cellWidth_(cellWidth), cellHeight_(cellHeight), firstChar_(firstChar)
{
    setAnchor({0.5f, 0.5f});
    if (sheet_) sheet_->setNearest(true);
}

RefPtr<DigitLabel> DigitLabel::create(const std::string& text, const std::string& sheetFile, int cellWidth,
                                      int cellHeight, char firstChar)
{
    // glyphCount() and draw() divide by the cell size, so it must never be zero.
    if (cellWidth <= 0) cellWidth = 11;
    if (cellHeight <= 0) cellHeight = 15;
    Texture* sheet = Director::get().textures().load(sheetFile);  // a miss is logged there
    RefPtr<DigitLabel> label(new DigitLabel(sheet, cellWidth, cellHeight, firstChar));
    label->setText(text);
    return label;
}

void DigitLabel::setText(const std::string& text)
{
    text_ = text;
    // Counts bytes: "120" in 11 x 15 cells measures 33 x 15.
    setContentSize({float(text_.size()) * float(cellWidth_), float(cellHeight_)});
}

int DigitLabel::glyphCount() const
{
    if (!sheet_) return 0;
    // Whole cells only: a 115 x 32 sheet with 11 x 15 cells has 10 columns and 2 rows, so 20
    // glyphs.
    return (sheet_->pixelWidth() / cellWidth_) * (sheet_->pixelHeight() / cellHeight_);
}

void DigitLabel::draw(Renderer& renderer, const Affine& nodeToWorld)
{
    const int count = glyphCount();
    // Zero also covers a sheet smaller than one cell, so columns is at least 1 below.
    if (count == 0) return;
    const int columns = sheet_->pixelWidth() / cellWidth_;
    const Color4 tint(color(), opacity());
    const float w = float(cellWidth_), h = float(cellHeight_);
    for (size_t i = 0; i < text_.size(); ++i) {
        // Going through unsigned char keeps bytes above 127 from turning negative.
        const int glyph = int(static_cast<unsigned char>(text_[i])) - int(static_cast<unsigned char>(firstChar_));
        if (glyph < 0 || glyph >= count) continue;  // an empty cell
        // The near edges a hair inside the cell: a cell border that lands exactly on a texel is
        // rounded down into the previous glyph, which then shows a stray column.
        constexpr float kInset = 1.0f / 256;
        // With 10 columns, glyph 12 is column 2, row 1, so its 11 x 15 cell starts at (22, 15).
        // Width and height shrink by the inset too, which leaves the far edges on the cell border.
        const Rect source(float(glyph % columns) * w + kInset, float(glyph / columns) * h + kInset, w - kInset,
                          h - kInset);
        // Placed by text index, so a skipped character still takes up its width.
        const float x = float(i) * w;
        const Vec2 corners[4] = {nodeToWorld.apply(Vec2{x, 0}), nodeToWorld.apply(Vec2{x + w, 0}),
                                 nodeToWorld.apply(Vec2{x + w, h}), nodeToWorld.apply(Vec2{x, h})};
        renderer.drawQuad(sheet_.get(), corners, source, tint, BlendMode::Normal);
    }
}

}  // namespace platform
