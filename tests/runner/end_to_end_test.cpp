/*
 * Starts the built program through the shell inside a scratch folder and judges it from outside:
 * by exit code, captured output, and the pictures, state files, logs and saves it leaves there.
 * The run() helper does the launching, and readJson, expectPicture and barsOfMiddleRow turn the
 * resulting files into values to compare. Tests that need two sessions launch twice: with one data
 * folder when the second must find the first's save, with separate ones when a replay must start
 * fresh. Exit code 0 stands for success, 1 for a run that failed, 2 for bad arguments or script
 * lines. Window tests need a virtual display and are skipped without one.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "harness/FinishedProfile.h"
#include "harness/ScratchDir.h"
#include "runner/virtual_display.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Plist.h"
#include "profile/GNCrypto.h"
#include "profile/GNUserInfo.h"
#include "profile/GNUtil.h"
#include "profile/ScrambleKeys.h"

namespace {

// What one launch left behind. The code stays -1 when the shell did not exit normally, a value no
// expected exit code here can match.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program inside `dir` (its working folder), with its own data folder there.
Outcome run(const ScratchDir& dir, const std::string& args, const std::string& binary = SKYVAULT_BINARY,
            const std::string& environment = "")
{
    // The && keeps the program from starting in the wrong folder if cd fails, and the relative
    // file names in args resolve inside the scratch folder for the same reason. Environment text
    // must have the shell's NAME=value form, since it sits right before the binary; args stay
    // unquoted so that the shell splits them. The paths are in single quotes, so they may hold
    // spaces but no single quote.
    const std::string command =
        "cd '" + dir.path() + "' && " + environment + " '" + binary + "' " + args + " >stdout.txt 2>stderr.txt";
    // Blocks until the program ends, so its files are complete when the caller reads them. The
    // result is a wait status, not an exit code: on Linux exit code 2 arrives as 512, hence the
    // macros below.
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A missing capture file reads as empty text. The next run in the same folder overwrites both
    // files, so they are read into the outcome at once.
    r.out = platform::readFile(dir.file("stdout.txt")).value_or("");
    r.err = platform::readFile(dir.file("stderr.txt")).value_or("");
    return r;
}

// With exceptions switched off, a missing or malformed file gives a discarded value instead of a
// throw; is_object() is false for it, which a caller can assert before indexing.
nlohmann::json readJson(const std::string& path)
{
    return nlohmann::json::parse(platform::readFile(path).value_or(""), nullptr, false);
}

// The ASSERT makes this helper return early when the picture cannot be loaded, but the calling
// test goes on; it only gets marked as failed.
void expectPicture(const std::string& path, int width, int height)
{
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, width);
    EXPECT_EQ(picture->h, height);
    SDL_FreeSurface(picture);
}

// Which columns of a picture's middle row are black: the bars of a letter-boxed picture.
std::string barsOfMiddleRow(const std::string& path, int columns)
{
    // Returns a word that can equal no pattern of # and dots, so a picture that fails to load
    // shows up as a plain mismatch in the caller.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return "unreadable";
    // Loaded files come in varying pixel formats. After conversion the bytes of a pixel are red,
    // green, blue, alpha in that order, which the indexing below relies on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string row;
    const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
    for (int i = 0; i < columns; ++i) {
        // Samples the centre of each column, away from the edges where rounding could decide. A
        // picture 900 wide with 9 columns is read at x = 50, 150, 250 and so on up to 850.
        const int x = (2 * i + 1) * picture->w / (2 * columns);
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width times 4.
        const uint8_t* p = pixels + (picture->h / 2) * picture->pitch + x * 4;
        row += p[0] == 0 && p[1] == 0 && p[2] == 0 ? '#' : '.';
    }
    SDL_FreeSurface(picture);
    return row;
}

// One run asks for several kinds of output at once. The picture is taken at frame 60, mid-run,
// while the state is written at the end and so counts all 120 frames. No window size is given, so
// the picture has the default 640x960.
TEST(Runner, HeadlessRunWritesPicturesStateAndLogs)
{
    ScratchDir dir("runner");
    const Outcome r = run(dir,
                          "--headless --frames 120 --screenshot 60:shot.png --state s.json --data-dir data"
                          " --log log.txt --audio-log audio.txt");
    ASSERT_EQ(r.code, 0) << r.err;
    expectPicture(dir.file("shot.png"), 640, 960);
    const nlohmann::json state = readJson(dir.file("s.json"));
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["frame"], 120);
    EXPECT_NE(platform::readFile(dir.file("log.txt")).value_or("").find("skyvault " SKYVAULT_VERSION),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.file("audio.txt")));
}

// Frames count from 0, so a run of 3 frames has 0 as its first and 2 as its last; both ends must
// be reachable for a screenshot.
TEST(Runner, PicturesHaveTheWindowSize)
{
    ScratchDir dir("runner");
    const Outcome r = run(dir,
                          "--headless --frames 3 --window 320x480 --screenshot 0:first.png --screenshot 2:last.png"
                          " --data-dir data");
    ASSERT_EQ(r.code, 0) << r.err;
    expectPicture(dir.file("first.png"), 320, 480);
    expectPicture(dir.file("last.png"), 320, 480);
}

// Only a fragment of the help text is checked, so its wording may grow, but the version output
// must match to the byte, newline included.
TEST(Runner, HelpAndVersionExitZero)
{
    ScratchDir dir("runner");
    Outcome r = run(dir, "--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("usage: skyvault"), std::string::npos);
    r = run(dir, "--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "skyvault " SKYVAULT_VERSION "\n");
}

TEST(Runner, BadArgumentsAndScriptLinesExitTwoWithOneLine)
{
    ScratchDir dir("runner");
    std::ofstream(dir.file("bad.txt")) << "10 tap 100 300\n12 jump 3\n";
    struct Case {
        const char* args;
        const char* line;
    };
    // The expected text is the whole of stderr, so an additional warning or a second line fails
    // the case as well.
    const Case cases[] = {
        {"--headless --frames ten",
         "skyvault: bad value for --frames: 'ten' (a whole number of frames) (see --help)\n"},
        {"--bogus", "skyvault: unknown option --bogus (see --help)\n"},
        {"--headless --script bad.txt", "script:2: unknown event 'jump'\n"},
        {"--headless --script missing.txt", "--script missing.txt: cannot read\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(dir, c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(r.err, c.line) << c.args;
    }
}

TEST(Runner, NoContentPackIsAFatalStartError)
{
    ScratchDir dir("runner");
    // Running a copy from the scratch folder leaves the program without a content pack it can find
    // from there; the original binary finds its pack in the other tests without any --content.
    const std::string lonely = dir.file("skyvault");
    std::filesystem::copy_file(SKYVAULT_BINARY, lonely);
    // Sets read, write and execute for the owner, so the copy can be started whatever mode it
    // received.
    std::filesystem::permissions(lonely, std::filesystem::perms::owner_all);
    const Outcome r = run(dir, "--headless --frames 1 --data-dir data", lonely);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no content pack"), std::string::npos) << r.err;
    // A pack given on the command line is enough.
    EXPECT_EQ(run(dir, "--headless --frames 1 --data-dir data --content " SKYVAULT_CONTENT_DIR, lonely).code, 0);
}

TEST(Runner, AnOutputThatCannotBeWrittenFailsTheRun)
{
    ScratchDir dir("runner");
    // The frames themselves can run; only the final state file has no folder to go to. That counts
    // as a failed run, code 1, and not as bad arguments, code 2.
    const Outcome r = run(dir, "--headless --frames 2 --data-dir data --state /no/such/dir/s.json");
    EXPECT_EQ(r.code, 1);
}

TEST(Runner, AScreenshotOfAFrameThatNeverRunsFailsTheRun)
{
    ScratchDir dir("runner");
    std::ofstream(dir.file("quit.txt")) << "5 quit\n";
    struct Case {
        const char* why;
        const char* args;
    };
    // With --frames 10 the last frame is 9, so 10 is one too late. A quit at frame 5 still
    // completes frame 5, so 6 is the first that never runs. Frame 3 is reached in both cases, and
    // its picture must be written although the run as a whole fails.
    const Case cases[] = {
        {"after --frames", "--headless --frames 10 --screenshot 3:early.png --screenshot 10:never.png"},
        {"after a scripted quit",
         "--headless --frames 100 --script quit.txt --screenshot 3:early.png --screenshot 6:never.png"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(dir, std::string(c.args) + " --data-dir data");
        EXPECT_EQ(r.code, 1) << c.why;
        EXPECT_NE(r.err.find("screenshot never.png: frame"), std::string::npos) << c.why << ": " << r.err;
        expectPicture(dir.file("early.png"), 640, 960);
    }
}

// Headless shows what the window shows: another shape than the design gets bars, not a stretch.
TEST(Runner, AHeadlessPictureOfAnotherShapeHasBars)
{
    ScratchDir dir("runner");
    const Outcome r = run(dir, "--headless --frames 2 --window 900x500 --screenshot 1:wide.png --data-dir data");
    ASSERT_EQ(r.code, 0) << r.err;
    expectPicture(dir.file("wide.png"), 900, 500);
    // A 2:3 picture in 900x500 is 333 wide and starts at x 283. Of the nine sample points only
    // 350, 450 and 550 lie within 283 to 616; the three on either side fall on black bars.
    EXPECT_EQ(barsOfMiddleRow(dir.file("wide.png"), 9), "###...###");
}

// A scripted window run does what a headless one does: pictures, states and the end at quit.
TEST(Runner, AScriptedWindowRunWritesItsOutputsAndEndsAtQuit)
{
    // Must be declared before the run and live until the end of the test, because the program
    // draws on this display. An empty name means that none could be started.
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) can start here";
    ScratchDir dir("runner");
    std::ofstream(dir.file("play.txt")) << "20 tap 320 480\n"
                                           "30 screenshot scripted.png\n"
                                           "40 state mid.json\n"
                                           "50 quit\n";
    // There is no --frames here, so the scripted quit is what ends the run. Seed and clock are
    // fixed to keep chance and the time of day out of it.
    const Outcome r = run(dir,
                          "--window 900x500 --script play.txt --seed 5 --clock 1700000000 --screenshot 10:early.png"
                          " --state end.json --data-dir data",
                          SKYVAULT_BINARY, display.environment());
    ASSERT_EQ(r.code, 0) << r.err;
    // Copies of the pictures go to a folder next to the binary, outside the scratch folder, where
    // they can be looked at after the test.
    const std::string kept = std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/window/";
    std::filesystem::create_directories(kept);
    for (const char* picture : {"early.png", "scripted.png"}) {
        expectPicture(dir.file(picture), 900, 500);
        EXPECT_EQ(barsOfMiddleRow(dir.file(picture), 9), "###...###") << picture << ": the 2:3 picture sits centred";
        // Without overwrite_existing, copy_file would throw as soon as a picture from an earlier
        // test run is present.
        std::filesystem::copy_file(dir.file(picture), kept + picture,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The state's frame is a count of frames done, not the index of the current one: a state asked
    // for at frame 40 says 41, and the quit at frame 50 leaves 51.
    EXPECT_EQ(readJson(dir.file("mid.json"))["frame"], 41);
    EXPECT_EQ(readJson(dir.file("end.json"))["frame"], 51);
}

// A session recorded headless can be watched in the window: the same frames give the same state.
TEST(Runner, ARecordedSessionPlaysBackInTheWindow)
{
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) can start here";
    ScratchDir dir("runner");
    std::ofstream(dir.file("play.txt")) << "20 tap 320 480\n"
                                           "40 tap 100 300\n"
                                           "41 key left\n"
                                           "90 quit\n";
    // Seed and clock must be equal in both runs for the states to agree. The text ends in
    // --data-dir so that each run can append a folder of its own; with a shared one the second run
    // would start from the first one's save.
    const std::string common = " --seed 5 --clock 1700000000 --state end.json --data-dir ";
    Outcome r = run(dir, "--headless --frames 600 --script play.txt --record rec.txt" + common + "first");
    ASSERT_EQ(r.code, 0) << r.err;
    // Read before the second launch, which writes its state to the same end.json.
    const nlohmann::json recorded = readJson(dir.file("end.json"));
    // Neither --headless nor --frames is passed: the playback opens a window and relies on the
    // quit carried over in the recording to end.
    r = run(dir, "--script rec.txt" + common + "second", SKYVAULT_BINARY, display.environment());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readJson(dir.file("end.json")), recorded);
}

TEST(Runner, ARecordedSessionReplaysExactly)
{
    ScratchDir dir("runner");
    // The host answers by itself in the first run; the record carries its answers to the replay.
    std::ofstream(dir.file("play.txt")) << "20 tap 320 480\n"
                                           "40 tap 100 300\n"
                                           "41 key left\n"
                                           "60 down 0 500 300\n"
                                           "62 move 0 520 300\n"
                                           "64 up 0 540 300\n"
                                           "80 host PauseEngine\n"
                                           "85 host ResumeEngine\n"
                                           "150 quit\n";
    // As --headless and --frames are shared too, the two runs differ only in their script, their
    // output names, their data folder and --autohost.
    const std::string common = " --headless --frames 600 --seed 5 --clock 1700000000 --data-dir ";
    // Only this run gets --autohost. If the replay had it as well, host answers could arrive
    // twice, once from the record and once live.
    Outcome r = run(
        dir, "--script play.txt --record rec.txt --autohost --state a.json --screenshot 150:a.png" + common + "first");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string record = platform::readFile(dir.file("rec.txt")).value_or("");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // record begins with this header line. The seed, clock and version in it say under which
    // conditions the frames can be repeated.
    EXPECT_EQ(record.rfind("# seed 5 clock 1700000000 version " SKYVAULT_VERSION "\n", 0), 0u) << record;
    EXPECT_NE(record.find("\n150 quit\n"), std::string::npos) << record;

    r = run(dir, "--script rec.txt --state b.json --screenshot 150:b.png" + common + "second");
    ASSERT_EQ(r.code, 0) << r.err;
    // Whole states are compared, so a single key that drifts between recording and replay fails
    // the test. The pictures of the quit frame are then compared byte by byte as files.
    const nlohmann::json first = readJson(dir.file("a.json")), second = readJson(dir.file("b.json"));
    EXPECT_EQ(first["frame"], 151);
    EXPECT_EQ(first, second);
    EXPECT_EQ(platform::readFile(dir.file("a.png")).value_or(""), platform::readFile(dir.file("b.png")).value_or(""));
}

}  // namespace

// A Korean player sees a folder's Korean layer over the folder, anyone else the folder itself; a picture
// a layer lacks comes from the next folder in line, down to the default pack and its own layer.
TEST(Runner, KoreanPlayersGetEachContentFoldersKoreanLayer)
{
    ScratchDir dir("runner");
    // The overlay has nothing but a ko subfolder with one picture. Any other lookup in it must
    // therefore fall through to the default pack.
    const std::filesystem::path layer = std::filesystem::path(dir.path()) / "overlay" / "ko";
    std::filesystem::create_directories(layer);
    SDL_Surface* marker = SDL_CreateRGBSurfaceWithFormat(0, 100, 18, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(marker, nullptr);
    // Plain magenta makes the replaced prompt unmistakable: a whole strip of one exact colour is
    // easy to expect.
    SDL_FillRect(marker, nullptr, SDL_MapRGBA(marker->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(marker, (layer / "btn_start_0.png").c_str()), 0);
    SDL_FreeSurface(marker);

    // The title screen's pixels of a strip, as "r,g,b" per pixel.
    const auto strip = [&](const std::string& shot, int x0, int x1, int y) {
        // Takes the pixels from x0 up to but not including x1 in row y. If the picture cannot be
        // loaded the list is empty.
        std::vector<std::string> colours;
        SDL_Surface* loaded = IMG_Load(dir.file(shot).c_str());
        if (!loaded) return colours;
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
            colours.push_back(std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]));
        }
        SDL_FreeSurface(picture);
        return colours;
    };
    // Crosses two content choices with two languages, 8 for Korean and 0 for the other. The
    // pack-only runs give the reference pictures for the overlay runs.
    const struct {
        const char* shot;
        const char* args;
    } runs[] = {{"overlay-ko.png", "--content overlay --lang 8"},
                {"overlay-en.png", "--content overlay --lang 0"},
                {"pack-ko.png", "--lang 8"},
                {"pack-en.png", "--lang 0"}};
    for (const auto& r : runs) {
        // 121 frames make 120 the last one, the same moment in all four runs, so differences come
        // from content and not from animation.
        const Outcome outcome =
            run(dir, std::string("--headless --frames 121 --data-dir data --screenshot 120:") + r.shot + " " + r.args);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
    }
    // The start prompt's middle row, whatever its bob, and a row through the title's logo.
    constexpr int kPromptRow = 680, kLogoRow = 100;
    // One entry for each x from 170 up to 470; the length has to follow if the strip's bounds
    // change.
    const std::vector<std::string> magenta(300, "255,0,255");
    EXPECT_EQ(strip("overlay-ko.png", 170, 470, kPromptRow), magenta);
    // A player of another language must not see the ko layer: the overlay then changes nothing in
    // this strip.
    EXPECT_EQ(strip("overlay-en.png", 170, 470, kPromptRow), strip("pack-en.png", 170, 470, kPromptRow));
    // Guards the other checks: if both languages showed the same prompt in the default pack, they
    // could not tell whether its Korean layer is used at all.
    EXPECT_NE(strip("pack-ko.png", 170, 470, kPromptRow), strip("pack-en.png", 170, 470, kPromptRow))
        << "the default pack's Korean prompt";
    EXPECT_EQ(strip("overlay-ko.png", 0, 640, kLogoRow), strip("pack-ko.png", 0, 640, kLogoRow))
        << "what the overlay's layer lacks comes from the default pack";
}

// A session that ends mid-run, however it ends, leaves its coins and stars for the next start;
// in the tutorial and after it.
TEST(Runner, ARestartFindsWhatASessionEndingMidRunCollected)
{
    struct Case {
        const char* name;
        bool finishedProfile;
        std::string ending;  // extra arguments: how the session ends
    };
    // Covers both ways to end, running out of frames and a scripted quit, at about the same frame.
    // In the last case 100000 is just a bound far beyond the quit at 2600.
    const Case cases[] = {
        {"tutorial, frames run out", false, "--frames 2600"},
        {"climb, frames run out", true, "--frames 2600"},
        {"climb, script quits", true, "--frames 100000 --script quit.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir("restart");
        std::filesystem::create_directories(dir.file("data"));
        if (c.finishedProfile) writeFinishedProfile(dir.file("data"), 300);
        std::ofstream(dir.file("quit.txt")) << "2600 quit\n";
        const Outcome session =
            run(dir, "--headless --autoplay --data-dir data --state end.json --log end.log " + c.ending);
        ASSERT_EQ(session.code, 0) << session.err;
        const nlohmann::json end = readJson(dir.file("end.json"));
        // These three asserts secure the premise: the run has begun, is not over, and has
        // collected something. Otherwise equal totals after the restart would prove nothing.
        ASSERT_TRUE(end["runStarted"].get<bool>());
        ASSERT_FALSE(end["isGameOver"].get<bool>());
        ASSERT_GT(end["coinsGained"].get<int>() + end["starsGained"].get<int>(), 0);

        // A new process on the same data folder, run for a single frame, so its totals are what it
        // loaded from the save.
        ASSERT_EQ(run(dir, "--headless --frames 1 --data-dir data --state next.json").code, 0);
        const nlohmann::json next = readJson(dir.file("next.json"));
        EXPECT_EQ(next["coin"], end["coin"]);
        EXPECT_EQ(next["star"], end["star"]);
    }
}

// A save of counts far past any int, played for ten minutes (coins and stars collected, boosts
// bought and spent), stays capped and never negative.
TEST(Runner, HugeCountsStayCappedThroughTenMinutesOfPlay)
{
    ScratchDir dir("huge");
    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    writeFinishedProfile(data, 300);
    const std::string save = data + "/GameData.plist";
    // This is a copy in memory; the edits below reach the game only when the file is written back,
    // which must happen before the first launch.
    platform::PlistDict dict = *platform::readPlistFile(save)->dict();
    // Decrypts one entry and splits it at the semicolons, giving a list whose items can be
    // replaced by position.
    auto fields = [&](const char* key) {
        return GNUtil::StringToArray(*GNCrypto::decryptByKeyWithSemicolon(*dict.find(key)->string()), ";");
    };
    auto store = [&](const char* key, const std::vector<std::string>& values) {
        std::string text;
        // Puts a semicolon after each value, the last one included: {"1", "2"} becomes "1;2;".
        for (const std::string& v : values) text += v + ";";
        dict.set(key, *GNCrypto::encryptByKeyWithSemicolon(text));
    };
    std::vector<std::string> progress = fields("Info9"), inventory = fields("Info8");
    // 99999999999 does not fit a 32-bit int, so reading it needs a cap. The four inventory counts
    // are set to 2147483647, the largest such int, where adding just one would overflow.
    progress[0] = "99999999999";
    for (int i = 0; i < 4; ++i) inventory[i] = "2147483647";
    store("Info9", progress);
    store("Info8", inventory);
    // Twenty nines exceed even an unsigned 64-bit integer, whose largest value is
    // 18446744073709551615. The coin entry holds the number twice around a separator, and uses the
    // plain encryptByKey, not the semicolon variant.
    const std::string coins(20, '9');
    dict.set("Info0", *GNCrypto::encryptByKey(coins + std::string(ScrambleKeys::kCoinSeparator) + coins));
    ASSERT_TRUE(platform::writePlistFile(save, platform::PlistValue(dict)));

    // 36000 frames are ten minutes at 60 frames a second.
    const Outcome session =
        run(dir, "--headless --autoplay --monkey --autohost --frames 36000 --data-dir data --state end.json");
    ASSERT_EQ(session.code, 0) << session.err;
    ASSERT_EQ(run(dir, "--headless --frames 1 --data-dir data --state next.json").code, 0);
    // Checks the counts twice: as the long session held them in memory at its end, and as a new
    // start reads them from the save.
    for (const char* file : {"end.json", "next.json"}) {
        SCOPED_TRACE(file);
        const nlohmann::json state = readJson(dir.file(file));
        for (const char* key : {"coin", "star", "bestScore"}) {
            EXPECT_GE(state[key].get<int>(), 0) << key;
            EXPECT_LE(state[key].get<int>(), GNUserInfo::kCountCap) << key;
        }
        for (const nlohmann::json& count : state["boostCount"]) {
            EXPECT_GE(count.get<int>(), 0);
            EXPECT_LE(count.get<int>(), GNUserInfo::kCountCap);
        }
    }
}
