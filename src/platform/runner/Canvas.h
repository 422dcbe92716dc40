// The game's picture drawn at the game's own size into a texture, then copied into a viewport of
// the output with black bars around it. Without render targets it draws straight onto the output.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/runner/Viewport.h"

struct SDL_Texture;

namespace platform {

class Renderer;

class Canvas {
public:
    Canvas(Renderer& renderer, Size gameSize);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Clears the game's picture; draw the game after this.
    void begin();
    // Ends the game's picture and puts it into `viewport` of the output, cleared around it.
    void finish(const Viewport& viewport);

private:
    Renderer& renderer_;
    SDL_Texture* picture_ = nullptr;
};

}  // namespace platform
