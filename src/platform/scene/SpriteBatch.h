// A node bound to one sheet texture whose children are sprites of that texture. It draws by
// visiting its children; the renderer batches per texture anyway.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Texture.h"

namespace platform {

class SpriteBatch : public Node {
public:
    // The texture gets nearest filtering (pixel art). Null with a log line for a missing file.
    static RefPtr<SpriteBatch> create(const std::string& textureFile, int capacity = 29);
    static RefPtr<SpriteBatch> create(Texture* texture, int capacity = 29);

    Texture* texture() const { return texture_.get(); }
    int capacity() const { return capacity_; }
    // Only sprites of this texture are accepted; others are refused with a log line.
    bool addSprite(Node* sprite, int z = 0, int tag = -1);

private:
    SpriteBatch(Texture* texture, int capacity);

    RefPtr<Texture> texture_;
    int capacity_;
};

}  // namespace platform
