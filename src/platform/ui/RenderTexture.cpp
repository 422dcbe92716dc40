/*
 * Draws node trees with a renderer of its own and copies the result into a texture that the sprite
 * shows. Both clear and drawNode end in publish, so the texture matches the target after each of
 * them. saveToFile encodes the texture's surface, not the renderer's target.
 */
#include "platform/ui/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace platform {

RenderTexture::RenderTexture(std::unique_ptr<Renderer> renderer, Texture* texture)
    : renderer_(std::move(renderer)), texture_(texture), sprite_(Sprite::createWithTexture(texture))
{
}

RenderTexture::~RenderTexture() = default;

RefPtr<RenderTexture> RenderTexture::create(int width, int height)
{
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %d x %d", width, height);
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer = Renderer::createOffscreen(width, height);
    if (!renderer) return nullptr;  // logged there
    RefPtr<Texture> texture = Texture::createFromRgba(width, height, nullptr);
    if (!texture) return nullptr;
    RefPtr<RenderTexture> target(new RenderTexture(std::move(renderer), texture));
    // Begins the first frame and publishes the cleared picture, so drawNode can follow directly.
    target->clear();
    return target;
}

void RenderTexture::clear(Color4 color)
{
    renderer_->setClearColor(color);
    renderer_->beginFrame();
    publish();
}

void RenderTexture::drawNode(Node* node)
{
    if (!node) return;
    node->visit(*renderer_, Affine::identity());
    publish();
}

void RenderTexture::drawScene()
{
    drawNode(Director::get().runningScene());
}

void RenderTexture::publish()
{
    // Flushing comes first, so that drawing still queued in the renderer is in the surface when it
    // is copied.
    renderer_->flush();
    texture_->replacePixels(renderer_->targetSurface());
}

bool RenderTexture::saveToFile(const std::string& path)
{
    std::string png;
    // Encoded in memory first, so the file on disk is only ever replaced whole.
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return false;
    // The handlers below capture nothing, as they must convert to plain C function pointers; they
    // reach the string through this field. The string must therefore outlive the stream.
    out->hidden.unknown.data1 = &png;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // The result is a number of objects, not bytes, so the full count reports success.
    out->write = [](SDL_RWops* rw, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The final 1 asks the encoder to close the stream, which frees it through the close handler;
    // freeing it here as well would be a double free.
    if (IMG_SavePNG_RW(texture_->surface(), out, 1) != 0) {
        log("RenderTexture: cannot encode %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return writeFileAtomic(path, png);
}

}  // namespace platform
