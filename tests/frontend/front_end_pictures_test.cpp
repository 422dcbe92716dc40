// The whole program, headless, through an idle run in English and in Korean: a pause by the pause
// key with its 3-2-1 (no 0), the death, the continue offer counting out and the results. The state must
// list the continue offer and then the results; the pictures of the pause panel, the offer and
// the results are kept as test artifacts.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "harness/Picture.h"
#include "quality/program_fixture.h"

namespace {

// The run must be long enough for the results to appear and stay: their last picture is taken 180
// frames after they open. With the last capture at frame 1790, they have to be on top by frame
// 1610.
constexpr int kFrames = 1800;
constexpr int kEvery = 10;
constexpr int kPauseFrame = 450;
constexpr int kResumeFrame = 520;

class FrontEndPictures : public ProgramFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FrontEndPictures, AnIdleRunShowsPauseOfferAndResults)
{
    const int language = GetParam();
    // The resume button stands above the middle of the screen, clear of the hero.
    std::string script = "25 tap 320 300\n" + std::to_string(kPauseFrame) + " key pause\n" +
                         std::to_string(kResumeFrame) + " tap 320 610\n";
    for (int frame = 0; frame < kFrames; frame += kEvery) {
        const std::string at = std::to_string(frame);
        script += at + " screenshot " + file(at + ".png") + "\n" + at + " state " + file(at + ".json") + "\n";
    }
    writeText(file("script.txt"), script);
    const int status =
        runProgram({"--headless", "--frames", std::to_string(kFrames), "--seed", "3", "--clock", "1700000000", "--lang",
                    std::to_string(language), "--data-dir", preparedDataDir("data"), "--script", file("script.txt")},
                   file("out.txt"));
    ASSERT_EQ(status, 0) << readBytes(file("out.txt"));

    int paused = -1, offer = -1, results = -1;
    for (int frame = 0; frame < kFrames; frame += kEvery) {
        const nlohmann::json state =
            nlohmann::json::parse(readBytes(file(std::to_string(frame) + ".json")), nullptr, false);
        ASSERT_TRUE(state.is_object()) << "no state at frame " << frame;
        const nlohmann::json panels = state.value("openPanels", nlohmann::json::array());
        const std::string top = panels.empty() ? "" : panels.back().get<std::string>();
        if (top == "PauseLayer" && paused < 0) paused = frame;
        if (top == "ContinueLayer" && offer < 0) offer = frame;
        if (top == "FinishLayer" && results < 0) results = frame;
        if (frame > kPauseFrame && frame <= kResumeFrame) {
            EXPECT_FALSE(state.value("isGameOver", true)) << "the hero died while paused, frame " << frame;
        }
    }
    ASSERT_GE(paused, kPauseFrame) << "the pause key opened no pause panel";
    ASSERT_GT(offer, paused) << "no continue offer after the death";
    ASSERT_GT(results, offer) << "the offer never ran out into the results";

    const std::string suffix = language == 8 ? "-kr" : "-en";
    const struct {
        const char* name;
        int frame;
    } moments[] = {{"pause", paused + 30},
                   {"pause-count", kResumeFrame + 40},
                   {"continue", offer + 150},
                   {"results", results + 60},
                   {"results-remark", results + 180}};
    const std::string artifacts = artifactDir("frontend");
    for (const auto& moment : moments) {
        const std::string kept = artifacts + moment.name + suffix + ".png";
        std::filesystem::copy_file(file(std::to_string(moment.frame / kEvery * kEvery) + ".png"), kept,
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_GE(distinctColours(kept), 16u) << moment.name << " is (nearly) blank";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontEndPictures, ::testing::Values(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // gtest puts this name into the test's name in place of an index, so
                             // it may hold only letters, digits and underscores.
                             return info.param == 8 ? "Korean" : "English";
                         });

}  // namespace
