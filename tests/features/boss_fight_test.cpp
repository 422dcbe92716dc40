// Whole boss fights: a climb at difficulty 0 to the boss, a fireball taken with the guard, the
// boss beaten with bombs and the rows coming back; its health over appearances; the fight's
// ends that must never hang; boss raid as a chain of fights; pictures of the fight kept.
#include "boss_fixture.h"
#include "features/Item.h"
#include "features/ItemBoard.h"

namespace {

using BossFight = BossRun;

// Counts the recorded calls that contain this text. A name without its ending, such as
// "PlayBossAttack", therefore counts all the sounds that begin with it.
int audioCount(const GameHarness& game, const std::string& sound)
{
    int n = 0;
    for (const std::string& call : game.audioCalls()) n += call.find(sound) != std::string::npos;
    return n;
}

TEST_F(BossFight, AClimbMeetsTheBossTakesAHitWithTheGuardBeatsItWithBombsAndClimbsOn)
{
    startRun(0, 0, [](GNUserInfo* user) {
        user->boostDigits[2] = '1';
        user->boostCount[2] = 1;
    });
    // The limit is four minutes of frames. The wait ends as soon as the fight is on, and the score
    // in the message tells how far a failed climb got.
    ASSERT_TRUE(autoplayUntil([&] { return layer->bossFight->bossActive; }, 60 * 240)) << "score " << layer->score;
    EXPECT_GE(layer->score, 20);
    // The hero must be at rest before the fireball is placed, because fireOnHero uses the position
    // and column of that moment.
    ASSERT_TRUE(autoplayUntil([&] { return bossRisen() && layer->hero->heroState == gneHSIdle; }, 600));
    EXPECT_EQ(boss->fullHp, 3);
    EXPECT_EQ(audioCount(*game, "PlayBossAppear.mp3"), 1);

    fireOnHero();
    game->step(2);
    ASSERT_FALSE(info->isGameOver) << "the guard boost takes the hit";
    EXPECT_FALSE(layer->boostArmed[2]);

    int bombs = 0;
    bool wasOut = false;
    // Bombs are counted by the moment they leave play: wasOut holds the last frame's state, so a
    // bomb that lies there for 100 frames counts once. The wait also ends on a lost run, which the
    // next assertion then reports at once.
    ASSERT_TRUE(autoplayUntil(
        [&] {
            const bool out = layer->itemBoard->items[gneItemBomb]->state == gneISInPlay;
            if (wasOut && !out) ++bombs;
            wasOut = out;
            return !layer->bossFight->bossActive || info->isGameOver;
        },
        60 * 120));
    ASSERT_FALSE(info->isGameOver);
    // At least three, since the boss began with 3 health and a bomb may leave play without hitting
    // it.
    EXPECT_GE(bombs, 3);
    EXPECT_EQ(boss->hp, 0);
    EXPECT_GE(audioCount(*game, "PlayBossDamage"), 3);
    EXPECT_EQ(audioCount(*game, "PlayBossHide.mp3"), 1);
    EXPECT_FALSE(boss->isVisible());

    const int scoreAfter = layer->score;
    ASSERT_TRUE(autoplayUntil([&] { return layer->score >= scoreAfter + 3 || info->isGameOver; }, 60 * 30));
    EXPECT_FALSE(info->isGameOver);
    EXPECT_EQ(boss->maxHp, 4) << "the next one is stronger";
    EXPECT_EQ(layer->bossPointsNeeded(), 25);
}

TEST_F(BossFight, EachAppearanceHasOneMoreHealthUpToTheCapAndNeedsFiveMorePoints)
{
    startRun(0);
    // Health grows by one from 3 and stays at 7 from the fifth appearance. The points are read
    // after each appearance, so they belong to the next one: 25 after the first, then five more
    // each time up to 40.
    const int expectedHp[] = {3, 4, 5, 6, 7, 7, 7};
    const int expectedPoints[] = {25, 30, 35, 40, 40, 40, 40};
    for (int i = 0; i < 7; ++i) {
        boss->AppearBoss();
        EXPECT_EQ(boss->fullHp, expectedHp[i]);
        EXPECT_EQ(boss->hp, expectedHp[i]);
        EXPECT_EQ(layer->bossPointsNeeded(), expectedPoints[i]);
    }
}

TEST_F(BossFight, SpringHitsWeakenTheNextAppearanceToTwoAtLeast)
{
    startRun(0);
    // Two spring hits would take 3 health down to 1, but the floor lifts it to 2. The full health
    // stays 3.
    boss->springHits = 2;
    boss->AppearBoss();
    EXPECT_EQ(boss->fullHp, 3);
    EXPECT_EQ(boss->hp, 2);
}

TEST_F(BossFight, ABeatenBossNeverAttacksAgainAndLeaves)
{
    startRun(0);
    callBossAndWait();
    // With one health left, a single damageBoss call beats the boss without playing the whole
    // fight.
    boss->hp = 1;
    layer->damageBoss();
    // Attacks made before the beating are allowed, so only the growth from this count matters.
    int attacks = audioCount(*game, "PlayBossAttack");
    ASSERT_TRUE(stepUntil([&] { return !layer->bossFight->bossActive; }, 60 * 5));
    EXPECT_EQ(audioCount(*game, "PlayBossAttack"), attacks);
    EXPECT_EQ(fallingFires(), 0);
    EXPECT_FALSE(boss->isVisible());
    EXPECT_EQ(layer->generateState, gneGSWaiting) << "the rows come back";
}

TEST_F(BossFight, TheLastBombBurstsEveryFireballStillFalling)
{
    startRun(0);
    callBossAndWait();
    // The first fireball must be placed before the second freeFire call, which would otherwise
    // return the same one.
    freeFire()->setFireXY(0, 9, gneFireSmall);
    freeFire()->setFireXY(4, 9, gneFireLarge);
    boss->hp = 1;
    layer->damageBoss();
    // No frame is stepped in between, so the burst has to happen inside damageBoss itself.
    EXPECT_EQ(fallingFires(), 0);
}

TEST_F(BossFight, ABombOutsideAFightOrOnABeatenBossDoesNothing)
{
    startRun(0);
    // No boss has been called in yet, so its health must stay at the starting 3.
    layer->damageBoss();
    game->step(30);
    EXPECT_FALSE(boss->isVisible());
    EXPECT_EQ(boss->hp, 3);

    callBossAndWait();
    boss->hp = 1;
    layer->damageBoss();
    game->step(10);
    // This second bomb comes ten frames after the beating, while the fight is still closing. A
    // second hide sound would show that the boss was sent away twice.
    layer->damageBoss();
    ASSERT_TRUE(stepUntil([&] { return !layer->bossFight->bossActive; }, 60 * 5));
    game->step(60);
    EXPECT_EQ(audioCount(*game, "PlayBossHide.mp3"), 1) << "sent away once";
}

TEST_F(BossFight, AHeroThatDiesWhileTheBossFleesStillEndsTheFight)
{
    startRun(0);
    callBossAndWait();
    boss->hp = 1;
    layer->damageBoss();
    // One second in, the boss is beaten but still on screen, the moment this test needs for the
    // hero's death.
    game->step(60);
    ASSERT_TRUE(boss->isVisible());
    layer->heroDie();
    ASSERT_TRUE(stepUntil([&] { return !boss->isVisible(); }, 60 * 5)) << "the boss never left";
    EXPECT_FALSE(layer->bossFight->bossActive);
    // After a death the state to go back to is looked for in savedGenerateState, not in
    // generateState as after a fight that was won.
    EXPECT_EQ(layer->savedGenerateState, gneGSWaiting) << "a continued run gets its rows back";
}

TEST_F(BossFight, AHeroThatDiesMidFightMakesTheBossComeDownToGloat)
{
    startRun(0);
    callBossAndWait();
    layer->heroDie();
    game->step(40);
    EXPECT_FLOAT_EQ(boss->position().y, 280);
    EXPECT_EQ(boss->gaugeFrame->opacity(), 0);
    // The gloating boss stays until this call sends it off, which must take no more than two
    // seconds.
    layer->ContinueMoveEndBoss();
    ASSERT_TRUE(stepUntil([&] { return !boss->isVisible(); }, 120));
}

TEST_F(BossFight, BossRaidChainsFightsAndBanksIntoTheRaidBest)
{
    startRun(0, 1);
    int fights = 0;
    int firstFightScore = -1;
    bool inFight = false;
    autoplayUntil(
        [&] {
            // The counter goes up only on the frame a fight begins, as inFight still holds the
            // last frame's state. The first start makes it 1 and records the score; the second
            // makes it 2 and leaves that score alone.
            if (layer->bossFight->bossActive && !inFight && ++fights == 1) firstFightScore = layer->score;
            inFight = layer->bossFight->bossActive;
            // Two starts are not enough: the second fight must also be over. The result of the
            // wait goes unused, as the checks below tell a timeout from a lost run.
            return (fights == 2 && !inFight) || info->isGameOver;
        },
        60 * 300);
    ASSERT_FALSE(info->isGameOver) << "fights " << fights << " score " << layer->score;
    EXPECT_EQ(fights, 2);
    EXPECT_EQ(firstFightScore, 1) << "the first row clear brings the boss";
    EXPECT_LE(layer->score, 3) << "every row clear brings a boss";

    // The death is what banks the score. It must reach the raid best and leave the ordinary best
    // at 0.
    layer->heroDie();
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    EXPECT_EQ(user->bestScoreRaid, layer->score);
    EXPECT_EQ(user->bestScore, 0);
}

TEST_F(BossFight, PicturesOfTheBossRisingAttackingAndFleeing)
{
    // Set before startRun, which builds the harness from these options. Without a renderer
    // keepPicture fails.
    options.offscreenRenderer = true;
    startRun(0);
    callBoss();
    // An open offer holds back the attacks, and the second picture waits for a falling fireball.
    layer->bossFight->bossSkipOffered = false;
    game->step(66);
    keepPicture("boss_rising");
    ASSERT_TRUE(stepUntil([&] { return bossRisen() && layer->hero->heroState == gneHSIdle; }, 240));
    ASSERT_TRUE(stepUntil([&] { return fallingFires() > 0; }, 60 * 5));
    game->step(30);
    keepPicture("boss_attack");
    boss->hp = 1;
    layer->damageBoss();
    game->step(70);
    keepPicture("boss_flight");
}

}  // namespace
