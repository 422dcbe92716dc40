// A player's whole errand through the real program, by scripted taps on the title: open the
// shop, buy a boost, open the options, switch the music off, choose difficulty 2; the next run
// starts at that difficulty's speed and the next start of the program keeps the music off.
#include <string>

#include <nlohmann/json.hpp>

#include "quality/program_fixture.h"

namespace {

class ShopAndOptionsScriptTest : public ProgramFixture {
protected:
    static nlohmann::json readJson(const std::string& path)
    {
        return nlohmann::json::parse(readBytes(path), nullptr, false);
    }
};

TEST_F(ShopAndOptionsScriptTest, TheErrandFromTheTitle)
{
    // Design points of the buttons for a new player past the tutorial (300 coins, so the boost
    // button, not the recruit button, holds the title's spot).
    const std::string script =
        "60 tap 120 300\n"   // the title's boost button
        "120 tap 260 575\n"  // boost 1, quicker runs (50 coins)
        "130 tap 320 320\n"  // buy
        "140 state " +
        file("bought.json") +
        "\n"
        "150 tap 109 830\n"  // the shop's back button
        "200 tap 570 158\n"  // the options button of the title's column
        "260 tap 320 600\n"  // music
        "270 tap 485 245\n"  // difficulty 2
        "275 state " +
        file("options.json") +
        "\n"
        "280 tap 96 700\n"    // the panel's back button: the scene is rebuilt
        "400 tap 320 300\n";  // a run on the new scene
    writeText(file("errand.txt"), script);
    const std::string data = preparedDataDir("data");
    ASSERT_EQ(runProgram({"--headless", "--frames", "1000", "--data-dir", data, "--script", file("errand.txt"), "--log",
                          file("errand.log"), "--audio-log", file("errand-audio.txt")},
                         file("out1.txt")),
              0)
        << readBytes(file("out1.txt"));

    const nlohmann::json bought = readJson(file("bought.json"));
    EXPECT_EQ(bought["coin"], 250);
    EXPECT_EQ(bought["boostCount"][1], 1);
    EXPECT_EQ(bought["openPanels"], nlohmann::json::array({"BoostPannel"}));
    const nlohmann::json options = readJson(file("options.json"));
    EXPECT_EQ(options["openPanels"], nlohmann::json::array({"OptionPannel"}));
    EXPECT_EQ(options["optionDigits"].get<std::string>()[1], '0');
    EXPECT_EQ(options["selectedDifficulty"], 2);

    const std::string audio = readBytes(file("errand-audio.txt"));
    EXPECT_NE(audio.find("pauseMusic\nsetMusicVolume 0.000000\n"), std::string::npos);
    EXPECT_NE(readBytes(file("errand.log")).find("SPEED CHANGE : 0.000000 , 1.525000"), std::string::npos);

    writeText(file("look.txt"), "30 state " + file("next.json") + "\n");
    ASSERT_EQ(runProgram({"--headless", "--frames", "60", "--data-dir", data, "--script", file("look.txt"),
                          "--audio-log", file("next-audio.txt")},
                         file("out2.txt")),
              0)
        << readBytes(file("out2.txt"));
    const nlohmann::json next = readJson(file("next.json"));
    EXPECT_EQ(next["optionDigits"].get<std::string>()[1], '0');
    EXPECT_EQ(next["selectedDifficulty"], 2);
    EXPECT_EQ(next["boostCount"][1], 0) << "the bought boost was used by the run";
    const std::string nextAudio = readBytes(file("next-audio.txt"));
    EXPECT_EQ(nextAudio.rfind("setEffectsVolume 1.000000\nsetMusicVolume 0.000000\npauseMusic\n", 0), 0u) << nextAudio;
    EXPECT_EQ(nextAudio.find("setMusicVolume 1"), std::string::npos);
}

}  // namespace
