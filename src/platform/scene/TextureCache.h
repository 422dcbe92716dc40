// Textures by bare file name; loading a name twice gives the same texture.
#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Texture.h"

struct SDL_Surface;

namespace platform {

class TextureCache {
public:
    // A bare name is looked up through the resources; an absolute path is read as it is.
    // Null with one log line when missing or undecodable (not cached, so a later try may succeed).
    Texture* load(const std::string& name);
    // Null when nothing is cached under the name; no log.
    Texture* find(const std::string& name) const;
    // Caches (replacing) a texture made elsewhere, e.g. from a render target.
    Texture* add(const std::string& name, Texture* texture);
    Texture* addFromSurface(const std::string& name, const SDL_Surface* surface);
    void remove(const std::string& name);
    // Drops everything cached.
    void clear();

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace platform
