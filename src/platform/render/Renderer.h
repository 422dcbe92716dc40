// Draws textured quads through an SDL_Renderer, batched per texture and blend mode, onto a window
// or an offscreen surface (headless). Callers give world pixels: origin bottom-left, y up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/render/BlendMode.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class Node;
class Texture;

class Renderer {
public:
    // Accelerated when possible, else software. Null with a log line when neither works.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    // Draws into a surface of its own; needs no video device. Null with a log line on failure.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Size outputSize() const;
    void setClearColor(Color4 c) { clearColor_ = c; }

    void beginFrame();  // clears to the clear colour
    void endFrame();    // flushes; presents on a window
    // beginFrame, the tree drawn from the world origin, endFrame.
    void drawScene(Node* root);

    // corners: lower-left, lower-right, upper-right, upper-left of the picture, in world pixels.
    // source: texture pixels, origin top-left; its left/top edge maps to the lower-left corner's
    // left and the upper corners. A null texture fills the quad with the colour.
    void drawQuad(Texture* texture, const Vec2 corners[4], const Rect& source, Color4 color, BlendMode blend);

    // Rectangles in world pixels; nested clips intersect.
    void pushClip(const Rect& worldRect);
    void popClip();

    // Sends the pending batch to SDL.
    void flush();

    // Reads the current target (after flushing); the caller frees the RGBA32 surface.
    SDL_Surface* readPixels();
    // One pixel of the current target in world pixels (y up); transparent outside.
    Color4 pixelAt(int x, int y);
    // PNG of the current target; false with one log line on failure.
    bool saveScreenshot(const std::string& path);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The offscreen target (null for a window).
    SDL_Surface* targetSurface() const { return target_; }

    // Texture bookkeeping: a texture forgets its copies when it dies, and this renderer's
    // copies are destroyed with it.
    void forget(Texture* texture);

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window);
    SDL_Texture* gpuTexture(Texture* texture);
    void applyClip();

    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Window* window_ = nullptr;
    Color4 clearColor_{0, 0, 0, 255};
    float outputHeight_ = 0;

    std::vector<Texture*> uploaded_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Texture* batchTexture_ = nullptr;
    SDL_Texture* batchGpu_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::vector<Rect> clips_;
};

}  // namespace platform
