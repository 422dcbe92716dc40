/*
 * Builds immutable, reference-counted descriptions of a texture region. Both create() overloads
 * return null for a null texture, and the constructor settles the untrimmed size.
 */
#include "platform/scene/SpriteFrame.h"

namespace platform {

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), offset_(offset), originalSize_(originalSize)
{
    // One bad side replaces both: a 20 x 0 original with a 16 x 12 rectangle becomes 16 x 12.
    if (originalSize_.width <= 0 || originalSize_.height <= 0) originalSize_ = rect_.size;
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rect, Vec2 offset, Size originalSize)
{
    if (!texture) return nullptr;
    return RefPtr<SpriteFrame>(new SpriteFrame(texture, rect, offset, originalSize));
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture)
{
    if (!texture) return nullptr;
    return create(texture, Rect(0, 0, texture->size().width, texture->size().height));
}

}  // namespace platform
