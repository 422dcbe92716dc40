/*
 * Makes textures from files, surfaces or raw bytes, and keeps their pixels in one RGBA32 surface
 * that the texture owns. Each factory ends with a non-null surface or returns null, and the other
 * methods rely on that by using surface_ unchecked. Copies held by renderers are listed in copies_
 * and given up through their owner, while version_ rises when the pixels are replaced.
 */
#include "platform/scene/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/PictureHeader.h"

namespace platform {
namespace {

// Returns a separate surface that the caller must free, or null on failure; the source is left as
// it was.
SDL_Surface* toRgba(const SDL_Surface* surface)
{
    return SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0);
}

}  // namespace

Texture::Texture(SDL_Surface* rgbaSurface) : surface_(rgbaSurface) {}

// The loop ends only because forget() takes this texture's entry out of copies_, so each owner
// must still be alive here.
Texture::~Texture()
{
    // Each renderer destroys its copy and forgets us.
    while (!copies_.empty()) copies_.back().owner->forget(this);
    SDL_FreeSurface(surface_);
}

RefPtr<Texture> Texture::loadFromFile(const std::string& path)
{
    // A file whose size cannot be told goes on to IMG_Load, so formats PictureHeader does not read
    // can still load.
    if (std::optional<PictureSize> size = PictureHeader::declaredSizeOfFile(path);
        size && !PictureHeader::isAcceptable(*size)) {
        log("Texture: %s declares %ld x %ld pixels, more than any picture needs; not loaded", path.c_str(), size->width,
            size->height);
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) {
        log("Texture: cannot decode %s (%s)", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = toRgba(decoded);
    // Freed before the null check, so both outcomes release it.
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("Texture: cannot convert %s (%s)", path.c_str(), SDL_GetError());
        return nullptr;
    }
    return RefPtr<Texture>(new Texture(rgba));
}

RefPtr<Texture> Texture::createFromSurface(const SDL_Surface* surface)
{
    SDL_Surface* rgba = surface ? toRgba(surface) : nullptr;
    if (!rgba) {
        log("Texture: cannot copy a surface (%s)", surface ? SDL_GetError() : "none given");
        return nullptr;
    }
    return RefPtr<Texture>(new Texture(rgba));
}

RefPtr<Texture> Texture::createFromRgba(int width, int height, const uint8_t* pixels)
{
    SDL_Surface* rgba = width > 0 && height > 0
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                            : nullptr;
    if (!rgba) {
        log("Texture: cannot make a %d x %d picture", width, height);
        return nullptr;
    }
    auto* dst = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) {
        // Rows are copied one by one because SDL may pad them: pitch can exceed width * 4, while
        // the input is tightly packed.
        uint8_t* row = dst + size_t(y) * rgba->pitch;
        if (pixels)
            std::memcpy(row, pixels + size_t(y) * width * 4, size_t(width) * 4);
        else
            std::memset(row, 0, size_t(width) * 4);
    }
    return RefPtr<Texture>(new Texture(rgba));
}

int Texture::pixelWidth() const
{
    return surface_->w;
}

int Texture::pixelHeight() const
{
    return surface_->h;
}

void Texture::setNearest(bool nearest)
{
    nearest_ = nearest;
}

bool Texture::replacePixels(const SDL_Surface* surface)
{
    // Converting first means a failure leaves the texture unchanged, and passing its own surface
    // works, since the old pixels are freed only after the copy exists.
    SDL_Surface* rgba = surface ? toRgba(surface) : nullptr;
    if (!rgba) return false;
    if (rgba->w != surface_->w || rgba->h != surface_->h) {
        // A size change needs new GPU copies, not an update of the old ones.
        while (!copies_.empty()) copies_.back().owner->forget(this);
    }
    SDL_FreeSurface(surface_);
    surface_ = rgba;
    ++version_;
    return true;
}

uint32_t Texture::pixelRgba(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Steps by pitch for rows and four bytes for columns. The bytes lie in R, G, B, A order on any
    // machine, so opaque red comes out as 0xff0000ff.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch + size_t(x) * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace platform
