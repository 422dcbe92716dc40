// The real program on the title: the back key ends it cleanly, and pictures of the title, of a
// run with its panels and of the message box are kept in English and in Korean.
#include <cstring>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "frontend/MessageBox.h"
#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "quality/program_fixture.h"

namespace {

// The first two tests run the program with command-line arguments and judge it by its exit status
// and the files it writes. The last two build a GameHarness in the test itself and draw its scene
// with the off-screen renderer. Pictures end up in the "frontend" artifact directory. The tests
// check that the pictures were written, not what their pixels show.
struct Language {
    const char* name;
    int code;
};
constexpr Language kLanguages[] = {{"en", 0}, {"kr", 8}};

}  // namespace

using TitleProgramTest = ProgramFixture;

TEST_F(TitleProgramTest, TheBackKeyOnTheTitleEndsTheProgramCleanly)
{
    // The key comes at frame 30 and the limit is 600, so the last recorded frame tells an exit by
    // key from a run to the end.
    writeText(file("script.txt"), "30 key back\n");
    const int status = runProgram({"--headless", "--frames", "600", "--data-dir", preparedDataDir("data"), "--script",
                                   file("script.txt"), "--state", file("state.json"), "--log", file("log.txt")},
                                  file("out.txt"));
    EXPECT_EQ(status, 0) << readBytes(file("out.txt"));
    // With exceptions off, unreadable JSON gives a discarded value, which the is_object check then
    // reports.
    const nlohmann::json state = nlohmann::json::parse(readBytes(file("state.json")), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_LT(state.value("frame", 600), 40) << "the program ended at the back key, not at the last frame";
    EXPECT_NE(readBytes(file("log.txt")).find("HOST JavaCloseGame"), std::string::npos);
}

TEST_F(TitleProgramTest, PicturesOfTheTitleAndOfARunInBothLanguages)
{
    const std::string artifacts = artifactDir("frontend");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const std::string title = file(std::string("title_") + language.name + ".png");
        const std::string run = file(std::string("run_") + language.name + ".png");
        // The state is written at frame 620, the frame of the second screenshot, so its flags
        // describe the moment in the picture.
        writeText(file("script.txt"), "620 state " + file("state.json") + "\n");
        // Both languages use the same seed and autoplay, but each gets its own data directory.
        const int status = runProgram(
            {"--headless", "--autoplay", "--frames", "640", "--seed", "3", "--lang", std::to_string(language.code),
             "--data-dir", preparedDataDir(std::string("data_") + language.name), "--script", file("script.txt"),
             "--screenshot", "30:" + title, "--screenshot", "620:" + run},
            file("out.txt"));
        ASSERT_EQ(status, 0) << readBytes(file("out.txt"));
        const nlohmann::json state = nlohmann::json::parse(readBytes(file("state.json")), nullptr, false);
        // Both fallbacks are the failing values, so a key absent from the state fails the check.
        EXPECT_TRUE(state.value("runStarted", false)) << "the picture shows a run under way";
        EXPECT_FALSE(state.value("isGameOver", true));
        for (const std::string& shot : {title, run}) {
            ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
            // Without overwrite_existing, copy_file would throw when an earlier run had already
            // left a picture there.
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
        GameHarness game(options);
        // Set before launch(), so the title comes up for a player past the tutorial.
        GNUserInfo::sharedUserInfo()->tutorialProgress = 9;
        game.launch();
        ASSERT_NE(_gPlayLayer, nullptr);
        _gPlayLayer->ShowMessageBox(language.code == 0);
        game.step(30);
        // Drawn just before saving, so the picture holds the scene as it stands after the 30
        // frames.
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
    // The button needs both a '1' as the first digit, which chooses booster 0, and at least one of
    // that booster in stock.
    std::strcpy(user->boostDigits, "1000");
    user->boostCount[0] = 1;
    game.launch();
    ASSERT_NE(_gPlayLayer, nullptr);
    game.tap({320, 300});
    // Long enough for the button to rise, and well short of the two seconds of play after which an
    // unused one leaves.
    game.step(40);
    game.renderer()->drawScene(platform::Director::get().runningScene());
    EXPECT_TRUE(game.renderer()->saveScreenshot(artifactDir("frontend") + "start_booster_en.png"));
}
