#include "common/GameSettings.h"

#include "platform/director/Director.h"
#include "platform/files/Plist.h"
#include "platform/files/Resources.h"

namespace {

// Read at each ask: they are asked rarely, and the content folders may change between sessions.
std::string setting(const char* key)
{
    std::optional<std::string> path = platform::Director::get().resources().find(GameSettings::kFile);
    if (!path) return {};
    std::optional<platform::PlistValue> root = platform::readPlistFile(*path);
    const platform::PlistDict* dict = root ? root->dict() : nullptr;
    const platform::PlistValue* value = dict ? dict->find(key) : nullptr;
    const std::string* text = value ? value->string() : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::string GameSettings::socialPageAddress()
{
    return setting("SocialPageAddress");
}

std::string GameSettings::otherGameAddress()
{
    return setting("OtherGameAddress");
}
