#include "platform/runner/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Display intervals wobble around 1/60; a frame within this of due is due.
constexpr double kSlack = 1e-4;

}  // namespace

int FixedStep::advance(double elapsed)
{
    if (restarting_) pending_ = 0;
    if (restarting_ || !(elapsed >= 0) || elapsed > stallLimit_) elapsed = interval_;
    restarting_ = false;
    pending_ += elapsed;
    const int due = static_cast<int>(std::floor((pending_ + kSlack) / interval_));
    pending_ = std::max(0.0, pending_ - due * interval_);
    return due;
}

}  // namespace platform
