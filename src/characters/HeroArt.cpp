/*
 * Builds the file name for a hero number and loads the picture or armature behind it, handing back
 * a counted reference where an object is made. The cached armature data is keyed by the same
 * export name in load and release, so the two must keep the same format.
 */
#include "characters/HeroArt.h"

#include <cstdio>

#include "common/Globals.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"
#include "play/GNPhysics.h"

namespace {

constexpr int kKoreanLanguage = 8;

std::string numbered(const char* format, int hero)
{
    // Longer results are cut to 63 characters.
    char name[64];
    std::snprintf(name, sizeof name, format, hero);
    return name;
}

}  // namespace

namespace HeroArt {

platform::RefPtr<platform::Armature> loadArmature(int hero)
{
    platform::Director& director = platform::Director::get();
    director.armatureData().load(numbered("char_%d.ExportJson", hero));
    platform::RefPtr<platform::Armature> armature = platform::Armature::create(numbered("char_%d", hero));
    // The digit 0 follows the hero number directly: hero 3 looks for "char_30.png", hero 30 for
    // "char_300.png". A texture that is not found is skipped.
    if (platform::Texture* texture = director.textures().find(numbered("char_%d0.png", hero)))
        texture->setNearest(true);
    return armature;
}

void releaseArmatureData(int hero)
{
    platform::Director::get().armatureData().release(numbered("char_%d.ExportJson", hero));
}

platform::RefPtr<platform::Sprite> namePicture(int hero)
{
    const char* language = _gGameLanguage == kKoreanLanguage ? "kr" : "en";
    const std::string file = std::string("name_") + language + "_" + std::to_string(hero) + ".png";
    platform::RefPtr<platform::Sprite> name = platform::Sprite::createPicture(file);
    if (!name) return nullptr;
    g_alise(name.get());
    name->setAnchor({0.5f, 0.5f});
    return name;
}

std::string cardPicture(int hero)
{
    return numbered("sel_char_%d.png", hero);
}

}  // namespace HeroArt
