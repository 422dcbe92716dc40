/*
 * Maps names to shared textures, loading on demand. load() tries the map, then the resources, then
 * the decoder, and stores only a success. Returned pointers are borrowed from the map's
 * references.
 */
#include "platform/scene/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"

namespace platform {

Texture* TextureCache::load(const std::string& name)
{
    if (Texture* cached = find(name)) return cached;
    std::optional<std::string> path = Director::get().resources().find(name);
    if (!path) {
        log("TextureCache: no picture named %s", name.c_str());
        return nullptr;
    }
    RefPtr<Texture> texture = Texture::loadFromFile(*path);
    if (!texture) return nullptr;
    return add(name, texture);
}

Texture* TextureCache::find(const std::string& name) const
{
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::add(const std::string& name, Texture* texture)
{
    if (!texture) return nullptr;
    // A texture cached under a second name keeps its first one.
    if (texture->name().empty()) texture->setName(name);
    textures_[name] = texture;
    return texture;
}

Texture* TextureCache::addFromSurface(const std::string& name, const SDL_Surface* surface)
{
    RefPtr<Texture> texture = Texture::createFromSurface(surface);
    return texture ? add(name, texture) : nullptr;
}

void TextureCache::remove(const std::string& name)
{
    // Holders of a RefPtr keep the old texture. A later load() makes a new object, whose sprites a
    // SpriteBatch on the old one refuses.
    textures_.erase(name);
}

void TextureCache::clear()
{
    textures_.clear();
}

}  // namespace platform
