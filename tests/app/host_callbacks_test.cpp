// Host callbacks reach the game through their entry points, also before a play layer exists,
// and advertisement results count only for a request that is outstanding.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Globals.h"
#include "app/HostCallbacks.h"
#include "common/HostCalls.h"
#include "harness/GameHarness.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

// Matches the whole logged line and tells only that the call was made, not when or how often.
bool audioCalled(const GameHarness& game, const std::string& line)
{
    const auto& calls = game.audioCalls();
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// All three flags are listed for each callback, so a callback that sets one too many fails as
// well.
struct FlagCase {
    const char* callback;
    bool epSupport;
    bool eprSupport;
    bool adReady;
};

TEST(HostCallbacks, SetTheHostFlags)
{
    const FlagCase cases[] = {
        {"EveryPlaySupport", true, false, false},
        {"EveryPlayRecordSupport", true, true, false},
        {"ADEnable", false, false, true},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.callback);
        // A fresh game per row: ADEnable expects both support flags off, though the rows before it
        // turned them on.
        GameHarness game;
        game.launch();
        game.hostCallback(c.callback);
        game.step();
        EXPECT_EQ(_gIsEPSupport, c.epSupport);
        EXPECT_EQ(_gIsEPRSupport, c.eprSupport);
        EXPECT_EQ(_gIsAD, c.adReady);
    }
}

TEST(HostCallbacks, WorkBeforeAnyPlayLayerExists)
{
    GameHarness game;
    registerHostCallbacks();
    ASSERT_EQ(_gPlayLayer, nullptr);
    // With a request outstanding, the finish cannot be turned down for want of one, so the log
    // line below has to come from the missing play layer.
    HostCalls::JavaADShow();
    for (const char* callback : {"PauseEngine", "BackKeyPushed", "ADWatchFinish", "ADWatchFailed", "ADEnable"})
        game.hostCallback(callback);
    game.step();
    EXPECT_TRUE(platform::Director::get().isLoopStopped());
    EXPECT_TRUE(audioCalled(game, "pauseMusic"));
    EXPECT_TRUE(audioCalled(game, "pauseAllEffects"));
    EXPECT_TRUE(game.logContains("BackKeyPushed WITHOUT A PLAY LAYER, IGNORED"));
    EXPECT_TRUE(game.logContains("ADWatchFinish WITHOUT A PLAY LAYER, IGNORED"));
    EXPECT_TRUE(_gIsAD);

    // Resume has to get through while the loop is stopped, or it could not start the loop again.
    game.hostCallback("ResumeEngine");
    game.step();
    EXPECT_FALSE(platform::Director::get().isLoopStopped());
    EXPECT_TRUE(audioCalled(game, "resumeMusic"));
    EXPECT_TRUE(audioCalled(game, "resumeAllEffects"));
}

// Counted through: the first finish comes before a request and is ignored, then one request pays
// for one finish, so the second finish makes the ignored count 2 and the late failure is ignored
// once.
TEST(HostCallbacks, AnAdvertisementResultCountsOnceAndOnlyAfterARequest)
{
    GameHarness game;
    game.launch();
    _gShowADType = 0;
    game.hostCallback("ADWatchFinish");
    game.step();
    EXPECT_EQ(game.logCount("ADWatchFinish WITHOUT A REQUEST, IGNORED"), 1);

    HostCalls::JavaADShow();
    game.hostCallback("ADWatchFinish");
    game.hostCallback("ADWatchFinish");
    game.hostCallback("ADWatchFailed");
    game.step();
    EXPECT_EQ(game.logCount("ADWatchFinish WITHOUT A REQUEST, IGNORED"), 2);
    EXPECT_EQ(game.logCount("ADWatchFailed WITHOUT A REQUEST, IGNORED"), 1);
    EXPECT_FALSE(HostCalls::isAdRequestPending());
}

// Outside a run the host's pause leaves the screen as it is: no stopped loop under buttons that
// still answer, no silenced music, and the resume finds nothing to undo.
TEST(HostCallbacks, PauseOutsideARunHasNoEffect)
{
    GameHarness game;
    game.launch();
    game.step();
    // Two times three steps follow and the count must pass frames + 5, so all six have to run and
    // one lost frame fails the test.
    const uint64_t frames = platform::Director::get().frameCount();
    game.hostCallback("PauseEngine");
    game.step(3);
    EXPECT_FALSE(platform::Director::get().isLoopStopped());
    EXPECT_TRUE(game.logContains("PauseEngine OUTSIDE A RUN, NO EFFECT"));
    EXPECT_FALSE(audioCalled(game, "pauseMusic"));
    EXPECT_FALSE(_gPlayLayer->gamePaused);
    EXPECT_TRUE(_gPlayLayer->openPannels.empty());
    game.hostCallback("ResumeEngine");
    game.step(3);
    EXPECT_FALSE(platform::Director::get().isLoopStopped());
    EXPECT_GT(platform::Director::get().frameCount(), frames + 5);
}

TEST(HostCallbacks, PauseDuringARunKeepsTheLoopForThePausePanel)
{
    GameHarness game;
    game.launch();
    // Clearing isGameOver is what makes this a run for the pause; the music stops, but the loop
    // must go on for the panel to answer.
    GNGameInfo::sharedGameInfo()->isGameOver = false;
    game.hostCallback("PauseEngine");
    game.step();
    EXPECT_FALSE(platform::Director::get().isLoopStopped());
    EXPECT_TRUE(audioCalled(game, "pauseMusic"));
    EXPECT_TRUE(audioCalled(game, "pauseAllEffects"));
}

TEST(HostCallbacks, ResumeLeavesTheMusicPausedUnderThePausePanel)
{
    GameHarness game;
    game.launch();
    // The pause is set by hand without a panel. The music is started and paused first, so the last
    // check has a paused track to find while the effects alone resume.
    _gPlayLayer->gamePaused = true;
    platform::Director::get().audio().playMusic("Play.mp3", true);
    platform::Director::get().audio().pauseMusic();
    game.hostCallback("ResumeEngine");
    game.step();
    EXPECT_FALSE(audioCalled(game, "resumeMusic"));
    EXPECT_TRUE(audioCalled(game, "resumeAllEffects"));
    EXPECT_TRUE(platform::Director::get().audio().isMusicPaused());
}

// The host's path is kept only when it names a picture to read: never an empty one, a missing
// file, a folder or a file that is no picture.
TEST(HostCallbacks, ASecondThumbnailReplacesTheFirstAndOnlyReadablePicturesAreKept)
{
    GameHarness game;
    game.launch();
    const std::string dir = platform::writablePath();
    // The length is given as 12, the eight signature bytes and four fillers; the signature is
    // enough to count as a picture here.
    const std::string png("\x89PNG\r\n\x1a\n....", 12);
    ASSERT_TRUE(platform::writeFileAtomic(dir + "first.png", png));
    ASSERT_TRUE(platform::writeFileAtomic(dir + "second.png", png));
    // A picture's file name with other content, so the ending alone must not be enough.
    ASSERT_TRUE(platform::writeFileAtomic(dir + "script.png", "#!/bin/sh\n"));
    game.hostCallback("TakeSnapShot", dir + "first.png");
    game.hostCallback("TakeSnapShot", dir + "second.png");
    // The bad paths come after the good ones, so second.png must outlast all five; the last is an
    // existing file named without its folder.
    for (const std::string& bad :
         {std::string(), dir + "missing.png", dir, dir + "script.png", std::string("second.png")})
        game.hostCallback("TakeSnapShot", bad);
    game.step();
    EXPECT_EQ(GNGameInfo::sharedGameInfo()->thumbnailPath, dir + "second.png");
    EXPECT_TRUE(game.logContains("THUMBNAIL IS NOT A READABLE PICTURE, IGNORED [" + dir + "script.png]"));
}

}  // namespace
