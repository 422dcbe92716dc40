// Feeds arbitrary frame lists to the animation library's splitter: it must stay within its
// buffer, never expand a damaged range without bound and never return an empty token.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "characters/GNAnimation.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceLog();

    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto tokens = GNAnimation::componentsSeparatedByCharactersInSet(text, ";");
    // At most 1023 characters are read, and each range yields at most 1024 names.
    if (tokens.size() > 1023 * 1024) std::abort();
    for (const std::string& token : tokens)
        if (token.empty() || token.find(';') != std::string::npos) std::abort();
    return 0;
}
