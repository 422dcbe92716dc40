// The start-booster button: it rises only when a booster is there to use in a normal climb, and
// one press uses one booster.
#include <cstring>

#include "frontend/WingMenu.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/run_fixture.h"

// Each test shapes the player in prepare(), runs the start check and reads the button's height,
// where -150 is hidden and 0 is fully risen. The check depends on four profile values, kept here
// as fields that a test changes before it calls build() again. A press spends one booster and sets
// startBoostOn on the layer. Whether used or left alone, the button ends with the layer's wingMenu
// null.
class WingMenuTest : public RunTest {
protected:
    void prepare() override
    {
        std::strcpy(user->boostDigits, digits);
        user->boostCount[0] = boosters;
        user->gameMode = gameMode;
        user->continuePending = continuePending;
    }
    // The start check, then the button's rise.
    void startCheck()
    {
        layer->StartGameCheck();
        game->step(15);
    }
    const char* digits = "1000";
    int boosters = 2;
    int gameMode = 0;
    int continuePending = 0;
};

TEST_F(WingMenuTest, RisesAtTheStartOfANormalClimbWithABooster)
{
    ASSERT_NE(layer->wingMenu, nullptr);
    WingMenu* wing = layer->wingMenu;
    EXPECT_EQ(wing->menu->position(), (platform::Vec2{480, 0}));
    EXPECT_FLOAT_EQ(wing->item->position().y, -150);
    // The picture is shown at four times its size, so a content height of up to 37.5 passes.
    EXPECT_LE(wing->item->contentSize().height * 4, 150) << "the picture hides fully below the screen";
    startCheck();
    EXPECT_FLOAT_EQ(wing->item->position().y, 0);
}

TEST_F(WingMenuTest, StaysDownInBossRaidInAContinuedRunAndWithoutBoosters)
{
    struct Case {
        const char* name;
        int gameMode, continuePending, boosters;
        const char* digits;
    };
    // Each case differs from the rising setup (0, 0, 2, "1000") in a single value, so each
    // condition is shown to hold the button down by itself.
    const Case cases[] = {
        {"boss raid", 1, 0, 2, "1000"},
        {"continued run", 0, 1, 2, "1000"},
        {"no booster left", 0, 0, 0, "1000"},
        {"not chosen for the run", 0, 0, 2, "0000"},
    };
    for (const Case& c : cases) {
        gameMode = c.gameMode;
        continuePending = c.continuePending;
        boosters = c.boosters;
        digits = c.digits;
        build();
        startCheck();
        ASSERT_NE(layer->wingMenu, nullptr) << c.name;
        EXPECT_FLOAT_EQ(layer->wingMenu->item->position().y, -150) << c.name;
    }
}

TEST_F(WingMenuTest, PressingTwiceUsesOneBoosterAndTheButtonGoes)
{
    startCheck();
    WingMenu* wing = layer->wingMenu;
    wing->menuWingCallBack();
    // No frame passes between the presses, so the first must block the second at once: 2 boosters
    // become 1, not 0.
    wing->menuWingCallBack();
    EXPECT_EQ(user->boostCount[0], 1);
    EXPECT_TRUE(layer->startBoostOn);
    EXPECT_FALSE(wing->menu->isEnabled());
    game->step(30);
    EXPECT_EQ(layer->wingMenu, nullptr) << "a used booster's button slides away at once and is removed";
}

TEST_F(WingMenuTest, AnUnusedButtonLeavesTwoSecondsAfterPlayBegins)
{
    startCheck();
    layer->startGame();
    // 110 frames fall just short of two seconds (120); the 40 after them cover the leaving and the
    // removal.
    game->step(110);
    ASSERT_NE(layer->wingMenu, nullptr);
    EXPECT_FLOAT_EQ(layer->wingMenu->item->position().y, 0);
    game->step(40);
    EXPECT_EQ(layer->wingMenu, nullptr);
}
