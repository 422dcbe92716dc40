// The real program on the title: the back key ends it cleanly, and pictures of the title, of a
// run with its panels and of the message box are kept in English and in Korean.
#include <cstring>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "frontend/MessageBox.h"
#include "harness/GameHarness.h"
#include "harness/Picture.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/runner/QuitPrompt.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "quality/program_fixture.h"

namespace {

// The name goes into the names of pictures and folders; the code is what the game takes as its
// language setting.
struct Language {
    const char* name;
    int code;
};
constexpr Language kLanguages[] = {{"en", 0}, {"kr", 8}};

}  // namespace

using TitleProgramTest = ProgramFixture;

// The back key on the title asks before the program ends: a second back key, Enter or the Quit
// button end it at once through the normal end of the session (its state is written); any
// other input closes the question, the game plays on to its last frame and asks again later.
TEST_F(TitleProgramTest, TheBackKeyOnTheTitleAsksAndOnlyAYesEndsTheProgram)
{
    // The boxes are asked for at the harness window's size, so their middles can go straight into
    // the script as tap points, cut to whole numbers.
    const platform::Rect quit = platform::QuitPrompt::quitButton({640, 960});
    const platform::Rect keep = platform::QuitPrompt::keepPlayingButton({640, 960});
    const std::string tapQuit = "tap " + std::to_string(int(quit.midX())) + " " + std::to_string(int(quit.midY()));
    const std::string tapKeep = "tap " + std::to_string(int(keep.midX())) + " " + std::to_string(int(keep.midY()));
    struct Case {
        std::string answer;
        bool quits;
    };
    // The first four answers mean yes, the last four no. A tap beside both buttons counts as no,
    // and so does the pause key.
    const Case cases[] = {
        {"key back", true}, {"host BackKeyPushed", true}, {"key enter", true}, {tapQuit, true},
        {tapKeep, false},   {"tap 320 800", false},       {"key left", false}, {"key pause", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The question is opened at frame 30 and answered at frame 60.
        writeText(file("script.txt"), "30 key back\n60 " + c.answer + "\n");
        const int status =
            runProgram({"--headless", "--frames", "200", "--data-dir", preparedDataDir("data"), "--script",
                        file("script.txt"), "--state", file("state.json"), "--log", file("log.txt")},
                       file("out.txt"));
        EXPECT_EQ(status, 0) << readBytes(file("out.txt"));
        // With exceptions off, a broken state file gives a discarded value; the check for an
        // object stops the test before value() is called on it, which would throw.
        const nlohmann::json state = nlohmann::json::parse(readBytes(file("state.json")), nullptr, false);
        ASSERT_TRUE(state.is_object());
        const std::string log = readBytes(file("log.txt"));
        const size_t asked = log.find("QUIT ASKED");
        ASSERT_NE(asked, std::string::npos);
        // The host's close request must come before the question. If that line is missing, find
        // returns npos, the largest size_t, and the check fails as well.
        EXPECT_LT(log.find("HOST JavaCloseGame"), asked);
        if (c.quits) {
            // The answer comes at frame 60 and the state is written with the count at 61; a
            // declined question runs on to the 200 frames asked for.
            EXPECT_EQ(state.value("frame", 0), 61) << "the program ended at the answer";
            EXPECT_NE(log.find("QUIT CONFIRMED", asked), std::string::npos);
        } else {
            EXPECT_EQ(state.value("frame", 0), 200) << "the game played on to its last frame";
            EXPECT_EQ(log.find("QUIT CONFIRMED"), std::string::npos);
            EXPECT_NE(log.find("QUIT DECLINED", asked), std::string::npos);
            // The default is true, so a state without this entry fails too.
            EXPECT_FALSE(state.value("runStarted", true)) << "the answer never reached the title as a start tap";
        }
    }

    // Declined, the next back key asks again, and a second one ends the program.
    writeText(file("script.txt"), "30 key back\n40 key right\n90 key back\n100 key back\n");
    // Frame 30 asks, 40 declines, 90 asks again and 100 confirms, so the program ends with the
    // count at 101.
    EXPECT_EQ(runProgram({"--headless", "--frames", "200", "--data-dir", preparedDataDir("again"), "--script",
                          file("script.txt"), "--state", file("state.json"), "--log", file("log.txt")},
                         file("out.txt")),
              0);
    const std::string log = readBytes(file("log.txt"));
    // The inner search gives the starting point of the outer one. With no QUIT DECLINED it starts
    // at npos and finds nothing, so the check also fails when the first question was never
    // declined.
    EXPECT_NE(log.find("QUIT ASKED", log.find("QUIT DECLINED")), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(readBytes(file("state.json"))).value("frame", 0), 101);
}

// The question in both languages, over the title, kept to look at.
TEST_F(TitleProgramTest, QuitQuestionPicturesInBothLanguages)
{
    const std::string artifacts = artifactDir("screens");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const std::string shot = artifacts + "quit-question-" + language.name + ".png";
        writeText(file("script.txt"), "120 key back\n");
        // The question opens at frame 120 and is never answered; the picture is taken ten frames
        // later and the program stops at 140.
        ASSERT_EQ(runProgram({"--headless", "--frames", "140", "--lang", std::to_string(language.code), "--data-dir",
                              preparedDataDir(std::string("data_") + language.name), "--script", file("script.txt"),
                              "--screenshot", "130:" + shot},
                             file("out.txt")),
                  0)
            << readBytes(file("out.txt"));
        const Picture picture = loadPicture(shot);
        // The index below uses 640 as the row length, so the width has to be right first.
        ASSERT_EQ(picture.width, 640);
        // The Quit button's red shows in the middle of its box.
        const platform::Rect quit = platform::QuitPrompt::quitButton({640, 960});
        // Picture rows count from the top while the box is measured from the bottom, hence 960 -
        // midY. The sample is taken 20 rows above the middle and 10 pixels in from the left edge.
        const uint32_t middle = picture.pixels[size_t(960 - int(quit.midY()) - 20) * 640 + size_t(quit.minX() + 10)];
        // Read byte by byte, the pixel gives red, green and blue in memory order, whatever the
        // machine's byte order.
        const uint8_t* rgba = reinterpret_cast<const uint8_t*>(&middle);
        EXPECT_EQ(rgba[0], 230);
        EXPECT_EQ(rgba[1], 80);
        EXPECT_EQ(rgba[2], 90);
    }
}

TEST_F(TitleProgramTest, PicturesOfTheTitleAndOfARunInBothLanguages)
{
    const std::string artifacts = artifactDir("frontend");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const std::string title = file(std::string("title_") + language.name + ".png");
        const std::string run = file(std::string("run_") + language.name + ".png");
        // The state is written at frame 620, the same frame as the second picture, so the checks
        // below speak for what that picture shows.
        writeText(file("script.txt"), "620 state " + file("state.json") + "\n");
        const int status = runProgram(
            {"--headless", "--autoplay", "--frames", "640", "--seed", "3", "--lang", std::to_string(language.code),
             "--data-dir", preparedDataDir(std::string("data_") + language.name), "--script", file("script.txt"),
             "--screenshot", "30:" + title, "--screenshot", "620:" + run},
            file("out.txt"));
        ASSERT_EQ(status, 0) << readBytes(file("out.txt"));
        const nlohmann::json state = nlohmann::json::parse(readBytes(file("state.json")), nullptr, false);
        EXPECT_TRUE(state.value("runStarted", false)) << "the picture shows a run under way";
        EXPECT_FALSE(state.value("isGameOver", true));
        for (const std::string& shot : {title, run}) {
            ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
            // Pictures are copied out only after the run has passed its checks. Without
            // overwrite_existing the copy would fail on a file kept from an earlier test run.
            std::filesystem::copy_file(shot, artifacts + std::filesystem::path(shot).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(TitleProgramTest, MessageBoxPicturesInBothLanguages)
{
    const std::string artifacts = artifactDir("frontend");
    for (const Language& language : kLanguages) {
        GameHarness::Options options;
        options.language = language.code;
        options.offscreenRenderer = true;
        // Built inside the loop, so the first language's game is destroyed before the second is
        // made; each harness resets the whole director, so two must not live at once.
        GameHarness game(options);
        // Set before launch, so that the title comes up for a player past the tutorial.
        GNUserInfo::sharedUserInfo()->tutorialProgress = 9;
        game.launch();
        ASSERT_NE(_gPlayLayer, nullptr);
        // The argument is true for English and false for Korean, so the two pictures differ in
        // more than the language.
        _gPlayLayer->ShowMessageBox(language.code == 0);
        game.step(30);
        game.renderer()->drawScene(platform::Director::get().runningScene());
        EXPECT_TRUE(game.renderer()->saveScreenshot(artifacts + "message_box_" + language.name + ".png"));
    }
}

TEST_F(TitleProgramTest, StartBoosterPictureAsARunStarts)
{
    GameHarness::Options options;
    options.offscreenRenderer = true;
    GameHarness game(options);
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->tutorialProgress = 9;
    // The first digit switches boost 0 on and the count below gives the player one to use. Both
    // must be in place before the launch and the tap that starts the run.
    std::strcpy(user->boostDigits, "1000");
    user->boostCount[0] = 1;
    game.launch();
    ASSERT_NE(_gPlayLayer, nullptr);
    game.tap({320, 300});
    // 40 frames after the tap the run is just starting, which is the moment the picture is meant
    // to show.
    game.step(40);
    game.renderer()->drawScene(platform::Director::get().runningScene());
    EXPECT_TRUE(game.renderer()->saveScreenshot(artifactDir("frontend") + "start_booster_en.png"));
}
