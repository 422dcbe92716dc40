// The desktop's font lookup: family names resolved through fontconfig to installed faces.
#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"
#include "platform/ui/FontCache.h"

namespace platform {
namespace {

// The first code point of Unicode's Hangul Syllables block, used to probe whether a face covers
// Korean.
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
    // The parsed pattern is ours to free, on the early return as well as after the match.
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!config || !query) {
        if (query) FcPatternDestroy(query);
        return {};
    }
    // Fontconfig expects both substitutions before FcFontMatch(): first the configured rules, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, query, &result);
    FcPatternDestroy(query);
    if (!match) return {};
    std::string file;
    FcChar8* path = nullptr;
    FcCharSet* chars = nullptr;
    // FcFontMatch() returns the nearest face, not necessarily the one asked for, so a required
    // character has to be checked in the result. A mustHave of 0 skips the check.
    const bool covers = !mustHave || (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                                      FcCharSetHasChar(chars, mustHave));
    if (covers && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    // path and chars point into the match, so the file name is copied out before this.
    FcPatternDestroy(match);
    return file;
}

}  // namespace

FcConfig* FontCache::config()
{
    // Loaded on first use. A failed load leaves null, which matchFile() answers with an empty
    // name, and the next call tries again.
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_;
}

std::string FontCache::resolve(const std::string& family)
{
    auto it = files_.find(family);
    if (it != files_.end()) return it->second;
    std::string file = matchFile(config(), patternFor(family));
    if (file.empty()) log("FontCache: no font for %s", family.c_str());
    // Misses are stored as empty strings too, so a family is searched for and logged once until
    // clear().
    files_[family] = file;
    return file;
}

std::string FontCache::hangulFallback(bool bold)
{
    // The leading control byte keeps these keys apart from family names, which share files_.
    const std::string key = bold ? "\x01hangul-bold" : "\x01hangul";
    auto it = files_.find(key);
    if (it != files_.end()) return it->second;
    const std::string style = bold ? ":bold" : "";
    std::string file = matchFile(config(), "NanumGothic" + style, kHangulSyllable);
    // Reached when the nearest match for the first pattern lacks the probe syllable, for example
    // because that family is not installed. Any sans face for Korean will then do.
    if (file.empty()) file = matchFile(config(), "sans-serif:lang=ko" + style, kHangulSyllable);
    files_[key] = file;
    return file;
}

void FontCache::releaseFontList()
{
    if (config_) FcConfigDestroy(config_);
    // Back to null so that config() loads a fresh set-up on the next lookup.
    config_ = nullptr;
}

}  // namespace platform
