// The calendar day of an epoch time in UTC, "YYYY-MM-DD": the day's challenge and its board.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

std::string utcDay(int64_t epochSeconds);

}  // namespace platform
