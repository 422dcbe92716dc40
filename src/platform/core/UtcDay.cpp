/*
 * Breaks epoch seconds into UTC calendar fields, so the local time zone never shifts the day.
 */
#include "platform/core/UtcDay.h"

#include <ctime>

namespace platform {

std::string utcDay(int64_t epochSeconds)
{
    const std::time_t t = std::time_t(epochSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

}  // namespace platform
