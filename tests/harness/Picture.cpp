/*
 * Decodes image files into tightly packed 32-bit pixels and measures them. The measures compare
 * whole pixel values, alpha included, so the slightest difference in one channel makes another
 * colour.
 */
#include "harness/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <set>

Picture loadPicture(const std::string& path)
{
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows can end in padding, so the step between rows is the pitch in bytes, while
        // only the w real pixels are copied.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

size_t distinctColours(const Picture& picture)
{
    return std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

size_t distinctColours(const std::string& path)
{
    return distinctColours(loadPicture(path));
}

double changedShare(const Picture& a, const Picture& b)
{
    // Two pictures that both failed to load also give 1, so they cannot pass as unchanged.
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) changed += a.pixels[i] != b.pixels[i];
    return double(changed) / double(a.pixels.size());
}

double shortRunShare(const Picture& picture, PixelBox box, int shortest)
{
    long shortRuns = 0, runs = 0;
    for (int y = std::max(0, box.top); y < std::min(box.bottom, picture.height); ++y) {
        const uint32_t* row = picture.pixels.data() + size_t(y) * size_t(picture.width);
        const int left = std::max(0, box.left), right = std::min(box.right, picture.width);
        int runStart = left;
        for (int x = left + 1; x <= right; ++x) {
            // x == right closes the last run without reading past the box. With AABBBC and
            // shortest 3, only BBB counts, and the share is 0/1 = 0.
            if (x < right && row[x] == row[runStart]) continue;
            if (runStart > left && x < right) {
                ++runs;
                shortRuns += x - runStart < shortest;
            }
            runStart = x;
        }
    }
    // A box without a single whole run, such as a flat one, scores 1, like the worst smoothing.
    return runs ? double(shortRuns) / double(runs) : 1;
}
