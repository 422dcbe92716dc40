// Small helpers shared by many screens: the time in seconds, digit grouping for counts, and
// playing a sound effect.
#pragma once

#include <cstdint>
#include <string>

// Whole seconds since the epoch from the platform clock (virtual in headless runs). 64-bit, so
// the bonus clock keeps working after January 2038.
int64_t GetCurrentTime();

// "1234567" -> "1,234,567"; numbers of fewer than four digits come back as they are. The sign
// stays in front of the digits.
std::string MakeStringCurrency(int64_t number);

namespace HC {

// Plays a sound effect once; the id, or 0 when it could not play or sound effects are off.
int PlaySound(const std::string& file);

}  // namespace HC
