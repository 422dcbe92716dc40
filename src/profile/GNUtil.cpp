/*
 * Cuts a text into fields in one pass, where each delimiter closes the field before it.
 */
#include "profile/GNUtil.h"

#include <algorithm>

namespace {

constexpr size_t kMaxTextLength = 1024;

}  // namespace

std::vector<std::string> GNUtil::StringToArray(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> fields;
    const size_t end = std::min(text.size(), kMaxTextLength);
    size_t start = 0;
    // Goes one step past the last character so that a field without a closing delimiter is added
    // too: "5;;7" gives "5" and "7".
    for (size_t i = 0; i <= end; ++i) {
        if (i < end && delimiters.find(text[i]) == std::string::npos) continue;
        if (i > start) fields.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return fields;
}
