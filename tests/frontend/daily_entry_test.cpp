// The title's daily entry: the day's run starts by itself from the shared start (the default
// hero, no boost, the first difficulty), and the player's own choices come back afterwards.
#include <gtest/gtest.h>

#include "harness/FinishedProfile.h"
#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"

namespace {

// The test finds the entry by this screen point alone, so moving the entry on the title means
// moving the point with it.
constexpr platform::Vec2 kDailyEntry{320, 430};

TEST(DailyEntryTest, TheDaysRunStartsFromTheSharedStartAndTheOwnChoicesComeBack)
{
    GameHarness game;
    // The own choices must differ from the shared start for their return to prove anything:
    // difficulty 2 against 0 here, and hero 3 against 0 below.
    GNUserInfo* user = finishFirstRun(2);
    user->updateCharUnlock(3);
    user->UpdateChar(3);
    for (int i = 0; i < 4; ++i) {
        user->boostCount[i] = 2;
        user->UpdateBoostOn(i, 1);
    }
    user->updateENR();
    game.launch();
    game.step(10);
    ASSERT_FALSE(RunRecord::isDaily());
    EXPECT_EQ(_gLastCharacterIndex, 3);

    game.tap(kDailyEntry);
    game.step(2);
    ASSERT_TRUE(RunRecord::isDaily()) << "the entry rebuilt the play scene as the day's run";
    EXPECT_EQ(_gLastCharacterIndex, 0);
    EXPECT_EQ(user->selectedDifficulty, 0);
    game.step(60);
    ASSERT_NE(_gPlayLayer, nullptr);
    EXPECT_TRUE(GNGameInfo::sharedGameInfo()->startTriggered) << "the day's run starts by itself";
    // Each boost was owned twice and switched on above, so an unarmed one shows that the day's run
    // ignored the choice, not that there was nothing to arm.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(_gPlayLayer->boostArmed[i]) << "boost " << i;
    EXPECT_EQ(user->boostCount[1], 2) << "no boost was spent";

    // A plain new play scene ends the day's run; the own hero, difficulty and boosts are expected
    // back one frame later.
    platform::Director::get().replaceScene(PlayLayer::scene().get());
    game.step(1);
    EXPECT_FALSE(RunRecord::isDaily());
    EXPECT_EQ(user->selectedHero, 3);
    EXPECT_EQ(user->selectedDifficulty, 2);
    EXPECT_EQ(std::string(user->boostDigits).substr(0, 4), "1111");
}

}  // namespace
