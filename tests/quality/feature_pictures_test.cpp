// Headless screenshots of the built-in player's run at an item being taken, a boost flight and a
// spring jump, kept as test artifacts beside the key-moment pictures.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "harness/Picture.h"
#include "program_fixture.h"

namespace {

constexpr int kEvery = 15;
constexpr int kFrames = 14000;

using FeaturePictureTest = ProgramFixture;

TEST_F(FeaturePictureTest, ItemFlightAndSpringJumpAreShown)
{
    const std::vector<std::string> run = {"--headless", "--autoplay", "--frames", std::to_string(kFrames),
                                          "--seed",     "2",          "--clock",  "1700000000"};
    // First the states, to find the moments; then the same run again, drawing only those frames.
    std::string script;
    for (int frame = 0; frame < kFrames; frame += kEvery)
        script += std::to_string(frame) + " state " + file(std::to_string(frame) + ".json") + "\n";
    writeText(file("states.txt"), script);
    std::vector<std::string> args = run;
    args.push_back("--data-dir");
    args.push_back(preparedDataDir("first"));
    args.push_back("--script");
    args.push_back(file("states.txt"));
    ASSERT_EQ(runProgram(args, file("out1.txt")), 0) << readBytes(file("out1.txt"));

    int itemTaken = -1, flight = -1, spring = -1;
    for (int frame = 0; frame < kFrames; frame += kEvery) {
        const nlohmann::json state =
            nlohmann::json::parse(readBytes(file(std::to_string(frame) + ".json")), nullptr, false);
        ASSERT_TRUE(state.is_object());
        if (itemTaken < 0 && !state.value("itemsActive", nlohmann::json::array()).empty()) itemTaken = frame;
        if (flight < 0 && state.value("boostFlight", false) && state.value("heroState", 0) == 12) flight = frame;
        if (spring < 0 && state.value("springJump", false)) spring = frame;
    }
    ASSERT_GE(itemTaken, 0) << "no item was taken";
    ASSERT_GE(flight, 0) << "no flight";
    ASSERT_GE(spring, 0) << "no spring jump";

    struct Moment {
        const char* name;
        int frame;
    };
    // The flight well under way with its trail, the spring's stream, the item's sparkle.
    const Moment moments[] = {{"item-taken", itemTaken}, {"flight", flight + 90}, {"spring-jump", spring + 15}};
    script.clear();
    for (const Moment& moment : moments)
        script += std::to_string(moment.frame) + " screenshot " + file(std::string(moment.name) + ".png") + "\n";
    writeText(file("pictures.txt"), script);
    args = run;
    args.push_back("--data-dir");
    args.push_back(preparedDataDir("second"));
    args.push_back("--script");
    args.push_back(file("pictures.txt"));
    ASSERT_EQ(runProgram(args, file("out2.txt")), 0) << readBytes(file("out2.txt"));

    const std::string artifacts = artifactDir("feature-pictures");
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        const std::string kept = artifacts + moment.name + ".png";
        std::filesystem::copy_file(file(std::string(moment.name) + ".png"), kept,
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_GE(distinctColours(kept), 16u) << "the picture is (nearly) blank";
    }
}

}  // namespace
