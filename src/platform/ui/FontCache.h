// Fonts by family name and size: resolved to font files (through fontconfig on the desktop, to
// the bundled faces in the browser) and opened once per size.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace platform {

class FontCache {
public:
    ~FontCache();

    // The font file for a family: "Helvetica" -> an installed sans regular, "Helvetica-Bold" ->
    // its bold; other names go to fontconfig as they are. Empty when nothing matches.
    std::string resolve(const std::string& family);
    // A face with Hangul glyphs (bold or regular), empty when none is installed.
    std::string hangulFallback(bool bold);
    // Open font of that file and pixel size, cached; null when it cannot open (logged once).
    TTF_Font* font(const std::string& file, int size);
    // Acts as if no font were installed (bare machines, tests).
    void setFontsDisabled(bool disabled) { disabled_ = disabled; }

    // Drops everything cached.
    void clear();

private:
    FcConfig* config();
    // Frees what the lookup of font files holds.
    void releaseFontList();

    // Our own fontconfig set-up, freed with the cache (the library's shared one never is).
    FcConfig* config_ = nullptr;
    std::map<std::string, std::string> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool disabled_ = false;
};

}  // namespace platform
