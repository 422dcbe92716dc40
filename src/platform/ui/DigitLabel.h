// A number drawn from a digit sheet: fixed glyph cells (11 x 15 by default), read left to right
// then top to bottom, the first cell showing `firstChar`. Characters outside the sheet leave an
// empty cell. Colour and opacity apply to the glyphs; the sheet gets nearest filtering.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace platform {

class DigitLabel : public Node {
public:
    // A missing sheet is logged; the label still measures its text but draws nothing.
    static RefPtr<DigitLabel> create(const std::string& text, const std::string& sheetFile, int cellWidth = 11,
                                     int cellHeight = 15, char firstChar = '0');

    bool hasColor() const override { return true; }

    // Content size becomes (characters x cell width) by cell height.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    Texture* sheet() const { return sheet_.get(); }
    // Glyphs the sheet holds (0 without a sheet).
    int glyphCount() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    DigitLabel(Texture* sheet, int cellWidth, int cellHeight, char firstChar);

    RefPtr<Texture> sheet_;
    std::string text_;
    int cellWidth_;
    int cellHeight_;
    char firstChar_;
};

}  // namespace platform
