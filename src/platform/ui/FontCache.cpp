/*
 * Opens SDL_ttf fonts once per file and size and owns them until clear() or destruction.
 */
#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace platform {

FontCache::~FontCache()
{
    clear();
}

TTF_Font* FontCache::font(const std::string& file, int size)
{
    if (disabled_ || file.empty() || size <= 0) return nullptr;
    auto it = fonts_.find({file, size});
    if (it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("FontCache: cannot start the font engine (%s)", TTF_GetError());
        // Not cached, so the next request tries to start the engine again.
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) {
        log("FontCache: cannot open %s (%s)", file.c_str(), TTF_GetError());
        // Remembering the failure stops further attempts and log lines until clear().
        fonts_[{file, size}] = nullptr;
        return nullptr;
    }
    fonts_[{file, size}] = font;
    return font;
}

void FontCache::clear()
{
    // Closes the fonts, so pointers handed out by font() must not be used afterwards.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    files_.clear();
    disabled_ = false;
    releaseFontList();
}

}  // namespace platform
