/*
 * Groups sprites under one sheet texture. Both create() overloads end in the constructor, which
 * needs a texture, so a null one is turned away before it. addSprite() compares texture pointers,
 * not names.
 */
#include "platform/scene/SpriteBatch.h"

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

namespace platform {

SpriteBatch::SpriteBatch(Texture* texture, int capacity) : texture_(texture), capacity_(capacity)
{
    // This changes the texture itself, so sprites outside the batch that draw it switch to nearest
    // filtering too.
    texture_->setNearest(true);
}

RefPtr<SpriteBatch> SpriteBatch::create(const std::string& textureFile, int capacity)
{
    Texture* texture = Director::get().textures().load(textureFile);
    return texture ? create(texture, capacity) : nullptr;  // the cache logged the miss
}

RefPtr<SpriteBatch> SpriteBatch::create(Texture* texture, int capacity)
{
    if (!texture) {
        log("SpriteBatch: no texture");
        return nullptr;
    }
    return RefPtr<SpriteBatch>(new SpriteBatch(texture, capacity));
}

bool SpriteBatch::addSprite(Node* sprite, int z, int tag)
{
    // A null node also fails the cast and is refused.
    auto* picture = dynamic_cast<Sprite*>(sprite);
    if (!picture || picture->texture() != texture_.get()) {
        log("SpriteBatch: refused a child that does not show %s", texture_->name().c_str());
        return false;
    }
    addChild(sprite, z, tag);
    // Reports whether addChild() really attached the sprite.
    return sprite->parent() == this;
}

}  // namespace platform
