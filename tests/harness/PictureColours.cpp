/*
 * Decodes a picture to RGBA and gathers its pixels in a set, so two colours that differ in alpha
 * alone count as two.
 */
#include "harness/PictureColours.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <set>

size_t distinctColours(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    std::set<uint32_t> colours;
    // Steps by pitch, which may include padding that must not be counted.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        colours.insert(row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return colours.size();
}
