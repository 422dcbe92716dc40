// The fanfare's halves swing in from the screen's sides to rest either side of the centre, the
// right one mirrored, and swing back out.
#include "frontend/Fanfare.h"
#include "play/run_fixture.h"

using FanfareTest = RunTest;

TEST_F(FanfareTest, HalvesSwingToTheirRestAndBack)
{
    platform::RefPtr<Fanfare> fanfare = Fanfare::create();
    layer->addChild(fanfare);
    EXPECT_EQ(fanfare->leftHalf->position(), (platform::Vec2{-640, 150}));
    EXPECT_EQ(fanfare->rightHalf->position(), (platform::Vec2{640, 150}));
    fanfare->showPannel(true);
    game->step(60);
    EXPECT_EQ(fanfare->leftHalf->position(), (platform::Vec2{-320, 150}));
    EXPECT_EQ(fanfare->rightHalf->position(), (platform::Vec2{320, 150}));
    EXPECT_FLOAT_EQ(fanfare->leftHalf->scaleX(), 1);
    EXPECT_FLOAT_EQ(fanfare->rightHalf->scaleX(), -1);
    EXPECT_FLOAT_EQ(fanfare->rightHalf->scaleY(), 1);
    fanfare->showPannel(false);
    game->step(20);
    EXPECT_EQ(fanfare->leftHalf->position(), (platform::Vec2{-640, 150}));
    EXPECT_EQ(fanfare->rightHalf->position(), (platform::Vec2{640, 150}));
}
