// The program itself on an empty data folder with the built-in player: it reads the how-to
// pages, plays the tutorial at its own speed, then normal climbs, and leaves a profile whose
// tutorial is finished.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "profile/GNUserInfo.h"
#include "program_fixture.h"

namespace {

constexpr const char* kTutorialSpeed = "SPEED CHANGE : 1.450000 , 0.725000";
constexpr const char* kNormalSpeed = "SPEED CHANGE : 0.950000 , 1.025000";

// The tutorial progress stored in the save file of `dataDir`.
int storedTutorialProgress(const std::string& dataDir)
{
    platform::LogCapture quiet;
    platform::Director::get().reset();
    const std::string previous = platform::writablePath();
    platform::setWritablePath(dataDir);
    GNUserInfo::destroySharedUserInfo();
    const int progress = GNUserInfo::sharedUserInfo()->tutorialProgress;
    GNUserInfo::destroySharedUserInfo();
    platform::setWritablePath(previous);
    return progress;
}

}  // namespace

using FirstStartProgramTest = ProgramFixture;

TEST_F(FirstStartProgramTest, AnUnattendedFirstStartPlaysTheTutorialThenNormalRuns)
{
    const std::string data = file("empty") + "/";
    const int status = runProgram({"--headless", "--autoplay", "--frames", "6000", "--seed", "1", "--data-dir", data,
                                   "--log", file("log.txt"), "--state", file("state.json")},
                                  file("out.txt"));
    ASSERT_EQ(status, 0) << readBytes(file("out.txt"));
    const std::string log = readBytes(file("log.txt"));
    const size_t tutorial = log.find(kTutorialSpeed);
    ASSERT_NE(tutorial, std::string::npos);
    EXPECT_EQ(log.find(kTutorialSpeed, tutorial + 1), std::string::npos) << "one tutorial run, no restart";
    EXPECT_NE(log.find(kNormalSpeed, tutorial), std::string::npos) << "a normal run after the tutorial";
    EXPECT_EQ(log.find(kNormalSpeed), log.find(kNormalSpeed, tutorial));
    EXPECT_EQ(storedTutorialProgress(data), GNUserInfo::kTutorialCompleted);
    const nlohmann::json state = nlohmann::json::parse(readBytes(file("state.json")), nullptr, false);
    EXPECT_EQ(state.value("tutorialProgress", -1), GNUserInfo::kTutorialCompleted);
}
