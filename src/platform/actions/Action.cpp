/*
 * Counts an action's elapsed time and hands update the matching fraction of its duration.
 */
#include "platform/actions/Action.h"

#include "platform/scene/Node.h"

namespace platform {

void Action::step(double dt)
{
    firstStep_ = false;
    elapsed_ += dt;
    update(fraction());
}

bool Action::isDone() const
{
    return elapsed_ >= duration_ - kActionTimeEpsilon;
}

double Action::fraction() const
{
    // Testing the end first also covers a zero duration, which would otherwise divide by zero.
    if (elapsed_ >= duration_ - kActionTimeEpsilon) return 1;
    return elapsed_ / duration_;
}

bool Action::stillRunning() const
{
    return target_ && target_->isRunning();
}

}  // namespace platform
