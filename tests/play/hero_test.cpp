// The hero as built: body, picture, roster sounds, the animation rules, power time, the item
// icons over its head and the column it calibrates to.
#include <gtest/gtest.h>

#include <string>

#include "platform/armature/Armature.h"
#include "play/hero_fixture.h"

namespace {

TEST_F(HeroTest, ABuiltHeroStandsReadyInTheMiddleColumn)
{
    // This hero is built beside the layer's own one and has not entered play, so the values below
    // are those of creation alone.
    platform::RefPtr<Hero> made = Hero::create(layer->world, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->heroIndex, 3);
    EXPECT_EQ(made->heroState, gneHSCreated);
    EXPECT_EQ(made->currentColumn, 2);
    EXPECT_EQ(made->targetColumn, 2);
    EXPECT_EQ(made->facing, 2);
    EXPECT_EQ(made->followSprite, 1);
    EXPECT_EQ(made->lockBits, 0);
    EXPECT_TRUE(made->moving);
    ASSERT_NE(made->body, nullptr);
    EXPECT_FLOAT_EQ(made->body->GetGravityScale(), 3.0f);
    const b2Fixture* fixture = made->body->GetFixtureList();
    // The shape's radius is in metres; 48 points is also the height at which the other tests place
    // the hero above a block top.
    EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius * PTM_RATIO, 48);
    EXPECT_EQ(fixture->GetFilterData().groupIndex, kGroupHero);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 1.0f);
    EXPECT_FLOAT_EQ(made->armature->position().y, -51.2f);
    EXPECT_FLOAT_EQ(made->armature->scaleX(), 4.0f);
    EXPECT_EQ(made->armature->currentMovement(), "Idle");
    for (platform::Sprite* icon : made->itemIcons) {
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isVisible());
    }
    // The drawing scale depends on the hero number: 4 for hero 3 above, 1 for hero 32.
    EXPECT_FLOAT_EQ(Hero::create(layer->world, 32)->armature->scaleX(), 1.0f);
}

TEST_F(HeroTest, AHeroNumberOutsideTheRosterBuildsHeroZero)
{
    // These lie just below and just above the roster of 0 to 55, and far outside it; each falls
    // back to hero 0, picture included.
    for (int index : {-1, 56, 1000}) {
        platform::RefPtr<Hero> other = Hero::create(layer->world, index);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->heroIndex, 0);
        EXPECT_EQ(other->armature->armatureName(), "char_0");
    }
    EXPECT_TRUE(game.logContains("HERO INDEX OUT OF RANGE [56]"));
}

// A hero number and the sound variant expected for each of three actions.
struct RosterCase {
    int hero, attack, run, boost;
};

TEST(HeroRoster, SoundVariantsByHero)
{
    const RosterCase cases[] = {
        {0, 0, 0, 0},  {5, 2, 0, 1},  {10, 3, 0, 2}, {14, 2, 0, 3}, {24, 3, 0, 2}, {29, 5, 0, 0},
        {32, 6, 0, 0}, {35, 7, 1, 0}, {39, 1, 2, 0}, {48, 7, 0, 0}, {53, 6, 2, 0}, {55, 6, 1, 0},
    };
    // The tables are indexed by hero number, so inserting a hero in the middle would shift the
    // variants of all that follow.
    for (const RosterCase& c : cases) {
        SCOPED_TRACE(c.hero);
        EXPECT_EQ(_gAttackType[c.hero], c.attack);
        EXPECT_EQ(_gRunType[c.hero], c.run);
        EXPECT_EQ(_gBoostType[c.hero], c.boost);
    }
}

TEST_F(HeroTest, AnimationRequestsFollowTheRules)
{
    hero->runHeroAnimation(gneHARun, true);
    EXPECT_EQ(hero->armature->currentMovement(), "Run");
    EXPECT_FLOAT_EQ(hero->armature->speedScale(), 1.6f);
    // The frame is kept to tell playing on from starting over: a restart would bring it back to 0.
    const double runFrame = hero->armature->currentFrame();
    frames(5);
    const double later = hero->armature->currentFrame();
    EXPECT_GT(later, runFrame);
    hero->runHeroAnimation(gneHARun, true);  // the same again: it plays on
    EXPECT_DOUBLE_EQ(hero->armature->currentFrame(), later);

    hero->runHeroAnimation(gneHAAttack, false);
    frames(3);
    hero->runHeroAnimation(gneHAAttack, false);  // an attack always starts over
    EXPECT_DOUBLE_EQ(hero->armature->currentFrame(), 0);

    // The run's speed of 1.6 must not carry over into later animations.
    hero->runHeroAnimation(gneHAStop, false);
    EXPECT_FLOAT_EQ(hero->armature->speedScale(), 1.0f);

    // Going down sets isDown, and from then on the idle request is ignored; Down1 is still let
    // through.
    hero->runHeroAnimation(gneHADown, false);
    EXPECT_TRUE(hero->isDown);
    hero->runHeroAnimation(gneHAIdle, true);
    EXPECT_EQ(hero->armature->currentMovement(), "Down");
    hero->runHeroAnimation(gneHADown1, true);
    EXPECT_EQ(hero->armature->currentMovement(), "Down1");

    // An unknown number is logged and leaves the current animation running.
    hero->runHeroAnimation(99, false);
    EXPECT_TRUE(game.logContains("NO ANIMATION FOUND"));
    EXPECT_EQ(hero->armature->currentMovement(), "Down1");
}

TEST_F(HeroTest, PowerTimeCountsDownByFramesAndStopsAtZero)
{
    // A tenth of a second is 6 frames: 3 frames leave 0.05, and the 10 after that run past the
    // end, where the time is held at 0 instead of going negative.
    hero->SetPowerTime(0.1f);
    EXPECT_FLOAT_EQ(hero->powerTime, 0.1f);
    EXPECT_EQ(hero->armature->numberOfRunningActions(), 1);
    frames(3);
    EXPECT_NEAR(hero->powerTime, 0.05f, 1e-4f);
    frames(10);
    EXPECT_FLOAT_EQ(hero->powerTime, 0);
    // The action started on the armature must not leave the hero hidden when it ends.
    EXPECT_TRUE(hero->armature->isVisible());
}

TEST_F(HeroTest, ItemIconsLineUpOverTheHead)
{
    // Each step shows one more kind and gives the x of all visible icons. They stand 20 apart,
    // centred on the head, so four start at -20 x 1.5 = -30. The order is by kind, not by arrival:
    // kind 1 comes second but takes the left place.
    const std::vector<std::pair<int, std::vector<float>>> steps = {
        {3, {0}},
        {1, {-20, 20}},
        {5, {-20, 0, 20}},
        {0, {-30, -10, 10, 30}},
    };
    for (const auto& [kind, expected] : steps) {
        hero->ItemAppear(kind, true);
        std::vector<float> xs;
        for (platform::Sprite* icon : hero->itemIcons)
            if (icon->isVisible()) xs.push_back(icon->position().x);
        EXPECT_EQ(xs, expected);
    }
    // Hiding an icon closes the gap: kinds 0, 3 and 5 remain, and kind 0 moves from -30 to -20.
    hero->ItemAppear(1, false);
    EXPECT_FALSE(hero->itemIcons[1]->isVisible());
    EXPECT_FLOAT_EQ(hero->itemIcons[0]->position().x, -20);
    hero->ItemAppear(7, true);
    EXPECT_TRUE(game.logContains("ITEM KIND OUT OF RANGE [7]"));
}

struct CalibrationCase {
    float x;
    int column;
};

TEST_F(HeroTest, CalibrationTakesTheColumnUnderTheHero)
{
    // The cases build on each other. 128 is the border between columns 0 and 1 and -150 is off the
    // stack, so both keep column 4 from the case of 639.
    const CalibrationCase cases[] = {{10, 0}, {130, 1}, {320, 2}, {500, 3}, {639, 4}, {128, 4}, {-150, 4}};
    for (const CalibrationCase& c : cases) {
        SCOPED_TRACE(c.x);
        hero->setPositionX(c.x);
        hero->CalcYourLoc();
        EXPECT_EQ(hero->currentColumn, c.column);  // on a border or off the stack: unchanged
    }
    // The message names the old and new column; this one comes from the step from 320 to 500.
    EXPECT_TRUE(game.logContains("LOCATION CALIBRATION 2 to 3"));
}

}  // namespace
