// The game's picture drawn into a texture of the viewport's size, then copied pixel for pixel
// into the output with black bars around it. Without render targets it draws straight onto the
// output.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/runner/Viewport.h"

struct SDL_Texture;

namespace platform {

class Renderer;

class Canvas {
public:
    Canvas(Renderer& renderer, Size pictureSize);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Clears a picture of `size` (made anew when the size changed); draw the game after this.
    void begin(Size size);
    void begin() { begin(size_); }
    // Ends the game's picture and puts it into `viewport` of the output, cleared around it.
    void finish(const Viewport& viewport);

private:
    bool makePicture(Size size);

    Renderer& renderer_;
    SDL_Texture* picture_ = nullptr;
    Size size_;
    bool supported_ = false;
};

}  // namespace platform
