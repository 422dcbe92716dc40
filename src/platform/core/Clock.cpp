/*
 * Returns the stored virtual time or the system's wall clock, in fractional seconds.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

double Clock::now() const
{
    if (virtual_) return time_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
