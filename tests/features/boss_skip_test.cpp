// The boss-skip offer answered through the host: a watched advertisement sends the boss away
// with the hero unharmed, a failed one lets the fight go on, and a repeated or late answer, or
// one with the panel gone, is ignored.
#include "boss_fixture.h"
#include "common/AdAnswerWait.h"
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "features/BossSkip.h"
#include "frontend/PauseLayer.h"
#include "platform/ui/Menu.h"

namespace {

class BossSkipOffer : public BossRun {
protected:
    // A fight whose boss offers the skip, with the panel open and its buttons live.
    void openOffer()
    {
        startRun();
        callBoss();
        layer->bossFight->bossSkipOffered = true;
        ASSERT_TRUE(stepUntil([&] { return layer->bossFight->bossSkip && bossRisen(); }, 240));
        game->step(10);
        ASSERT_TRUE(layer->bossFight->bossSkip->menu->isEnabled());
    }

    void press(int button)
    {
        platform::Node* item = layer->bossFight->bossSkip->menu->childByTag(button);
        ASSERT_NE(item, nullptr);
        const platform::Rect box = item->boundingBox();
        const platform::Vec2 world = item->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        game->tap(world);  // the harness window is the design size
        game->step(2);
    }

    bool askedForAd() const
    {
        for (const HostCallRecord& call : game->hostCalls())
            if (call.method == "JavaADShow") return true;
        return false;
    }
};

TEST_F(BossSkipOffer, AWatchedAdvertisementSendsTheBossAwayAndTheClimbGoesOn)
{
    options.offscreenRenderer = true;
    openOffer();
    keepPicture("boss_skip_offer");
    EXPECT_LT(boss->attackTimer, 0) << "no attacks while the offer is open";
    press(BossSkip::kWatch);
    ASSERT_TRUE(askedForAd());
    EXPECT_EQ(_gShowADType, 3);
    game->hostCallback("ADWatchFinish");
    ASSERT_TRUE(stepUntil([&] { return !layer->bossFight->bossActive; }, 60 * 5));
    EXPECT_FALSE(info->isGameOver) << "the hero loses nothing";
    EXPECT_EQ(layer->bossFight->bossSkip, nullptr);
    EXPECT_TRUE(layer->bossFight->bossSkipUsed);
    EXPECT_EQ(boss->hp, 0);
    EXPECT_TRUE(layer->openPannels.empty());
    EXPECT_EQ(layer->generateState, gneGSWaiting);

    // The same answer again, and a grant arriving after the panel went, change nothing.
    game->clearLog();
    game->hostCallback("ADWatchFinish");
    game->step(2);
    EXPECT_TRUE(game->logContains("ADWatchFinish WITHOUT A REQUEST, IGNORED"));
    layer->BossSkipGranted();
    EXPECT_TRUE(game->logContains("BossSkipGranted WITHOUT THE SKIP PANEL, IGNORED"));
    EXPECT_FALSE(boss->isVisible());
}

TEST_F(BossSkipOffer, AFailedAdvertisementLetsTheFightGoOn)
{
    openOffer();
    press(BossSkip::kWatch);
    ASSERT_TRUE(askedForAd());
    game->hostCallback("ADWatchFailed");
    game->step(2);
    EXPECT_NEAR(boss->attackTimer, 1.0f, 0.05f) << "the first attack 2.5 s later";
    ASSERT_TRUE(stepUntil([&] { return layer->bossFight->bossSkip == nullptr; }, 60));
    ASSERT_TRUE(stepUntil([&] { return fallingFires() > 0; }, 60 * 4)) << "the boss attacks again";
    EXPECT_TRUE(layer->bossFight->bossActive);
    EXPECT_EQ(boss->hp, 3);

    // A late failure finds no panel and is ignored.
    game->clearLog();
    layer->BossSkipCancel();
    EXPECT_TRUE(game->logContains("BossSkipCancel WITHOUT THE SKIP PANEL, IGNORED"));
}

TEST_F(BossSkipOffer, ARepeatedFailureWhileThePanelClosesIsIgnored)
{
    openOffer();
    press(BossSkip::kWatch);
    layer->BossSkipCancel();
    game->clearLog();
    layer->BossSkipCancel();
    EXPECT_TRUE(game->logContains("BossSkipCancel WITHOUT THE SKIP PANEL, IGNORED"));
    game->step(30);
    EXPECT_EQ(layer->bossFight->bossSkip, nullptr);
}

// A host that never answers must not hold the fight for ever: after a minute, or a few seconds
// after the host came back, the offer fails as a failed advertisement would, and a late answer
// finds nothing to grant.
TEST_F(BossSkipOffer, AnUnansweredAdvertisementEndsTheWait)
{
    struct Case {
        bool hostCameBack;
        double waitSeconds;
    };
    for (const Case& c : {Case{false, AdAnswerWait::kAnswerLimit}, Case{true, AdAnswerWait::kGraceAfterReturn}}) {
        SCOPED_TRACE(c.hostCameBack ? "the host came back" : "no word from the host");
        openOffer();
        if (HasFatalFailure()) return;
        press(BossSkip::kWatch);
        ASSERT_TRUE(layer->bossFight->bossSkip->isWaitingForAd());
        if (c.hostCameBack) {
            game->hostCallback("PauseEngine");
            game->hostCallback("ResumeEngine");
            game->hostCallback("BackKeyPushed");  // the pause panel's resume
            game->step();                         // the offer's wait holds under the pause and goes on after it
            ASSERT_TRUE(stepUntil([&] { return !layer->gamePaused && !layer->lazyResumeRunning(); }, 600));
        }
        game->step(int(60 * c.waitSeconds) - 120);
        ASSERT_NE(layer->bossFight->bossSkip, nullptr) << "still waiting";
        ASSERT_TRUE(stepUntil([&] { return layer->bossFight->bossSkip == nullptr; }, 180));
        EXPECT_TRUE(game->logContains("ADVERTISEMENT NOT ANSWERED, THE FIGHT GOES ON"));
        EXPECT_FALSE(HostCalls::isAdRequestPending());
        ASSERT_TRUE(stepUntil([&] { return fallingFires() > 0; }, 60 * 4)) << "the boss attacks again";
        game->clearLog();
        game->hostCallback("ADWatchFinish");
        game->step(90);
        EXPECT_TRUE(game->logContains("ADWatchFinish WITHOUT A REQUEST, IGNORED"));
        EXPECT_TRUE(layer->bossFight->bossActive) << "a late answer skips nothing";
        EXPECT_FALSE(layer->bossFight->bossSkipUsed);
        run.reset();
        game.reset();
    }
}

// During a run the back key pauses, the skip offer too: the offer waits under the pause panel,
// and the back key again resumes the run with the offer still open.
TEST_F(BossSkipOffer, TheBackKeyPausesTheRunAndTheOfferWaitsUnderThePause)
{
    startRun();
    callBoss();
    layer->bossFight->bossSkipOffered = true;
    ASSERT_TRUE(stepUntil([&] { return layer->bossFight->bossSkip != nullptr; }, 240));
    game->step(20);
    game->hostCallback("BackKeyPushed");
    game->step();
    for (const HostCallRecord& call : game->hostCalls()) EXPECT_NE(call.method, "JavaCloseGame");
    EXPECT_TRUE(layer->gamePaused);
    ASSERT_FALSE(layer->openPannels.empty());
    EXPECT_NE(dynamic_cast<PauseLayer*>(layer->openPannels.top()), nullptr);
    BossSkip* offer = layer->bossFight->bossSkip;
    const platform::Vec2 at = offer->container->position();
    press(BossSkip::kWatch);  // the pause panel takes the tap
    game->step(60 * 20);
    EXPECT_EQ(layer->bossFight->bossSkip, offer) << "the offer waits under the pause";
    EXPECT_EQ(offer->container->position(), at);
    EXPECT_FALSE(askedForAd());

    game->hostCallback("BackKeyPushed");
    ASSERT_TRUE(stepUntil([&] { return !layer->gamePaused; }, 180));
    EXPECT_EQ(layer->bossFight->bossSkip, offer);
    EXPECT_TRUE(layer->bossFight->bossSkipOffered);
    EXPECT_FALSE(info->isGameOver);
}

TEST_F(BossSkipOffer, DecliningGivesTwoAndAHalfSecondsBeforeTheFirstAttack)
{
    openOffer();
    press(BossSkip::kDecline);
    EXPECT_FALSE(askedForAd());
    const int attacksBefore = fallingFires();
    EXPECT_EQ(attacksBefore, 0);
    int frames = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            ++frames;
            return boss->armature->currentMovement().rfind("Attack", 0) == 0;
        },
        60 * 4));
    EXPECT_NEAR(frames, 150, 3);
}

TEST_F(BossSkipOffer, KoreanPlayersGetTheKoreanMessage)
{
    options.offscreenRenderer = true;
    options.language = 8;
    openOffer();
    ASSERT_TRUE(_gIsKorea);
    keepPicture("boss_skip_offer_kr");
}

}  // namespace
