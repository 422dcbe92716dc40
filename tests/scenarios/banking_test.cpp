// What a run collects reaches the save file: at death, going to the background, and within two
// seconds while the run goes on; a restarted program finds it (see also the runner's restart test).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "features/Coin.h"
#include "platform/files/Plist.h"
#include "profile/GNCrypto.h"
#include "profile/GNUserInfo.h"
#include "profile/ScrambleKeys.h"
#include "scenarios/run_driver.h"

namespace {

struct Saved {
    int coin = -1;
    int star = -1;
};

// The counts as the file on disk holds them, read without touching the loaded profile.
Saved savedCounts(const std::string& path)
{
    Saved saved;
    std::optional<platform::PlistValue> file = platform::readPlistFile(path);
    if (!file || !file->dict()) return saved;
    auto text = [&](const char* key) {
        const platform::PlistValue* value = file->dict()->find(key);
        return value && value->string() ? *value->string() : std::string();
    };
    if (std::optional<std::string> coin = GNCrypto::decryptByKey(text("Info0"))) {
        const size_t digits = (coin->size() - ScrambleKeys::kCoinSeparator.size()) / 2;
        saved.coin = std::stoi(coin->substr(0, digits));
    }
    if (std::optional<std::string> env = GNCrypto::decryptByKeyWithSemicolon(text("Info9")))
        saved.star = std::stoi(env->substr(0, env->find(';')));
    return saved;
}

class Banking : public ::testing::Test {
protected:
    GameHarness game_;
    RunDriver driver_{game_};
    GNUserInfo* user() const { return GNUserInfo::sharedUserInfo(); }
};

TEST_F(Banking, ADeathStoresThePickupsOfItsLastFrame)
{
    driver_.launch(0);
    ASSERT_TRUE(driver_.startRun());
    // A pickup every frame, so the frame of the death always holds one not yet stored; the hero
    // stands still until a row crushes it.
    for (int frame = 0; frame < 20000 && !RunDriver::info()->isGameOver; ++frame) {
        RunDriver::layer()->ResvBank(frame % 2 ? gneCoinSilver : gneStarSilver);
        game_.step();
    }
    ASSERT_TRUE(RunDriver::info()->isGameOver);
    const Saved saved = savedCounts(user()->savePath);
    EXPECT_EQ(saved.coin, user()->coin);
    EXPECT_EQ(saved.star, user()->star);
}

TEST_F(Banking, PickupsAreStoredWithinTwoSecondsAndNotMoreOftenThanThat)
{
    driver_.launch(0);
    ASSERT_TRUE(driver_.startRun());
    int writes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_FALSE(RunDriver::info()->isGameOver);
        RunDriver::layer()->ResvBank(gneCoinGold);
        game_.clearLog();
        driver_.followGapFrame();
        writes += game_.logCount("BANKED");
        // Two seconds ago's count, at least, is on disk.
        if (frame >= 120) {
            EXPECT_GE(savedCounts(user()->savePath).coin, user()->coin - 2 * 121) << frame;
        }
    }
    EXPECT_GE(writes, 4);
    EXPECT_LE(writes, 6);
}

TEST_F(Banking, GoingToTheBackgroundStoresWhatWasCollected)
{
    driver_.launch(0);
    ASSERT_TRUE(driver_.startRun());
    game_.step(130);
    const int coins = user()->coin, stars = user()->star;
    RunDriver::layer()->ResvBank(gneCoinGold);
    RunDriver::layer()->ResvBank(gneStarGold);
    game_.background();
    const Saved saved = savedCounts(user()->savePath);
    EXPECT_EQ(saved.coin, coins + 2);
    EXPECT_EQ(saved.star, stars + 2);
}

TEST_F(Banking, NothingCollectedWritesNothing)
{
    driver_.launch(0);
    game_.step(10);
    game_.clearLog();
    game_.step(600);
    game_.background();
    EXPECT_EQ(game_.logCount("BANKED"), 0);
}

}  // namespace
