#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr FcChar32 kHangulSyllable = 0xAC00;

// The families the game names, as fontconfig patterns for whatever sans face is installed.
std::string patternFor(const std::string& family)
{
    if (family == "Helvetica") return "sans-serif";
    if (family == "Helvetica-Bold") return "sans-serif:bold";
    return family;
}

// The matched file, optionally only when it holds `mustHave`.
std::string matchFile(FcConfig* config, const std::string& pattern, FcChar32 mustHave = 0)
{
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!config || !query) {
        if (query) FcPatternDestroy(query);
        return {};
    }
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, query, &result);
    FcPatternDestroy(query);
    if (!match) return {};
    std::string file;
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    const bool covers = !mustHave || (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                                      FcCharSetHasChar(chars, mustHave));
    if (covers && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
    return file;
}

}  // namespace

FontCache::~FontCache()
{
    clear();
}

FcConfig* FontCache::config()
{
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_;
}

std::string FontCache::resolve(const std::string& family)
{
    auto it = files_.find(family);
    if (it != files_.end()) return it->second;
    std::string file = matchFile(config(), patternFor(family));
    if (file.empty()) log("FontCache: no font for %s", family.c_str());
    files_[family] = file;
    return file;
}

std::string FontCache::hangulFallback(bool bold)
{
    const std::string key = bold ? "\x01hangul-bold" : "\x01hangul";
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    const std::string style = bold ? ":bold" : "";
    std::string file = matchFile(config(), "NanumGothic" + style, kHangulSyllable);
    if (file.empty()) file = matchFile(config(), "sans-serif:lang=ko" + style, kHangulSyllable);
    files_[key] = file;
    return file;
}

TTF_Font* FontCache::font(const std::string& file, int size)
{
    if (disabled_ || file.empty() || size <= 0) return nullptr;
    auto it = fonts_.find({file, size});
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("FontCache: cannot start the font engine (%s)", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) {
        log("FontCache: cannot open %s (%s)", file.c_str(), TTF_GetError());
        fonts_[{file, size}] = nullptr;
        return nullptr;
    }
    fonts_[{file, size}] = font;
    return font;
}

void FontCache::clear()
{
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    files_.clear();
    disabled_ = false;
    if (config_) FcConfigDestroy(config_);
    config_ = nullptr;
}

}  // namespace platform
