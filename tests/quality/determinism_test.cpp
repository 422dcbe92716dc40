// The same seed, clock and script give the same log, state, sounds, save file and picture, byte
// for byte, when the real program runs them twice.
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_fixture.h"

namespace {

struct Session {
    const char* name;
    std::vector<std::string> options;
    const char* script;
};

// Two sessions: taps of a person, and the built-in player with the host answering on its own
// and callbacks arriving mid-run.
const Session kSessions[] = {
    {"taps",
     {"--seed", "7"},
     "20 tap 320 300\n"
     "200 tap 540 300\n"
     "260 tap 100 300\n"
     "300 tap 100 300 540 300\n"
     "420 host PauseEngine\n"
     "460 host ResumeEngine\n"
     "520 tap 540 300\n"},
    // With this seed the built-in player visits the boost shop first; the back key closes it.
    {"autoplay",
     {"--seed", "11", "--autoplay", "--autohost"},
     "150 host BackKeyPushed\n"
     "300 background\n"
     "340 foreground\n"
     "500 host ADWatchFailed\n"},
};

void PrintTo(const Session& session, std::ostream* out)
{
    *out << session.name;
}

// Object addresses in log lines change with every process; nothing else may.
std::string withoutAddresses(const std::string& log)
{
    static const std::regex address("0x[0-9a-fA-F]+");
    return std::regex_replace(log, address, "0x?");
}

class DeterminismTest : public ProgramFixture, public ::testing::WithParamInterface<Session> {};

TEST_P(DeterminismTest, TwoRunsMatchByteForByte)
{
    const Session& session = GetParam();
    const std::string pristine = preparedDataDir("pristine");
    const std::string data = file("data");
    writeText(file("script.txt"), session.script);

    struct Outputs {
        std::string log, state, audio, picture, save;
    };
    auto runOnce = [&](int run) {
        std::filesystem::remove_all(data);
        std::filesystem::copy(pristine, data);
        std::vector<std::string> args{"--headless",
                                      "--frames",
                                      "700",
                                      "--clock",
                                      "1700000000",
                                      "--data-dir",
                                      data,
                                      "--script",
                                      file("script.txt"),
                                      "--log",
                                      file("log.txt"),
                                      "--state",
                                      file("state.json"),
                                      "--audio-log",
                                      file("audio.txt"),
                                      "--screenshot",
                                      "650:" + file("shot.png")};
        args.insert(args.end(), session.options.begin(), session.options.end());
        EXPECT_EQ(runProgram(args, file("out" + std::to_string(run) + ".txt")), 0)
            << readBytes(file("out" + std::to_string(run) + ".txt"));
        return Outputs{withoutAddresses(readBytes(file("log.txt"))), readBytes(file("state.json")),
                       readBytes(file("audio.txt")), readBytes(file("shot.png")), readBytes(data + "/GameData.plist")};
    };

    const Outputs first = runOnce(1);
    const Outputs second = runOnce(2);

    ASSERT_FALSE(first.log.empty());
    ASSERT_FALSE(first.picture.empty());
    const nlohmann::json state = nlohmann::json::parse(first.state, nullptr, false);
    ASSERT_TRUE(state.is_object()) << first.state;
    EXPECT_EQ(state.value("frame", -1), 700);
    EXPECT_TRUE(state.value("runStarted", false)) << "the session never started a run, so it proves little";

    EXPECT_TRUE(first.log == second.log) << "the logs differ";
    EXPECT_EQ(first.state, second.state);
    EXPECT_TRUE(first.audio == second.audio) << "the sounds differ";
    EXPECT_TRUE(first.save == second.save) << "the save files differ";
    EXPECT_TRUE(first.picture == second.picture) << "the screenshots differ";
}

INSTANTIATE_TEST_SUITE_P(Sessions, DeterminismTest, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
