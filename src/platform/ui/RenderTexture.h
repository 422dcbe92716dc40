// An offscreen picture: draw node trees into it, save it as PNG, show it as a sprite.
// One point is one pixel; works headless (software renderer).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Texture.h"

namespace platform {

class Node;
class Renderer;

class RenderTexture : public Ref {
public:
    // Null with a log line for a non-positive size or when no renderer can be made. Starts clear.
    static RefPtr<RenderTexture> create(int width, int height);
    ~RenderTexture() override;

    void clear(Color4 color = {0, 0, 0, 0});
    // Draws the node's tree using only its own transform (not its parents'), over what is there.
    void drawNode(Node* node);
    // Draws the whole running scene (nothing when none runs).
    void drawScene();

    // PNG at an absolute path; false with one log line on failure.
    bool saveToFile(const std::string& path);

    // The picture so far; the sprite shows it upright and follows later drawing.
    Texture* texture() const { return texture_.get(); }
    Sprite* sprite() const { return sprite_.get(); }
    Size size() const { return texture_->size(); }

private:
    RenderTexture(std::unique_ptr<Renderer> renderer, Texture* texture);
    void publish();

    std::unique_ptr<Renderer> renderer_;
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
};

}  // namespace platform
