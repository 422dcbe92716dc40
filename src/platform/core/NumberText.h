// Real numbers to and from text, independent of the locale and exact: what is written reads back
// as the same double.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The whole text as a double: digits, a point, an exponent, "inf" or "nan", with an optional
// leading minus; no blanks, no plus sign, nothing left over.
bool parseReal(std::string_view text, double& out);
// The shortest text that reads back as the same double ("0.1", "1e+20").
std::string shortestRealText(double value);
// The shortest fixed-notation text (no exponent) that reads back as the same double.
std::string fixedRealText(double value);

}  // namespace platform
