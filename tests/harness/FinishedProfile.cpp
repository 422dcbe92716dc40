/*
 * Turns a profile into that of a player past the tutorial, either the loaded one in place or one
 * in another data folder. The second way redirects the writable path around the work and puts it
 * back.
 */
#include "harness/FinishedProfile.h"

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "profile/GNUserInfo.h"

namespace {

// What the tutorial stores when it is completed.
constexpr int kTutorialCompleted = 9;
constexpr int kNormalClimb = 0;

}  // namespace

GNUserInfo* finishFirstRun(int difficulty)
{
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->tutorialProgress = kTutorialCompleted;
    user->selectedDifficulty = difficulty;
    user->gameMode = kNormalClimb;
    user->updateENV();
    return user;
}

void writeFinishedProfile(const std::string& dataDir, int coins, const std::vector<int>& unlocked)
{
    platform::LogCapture quiet;
    platform::Director::get().reset();
    platform::Director::get().clock().setVirtual(1700000000);
    const std::string previous = platform::writablePath();
    platform::setWritablePath(dataDir);
    // Drops any loaded profile, so that finishFirstRun() loads one under dataDir instead of
    // changing the old one.
    GNUserInfo::destroySharedUserInfo();
    GNUserInfo* user = finishFirstRun();
    // The call is given a difference: for 500 wanted coins and a profile holding 100 it gets 400.
    if (coins >= 0) user->updateCoin(coins - user->coin);
    for (int hero : unlocked) user->updateCharUnlock(hero);
    GNUserInfo::destroySharedUserInfo();
    platform::setWritablePath(previous);
}
