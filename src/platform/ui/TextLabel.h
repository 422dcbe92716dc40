// Text in a system font (SDL2_ttf through fontconfig), possibly over several "\n" lines, with
// horizontal alignment of the lines and an optional shadow (a darker copy at an offset).
// Content size is the rendered block; with no font installed it measures 0.6 x size per
// character by 1.2 x size per line and draws nothing.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

class TextLabel : public Node {
public:
    // fontName: "Helvetica", "Helvetica-Bold" or any fontconfig family. Texts holding characters
    // the face lacks (Korean) use the Hangul fallback face.
    static RefPtr<TextLabel> create(const std::string& text, const std::string& fontName, float fontSize,
                                    TextAlign align = TextAlign::Center);

    bool hasColor() const override { return true; }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setAlignment(TextAlign align);
    TextAlign alignment() const { return align_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }

    // The shadow's offset is in points (y up); blur is accepted but drawn as a plain copy.
    void enableShadow(Vec2 offset, uint8_t opacity, float blur = 0);
    void disableShadow() { shadow_ = false; }
    bool hasShadow() const { return shadow_; }

    // False when no font could be opened (the label then only measures).
    bool hasFont() const { return hasFont_; }
    // The rendered block (white glyphs; the colour is applied when drawing).
    Texture* renderedTexture() const { return rendered_.get(); }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    TextLabel(std::string fontName, float fontSize, TextAlign align);
    void rebuild();

    std::string text_;
    std::string fontName_;
    float fontSize_;
    TextAlign align_;
    RefPtr<Texture> rendered_;
    bool hasFont_ = false;
    bool shadow_ = false;
    Vec2 shadowOffset_;
    uint8_t shadowOpacity_ = 0;
};

}  // namespace platform
