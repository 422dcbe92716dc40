// Rush rows with their warning line and flames, the flames' ends, the recall of a continued run
// and the start banners.
#include "boss_fixture.h"
#include "platform/armature/Armature.h"
#include "features/BossRaid.h"
#include "features/Incomming.h"
#include "features/RushEffect.h"
#include "features/RushEvents.h"
#include "features/RushRing.h"

namespace {

using RushEvents = BossRun;

// Taking the array by reference keeps its length of ten in the type, and the template lets the
// same count serve flames and rings. A follower with a null block is idle.
template <typename Follower>
int following(Follower* const (&pool)[10])
{
    int n = 0;
    for (const Follower* follower : pool) n += follower->block != nullptr;
    return n;
}

TEST_F(RushEvents, ARushComesWithItsWarningLineAndFlamesThatLand)
{
    options.offscreenRenderer = true;
    startRun();
    ASSERT_TRUE(autoplayUntil([&] { return layer->score >= 10; }, 60 * 120));
    layer->rushTimer = 100;
    // Game over ends the wait as well, so a dead hero is reported by the next assertion instead of
    // looking like a timeout after 7200 steps.
    ASSERT_TRUE(autoplayUntil([&] { return layer->rushMode || info->isGameOver; }, 60 * 120));
    ASSERT_FALSE(info->isGameOver);
    platform::Sprite* line = layer->rushEvents->rushLine;
    EXPECT_TRUE(line->isVisible());
    EXPECT_GE(line->position().y, 900);
    bool audio = false;
    for (const std::string& call : game->audioCalls())
        audio = audio || call.find("PlayRushMode.mp3") != std::string::npos;
    EXPECT_TRUE(audio);

    // The steps are split to catch two moments: after 20 the warning and the followers are on
    // screen, and after 42 in all the line has finished its sweep and is parked at y -100.
    game->step(20);
    keepPicture("rush_warning");
    EXPECT_GE(following(layer->rushEvents->rushEffects), 4) << "a flame on every rush block";
    EXPECT_GE(following(layer->rushEvents->rushRings), 4);
    game->step(22);
    EXPECT_FALSE(line->isVisible()) << "the line swept down and went";
    EXPECT_FLOAT_EQ(line->position().y, -100);

    ASSERT_TRUE(autoplayUntil([&] { return !layer->rushMode || info->isGameOver; }, 60 * 30));
    // The condition is never true, so this simply plays 90 more steps, giving the last blocks time
    // to land. Its result carries no information and is ignored.
    autoplayUntil([] { return false; }, 90);
    EXPECT_EQ(following(layer->rushEvents->rushEffects), 0) << "every flame landed with its block";
    for (RushEffect* effect : layer->rushEvents->rushEffects) EXPECT_FALSE(effect->isVisible());
}

TEST_F(RushEvents, AFlameOnABlockMadeIntangibleGoesAtOnce)
{
    startRun();
    Block* block = layer->blockPool->getBlock(gneBTPlain);
    ASSERT_NE(block, nullptr);
    // A pooled block may already be in the scene, and a node that has a parent must not be added a
    // second time.
    if (!block->parent()) layer->addChild(block, 5);
    // The block is made touchable and falling first, so the flame survives one step; clearing
    // touchable later is then the sole change that can send it away.
    block->touchable = true;
    block->TouchableBody();
    block->setBlockXY(0, 8);
    block->changeState(gneBSFalling);
    layer->rushEvents->attachRushVisuals(block);
    RushEffect* effect = layer->rushEvents->rushEffects[0];
    ASSERT_EQ(effect->block, block);
    game->step();
    EXPECT_TRUE(effect->isVisible());
    block->touchable = false;
    game->step();
    EXPECT_EQ(effect->block, nullptr);
    EXPECT_FALSE(effect->isVisible()) << "parked without the landing effect";
    EXPECT_FLOAT_EQ(effect->position().x, -200);
}

TEST_F(RushEvents, TheRecallJumpsTheHeroBackAndRestartsTheRows)
{
    startRun();
    layer->bossFight->bossActive = true;  // what a restored snapshot may bring
    layer->rushEvents->recallEvent();
    EXPECT_EQ(layer->hero->heroState, gneHSEvent);
    // The hero is in the event state as soon as recallEvent returns, but the rest needs steps:
    // when the rows are waiting again, the boss flag must be down and the hero idle.
    ASSERT_TRUE(stepUntil([&] { return layer->generateState == gneGSWaiting; }, 120));
    EXPECT_FALSE(layer->bossFight->bossActive);
    EXPECT_EQ(layer->hero->heroState, gneHSIdle);
}

// The boss drum belongs to a boss fight: a recall with no boss lands the hero to plain climbing.
TEST_F(RushEvents, TheRecallWithNoBossBeatsNoDrum)
{
    startRun();
    layer->rushEvents->recallEvent();
    ASSERT_TRUE(stepUntil([&] { return layer->hero->heroState == gneHSIdle; }, 120));
    // Remembering how many sounds were logged so far keeps earlier ones out of the count.
    const size_t from = game->audioCalls().size();
    autoplayUntil([&] { return layer->bossFight->bossActive || info->isGameOver; }, 60 * 20);
    // The lambda looks up game each time it is called, so it also works on the second game made
    // below.
    auto beatsSince = [&](size_t first) {
        int beats = 0;
        for (size_t i = first; i < game->audioCalls().size(); ++i)
            beats += game->audioCalls()[i].find("BossMusic") != std::string::npos;
        return beats;
    };
    EXPECT_EQ(beatsSince(from), 0);

    // A boss coming in lands the hero with the drum.
    run.reset();
    // The first run and its game are dropped before startRun makes new ones, so the second half
    // starts with nothing left over from the recall.
    game.reset();
    startRun();
    // The index is taken again because the new game keeps its own list of sounds.
    const size_t fight = game->audioCalls().size();
    callBoss();
    stepUntil([&] { return beatsSince(fight) > 0; }, 60 * 6);
    EXPECT_GT(beatsSince(fight), 0);
}

TEST_F(RushEvents, TheStartBannerFadesOutAndTheRaidBannerGoesAtOnce)
{
    startRun();
    // The RefPtr keeps the banner alive after the layer drops it, so its parent can still be read
    // at the end.
    platform::RefPtr<Incomming> start = Incomming::create();
    layer->addChild(start, 16);
    layer->rushEvents->incomming = start.get();
    layer->rushEvents->StartIncomming();
    EXPECT_EQ(start->armature->currentMovement(), "Run");
    layer->rushEvents->StopIncomming();
    // Six steps land in the middle of the fade, with the banner still registered but already
    // dimmer. Ten more complete it, and the pointer and the parent are both cleared.
    game->step(6);
    ASSERT_EQ(layer->rushEvents->incomming, start.get());
    EXPECT_LT(start->armature->opacity(), 255);
    game->step(10);
    EXPECT_EQ(layer->rushEvents->incomming, nullptr);
    EXPECT_EQ(start->parent(), nullptr);

    platform::RefPtr<BossRaid> raid = BossRaid::create();
    layer->addChild(raid, 16);
    layer->rushEvents->bossRaid = raid.get();
    layer->rushEvents->StartBossRaid();
    EXPECT_EQ(raid->armature->currentMovement(), "Boss raid");
    layer->rushEvents->StopBossRaid();
    // No step runs after the stop, so a raid banner that faded like the start banner would fail
    // here.
    EXPECT_EQ(layer->rushEvents->bossRaid, nullptr);
    EXPECT_EQ(raid->parent(), nullptr);
}

}  // namespace
