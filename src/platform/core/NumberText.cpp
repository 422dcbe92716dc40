/*
 * Converts doubles with std::from_chars and std::to_chars, which ignore the locale.
 */
#include "platform/core/NumberText.h"

#include <charconv>

namespace platform {

bool parseReal(std::string_view text, double& out)
{
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Text such as "1.5x" fails here because parsing stops early, yet out already holds 1.5.
    return ec == std::errc() && end == text.data() + text.size();
}

std::string shortestRealText(double value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string fixedRealText(double value)
{
    // Fixed notation needs 309 digits for values near 1e308, far beyond the 64 bytes that suffice
    // above.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace platform
