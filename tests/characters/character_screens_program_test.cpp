// The whole program, headless, through the hero screens by scripted taps, in English and Korean:
// three recruits on a profile of 2000 coins, a drag on the carousel that picks the next run's
// hero, and the free gift eight hours after the last one. The pictures are kept as artifacts.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "harness/Picture.h"
#include "harness/FinishedProfile.h"
#include "quality/program_fixture.h"

namespace {

constexpr long long kClock = 1700000000;
// Ten seconds more than the 28790 after which free_gift_test.cpp finds the gift due.
constexpr int kGiftWait = 28800;  // eight hours

// The parameter is the number given to --lang, where 8 is Korean. A test prepares a save
// directory, plays a script on it, then judges the state, log and pictures the program left
// behind. State carries over between starts only through that directory.
class CharacterScreens : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    std::string suffix() const { return GetParam() == 8 ? "-kr" : "-en"; }

    std::string dataWith(const std::string& name, int coins, const std::vector<int>& unlocked = {}) const
    {
        const std::string data = file(name) + "/";
        std::filesystem::create_directories(data);
        writeFinishedProfile(data, coins, unlocked);
        return data;
    }

    // The name is the stem of the script, state, log and output files, so a second call with the
    // same name overwrites the first one's. A failed exit is reported with the program's output
    // but does not stop the test, and a state file that does not parse gives a discarded JSON
    // value instead of an exception.
    nlohmann::json run(const std::string& name, const std::string& data, const std::string& script, int frames,
                       int seed, long long clock = kClock)
    {
        writeText(file(name + ".txt"), script);
        const int status =
            runProgram({"--headless", "--frames", std::to_string(frames), "--seed", std::to_string(seed), "--clock",
                        std::to_string(clock), "--lang", std::to_string(GetParam()), "--data-dir", data, "--script",
                        file(name + ".txt"), "--state", file(name + ".json"), "--log", file(name + ".log")},
                       file(name + ".out"));
        EXPECT_EQ(status, 0) << readBytes(file(name + ".out"));
        return nlohmann::json::parse(readBytes(file(name + ".json")), nullptr, false);
    }

    // The save file as the next start of the program reads it.
    nlohmann::json saved(const std::string& data) { return run("reload", data, "", 1, 1); }

    // A seed whose title gives the recruit button its spot (one start in three).
    int recruitSeed(const std::string& data)
    {
        // Each probe taps the button's spot at frame 60 and looks for the recruit panel when it
        // stops at frame 100. It never taps the card, so no coins are spent on the directory that
        // the real run uses next. The seed found holds for a run that opens with the same tap at
        // the same frame. The result is -1 when seeds 1 to 29 all fail.
        for (int seed = 1; seed < 30; ++seed) {
            const nlohmann::json state = run("probe", data, "60 tap 110 300\n", 100, seed);
            if (state.value("openPanels", nlohmann::json::array()).dump().find("FreeChar") != std::string::npos)
                return seed;
        }
        return -1;
    }

    // The suffix keeps the two languages' pictures apart, and overwriting lets the test run again
    // over earlier artifacts. The colour count catches a picture that exists but shows next to
    // nothing.
    void keep(const std::string& shot, const std::string& name)
    {
        const std::string kept = artifactDir("characters") + name + suffix() + ".png";
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        EXPECT_GE(distinctColours(kept), 16u) << name << " is (nearly) blank";
    }
};

TEST_P(CharacterScreens, ThreeRecruitsByTapsUnlockThreeHeroesForFifteenHundredCoins)
{
    const std::string data = dataWith("recruit", 2000);
    const int seed = recruitSeed(data);
    ASSERT_GT(seed, 0);
    // Open, then for each recruit: the card, and "again" (twice) or back.
    std::string script = "60 tap 110 300\n";
    // The cards are tapped at frames 160, 490 and 820. The button tap comes 210 frames after each,
    // which leaves 120 frames for the next card to land. The last button tap is at 1030, well
    // before the end at 1300.
    for (int draw = 0, f = 160; draw < 3; ++draw, f += 330) {
        script += std::to_string(f) + " tap 320 300\n";
        script += std::to_string(f + 100) + " screenshot " + file("reveal" + std::to_string(draw) + ".png") + "\n";
        script += std::to_string(f + 200) + " screenshot " + file("buttons" + std::to_string(draw) + ".png") + "\n";
        // After the third draw 500 coins remain, enough for a fourth, so the script has to leave
        // by the back button.
        script += std::to_string(f + 210) + (draw < 2 ? " tap 222 105\n" : " tap 72 888\n");
    }
    const nlohmann::json state = run("recruits", data, script, 1300, seed);
    EXPECT_EQ(state.value("coin", -1), 500);
    EXPECT_EQ(readBytes(file("recruits.log")).find("RECRUITED") != std::string::npos, true);
    EXPECT_EQ(state.value("openPanels", nlohmann::json::array()).size(), 0u) << "back on the title";

    const nlohmann::json again = saved(data);
    EXPECT_EQ(again.value("coin", -1), 500) << "1500 coins gone in the save file";
    const std::string digits = again.value("unlockDigits", "");
    // Three recruits and the one hero the profile already had. A hero drawn twice would stand at
    // '2' and make the count fall short.
    EXPECT_EQ(std::count(digits.begin(), digits.end(), '1'), 4) << digits;
    keep(file("reveal0.png"), "recruit-reveal");
    keep(file("buttons1.png"), "recruit-buttons");
    keep(file("buttons2.png"), "recruit-last");
}

TEST_P(CharacterScreens, ADragOnTheCarouselPicksTheHeroOfTheNextRun)
{
    const std::string data = dataWith("carousel", 300, {5, 9});
    // The finger moves 3 units left per frame for eight frames, from 320 to 296, and lifts at
    // frame 129. These 24 units are enough to move on by one card.
    std::string script = "60 tap 120 150\n120 down 0 320 500\n";
    for (int i = 1; i <= 8; ++i)
        script += std::to_string(120 + i) + " move 0 " + std::to_string(320 - 3 * i) + " 500\n";
    script += "129 up 0 296 500\n";
    // This goes into the script after later frames: lines are carried out by their frame number,
    // not by their place in the text.
    script += "110 screenshot " + file("carousel-open.png") + "\n";
    script += "200 screenshot " + file("carousel-picked.png") + "\n";
    // The first tap closes the carousel and the second starts the run. The state is written at
    // frame 900 because the program stops at 910.
    script += "220 tap 320 80\n300 tap 320 300\n900 state " + file("run.json") + "\n";
    run("carousel", data, script, 910, 2);
    const std::string log = readBytes(file("carousel.log"));
    EXPECT_NE(log.find("SELECTED NODE : 2 [5]"), std::string::npos);
    EXPECT_NE(log.find("Scroll DESTROIED"), std::string::npos);
    const nlohmann::json runState = nlohmann::json::parse(readBytes(file("run.json")), nullptr, false);
    EXPECT_TRUE(runState.value("runStarted", false));
    EXPECT_EQ(runState.value("heroIndex", -1), 5);
    EXPECT_EQ(runState.value("selectedHero", -1), 5);
    keep(file("carousel-open.png"), "carousel");
    keep(file("carousel-picked.png"), "carousel-picked");
}

// The keys and the wheel of the window, as scripted lines, and taps on the side arrows: one card each.
TEST_P(CharacterScreens, TheCarouselsArrowsKeysAndWheelStepOneCardEach)
{
    const std::string data = dataWith("steps", 300, {5, 9});
    // Key, wheel and side arrow are each tried once to the right and once to the left. A last key
    // press to the right puts the carousel back on hero 5, so the run that follows can confirm the
    // choice.
    const std::string script =
        "60 tap 120 150\n"
        "120 key right\n"
        "150 key wheeldown\n"
        "180 tap 602 480\n"
        "215 screenshot " +
        file("locked.png") +
        "\n"
        "220 key left\n"
        "250 key wheelup\n"
        "280 tap 38 480\n"
        "310 key right\n"
        "340 tap 320 80\n"
        "420 tap 320 300\n"
        "900 state " +
        file("steps.json") + "\n";
    run("steps", data, script, 910, 2);
    const std::string log = readBytes(file("steps.log"));
    std::vector<std::string> steps;
    // Collects the steps in log order, so a missing, doubled or swapped step shows in the
    // comparison. On a last line without a newline, substr simply stops at the end of the text.
    for (size_t at = log.find("STEPPED NODE : "); at != std::string::npos; at = log.find("STEPPED NODE : ", at + 1))
        steps.push_back(log.substr(at, log.find('\n', at) - at));
    // The position comes first and the hero in brackets. The unlocked heroes 0, 5 and 9 take the
    // first three cards and the locked hero 1 follows, so position and hero number differ.
    const std::vector<std::string> expected{
        "STEPPED NODE : 2 [5]", "STEPPED NODE : 3 [9]", "STEPPED NODE : 4 [1]", "STEPPED NODE : 3 [9]",
        "STEPPED NODE : 2 [5]", "STEPPED NODE : 1 [0]", "STEPPED NODE : 2 [5]",
    };
    EXPECT_EQ(steps, expected);
    const nlohmann::json runState = nlohmann::json::parse(readBytes(file("steps.json")), nullptr, false);
    EXPECT_EQ(runState.value("heroIndex", -1), 5);
    keep(file("locked.png"), "carousel-locked");
}

TEST_P(CharacterScreens, EightHoursAfterTheLastGiftTheChestShowsAndPays)
{
    const std::string data = dataWith("gift", 300);
    constexpr int kFrames = 2400;
    std::string script = "25 tap 320 300\n";
    // The frame at which the results appear is not known beforehand, so the same spot is tapped
    // every 20 frames from 700 on. These taps both open the gift and play it through.
    for (int f = 700; f < kFrames; f += 20) script += std::to_string(f) + " tap 320 410\n";
    for (int f = 0; f < kFrames; f += 10) {
        script += std::to_string(f) + " state " + file("g" + std::to_string(f) + ".json") + "\n";
        if (f >= 700 && f % 50 == 0)
            script += std::to_string(f) + " screenshot " + file("g" + std::to_string(f) + ".png") + "\n";
    }
    const nlohmann::json end = run("gift", data, script, kFrames, 3, kClock + kGiftWait);
    // Finds the first sampled state with the gift as the last open panel. States are 10 frames
    // apart, so the gift may have opened up to 9 frames earlier; -1 means it was never seen.
    int opened = -1;
    for (int f = 0; f < kFrames && opened < 0; f += 10) {
        const nlohmann::json state =
            nlohmann::json::parse(readBytes(file("g" + std::to_string(f) + ".json")), nullptr, false);
        const nlohmann::json panels = state.value("openPanels", nlohmann::json::array());
        if (!panels.empty() && panels.back() == "FreeGift") opened = f;
    }
    ASSERT_GE(opened, 0) << "the results never offered the gift";
    const std::string log = readBytes(file("gift.log"));
    const size_t paid = log.find("FREE GIFT ");
    ASSERT_NE(paid, std::string::npos);
    EXPECT_EQ(log.find("FREE GIFT ", paid + 1), std::string::npos) << "paid once";
    // "FREE GIFT " is ten characters long, so the number starts right after it, and stoi stops at
    // the first character that is not a digit.
    const int amount = std::stoi(log.substr(paid + 10));
    EXPECT_TRUE(amount >= 200 && amount <= 500 && amount % 50 == 0) << amount;
    // The two defaults differ so that a coin count missing on both sides cannot pass as equal.
    EXPECT_EQ(saved(data).value("coin", -1), end.value("coin", -2));
    // Rounds up to the next frame that has a picture: 1290 gives 1339 / 50 * 50 = 1300. Pictures
    // exist from 700 to 2350, so the gift must have opened by frame 2110 for the later one to be
    // found.
    const auto shotNear = [&](int frame) { return file("g" + std::to_string((frame + 49) / 50 * 50) + ".png"); };
    keep(shotNear(opened + 60), "gift-chest");
    keep(shotNear(opened + 240), "gift-coins");
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterScreens, ::testing::Values(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest puts this text into the test's name, which may hold only
                             // letters, digits and underscores.
                             return info.param == 8 ? "Korean" : "English";
                         });

}  // namespace
