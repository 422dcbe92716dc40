/*
 * Holds parsed armature files in load order and answers lookups by armature name. load reads the
 * text and hands it to loadText, which parses it and, only if that succeeds, loads the textures
 * and appends the file. Lookups share ownership of the data, so what a caller holds outlives the
 * cache entry.
 */
#include "platform/armature/ArmatureCache.h"

#include <algorithm>

#include "platform/armature/ArmatureParser.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/scene/TextureCache.h"

namespace platform {

bool ArmatureCache::load(const std::string& fileName)
{
    if (isLoaded(fileName)) return true;
    auto text = Director::get().resources().read(fileName);
    if (!text) {
        log("Armature file %s not found", fileName.c_str());
        return false;
    }
    return loadText(fileName, *text);
}

bool ArmatureCache::loadText(const std::string& fileName, const std::string& text)
{
    if (isLoaded(fileName)) return true;
    auto file = parseArmatureFile(text, fileName);
    if (!file) return false;
    // Registered under their file names so the game can find them to change their filtering.
    for (const std::string& texture : file->textures) Director::get().textures().load(texture);
    files_.emplace_back(fileName, std::move(file));
    return true;
}

void ArmatureCache::release(const std::string& fileName)
{
    // Drops only the cache's own reference; the textures loaded with the file are not unloaded
    // here.
    std::erase_if(files_, [&](const auto& f) { return f.first == fileName; });
}

bool ArmatureCache::isLoaded(const std::string& fileName) const
{
    return std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return f.first == fileName; });
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(const std::string& armatureName) const
{
    // Newest first: if files A and B, loaded in that order, both define a name, B's is returned,
    // and A's again once B is released.
    for (auto file = files_.rbegin(); file != files_.rend(); ++file)
        for (const auto& armature : file->second->armatures)
            if (armature->name == armatureName) return armature;
    return nullptr;
}

void ArmatureCache::clear()
{
    files_.clear();
}

}  // namespace platform
