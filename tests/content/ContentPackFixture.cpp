/*
 * Loads the animation list of the content pack and indexes it for the tests: which animations
 * exist, which frame tokens they play and where each frame lies in its sheet. The data is static,
 * so it is shared by all tests of the fixture and is filled by SetUpTestSuite before the first of
 * them. Entries with missing or mistyped parts are skipped without a message, so the tests find
 * such faults as absent names.
 */
#include "ContentPackFixture.h"

#include <SDL.h>
#include <SDL_image.h>

platform::Resources ContentPack::resources;
std::optional<platform::PlistValue> ContentPack::animations;
std::map<std::string, ContentPack::SheetFrame> ContentPack::frames;
std::set<std::string> ContentPack::animationNames;
std::vector<ContentPack::FrameList> ContentPack::frameLists;

// Uses the search paths set by SetUpTestSuite. The size is copied out before the surface is freed,
// because the caller of IMG_Load owns the surface.
std::optional<PictureSize> ContentPack::decodePicture(const std::string& name)
{
    std::optional<std::string> path = resources.find(name);
    if (!path) return std::nullopt;
    SDL_Surface* surface = IMG_Load(path->c_str());
    if (!surface) return std::nullopt;
    PictureSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

void ContentPack::SetUpTestSuite()
{
    // The statics outlive a suite run, so a repeated setup keeps the list already parsed and does
    // not append to frameLists again.
    if (animations) return;
    resources.setSearchPaths({SKYVAULT_CONTENT_DIR});
    std::optional<std::string> listPath = resources.find("Animations.plist");
    if (listPath) animations = platform::readPlistFile(*listPath);
    if (!animations || !animations->dict()) return;
    const platform::PlistValue* groups = animations->dict()->find("Animation");
    if (!groups || !groups->dict()) return;
    // Several groups may name the same sheet; its property list is parsed for the first of them
    // only.
    std::set<std::string> sheetsRead;
    for (const auto& [label, group] : groups->dict()->entries()) {
        if (!group.dict()) continue;
        const platform::PlistValue* sheet = group.dict()->find("SheetName");
        const platform::PlistValue* info = group.dict()->find("AniInfo");
        if (!sheet || !sheet->string() || !info || !info->dict()) continue;
        const platform::PlistValue* prefix = info->dict()->find("Name");
        const platform::PlistValue* data = info->dict()->find("Data");
        const platform::PlistValue* image = group.dict()->find("ImageName");
        // Runs before the check for a repeated sheet, since groups that share a sheet still define
        // their own animations. A prefix "Hero" with a key "Die" becomes "Hero-Die".
        if (prefix && prefix->string() && data && data->dict() && image && image->string()) {
            for (const auto& [key, list] : data->dict()->entries()) {
                animationNames.insert(*prefix->string() + "-" + key);
                frameLists.push_back({*prefix->string() + "-" + key, *image->string(), list.asString()});
            }
        }
        if (!sheetsRead.insert(*sheet->string()).second) continue;
        std::optional<std::string> path = resources.find(*sheet->string() + ".plist");
        std::optional<platform::PlistValue> list = path ? platform::readPlistFile(*path) : std::nullopt;
        if (!list || !list->dict() || !list->dict()->find("frames") || !list->dict()->find("frames")->dict()) continue;
        for (const auto& [frameName, frame] : list->dict()->find("frames")->dict()->entries()) {
            if (!frame.dict()) continue;
            // A missing number becomes -1, which the tests can tell from a valid position or size.
            auto field = [&](const char* key) {
                const platform::PlistValue* v = frame.dict()->find(key);
                return v ? int(v->asInteger()) : -1;
            };
            // If two sheets hold the same frame name, the one read last wins.
            frames[frameName] = {*sheet->string(), field("x"), field("y"), field("width"), field("height")};
        }
    }
}
