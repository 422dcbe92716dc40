/*
 * Turns UTF-8 text into Canvas pictures one line at a time. The constructor asks fontconfig for
 * two font files; render() splits the text, renderLine() picks a font by the line's characters and
 * copies SDL_ttf's pixels, and the lines are then stacked and centred. font() opens a face when a
 * size is first wanted and keeps it until the destructor. Without a font, lines become blank
 * canvases, so callers still get a picture.
 */
#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace contentgen {
namespace {

std::string matchFont(const char* pattern)
{
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!query) return {};
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string in file belongs to match, so it is copied into path before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(query);
    return path;
}

bool hasHangul(const std::string& text)
{
    // Hangul syllables and jamo are three-byte UTF-8 sequences led by 0xE1 (jamo), 0xE3 (compatibility
    // jamo) or 0xEA..0xED (syllables).
    for (unsigned char c : text) {
        // Testing each byte is enough: UTF-8 continuation bytes lie in 0x80..0xBF and cannot equal
        // one of these lead bytes.
        if (c == 0xE1 || c == 0xE3 || (c >= 0xEA && c <= 0xED)) return true;
    }
    return false;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // On the last line end is npos and substr cuts the count to what remains. "a\n\nb" gives
        // "a", "" and "b"; empty text gives one empty line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextPainter::TextPainter()
{
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "contentgen: SDL_ttf: %s\n", TTF_GetError());
        return;
    }
    started_ = true;
    FcInit();
    latinPath_ = matchFont("DejaVu Sans:bold");
    hangulPath_ = matchFont("NanumGothic:bold");
}

TextPainter::~TextPainter()
{
    if (!started_) return;
    // Fonts must be closed before TTF_Quit; entries whose opening failed are null.
    for (auto& [key, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    TTF_Quit();
    FcFini();
}

TTF_Font* TextPainter::font(bool hangul, int pixelSize)
{
    auto key = std::make_pair(hangul, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = hangul ? hangulPath_ : latinPath_;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
    // A failed open is stored as null too, so it is not tried again for each line.
    fonts_[key] = f;
    return f;
}

Canvas TextPainter::renderLine(const std::string& line, int pixelSize, Rgba colour, bool smooth)
{
    TTF_Font* f = font(hasHangul(line), pixelSize);
    // An empty line keeps the font's height, so blank lines still take up space in render().
    if (!f || line.empty()) return Canvas(1, std::max(1, f ? TTF_FontHeight(f) : pixelSize));
    SDL_Color c{colour.r, colour.g, colour.b, 255};
    SDL_Surface* rendered =
        smooth ? TTF_RenderUTF8_Blended(f, line.c_str(), c) : TTF_RenderUTF8_Solid(f, line.c_str(), c);
    if (!rendered) return Canvas(1, pixelSize);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return Canvas(1, pixelSize);
    Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            // The text was drawn with alpha 255, so the colour's own alpha is applied just once,
            // here: coverage 255 with alpha 128 gives 128.
            uint8_t alpha = uint8_t(p[3] * colour.a / 255);
            if (alpha) out.set(x, y, {colour.r, colour.g, colour.b, alpha});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Canvas TextPainter::render(const std::string& text, int pixelSize, Rgba colour, bool smooth, int maxWidth)
{
    std::vector<std::string> lines = splitLines(text);
    for (int size = pixelSize;; --size) {
        std::vector<Canvas> rendered;
        int width = 0, height = 0;
        for (const std::string& line : lines) {
            rendered.push_back(renderLine(line, size, colour, smooth));
            width = std::max(width, rendered.back().width());
            height += rendered.back().height();
        }
        // Too wide a result is thrown away and drawn again one size smaller. Size 6 is accepted
        // even if still too wide, which ends the loop.
        if (maxWidth > 0 && width > maxWidth && size > 6) continue;
        Canvas out(width, height);
        int y = 0;
        for (const Canvas& line : rendered) {
            out.blit(line, (width - line.width()) / 2, y);
            y += line.height();
        }
        return out;
    }
}

Canvas TextPainter::renderOutlined(const std::string& text, int pixelSize, Rgba colour, Rgba outline, int maxWidth)
{
    // The outline adds a pixel on each side: for maxWidth 64 the text may take 62.
    Canvas inner = render(text, pixelSize, colour, false, maxWidth > 2 ? maxWidth - 2 : 0);
    Canvas out(inner.width() + 2, inner.height() + 2);
    out.blit(inner, 1, 1);
    out.outline(outline);
    return out;
}

}  // namespace contentgen
