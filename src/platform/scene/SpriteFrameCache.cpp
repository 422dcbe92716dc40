/*
 * Turns a sheet's property list into named frames. addSheet() reads the list, picks and loads the
 * sheet's texture through the Director's shared cache, then stores one SpriteFrame per usable
 * entry. The map holds a reference to each frame, and each frame holds one to its texture, so a
 * sheet's pixels stay in memory while one of its frames is cached.
 */
#include "platform/scene/SpriteFrameCache.h"

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Plist.h"
#include "platform/scene/TextureCache.h"

namespace platform {
namespace {

// "hero.plist" and "hero" both give "hero.png". The name must be longer than the suffix, so a bare
// ".plist" is not cut down to nothing and gives ".plist.png".
std::string defaultTextureName(const std::string& plistName)
{
    const std::string suffix = ".plist";
    if (plistName.size() > suffix.size() &&
        plistName.compare(plistName.size() - suffix.size(), suffix.size(), suffix) == 0)
        return plistName.substr(0, plistName.size() - suffix.size()) + ".png";
    return plistName + ".png";
}

float number(const PlistDict& entry, const char* key, float fallback)
{
    const PlistValue* v = entry.find(key);
    return v ? float(v->asReal(fallback)) : fallback;
}

}  // namespace

bool SpriteFrameCache::addSheet(const std::string& plistName)
{
    std::optional<PlistValue> root = readPlistResource(plistName);
    if (!root) return false;  // the reader logged why
    const PlistDict* rootDict = root->dict();
    const PlistValue* framesValue = rootDict ? rootDict->find("frames") : nullptr;
    const PlistDict* frames = framesValue ? framesValue->dict() : nullptr;
    if (!frames) {
        log("SpriteFrameCache: %s has no frames", plistName.c_str());
        return false;
    }
    std::string textureName = defaultTextureName(plistName);
    if (const PlistValue* meta = rootDict->find("metadata"); meta && meta->dict())
        if (const PlistValue* t = meta->dict()->find("texture"); t && t->string() && !t->string()->empty())
            textureName = *t->string();
    // Loaded before the loop, so each failure that returns false leaves the cached frames as they
    // were.
    Texture* texture = Director::get().textures().load(textureName);
    if (!texture) return false;  // the texture cache logged why

    for (const auto& [name, value] : frames->entries()) {
        const PlistDict* entry = value.dict();
        // An entry that is not a dict gets size 0 and is skipped below, so the later uses of
        // *entry never see null.
        const float width = entry ? number(*entry, "width", 0) : 0;
        const float height = entry ? number(*entry, "height", 0) : 0;
        if (width <= 0 || height <= 0) {
            log("SpriteFrameCache: %s: frame %s has no size", plistName.c_str(), name.c_str());
            // A frame cached earlier under this name stays. The sheet still counts as added, even
            // if every entry is skipped.
            continue;
        }
        const Rect rect(number(*entry, "x", 0), number(*entry, "y", 0), width, height);
        const Vec2 offset(number(*entry, "offsetX", 0), number(*entry, "offsetY", 0));
        const Size original(number(*entry, "sourceWidth", width), number(*entry, "sourceHeight", height));
        frames_[name] = SpriteFrame::create(texture, rect, offset, original);
    }
    return true;
}

// Adding null under a name removes that name.
void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame)
{
    if (frame)
        frames_[name] = frame;
    else
        remove(name);
}

// The pointer is borrowed: hold it in a RefPtr if it must outlive a remove() or a replacement.
SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::remove(const std::string& name)
{
    frames_.erase(name);
}

}  // namespace platform
