#include "platform/ui/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/director/Director.h"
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
    renderer_->flush();
    texture_->replacePixels(renderer_->targetSurface());
}

bool RenderTexture::saveToFile(const std::string& path)
{
    if (IMG_SavePNG(texture_->surface(), path.c_str()) != 0) {
        log("RenderTexture: cannot save %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
