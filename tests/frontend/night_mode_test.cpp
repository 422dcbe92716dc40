// Night mode darkens the whole scene over a second and a half, and lifts again when turned off.
#include "common/Globals.h"
#include "play/run_fixture.h"

using NightModeTest = RunTest;

TEST_F(NightModeTest, TheCurtainFadesToItsDarknessAndBack)
{
    ASSERT_NE(layer->nightCurtain, nullptr);
    _gIsOption[kOptionNight] = true;
    layer->ChangeNightMode();
    game->step(91);
    EXPECT_EQ(layer->nightCurtain->opacity(), 138);
    _gIsOption[kOptionNight] = false;
    layer->ChangeNightMode();
    game->step(91);
    EXPECT_EQ(layer->nightCurtain->opacity(), 0);
}
