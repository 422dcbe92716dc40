// A rectangle of a texture shown as one picture, with the trim of the sheet it came from.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/scene/Texture.h"

namespace platform {

class SpriteFrame : public Ref {
public:
    // `rect` in texture pixels, origin top-left. `offset`: trimmed rectangle's centre from the
    // untrimmed centre (y up). An empty `originalSize` means the rectangle's own size.
    static RefPtr<SpriteFrame> create(Texture* texture, Rect rect, Vec2 offset = {}, Size originalSize = {});
    // The whole texture.
    static RefPtr<SpriteFrame> create(Texture* texture);

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return false; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size originalSize);

    RefPtr<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace platform
