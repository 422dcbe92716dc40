#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace platform {
namespace {

// Our textures hold straight alpha, so "add the picture's light" is source-alpha + one; it
// looks the same as one + one on premultiplied pictures and every SDL backend supports it.
SDL_BlendMode sdlBlend(BlendMode mode)
{
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Rect intersection(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window)
    : renderer_(renderer), target_(target), window_(window)
{
    outputHeight_ = outputSize().height;
}

Renderer::~Renderer()
{
    while (!uploaded_.empty()) forget(uploaded_.back());
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window)
{
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log("Renderer: cannot draw on the window (%s)", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, window));
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height)
{
    SDL_Surface* surface = width > 0 && height > 0
                               ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        log("Renderer: cannot make a %d x %d offscreen target (%s)", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, surface, nullptr));
}

Size Renderer::outputSize() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void Renderer::beginFrame()
{
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchGpu_ = nullptr;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    outputHeight_ = outputSize().height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
}

void Renderer::endFrame()
{
    flush();
    if (window_) SDL_RenderPresent(renderer_);
}

void Renderer::drawScene(Node* root)
{
    beginFrame();
    if (root) root->visit(*this, Affine::identity());
    endFrame();
}

void Renderer::drawQuad(Texture* texture, const Vec2 corners[4], const Rect& source, Color4 color, BlendMode blend)
{
    if (color.a == 0) return;
    if (!clips_.empty() && (clips_.back().size.width <= 0 || clips_.back().size.height <= 0)) return;
    if (texture != batchTexture_ || blend != batchBlend_ || vertices_.empty()) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
        batchGpu_ = texture ? gpuTexture(texture) : nullptr;
        if (texture && !batchGpu_) return;
    }
    // A mirrored quad (flip, negative scale) is wound the other way; SDL's software path only
    // copies upright windings exactly, so mirror the texture coordinates instead.
    const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    int order[4] = {0, 1, 2, 3};
    if (mirrored) order[0] = 1, order[1] = 0, order[2] = 3, order[3] = 2;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (texture) {
        // SDL's software path truncates the coordinates of a copied quad back into texels, the
        // far edge relative to the near one; an edge a rounding error off would take the next
        // texel (the sheet's neighbour in, a column of the frame lost). A nudge far below what
        // nearest sampling can see keeps each edge on its side; 0 and 1 stay exact.
        const auto edge = [](float texel, int size, float nudge) {
            return std::clamp((texel + nudge) / float(size), 0.0f, 1.0f);
        };
        constexpr float kNudge = 1.0f / 64;
        const Vec2 first = corners[order[0]], second = corners[order[1]], top = corners[order[3]];
        // SDL starts from the left and top; where the picture runs the other way on screen, the
        // texel edge at the far side is the low one and is nudged down instead.
        const bool acrossReversed = (second.x - first.x) * (mirrored ? -1.0f : 1.0f) < 0;
        const bool downReversed = top.y < first.y;
        u0 = edge(source.minX(), texture->pixelWidth(), acrossReversed ? -kNudge : kNudge);
        u1 = edge(source.maxX(), texture->pixelWidth(), kNudge);
        v0 = edge(source.minY(), texture->pixelHeight(), downReversed ? -kNudge : kNudge);  // top edge
        v1 = edge(source.maxY(), texture->pixelHeight(), kNudge);                           // bottom edge
    }
    float us[4] = {u0, u1, u1, u0};
    if (mirrored) {
        std::swap(us[0], us[1]);
        std::swap(us[2], us[3]);
    }
    const float vs[4] = {v1, v1, v0, v0};
    const int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[order[i]];
        vertices_.push_back({p.x, outputHeight_ - p.y, color.r, color.g, color.b, color.a, us[i], vs[i]});
    }
    // Split along the lower-right/upper-left diagonal: SDL's software path then recognises
    // upright quads as plain copies (its triangle filler samples tiny textures poorly).
    const int quad[6] = {0, 1, 3, 1, 2, 3};
    for (int i : quad) indices_.push_back(base + i);
}

void Renderer::flush()
{
    if (vertices_.empty()) return;
    const SDL_BlendMode mode = sdlBlend(batchBlend_);
    if (batchGpu_)
        SDL_SetTextureBlendMode(batchGpu_, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    static_assert(sizeof(SDL_Color) == 4);
    const int stride = int(sizeof(Vertex));
    SDL_RenderGeometryRaw(renderer_, batchGpu_, &vertices_[0].x, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices_[0].r), stride, &vertices_[0].u, stride,
                          int(vertices_.size()), indices_.data(), int(indices_.size()), int(sizeof(int)));
    vertices_.clear();
    indices_.clear();
    // SDL queues commands; an offscreen target must hold the pixels once we return.
    if (target_) SDL_RenderFlush(renderer_);
}

SDL_Texture* Renderer::gpuTexture(Texture* texture)
{
    auto it = std::find_if(texture->copies_.begin(), texture->copies_.end(),
                           [this](const Texture::GpuCopy& c) { return c.owner == this; });
    SDL_Surface* pixels = texture->surface();
    if (it == texture->copies_.end()) {
        SDL_Texture* gpu =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        if (!gpu) {
            log("Renderer: cannot upload %s (%s)", texture->name().c_str(), SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(gpu, nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureScaleMode(gpu, texture->isNearest() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        texture->copies_.push_back({this, gpu, texture->version(), texture->isNearest()});
        uploaded_.push_back(texture);
        return gpu;
    }
    if (it->version != texture->version()) {
        SDL_UpdateTexture(it->texture, nullptr, pixels->pixels, pixels->pitch);
        it->version = texture->version();
    }
    if (it->nearest != texture->isNearest()) {
        SDL_SetTextureScaleMode(it->texture, texture->isNearest() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        it->nearest = texture->isNearest();
    }
    return it->texture;
}

void Renderer::forget(Texture* texture)
{
    if (texture == batchTexture_) {
        flush();
        batchTexture_ = nullptr;
        batchGpu_ = nullptr;
    }
    auto& copies = texture->copies_;
    for (auto it = copies.begin(); it != copies.end(); ++it) {
        if (it->owner != this) continue;
        SDL_DestroyTexture(it->texture);
        copies.erase(it);
        break;
    }
    std::erase(uploaded_, texture);
}

void Renderer::pushClip(const Rect& worldRect)
{
    flush();
    clips_.push_back(clips_.empty() ? worldRect : intersection(clips_.back(), worldRect));
    applyClip();
}

void Renderer::popClip()
{
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    const int x0 = int(std::lround(c.minX())), x1 = int(std::lround(c.maxX()));
    const int top = int(std::lround(outputHeight_ - c.maxY())), bottom = int(std::lround(outputHeight_ - c.minY()));
    if (x1 <= x0 || bottom <= top) return;  // drawQuad skips everything under an empty clip
    const SDL_Rect rect{x0, top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Surface* Renderer::readPixels()
{
    flush();
    const Size size = outputSize();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(size.width), int(size.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

Color4 Renderer::pixelAt(int x, int y)
{
    flush();
    const Size size = outputSize();
    if (x < 0 || y < 0 || x >= int(size.width) || y >= int(size.height)) return {0, 0, 0, 0};
    uint8_t p[4] = {0, 0, 0, 0};
    const SDL_Rect one{x, int(size.height) - 1 - y, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

bool Renderer::saveScreenshot(const std::string& path)
{
    SDL_Surface* pixels = readPixels();
    const bool ok = pixels && IMG_SavePNG(pixels, path.c_str()) == 0;
    if (!ok) log("Renderer: cannot save a screenshot to %s (%s)", path.c_str(), SDL_GetError());
    if (pixels) SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace platform
