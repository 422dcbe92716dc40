// Held writes: updates made while writes are held reach the file together, in one write, at the
// outermost release; a failed write is reported by the release.
#include "ProfileFixture.h"

#include "platform/core/Log.h"

using WriteHoldTest = ProfileTest;

TEST_F(WriteHoldTest, HeldUpdatesLandInOneWriteAtTheOutermostRelease)
{
    GNUserInfo* user = load();
    platform::LogCapture log;
    user->holdWrites();
    user->holdWrites();
    user->boostCount[1] += 1;
    user->UpdateBoostOn(1, 1);
    user->updateCoin(-50);
    user->updateENR();
    EXPECT_TRUE(user->releaseWrites());
    EXPECT_EQ(log.count(savePath()), 0) << "still held by the outer hold";
    // Reloading before the outer release drops the held changes with the old object, so the file
    // still has the original 300 coins and the second half starts afresh.
    EXPECT_EQ(reload()->coin, 300) << "nothing on disk yet";

    user = load();
    user->holdWrites();
    user->boostCount[1] += 1;
    user->UpdateBoostOn(1, 1);
    user->updateCoin(-50);
    user->updateENR();
    EXPECT_TRUE(user->releaseWrites());
    // The capture has been running since before the first hold, so this single mention of the path
    // stands for four updates written once.
    EXPECT_EQ(log.count(savePath()), 1);
    user = reload();
    EXPECT_EQ(user->coin, 250);
    EXPECT_EQ(user->boostCount[1], 1);
    EXPECT_EQ(user->boostDigits[1], '1');
}

TEST_F(WriteHoldTest, AReleaseWithNothingChangedWritesNothing)
{
    GNUserInfo* user = load();
    // Starts after load, because creating the save file logs its path and would spoil the count of
    // zero.
    platform::LogCapture log;
    user->holdWrites();
    EXPECT_TRUE(user->releaseWrites());
    EXPECT_TRUE(user->releaseWrites()) << "an unmatched release is harmless";
    EXPECT_EQ(log.count(savePath()), 0);
}

TEST_F(WriteHoldTest, AFailedWriteIsReportedByTheRelease)
{
    GNUserInfo* user = load();
    platform::setWriteFault([](const std::string&, size_t) { return false; });
    user->holdWrites();
    user->updateCoin(-50);
    EXPECT_FALSE(user->releaseWrites());
    // Removing the fault first lets the reload work normally; the 300 coins then show that the
    // failed write left the old file in place.
    platform::setWriteFault({});
    EXPECT_EQ(reload()->coin, 300);
}
