// A change of hero on the title: the old hero goes, the new one stands where a new hero stands,
// and the run starts half a second later.
#include "play/PlayGlobals.h"
#include "play/run_fixture.h"

using HeroChangeTest = RunTest;

TEST_F(HeroChangeTest, TheNewHeroTakesThePlaceAndARunStarts)
{
    game->step(5);
    user->selectedHero = 0;
    user->randomHero = 0;
    platform::RefPtr<platform::Node> old = platform::Node::hold(layer->hero);
    layer->SelectChange();
    ASSERT_NE(layer->hero, nullptr);
    EXPECT_NE(layer->hero, old.get());
    EXPECT_EQ(old->parent(), nullptr) << "the old hero left the scene";
    EXPECT_EQ(layer->hero->body != nullptr, true);
    EXPECT_EQ(_gLastCharacterIndex, 0);
    const b2Vec2 start = layer->heroStartPoint();
    if (layer->intro)
        EXPECT_FLOAT_EQ(layer->hero->position().x, -150);
    else
        EXPECT_EQ(layer->hero->position(), (platform::Vec2{start.x, start.y}));
    EXPECT_FALSE(info->startTriggered);
    game->step(31);
    EXPECT_TRUE(info->startTriggered);
}
