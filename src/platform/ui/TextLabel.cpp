/*
 * Renders a string into one white texture holding all its lines, then draws it as a quad tinted
 * with the node's colour, over an optional black copy. Changes of text or alignment go through
 * rebuild(), which picks a face, renders each line, sets the content size and joins the lines into
 * a block. Colour, opacity and shadow are applied in draw(), so they need no rebuild. Without a
 * face the size is only estimated and no texture is kept.
 */
#include "platform/ui/TextLabel.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/ui/FontCache.h"

namespace platform {
namespace {

// Empty pieces are kept: "a\n\nb" gives three lines, a final newline adds an empty one, and empty
// text gives one, so the result has at least one entry.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Code points of UTF-8 text; a malformed byte counts as one character.
std::vector<uint32_t> codePoints(const std::string& text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text is taken byte by byte, which keeps the loop
        // below from reading past it.
        if (length == 1 || i + length > text.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte: EA B0 80 starts as 0x0A, then takes
        // six bits from each following byte to reach 0xAC00.
        uint32_t cp = c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

bool covers(TTF_Font* font, const std::vector<uint32_t>& text)
{
    // Spaces and control characters, including the newlines still in the text, don't count as
    // missing glyphs.
    for (uint32_t cp : text)
        if (cp > 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
    return true;
}

// The face for this text: the family's own, or the Hangul one when the family lacks glyphs.
TTF_Font* faceFor(const std::string& fontName, int size, const std::string& text)
{
    FontCache& fonts = Director::get().fonts();
    TTF_Font* primary = fonts.font(fonts.resolve(fontName), size);
    const std::vector<uint32_t> cps = codePoints(text);
    if (primary && covers(primary, cps)) return primary;
    const bool bold = fontName.find("Bold") != std::string::npos;
    TTF_Font* hangul = fonts.font(fonts.hangulFallback(bold), size);
    // One face serves the whole text, so a single Korean letter moves its Latin neighbours to the
    // Hangul face too. If that face can't open, the primary is used despite its gaps, and may
    // itself be null.
    return hangul ? hangul : primary;
}

}  // namespace

TextLabel::TextLabel(std::string fontName, float fontSize, TextAlign align)
    : fontName_(std::move(fontName)), fontSize_(fontSize), align_(align)
{
    setAnchor({0.5f, 0.5f});
}

RefPtr<TextLabel> TextLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                    TextAlign align)
{
    RefPtr<TextLabel> label(new TextLabel(fontName, fontSize, align));
    label->setText(text);
    return label;
}

void TextLabel::setText(const std::string& text)
{
    text_ = text;
    rebuild();
}

void TextLabel::setAlignment(TextAlign align)
{
    if (align == align_) return;
    align_ = align;
    rebuild();
}

void TextLabel::enableShadow(Vec2 offset, uint8_t opacity, float)
{
    shadow_ = true;
    shadowOffset_ = offset;
    shadowOpacity_ = opacity;
}

void TextLabel::rebuild()
{
    // Dropped first, so that the paths below which make no texture don't leave the old text on
    // show.
    rendered_ = nullptr;
    const std::vector<std::string> lines = splitLines(text_);
    // Rounded to whole pixels and at least 1: 12.5 opens size 13, 0.3 opens size 1.
    const int size = std::max(1, int(std::lround(fontSize_)));
    TTF_Font* font = faceFor(fontName_, size, text_);
    hasFont_ = font != nullptr;
    if (!font) {
        // Size 20 with lines "ab" and "abcd" measures 0.6 x 20 x 4 = 48 wide and 1.2 x 20 x 2 = 48
        // high.
        size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, codePoints(line).size());
        setContentSize({0.6f * fontSize_ * float(longest), 1.2f * fontSize_ * float(lines.size())});
        return;
    }

    const int lineHeight = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const auto& line : lines) {
        // An empty or failed line keeps a null slot, so the index still gives each line's row and
        // blank lines keep their height.
        SDL_Surface* s =
            line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    const int height = lineHeight * int(lines.size());
    setContentSize({float(width), float(height)});
    // Width is 0 when no line gave a surface; the label then has height but nothing to draw.
    if (width > 0 && height > 0) {
        if (SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
            for (size_t i = 0; i < rendered.size(); ++i) {
                if (!rendered[i]) continue;
                const int free = width - rendered[i]->w;
                // In a block 100 wide, a line of 41 leaves 59 free: x is 0, 29 or 59 for left,
                // centre or right.
                const int x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Right ? free : free / 2;
                SDL_Rect at{x, int(i) * lineHeight, rendered[i]->w, rendered[i]->h};
                // Copies alpha unchanged; blending onto the transparent black block would darken
                // the soft glyph edges.
                SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
                SDL_BlitSurface(rendered[i], nullptr, block, &at);
            }
            rendered_ = Texture::createFromSurface(block);
            // Glyphs are drawn smooth, not as pixel art: scaled, they stay smooth.
            if (rendered_) rendered_->setNearest(false);
            SDL_FreeSurface(block);
        }
    }
    // The line surfaces belong to this method and are freed even when no block could be made.
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
}

void TextLabel::draw(Renderer& renderer, const Affine& nodeToWorld)
{
    if (!rendered_) return;
    const float w = float(rendered_->pixelWidth()), h = float(rendered_->pixelHeight());
    const Rect source(0, 0, w, h);
    // Corners run from the lower left counter-clockwise, y up. The offset is added before the
    // node's transform, so the shadow turns and scales with the label.
    auto quadAt = [&](Vec2 o, Vec2 out[4]) {
        out[0] = nodeToWorld.apply(Vec2{o.x, o.y});
        out[1] = nodeToWorld.apply(Vec2{o.x + w, o.y});
        out[2] = nodeToWorld.apply(Vec2{o.x + w, o.y + h});
        out[3] = nodeToWorld.apply(Vec2{o.x, o.y + h});
    };
    Vec2 corners[4];
    if (shadow_) {
        quadAt(shadowOffset_, corners);
        // The shadow fades with the label: shadow opacity 128 at label opacity 128 gives 64. It is
        // drawn first so the text lies over it.
        const uint8_t alpha = uint8_t(unsigned(shadowOpacity_) * opacity() / 255);
        renderer.drawQuad(rendered_.get(), corners, source, Color4(0, 0, 0, alpha), BlendMode::Normal);
    }
    quadAt({0, 0}, corners);
    renderer.drawQuad(rendered_.get(), corners, source, Color4(color(), opacity()), BlendMode::Normal);
}

}  // namespace platform
