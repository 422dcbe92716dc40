#include "app/EarningsBank.h"

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "profile/GNUserInfo.h"

namespace {

// Frame times summed over two seconds fall a hair short of 2.
constexpr double kTimeSlack = 1e-6;

double now()
{
    return platform::Director::get().clock().now();
}

}  // namespace

void EarningsBank::tick(double dt)
{
    played_ += dt;
    logChange();
    if (played_ - lastBank_ >= kMaxDelay - kTimeSlack) bank();
}

void EarningsBank::bankNow()
{
    logChange();
    bank();
}

// The counts as the game holds them, for checks that compare a save with what was earned.
void EarningsBank::logChange()
{
    const GNUserInfo* user = GNUserInfo::sharedUserInfo();
    if (user->coin == loggedCoin_ && user->star == loggedStar_) return;
    loggedCoin_ = user->coin;
    loggedStar_ = user->star;
    platform::log("EARNED coin %d star %d at %.3f", loggedCoin_, loggedStar_, now());
}

void EarningsBank::bank()
{
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    if (!user->hasUnbankedEarnings()) return;
    user->bankEarnings();
    lastBank_ = played_;
    platform::log("BANKED coin %d star %d at %.3f", user->coin, user->star, now());
}
