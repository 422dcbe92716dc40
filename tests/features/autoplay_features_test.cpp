// The built-in player through items, flights and springs: the rows come back after every jump,
// so the climb goes on and the coins are counted into the profile.
#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "features/CoinField.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

TEST(AutoPlayerWithFeatures, ClimbsOnPastFlightsAndSpringJumps)
{
    GameHarness::Options options;
    options.seed = 3;
    GameHarness game(options);
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->tutorialProgress = 9;
    user->selectedDifficulty = 0;
    user->gameMode = 0;
    user->updateENV();
    const int coinsBefore = user->coin;
    game.launch();
    AutoPlayer player(false);
    for (int frame = 0; frame < 20000; ++frame) {
        player.tick();
        game.step();
    }
    PlayLayer* layer = _gPlayLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_GE(game.logCount("BOOST JUMP START"), 1);
    EXPECT_GE(game.logCount("SPRING JUMP END"), 2);
    // A jump whose cleared stack held up the landing row stopped the rows near 100.
    EXPECT_GT(layer->score, 150);
    EXPECT_GT(layer->coinField->coinsGained, 100);
    EXPECT_EQ(user->coin - coinsBefore, layer->coinField->coinsGained);
}

}  // namespace
