// The browser build's real-number texts: its C++ library has no floating-point to_chars or
// from_chars, so the C library's conversions stand in, searched for the shortest exact text.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/NumberText.h"

namespace platform {
namespace {

constexpr int kMaxDigits = 17;
constexpr int kMaxFixedDecimals = 340;

bool readsBack(const std::string& text, double value)
{
    return std::strtod(text.c_str(), nullptr) == value;
}

std::string printed(const char* format, int precision, double value)
{
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
    return n > 0 && size_t(n) < sizeof buffer ? std::string(buffer, size_t(n)) : std::string();
}

std::string nonFinite(double value)
{
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

bool parseReal(std::string_view text, double& out)
{
    if (text.empty() || text[0] == '+') return false;
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == 'x' || c == 'X')
            return false;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

std::string fixedRealText(double value)
{
    if (!std::isfinite(value)) return nonFinite(value);
    for (int decimals = 0; decimals <= kMaxFixedDecimals; ++decimals) {
        std::string text = printed("%.*f", decimals, value);
        if (readsBack(text, value)) return text;
    }
    return printed("%.*f", kMaxFixedDecimals, value);
}

std::string shortestRealText(double value)
{
    if (!std::isfinite(value)) return nonFinite(value);
    std::string scientific;
    for (int digits = 1; digits <= kMaxDigits && scientific.empty(); ++digits) {
        std::string text = printed("%.*e", digits - 1, value);
        if (readsBack(text, value)) scientific = text;
    }
    // Like to_chars: the fixed form when it is no longer than the scientific one.
    const std::string fixed = fixedRealText(value);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace platform
