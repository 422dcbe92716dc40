// The continue snapshot: what an advertisement continue writes, a run restored from it after
// the program was closed during the advertisement, and snapshots that cannot come from a run.
#include "frontend/ContinueSnapshot.h"

#include "frontend/ContinueLayer.h"
#include "frontend_fixture.h"
#include "harness/ScratchDir.h"
#include "play/Background.h"

namespace {

using Slot = ContinueSnapshot;

// A snapshot a run of difficulty 0 could have written.
struct Snapshot {
    int s[ContinueSnapshot::kSlotCount] = {-100, 3, 2, 0, 1, 42, 7, 11, 126, 9, 4};
};

TEST(ContinueSnapshotCheck, AcceptsARunsValuesAndRejectsEachOutOfRange)
{
    Snapshot good;
    EXPECT_TRUE(ContinueSnapshot::isValid(good.s, 0));
    struct Bad {
        int slot, value;
    };
    const Bad bad[] = {
        {Slot::kPatternGroup, -1}, {Slot::kPatternGroup, 30}, {Slot::kPatternStep, 6},  {Slot::kScore, -5},
        {Slot::kRowDelay, -1},     {Slot::kRowDelay, 99},     {Slot::kGravityScale, 0}, {Slot::kBossPower, 0},
        {Slot::kBossPoints, -1},   {Slot::kBossStage, 0},     {Slot::kBossStage, 8},    {Slot::kBossOnScreen, 2},
    };
    for (const Bad& b : bad) {
        Snapshot damaged;
        damaged.s[b.slot] = b.value;
        EXPECT_FALSE(ContinueSnapshot::isValid(damaged.s, 0)) << "slot " << b.slot << " = " << b.value;
    }
    Snapshot hard;
    hard.s[Slot::kBossStage] = 12;
    EXPECT_TRUE(ContinueSnapshot::isValid(hard.s, 2)) << "the boss grows further at difficulty 2";
}

class RestoredRun : public FrontEndTest {
protected:
    // The profile of a program that was closed while an advertisement continue played.
    void writePendingRun(const Snapshot& snapshot)
    {
        std::copy(std::begin(snapshot.s), std::end(snapshot.s), user->continueSnapshot);
        user->continuePending = 1;
        user->updateENV();
    }
    // The program starts again on the same data folder.
    void restart()
    {
        GameHarness::Options options;
        options.dataDir = data.path();
        game.reset();
        GNUserInfo::destroySharedUserInfo();
        build(options);
    }

    void SetUp() override
    {
        GameHarness::Options options;
        options.dataDir = data.path();
        build(options);
    }

    ScratchDir data{"restore"};
};

TEST_F(RestoredRun, ARunClosedDuringTheAdvertisementComesBackAtTheNextStart)
{
    startRun();
    _gIsAD = true;
    dieIdle();
    ContinueLayer* offer = layer()->continueLayer;
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->adItem, nullptr);
    layer()->score = 37;  // as if the run had climbed before it ended
    game->step(120);
    press(offer->adItem);
    ASSERT_EQ(user->continuePending, 1);

    restart();
    EXPECT_EQ(user->continuePending, 1) << "the save file kept the waiting run";
    startRun();
    EXPECT_EQ(user->continuePending, 0);
    EXPECT_EQ(layer()->score, 37);
    EXPECT_TRUE(game->logContains("CONTINUE SNAPSHOT RESTORED score 37"));
}

TEST_F(RestoredRun, ADamagedSnapshotStartsAFreshRun)
{
    Snapshot damaged;
    damaged.s[Slot::kPatternGroup] = 4000;
    writePendingRun(damaged);
    restart();
    startRun();
    EXPECT_TRUE(game->logContains("CONTINUE SNAPSHOT DISCARDED"));
    EXPECT_EQ(user->continuePending, 0);
    EXPECT_EQ(layer()->score, 0);
    EXPECT_EQ(layer()->patternGroup, 0);
    game->step(240);
    EXPECT_GT(layer()->score + int(info->isGameOver), 0) << "the fresh run plays on";
}

TEST_F(RestoredRun, AValidSnapshotPutsTheRunsValuesBack)
{
    Snapshot saved;
    writePendingRun(saved);
    restart();
    startRun();
    EXPECT_EQ(layer()->score, 42);
    EXPECT_EQ(layer()->patternGroup, 3);
    EXPECT_EQ(layer()->bossPoints, 9);
    EXPECT_FLOAT_EQ(layer()->rowDelay, 0.7f);
    EXPECT_FLOAT_EQ(layer()->blockGravityScale, 1.1f);
    EXPECT_FLOAT_EQ(layer()->bossPower, 12.6f);
    EXPECT_FLOAT_EQ(layer()->background->storedBackOffset, -100);
}

}  // namespace
