// The browser's font lookup: no fontconfig there, so the families resolve to the faces the page
// bundles under /fonts (a sans face and, for Hangul, Nanum Gothic).
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/ui/FontCache.h"

namespace platform {
namespace {

const char* kFontFolder = "/fonts/";

bool isFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool namesBold(const std::string& family)
{
    return family.find("Bold") != std::string::npos || family.find("bold") != std::string::npos;
}

}  // namespace

std::string FontCache::resolve(const std::string& family)
{
    auto it = files_.find(family);
    if (it != files_.end()) return it->second;
    // Any family is served by the bundled sans face, as fontconfig serves its nearest match.
    std::string file = std::string(kFontFolder) + (namesBold(family) ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (!isFile(file)) {
        log("FontCache: no font for %s", family.c_str());
        file.clear();
    }
    files_[family] = file;
    return file;
}

std::string FontCache::hangulFallback(bool bold)
{
    std::string file = std::string(kFontFolder) + (bold ? "NanumGothicBold.ttf" : "NanumGothic.ttf");
    return isFile(file) ? file : std::string();
}

void FontCache::releaseFontList() {}

}  // namespace platform
