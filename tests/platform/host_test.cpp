/*
 * Checks how the game and its host talk: calls go out through a HostBridge to a HostShell, and
 * answers come back as queued callbacks that reach the registered entries when the queue is
 * delivered. Tests mostly attach a DesktopHost, make calls by method name, step time frame by
 * frame, then read what arrived in delivered_ and which programs were asked for in launched_. The
 * fixture points writable data and the pictures folder into a scratch folder. Some tests run small
 * shell scripts in place of the encoder, the browser or xdg-user-dir, and poll for their results
 * because those run as separate processes.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "harness/ScratchDir.h"
#include "app/SkyvaultEntry.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/files/FileSystem.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"

using namespace platform;

namespace {

// At this step 60 frames make one second, so the timing tests run one frame less than the wait,
// expect no change, then run the last one.
constexpr double kFrame = 1.0 / 60.0;

// A shell that answers every call with a callback of the same name, queued as a real one must be.
class EchoShell : public HostShell {
public:
    explicit EchoShell(HostBridge& bridge) : bridge_(bridge) {}
    bool handle(const std::string& method, const std::string&, const std::vector<HostArg>&) override
    {
        // Returning false tells the bridge that the shell has no such method; nothing is queued in
        // that case.
        if (method == "Missing") return false;
        // The argument names its method, so a delivery recorded as "First:from First" shows that
        // name and argument stayed together.
        bridge_.queueCallback(method, "from " + method);
        return true;
    }

private:
    // A plain reference, because the bridge owns the shell once setShell has taken it.
    HostBridge& bridge_;
};

// googletest builds a new fixture for each test, so the bridge and the recorded vectors start
// empty, while the Director, the writable path and the environment are shared by the process and
// have to be set and put back by hand.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::get().reset();
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
        // Names are appended to dir_ without a separator, so the scratch path has to end in a
        // slash for them to land inside the folder.
        setWritablePath(dir_ + "data");
        // The value is copied because setenv may invalidate the pointer getenv returned. An empty
        // optional means the variable was not set, which differs from being set to nothing.
        if (const char* v = std::getenv("XDG_PICTURES_DIR")) pictures_ = v;
        setenv("XDG_PICTURES_DIR", (dir_ + "pictures").c_str(), 1);
    }
    void TearDown() override
    {
        bridge_.clear();
        setWritablePath("");
        // A variable that was absent before the test is removed again, not left as an empty
        // string.
        if (pictures_)
            setenv("XDG_PICTURES_DIR", pictures_->c_str(), 1);
        else
            unsetenv("XDG_PICTURES_DIR");
    }

    // Registers the game's entry points for these callbacks; each records "name:arg".
    void registerEntries(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            // The lambda keeps its own copy of the name, since the entry is called long after this
            // loop has ended.
            std::string callback = name;
            bridge_.registerEntry(callback, [this, callback](const std::string& arg) {
                // Without an argument the bare name is recorded, as in "ADEnable"; with one it
                // becomes "TakeSnapShot:" followed by the path.
                delivered_.push_back(arg.empty() ? callback : callback + ":" + arg);
            });
        }
    }

    // Hands a new DesktopHost to the bridge and returns a reference to it. The bridge owns the
    // host, so the reference is good only as long as the bridge keeps that shell; do not use it
    // after attaching another.
    DesktopHost& attachDesktop(DesktopHost::Options options)
    {
        auto host = std::make_unique<DesktopHost>(bridge_, options, skyvaultHostNames());
        // Taken before the move: moving the unique_ptr passes on ownership but leaves the object
        // where it is.
        DesktopHost& desktop = *host;
        // Records the command and reports success, so tests see the exact argument list and no
        // program starts.
        desktop.setLauncher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        });
        bridge_.setShell(std::move(host));
        return desktop;
    }

    // Frames as the runner steps them: host time, then the frame's callback delivery.
    void runFrames(DesktopHost& host, int frames)
    {
        // The host is updated before delivery, so a callback queued by the update of frame 60
        // arrives in frame 60 and not one frame later.
        for (int i = 0; i < frames; ++i) {
            host.update(kFrame);
            bridge_.deliverQueued();
        }
    }

    ScratchDir scratch_{"host"};
    std::string dir_;
    std::optional<std::string> pictures_;
    // Declared before the two vectors below and therefore destroyed after them; entries and
    // launchers that write to those vectors must not run during its destruction.
    HostBridge bridge_;
    std::vector<std::string> delivered_;
    std::vector<std::vector<std::string>> launched_;
};

}  // namespace

TEST_F(HostTest, EveryCallIsLoggedWithItsArguments)
{
    bridge_.setShell(std::make_unique<EchoShell>(bridge_));
    // The signature passed to call does not appear in the expected lines. 9000000000 does not fit
    // in 32 bits, so that case fails if integers are narrowed on the way to the log.
    const std::pair<std::vector<HostArg>, std::string> cases[] = {
        {{}, "HOST Method"},
        {{std::string("CgkIboard_hi_score")}, "HOST Method CgkIboard_hi_score"},
        {{std::string("board"), int64_t{9000000000}}, "HOST Method board 9000000000"},
        {{int64_t{1}, int64_t{-1}}, "HOST Method 1 -1"},
    };
    for (const auto& [args, line] : cases) {
        // A new capture for each case keeps the count at exactly one line.
        LogCapture log;
        bridge_.call("Method", "(?)V", args);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], line);
    }
}

TEST_F(HostTest, AMethodTheShellLacksIsSkippedWithALogLine)
{
    // The round without a shell has to come first, because a shell once set stays for the next
    // round.
    for (bool withShell : {false, true}) {
        SCOPED_TRACE(withShell);
        if (withShell) bridge_.setShell(std::make_unique<EchoShell>(bridge_));
        LogCapture log;
        bridge_.call("Missing", "()V");
        // One line for the call itself and one saying that the method is missing.
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_TRUE(log.contains("no method Missing"));
        EXPECT_EQ(bridge_.queuedCount(), 0u);
    }
    LogCapture log;
    attachDesktop({});
    bridge_.call("NoSuchMethod", "()V");
    EXPECT_TRUE(log.contains("no method NoSuchMethod"));
}

TEST_F(HostTest, CallbacksArriveAtTheNextDeliveryInOrderNeverInsideACall)
{
    bridge_.setShell(std::make_unique<EchoShell>(bridge_));
    registerEntries({"First", "Second", "Third"});
    // This entry calls the host from inside a delivery, which is where a callback could wrongly
    // run nested or jump into the batch being delivered.
    bridge_.registerEntry("Chain", [this](const std::string&) {
        delivered_.push_back("Chain");
        bridge_.call("Third", "()V");  // answered while delivering: waits for the next frame
    });
    bridge_.call("First", "()V");
    bridge_.call("Chain", "()V");
    bridge_.call("Second", "()V");
    EXPECT_TRUE(delivered_.empty());

    bridge_.deliverQueued();
    // Third was queued while this batch was being delivered, yet it is absent: a delivery hands
    // out just what was waiting when it began.
    EXPECT_EQ(delivered_, (std::vector<std::string>{"First:from First", "Chain", "Second:from Second"}));
    bridge_.deliverQueued();
    EXPECT_EQ(delivered_.back(), "Third:from Third");
    EXPECT_EQ(bridge_.queuedCount(), 0u);
}

// The game names its entry points; the bridge finds a callback under the game's prefix only.
TEST_F(HostTest, CallbacksAreFoundUnderTheGamesEntryPrefix)
{
    bridge_.setEntryPrefix("Game_Entry_");
    // Both spellings are registered, so a lookup that ignored the prefix would record "bare". The
    // queued name "ADEnable" has to be found as "Game_Entry_ADEnable".
    bridge_.registerEntry("Game_Entry_ADEnable", [this](const std::string&) { delivered_.push_back("prefixed"); });
    bridge_.registerEntry("ADEnable", [this](const std::string&) { delivered_.push_back("bare"); });
    bridge_.queueCallback("ADEnable");
    bridge_.deliverQueued();
    EXPECT_EQ(delivered_, std::vector<std::string>{"prefixed"});
    // Clearing also resets the prefix, so code that clears a bridge and goes on using it must set
    // the prefix again.
    bridge_.clear();
    EXPECT_EQ(bridge_.entryPrefix(), "");
}

TEST_F(HostTest, AnUnknownCallbackIsLoggedAndTheOthersStillArrive)
{
    registerEntries({"ADEnable"});
    // The unknown name is queued first, so the test fails if delivery stops at a callback it
    // cannot place.
    bridge_.queueCallback("NoEntry");
    bridge_.queueCallback("ADEnable");
    LogCapture log;
    bridge_.deliverQueued();
    EXPECT_TRUE(log.contains("NoEntry"));
    EXPECT_EQ(delivered_, std::vector<std::string>{"ADEnable"});
}

TEST_F(HostTest, TheDirectorDeliversFirstThingEvenWhileTheLoopIsStopped)
{
    Director& director = Director::get();
    std::vector<std::string> seen;
    // Uses the Director's own bridge, not the fixture's. The entry restarts the loop from within
    // tick; if a stopped loop also held back callbacks, nothing sent by the host could start it
    // again.
    director.host().registerEntry("ResumeEngine", [&](const std::string&) {
        seen.push_back("ResumeEngine");
        director.startLoop();
    });
    director.stopLoop();
    director.host().queueCallback("ResumeEngine");
    director.tick(kFrame, false);
    EXPECT_EQ(seen, std::vector<std::string>{"ResumeEngine"});
    EXPECT_FALSE(director.isLoopStopped());
    // The entry holds references to locals of this test, so the shared bridge is cleared before
    // they go out of scope.
    director.host().clear();
}

TEST_F(HostTest, AutohostAnswersAdvertisementsOneSecondLater)
{
    DesktopHost& host = attachDesktop({.headless = true, .autohost = true});
    // ADWatchFailed is registered although it is not expected, so that a stray failure would show
    // up in delivered_.
    registerEntries({"ADEnable", "ADWatchFinish", "ADWatchFailed"});
    bridge_.call("JavaCanADShow", "()V");
    bridge_.call("JavaCanADShow", "()V");  // asked twice, answered once
    // 59 frames are just under a second, and the answer is due with the 60th.
    runFrames(host, 59);
    EXPECT_TRUE(delivered_.empty());
    runFrames(host, 1);
    EXPECT_EQ(delivered_, std::vector<std::string>{"ADEnable"});

    bridge_.call("JavaADShow", "()V");
    // With autohost the advertisement is answered by time alone, without a card on the screen.
    EXPECT_FALSE(host.isShowingAdvert());
    runFrames(host, 59);
    EXPECT_EQ(delivered_.size(), 1u);
    runFrames(host, 1);
    EXPECT_EQ(delivered_, (std::vector<std::string>{"ADEnable", "ADWatchFinish"}));
    // Ten more seconds pass to show that neither answer is repeated.
    runFrames(host, 600);
    EXPECT_EQ(delivered_.size(), 2u);
}

TEST_F(HostTest, HeadlessWithoutAutohostLeavesCallbacksToTheScript)
{
    DesktopHost& host = attachDesktop({.headless = true, .recordingSupported = true});
    // The entries are registered so that an automatic answer would be recorded; an empty list
    // after ten seconds then means that none was sent.
    registerEntries({"ADEnable", "ADWatchFinish", "EveryPlaySupport", "EveryPlayRecordSupport"});
    for (const char* method : {"JavaCanADShow", "JavaADShow", "JavaInitEveryPlay"}) bridge_.call(method, "()V");
    runFrames(host, 600);
    EXPECT_TRUE(delivered_.empty());
}

TEST_F(HostTest, TheWindowCardFinishesAfterThreeSecondsOrFailsWhenClosed)
{
    DesktopHost& host = attachDesktop({});
    registerEntries({"ADWatchFinish", "ADWatchFailed"});
    bridge_.call("JavaADShow", "()V");
    EXPECT_TRUE(host.isShowingAdvert());
    // Three seconds are 180 frames, so after 179 the card is still up with a little time left, and
    // the single frame below ends it.
    runFrames(host, 179);
    EXPECT_TRUE(host.isShowingAdvert());
    EXPECT_GT(host.advertSecondsLeft(), 0);
    LogCapture log;
    bridge_.call("JavaADShow", "()V");  // a second request while the card is up is ignored
    EXPECT_TRUE(log.contains("already showing"));
    runFrames(host, 1);
    EXPECT_FALSE(host.isShowingAdvert());
    EXPECT_EQ(delivered_, std::vector<std::string>{"ADWatchFinish"});

    bridge_.call("JavaADShow", "()V");
    runFrames(host, 60);
    host.closeAdvertEarly();
    EXPECT_FALSE(host.isShowingAdvert());
    // Five more seconds, longer than a whole card, show that a card closed after one second
    // reports its failure and does not finish later as well.
    runFrames(host, 300);
    EXPECT_EQ(delivered_, (std::vector<std::string>{"ADWatchFinish", "ADWatchFailed"}));
}

TEST_F(HostTest, RecordingSupportDependsOnTheRecorder)
{
    for (bool recorder : {false, true}) {
        SCOPED_TRACE(recorder);
        delivered_.clear();
        // The second round starts from an emptied bridge, which is why the entries are registered
        // again before the new host is attached.
        bridge_.clear();
        registerEntries({"EveryPlaySupport", "EveryPlayRecordSupport"});
        DesktopHost& host = attachDesktop({.recordingSupported = recorder});
        bridge_.call("JavaInitEveryPlay", "()V");
        // The answer does not come within the call; it takes one frame to arrive.
        EXPECT_TRUE(delivered_.empty());
        runFrames(host, 1);
        std::vector<std::string> expected{"EveryPlaySupport"};
        if (recorder) expected.push_back("EveryPlayRecordSupport");
        EXPECT_EQ(delivered_, expected);
        bridge_.call("JavaStartRecord", "()V");
        EXPECT_EQ(host.isRecordingVideo(), recorder);
    }
}

TEST_F(HostTest, RecordingPipesFramesToTheEncoderAndReportsTheThumbnail)
{
    // A stand-in encoder: notes its arguments, keeps the raw stream, writes the thumbnail.
    const std::string encoder = dir_ + "fake-encoder";
    // The script writes its arguments one per line, then copies its input until the stream is
    // closed. The empty loop leaves the last argument in "last", so the thumbnail path must come
    // last on the command line, and the thumbnail appears only after recording has stopped.
    ASSERT_TRUE(writeFileAtomic(encoder, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + dir_ + "args'\ncat > '" + dir_ +
                                             "frames'\nfor last; do :; done\nprintf png > \"$last\"\n"));
    ASSERT_EQ(chmod(encoder.c_str(), 0700), 0);
    DesktopHost& host = attachDesktop({.recordingSupported = true, .recorderProgram = encoder});
    registerEntries({"TakeSnapShot"});

    bridge_.call("JavaStartRecord", "()V");
    EXPECT_TRUE(host.isRecordingVideo());
    const int width = 3, height = 2, pitch = 16;  // rows carry 4 bytes of padding
    for (uint8_t n = 0; n < 4; ++n) {
        // The padding keeps the value 0xEE, which no pixel uses, so padding that leaks into the
        // stream shows in the comparison.
        std::vector<uint8_t> frame(pitch * height, 0xEE);
        for (int row = 0; row < height; ++row)
            std::fill_n(frame.begin() + row * pitch, width * 4, uint8_t(n * 10 + row));
        // Each row is filled with ten times the frame number plus the row, so frame 2 carries 20
        // and 21 and any skipped, repeated or swapped row can be told apart.
        host.recordFrame(frame.data(), width, height, pitch);
    }
    bridge_.call("JavaStopRecording", "()V");
    EXPECT_FALSE(host.isRecordingVideo());
    // The encoder finishes in its own time, so this polls for up to about five seconds and stops
    // as soon as the callback arrives.
    for (int i = 0; i < 500 && delivered_.empty(); ++i) {
        runFrames(host, 1);
        usleep(10000);
    }
    EXPECT_EQ(delivered_, std::vector<std::string>{"TakeSnapShot:" + writablePath() + "RecordingThumb.png"});

    // Every second frame, padding dropped: frames 0 and 2.
    std::string expected;
    // Two frames of two rows, each 3 pixels of 4 bytes, make 48 bytes; the values 10, 11, 30 and
    // 31 of the odd frames must be missing.
    for (uint8_t value : {0, 1, 20, 21}) expected += std::string(width * 4, char(value));
    EXPECT_EQ(readFile(dir_ + "frames"), expected);
    std::string args = readFile(dir_ + "args").value_or("");
    // As the script puts each argument on its own line, this matches the option directly followed
    // by its value. The size is that of the picture without padding.
    EXPECT_NE(args.find("-video_size\n3x2\n"), std::string::npos);
    // Half of the 60 frames a second are kept, so the stream has to be declared as 30 for the
    // video to run at the right speed.
    EXPECT_NE(args.find("-framerate\n30\n"), std::string::npos);
    EXPECT_NE(args.find(writablePath() + "Recording.mp4\n"), std::string::npos);
}

// Closing asks the player first; only a yes makes the runner quit, and a page never closes.
TEST_F(HostTest, CloseGameAsksAndOnlyAYesQuits)
{
    DesktopHost& host = attachDesktop({});
    LogCapture log;
    bridge_.call("JavaCloseGame", "()V");
    EXPECT_TRUE(host.isAskingToQuit());
    EXPECT_FALSE(host.quitRequested());
    host.answerQuitQuestion(false);
    EXPECT_FALSE(host.isAskingToQuit());
    EXPECT_FALSE(host.quitRequested());
    bridge_.call("JavaCloseGame", "()V");
    bridge_.call("JavaCloseGame", "()V");  // asked once while the question is up
    host.answerQuitQuestion(true);
    EXPECT_TRUE(host.quitRequested());
    // Three calls but two questions: the one answered with no, and the one shared by the two calls
    // that followed it.
    EXPECT_EQ(log.count("QUIT ASKED"), 2);
    EXPECT_EQ(log.count("QUIT CONFIRMED"), 1);

    DesktopHost::Options page;
    page.canClose = false;
    DesktopHost& browser = attachDesktop(page);
    bridge_.call("JavaCloseGame", "()V");
    EXPECT_FALSE(browser.isAskingToQuit());
    // A yes without an open question has no effect, so a page cannot be made to quit this way
    // either.
    browser.answerQuitQuestion(true);
    EXPECT_FALSE(browser.quitRequested());
}

TEST_F(HostTest, OpenUrlStartsTheBrowserOnlyForWebPages)
{
    attachDesktop({});
    // The flag says whether the address may be opened. The scheme counts in either case, while a
    // space, a line break, a leading dash, another scheme or nothing after the slashes leads to a
    // refusal.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.com/skyvault?a=1&b=2", true},
        {"HTTP://example.com", true},
        {"https://example.com/;rm${IFS}-rf${IFS}~;$(reboot)", true},  // one argv word, no shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/ ; rm -rf ~", false},
        {"http://example.com\n--help", false},
        {"-https://example.com", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        SCOPED_TRACE(url);
        launched_.clear();
        LogCapture log;
        bridge_.call("OpenUrl", "(Ljava/lang/String;)V", {url});
        if (opens) {
            // Exactly one launch is expected, with the address unchanged as a single argument
            // after the program name.
            EXPECT_EQ(launched_, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
        } else {
            EXPECT_TRUE(launched_.empty());
            EXPECT_TRUE(log.contains("refusing"));
        }
    }
    launched_.clear();
    // A number where the address should be must not start anything.
    bridge_.call("OpenUrl", "(Ljava/lang/String;)V", {int64_t{5}});
    EXPECT_TRUE(launched_.empty());
}

TEST_F(HostTest, OpenUrlHandsTheAddressToTheProgramWithoutAShell)
{
    // A stand-in browser that writes down the one argument it receives.
    const std::string bin = dir_ + "bin/";
    ASSERT_EQ(mkdir(bin.c_str(), 0700), 0);
    const std::string received = dir_ + "received";
    // The script records the argument count and the first argument in a side file and then renames
    // it, so the polling below cannot read a half-written result.
    ASSERT_TRUE(writeFileAtomic(bin + "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + received +
                                                      ".part' && mv '" + received + ".part' '" + received + "'\n"));
    ASSERT_EQ(chmod((bin + "xdg-open").c_str(), 0700), 0);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    // The host is set directly, since attachDesktop would replace the real launcher with the
    // recording one.
    bridge_.setShell(std::make_unique<DesktopHost>(bridge_, DesktopHost::Options{}, skyvaultHostNames()));
    // A shell would run these commands and create the marker file. ${IFS} takes the place of
    // spaces, which would get the address refused before any launch.
    const std::string url = "https://example.com/;touch${IFS}" + dir_ + "marker;$(touch${IFS}" + dir_ + "marker)";
    bridge_.call("OpenUrl", "(Ljava/lang/String;)V", {url});
    setenv("PATH", oldPath.c_str(), 1);

    for (int i = 0; i < 500 && !fileExists(received); ++i) usleep(10000);
    // The leading 1 is the argument count: the whole address arrived as one word.
    EXPECT_EQ(readFile(received), "1|" + url);
    EXPECT_FALSE(fileExists(dir_ + "marker"));
}

TEST_F(HostTest, HeadlessNeverStartsABrowser)
{
    attachDesktop({.headless = true});
    LogCapture log;
    bridge_.call("OpenUrl", "(Ljava/lang/String;)V", {std::string("https://example.com")});
    EXPECT_TRUE(launched_.empty());
    EXPECT_TRUE(log.contains("no browser"));
}

TEST_F(HostTest, LeaderboardsKeepTheBestScoreOnDisk)
{
    attachDesktop({});
    auto submit = [this](const std::string& board, int64_t value) {
        bridge_.call("SetHighScore", "(Ljava/lang/String;J)V", {board, value});
    };
    submit("board_score", 120);
    // The lower score must not replace 120, while 5000000000 below must, and it has to survive
    // being stored although it exceeds 32 bits.
    submit("board_score", 80);
    submit("board_height", 7);
    submit("board_score", 5000000000);
    // The score is missing from this call, and the board must not appear among the results.
    bridge_.call("SetHighScore", "(Ljava/lang/String;J)V", {std::string("board_bad")});

    // A second host on the same writable folder reads the scores back, so the comparison covers
    // the saved file and not the memory of the first host.
    DesktopHost reloaded(bridge_, {}, skyvaultHostNames());
    std::map<std::string, int64_t> expected{{"board_height", 7}, {"board_score", 5000000000}};
    EXPECT_EQ(reloaded.leaderboards(), expected);

    LogCapture log;
    bridge_.call("ShowGameCenter", "(I)V", {int64_t{0}});
    EXPECT_TRUE(log.contains("leaderboard board_score 5000000000"));
    EXPECT_TRUE(log.contains("leaderboard board_height 7"));
}

TEST_F(HostTest, TheWindowShowsTheBestScoresInAPanelUntilAClick)
{
    DesktopHost& window = attachDesktop({});
    // The lower score is submitted first, so the order in the panel cannot simply be the order of
    // arrival.
    for (const auto& [board, value] : {std::pair<std::string, int64_t>{"board_low", 3}, {"board_high", 90}})
        bridge_.call("SetHighScore", "(Ljava/lang/String;J)V", {board, value});
    EXPECT_FALSE(window.isShowingLeaderboards());
    bridge_.call("ShowGameCenter", "(I)V", {int64_t{0}});
    ASSERT_TRUE(window.isShowingLeaderboards());
    const std::vector<std::string> lines = window.leaderboardPanelLines();
    // A heading and one line for each of the two boards.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "board_high   90") << "highest first";
    EXPECT_EQ(lines[2], "board_low   3");
    window.closeLeaderboards();
    EXPECT_FALSE(window.isShowingLeaderboards());

    DesktopHost::Options headless;
    headless.headless = true;
    DesktopHost& checks = attachDesktop(headless);
    bridge_.call("ShowGameCenter", "(I)V", {int64_t{0}});
    EXPECT_FALSE(checks.isShowingLeaderboards()) << "headless runs only log the scores";
}

// The game's boards show by their names in the game's language and in the game's order; an
// identifier the game does not name still shows, after them.
TEST_F(HostTest, TheLeaderboardPanelNamesTheGamesBoardsInItsLanguage)
{
    DesktopHost& window = attachDesktop({});
    // The stray board has the highest score and yet must come last, and 12 comes before 40: the
    // game's own order wins over the score for the boards it names.
    for (const auto& [board, value] :
         {std::pair<std::string, int64_t>{"skyvault.playcount", 40}, {"skyvault.normal.d0", 12}, {"stray.board", 99}})
        bridge_.call("SetHighScore", "(Ljava/lang/String;J)V", {board, value});
    struct Case {
        int language;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {"LEADERBOARDS", "Climb (easy)   12", "Runs played   40", "stray.board   99"}},
        {8, {"순위표", "등반 (쉬움)   12", "플레이 횟수   40", "stray.board   99"}},
    };
    for (const Case& c : cases) {
        // The same open host is asked after each change, so the lines have to be made in the
        // current language at the time of asking.
        Director::get().setLanguageCode(c.language);
        EXPECT_EQ(window.leaderboardPanelLines(), c.lines) << "language " << c.language;
    }
    // The Director is shared, so the language is put back for whatever runs next.
    Director::get().setLanguageCode(0);
}

TEST_F(HostTest, ADamagedLeaderboardFileStartsAfresh)
{
    // Written before the host is made, because the scores are loaded during construction. The text
    // breaks off inside a key and so is not valid JSON.
    ASSERT_TRUE(writeFileAtomic(writablePath() + "leaderboards.json", "{\"board\": 12, trunc"));
    LogCapture log;
    DesktopHost host(bridge_, {}, skyvaultHostNames());
    EXPECT_TRUE(host.leaderboards().empty());
    EXPECT_TRUE(log.contains("damaged"));
}

// The shared copies as the player finds them: every file of the pictures folder, by name.
std::vector<std::string> picturesIn(const std::string& dir)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (DIR* d = opendir(dir.c_str())) {
        // Leaves out the entries "." and ".." and, with them, other hidden files.
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    // readdir returns names in no fixed order, and the tests rely on positions in the list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(HostTest, SharingCopiesThePictureUnderATimestampWithoutReplacingEarlierOnes)
{
    // A virtual clock gives both copies below the same timestamp, which forces the name clash this
    // test is about.
    Director::get().clock().setVirtual(1798000000);
    DesktopHost& host = attachDesktop({});
    LogCapture log;
    // No picture has been saved yet, so the request has nothing to copy.
    bridge_.call("JavaShareGame", "(II)V", {int64_t{0}, int64_t{1}});
    EXPECT_TRUE(log.contains("nothing was shared"));
    EXPECT_TRUE(host.isShowingNotice()) << "the player is told";

    ASSERT_TRUE(writeFileAtomic(writablePath() + "SkyvaultSave.png", "first picture"));
    bridge_.call("JavaShareGame", "(II)V", {int64_t{0}, int64_t{1}});
    ASSERT_TRUE(writeFileAtomic(writablePath() + "SkyvaultSave.png", "second picture"));
    bridge_.call("JavaShareGame", "(II)V", {int64_t{2}, int64_t{0}});
    const std::vector<std::string> shared = picturesIn(dir_ + "pictures");
    ASSERT_EQ(shared.size(), 2u);
    // Eight digits, six digits, and a "-2" on the copy whose name was already taken.
    const std::regex stamped("Skyvault-[0-9]{8}-[0-9]{6}(-2)?\\.png");
    for (const std::string& name : shared) EXPECT_TRUE(std::regex_match(name, stamped)) << name;
    // The character "-" sorts before ".", so "-2.png" precedes ".png" and the later copy comes
    // first in the list.
    EXPECT_EQ(readFile(dir_ + "pictures/" + shared[0]), "second picture") << "the same second: \"-2\" sorts first";
    EXPECT_EQ(readFile(dir_ + "pictures/" + shared[1]), "first picture");
    EXPECT_TRUE(log.contains("host: shared picture saved as " + dir_ + "pictures/" + shared[1]));
    EXPECT_NE(host.notice().find(shared[0]), std::string::npos) << "the path is shown";
    // Runs the full time of the notice at 60 frames a second and one frame more, so that it is
    // surely over.
    runFrames(host, int(DesktopHost::kNoticeSeconds * 60) + 1);
    EXPECT_FALSE(host.isShowingNotice());
}

TEST_F(HostTest, ASharePicturesFolderThatCannotBeMadeOrFilledSharesNothing)
{
    ASSERT_TRUE(writeFileAtomic(writablePath() + "SkyvaultSave.png", "picture"));
    // A regular file cannot hold a folder, so creating "blocker/Pictures" fails whatever rights
    // the user has.
    ASSERT_TRUE(writeFileAtomic(dir_ + "blocker", "a file where a folder should be"));
    DesktopHost& host = attachDesktop({});
    // Changed after the host was attached, so the test also relies on the folder being looked up
    // at the time of sharing.
    setenv("XDG_PICTURES_DIR", (dir_ + "blocker/Pictures").c_str(), 1);
    LogCapture log;
    bridge_.call("JavaShareGame", "(II)V", {int64_t{0}, int64_t{1}});
    EXPECT_TRUE(log.contains("nothing was shared: cannot create the pictures folder"));
    EXPECT_NE(host.notice().find("nothing was shared"), std::string::npos);

    // A full disk halfway through the copy: no picture, not even a part of one.
    setenv("XDG_PICTURES_DIR", (dir_ + "pictures").c_str(), 1);
    setWriteFault([](const std::string&, size_t) { return false; });
    bridge_.call("JavaShareGame", "(II)V", {int64_t{0}, int64_t{1}});
    // The write fault is not tied to this test's objects, so it is removed at once; otherwise
    // later file writes would fail too.
    setWriteFault({});
    EXPECT_TRUE(log.contains("nothing was shared: cannot write"));
    EXPECT_TRUE(picturesIn(dir_ + "pictures").empty());
}

TEST_F(HostTest, ThePicturesFolderComesFromTheUsersSettingsElseTheHomeFolder)
{
    const std::string bin = dir_ + "bin/";
    ASSERT_EQ(mkdir(bin.c_str(), 0700), 0);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Just the test's folder is searched, so an installed xdg-user-dir cannot answer. The scripts
    // get by with shell builtins, as other programs are not found either.
    setenv("PATH", bin.c_str(), 1);
    setenv("HOME", (dir_ + "home").c_str(), 1);
    const std::string answered = dir_ + "home/Bilder";
    // Each case pairs a script with the folder expected from it. The last one answers only when
    // asked for PICTURES, and its path comes back with a slash added.
    const std::pair<std::string, std::string> cases[] = {
        {"", dir_ + "home/"},                                 // no xdg-user-dir at all
        {"#!/bin/sh\nexit 1\n", dir_ + "home/"},              // it fails
        {"#!/bin/sh\necho relative/path\n", dir_ + "home/"},  // it answers nonsense
        {"#!/bin/sh\n[ \"$1\" = PICTURES ] && echo " + answered + "\n", answered + "/"},
    };
    // The variable would take precedence over the script and the home folder, so it has to be gone
    // for these cases.
    unsetenv("XDG_PICTURES_DIR");
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(script);
        // Removes the script of the case before; for the first case there is none, and the failed
        // unlink does not matter.
        unlink((bin + "xdg-user-dir").c_str());
        if (!script.empty()) {
            ASSERT_TRUE(writeFileAtomic(bin + "xdg-user-dir", script));
            ASSERT_EQ(chmod((bin + "xdg-user-dir").c_str(), 0700), 0);
        }
        EXPECT_EQ(DesktopHost::picturesDirectory(false), expected);
    }
    EXPECT_EQ(DesktopHost::picturesDirectory(true), writablePath() + "Pictures/") << "checks keep to their data";
    setenv("XDG_PICTURES_DIR", (dir_ + "pictures").c_str(), 1);
    // A folder named in the environment wins even for a headless run, which is what lets the
    // fixture direct the copies.
    EXPECT_EQ(DesktopHost::picturesDirectory(true), dir_ + "pictures/");
    setenv("PATH", oldPath.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

// The other game's address is the game's setting, read when asked; without it nothing opens.
TEST_F(HostTest, TheOtherGamesPageOpensLikeAnyWebPage)
{
    Director::get().resources().setSearchPaths({SKYVAULT_TEST_DATA "/settings"});
    attachDesktop({});
    bridge_.call("GetOrbquest", "()V");
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0][0], "xdg-open");
    EXPECT_EQ(launched_[0][1], "https://games.skyvault.test/orbquest");

    launched_.clear();
    // With no folder to search, the setting cannot be found, and the call must not start anything.
    Director::get().resources().setSearchPaths({});
    bridge_.call("GetOrbquest", "()V");
    EXPECT_TRUE(launched_.empty());
    // The setting is made available again, so that in the headless part below a missing address
    // cannot be the reason nothing opens.
    Director::get().resources().setSearchPaths({SKYVAULT_TEST_DATA "/settings"});

    launched_.clear();
    attachDesktop({.headless = true});
    LogCapture log;
    bridge_.call("GetOrbquest", "()V");
    EXPECT_TRUE(launched_.empty());
    EXPECT_TRUE(log.contains("no browser"));
}

TEST_F(HostTest, AnEncoderThatIsMissingOrQuitsEarlyRecordsNothingAndSaysSo)
{
    // This encoder starts properly but exits without reading a frame; the other one in the loop
    // does not exist at all.
    const std::string quitter = dir_ + "quitter";
    ASSERT_TRUE(writeFileAtomic(quitter, "#!/bin/sh\nexit 0\n"));
    ASSERT_EQ(chmod(quitter.c_str(), 0700), 0);
    for (const std::string& encoder : {quitter, dir_ + "no-such-encoder"}) {
        SCOPED_TRACE(encoder);
        delivered_.clear();
        DesktopHost& host = attachDesktop({.recordingSupported = true, .recorderProgram = encoder});
        registerEntries({"TakeSnapShot"});
        LogCapture log;
        bridge_.call("JavaStartRecord", "()V");
        std::vector<uint8_t> frame(64 * 64 * 4, 0x80);
        // Frames are sent until the host notices that the encoder is gone, for at most about a
        // second. The loop may also end with recording still on, so the stop call below is made in
        // either case.
        for (int i = 0; i < 200 && host.isRecordingVideo(); ++i) {
            host.recordFrame(frame.data(), 64, 64, 64 * 4);
            usleep(5000);
        }
        bridge_.call("JavaStopRecording", "()V");
        // The outcome may become known only some frames after the stop, so the host is stepped
        // until it reports, for at most about 2.5 seconds.
        for (int i = 0; i < 500 && !log.contains("nothing was recorded"); ++i) {
            runFrames(host, 1);
            usleep(5000);
        }
        EXPECT_TRUE(log.contains("nothing was recorded"));
        EXPECT_NE(host.notice().find("nothing was recorded"), std::string::npos);
        EXPECT_TRUE(delivered_.empty()) << "no thumbnail of a video that was not made";
    }

    // With the default options recording is not supported: the call starts nothing, and the player
    // gets a notice.
    DesktopHost& without = attachDesktop({});
    bridge_.call("JavaStartRecord", "()V");
    EXPECT_FALSE(without.isRecordingVideo());
    EXPECT_NE(without.notice().find("not available"), std::string::npos);
}
