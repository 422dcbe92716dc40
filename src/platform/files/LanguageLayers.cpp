/*
 * Builds the search list by probing the disk for each folder, so a language subfolder is listed
 * only if it exists at the time of the call.
 */
#include "platform/files/LanguageLayers.h"

#include <sys/stat.h>

namespace platform {
namespace {

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string languageLayer(int languageCode)
{
    return languageCode == kKoreanLanguage ? "ko" : "";
}

std::vector<std::string> withLanguageLayers(const std::vector<std::string>& dirs, int languageCode)
{
    const std::string layer = languageLayer(languageCode);
    std::vector<std::string> out;
    for (const std::string& dir : dirs) {
        if (!layer.empty()) {
            // An empty folder gives plain "ko", as a slash would point to the root.
            const std::string sub = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + layer;
            if (isDirectory(sub)) out.push_back(sub);
        }
        out.push_back(dir);
    }
    return out;
}

}  // namespace platform
