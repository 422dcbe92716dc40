/*
 * Redirects drawing into an off-screen texture between begin() and finish(), then copies that
 * texture to the output. When no texture could be made, picture_ stays null and the same calls
 * draw on the output directly, ignoring the viewport.
 */
#include "platform/runner/Canvas.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

Canvas::Canvas(Renderer& renderer, Size gameSize) : renderer_(renderer)
{
    SDL_Renderer* sdl = renderer.sdlRenderer();
    if (SDL_RenderTargetSupported(sdl))
        picture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(gameSize.width),
                                     int(gameSize.height));
    // With blending off the copy overwrites the cleared output, so alpha left in the picture
    // doesn't darken it.
    if (picture_)
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    else
        log("canvas: drawing straight onto the output, without bars (%s)", SDL_GetError());
}

Canvas::~Canvas()
{
    if (picture_) SDL_DestroyTexture(picture_);
}

void Canvas::begin()
{
    if (picture_) SDL_SetRenderTarget(renderer_.sdlRenderer(), picture_);
    renderer_.beginFrame();
}

void Canvas::finish(const Viewport& viewport)
{
    // Drawing the renderer still holds back has to land in the picture before the target changes
    // below.
    renderer_.flush();
    if (!picture_) return;
    SDL_Renderer* sdl = renderer_.sdlRenderer();
    // A null target means the output again; clearing it is what paints the bars black.
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    int width = 0, height = 0;
    SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height);
    // Scaled smoothly; a copy at its own size stays exact.
    const bool sameSize = width == viewport.width && height == viewport.height;
    SDL_SetTextureScaleMode(picture_, sameSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderCopy(sdl, picture_, nullptr, &target);
}

}  // namespace platform
