/*
 * Redirects the renderer into a texture between begin and finish, then copies that texture into
 * the viewport on a black output. When there is no texture, begin leaves the target alone and
 * finish only flushes, so the same calls draw straight onto the output.
 */
#include "platform/runner/Canvas.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

Canvas::Canvas(Renderer& renderer, Size pictureSize) : renderer_(renderer)
{
    supported_ = SDL_RenderTargetSupported(renderer.sdlRenderer());
    if (!makePicture(pictureSize)) log("canvas: drawing straight onto the output, without bars (%s)", SDL_GetError());
}

Canvas::~Canvas()
{
    if (picture_) SDL_DestroyTexture(picture_);
}

bool Canvas::makePicture(Size size)
{
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    // Kept even when no texture can be made, so begin does not try and log again each frame for
    // the same size.
    size_ = size;
    if (!supported_ || size.width < 1 || size.height < 1) return false;
    picture_ = SDL_CreateTexture(renderer_.sdlRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 int(size.width), int(size.height));
    if (!picture_) return false;
    // The copy replaces the output's pixels; alpha left in the picture must not mix it with the
    // black behind.
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    // Copied at its own size, or shrunk when even that does not fit: each output pixel one picture pixel.
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    return true;
}

void Canvas::begin(Size size)
{
    if (supported_ && size != size_ && !makePicture(size))
        log("canvas: no %dx%d picture (%s)", int(size.width), int(size.height), SDL_GetError());
    // Set before beginFrame, which clears the current target and takes its height for flipping y.
    if (picture_) SDL_SetRenderTarget(renderer_.sdlRenderer(), picture_);
    renderer_.beginFrame();
}

void Canvas::finish(const Viewport& viewport)
{
    // Quads still batched belong to the picture, so they go out before the target changes.
    renderer_.flush();
    if (!picture_) return;
    SDL_Renderer* sdl = renderer_.sdlRenderer();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderCopy(sdl, picture_, nullptr, &target);
}

}  // namespace platform
