// The pause button: out of sight on the title, at home and live during a run, away and dead
// when hidden.
#include "frontend/PauseButton.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/run_fixture.h"

using PauseButtonTest = RunTest;

// The item's position is relative to its menu: the menu stands at 30, so -100 puts the item at
// -70, below the bottom edge. Hiding moves it 200 below home and also disables it, so both are
// checked.
TEST_F(PauseButtonTest, OutOfSightUntilPlayBeginsThenAtHome)
{
    PauseButton* button = layer->pauseButton;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->item, nullptr);
    EXPECT_EQ(button->menu->position(), (platform::Vec2{320, 30}));
    EXPECT_FLOAT_EQ(button->item->position().y, -100);
    EXPECT_FLOAT_EQ(button->item->scale(), 2);

    layer->startGame();
    game->step(20);
    EXPECT_EQ(button->item->position(), button->home);
    EXPECT_TRUE(button->item->isEnabled());

    layer->ShowHideMenu(false);
    game->step(20);
    EXPECT_FALSE(button->item->isEnabled());
    EXPECT_EQ(button->item->position(), (platform::Vec2{button->home.x, button->home.y - 200}));
}

TEST_F(PauseButtonTest, PressedWhilePausedItDoesNothing)
{
    layer->startGame();
    game->step(20);
    layer->gamePaused = true;
    // Starting the game may already have played this sound, so the count is compared with its
    // earlier value and not with zero. The callback is called directly, which tests its own check
    // of the paused flag.
    const int before = game->logCount("playEffect ButtonMinor.mp3");
    layer->pauseButton->menuCallBack();
    EXPECT_EQ(game->logCount("playEffect ButtonMinor.mp3"), before);
}
