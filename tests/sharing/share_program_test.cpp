// The real program, headless: a run that ends on the results and shares leaves the certificate
// in the pictures folder and logs its path; a recorded run leaves a video ffprobe reads, as long
// as the run. ffmpeg and ffprobe come with ./test.sh.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host/DesktopHost.h"
#include "quality/program_fixture.h"

namespace {

// Runs the whole game headless from a script of taps given by frame number, then judges it by its
// exit status, its log and the files it leaves. One test shares a result and looks for the saved
// certificate; the other records a run and measures the video. Both start the run with a tap at
// frame 25 and use a fixed seed, and both copy their product to the artifacts folder.
constexpr int kStartTap = 25;
constexpr double kRecordDelayFrames = 12;  // the recording starts 0.2 s after the start check

// Returns width and height as text such as "400x520", so a failed load shows up as a readable
// mismatch in the assertion.
std::string pngSize(const std::string& path)
{
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (!picture) return "unreadable";
    const std::string size = std::to_string(picture->w) + "x" + std::to_string(picture->h);
    SDL_FreeSurface(picture);
    return size;
}

// Collects standard output only, in pieces of up to 255 characters. The exit status is dropped,
// and a pipe that cannot be opened gives no text.
std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

class ShareProgram : public ProgramFixture {};

TEST_F(ShareProgram, AResultsShareLeavesTheCertificateInThePicturesFolder)
{
    const std::string pictures = file("pictures");
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    // The idle hero dies; taps hurry the offer's count, and the first on the results shares.
    std::string script = std::to_string(kStartTap) + " tap 320 300\n";
    // Taps at 600, 630 and so on up to 1680. The 220 frames left before 1900 are enough for a
    // share begun by the last tap, which needs about 180.
    for (int frame = 600; frame < 1700; frame += 30) script += std::to_string(frame) + " tap 320 70\n";
    writeText(file("script.txt"), script);
    const int status = runProgram({"--headless", "--frames", "1900", "--seed", "3", "--data-dir",
                                   preparedDataDir("data"), "--script", file("script.txt"), "--log", file("log.txt")},
                                  file("out.txt"));
    // Unset before the first assertion that can leave the test early, so later tests do not
    // inherit the folder.
    unsetenv("XDG_PICTURES_DIR");
    ASSERT_EQ(status, 0) << readBytes(file("out.txt"));
    const std::string log = readBytes(file("log.txt"));
    EXPECT_NE(log.find("HOST JavaShareGame 1 1"), std::string::npos) << "no share of a result";

    std::vector<std::filesystem::path> shared;
    // Iterating over a missing folder would throw; with this check it becomes a plain count of 0.
    if (std::filesystem::exists(pictures))
        for (const auto& entry : std::filesystem::directory_iterator(pictures)) shared.push_back(entry.path());
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].extension(), ".png");
    EXPECT_EQ(pngSize(shared[0].string()), "400x520") << "the certificate's own size";
    EXPECT_NE(log.find("host: shared picture saved as " + shared[0].string()), std::string::npos);
    std::filesystem::copy_file(shared[0], artifactDir("sharing") + "shared-result.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ShareProgram, ARecordedRunLeavesAVideoAsLongAsTheRun)
{
    if (!platform::DesktopHost::isOnPath("ffmpeg") || !platform::DesktopHost::isOnPath("ffprobe"))
        GTEST_SKIP() << "ffmpeg is installed by ./test.sh";
    constexpr int kFrames = 400;
    writeText(file("script.txt"), std::to_string(kStartTap) + " tap 320 300\n");
    const std::string data = preparedDataDir("data");
    const int status =
        runProgram({"--headless", "--record-video", "--autohost", "--frames", std::to_string(kFrames), "--seed", "3",
                    "--data-dir", data, "--script", file("script.txt"), "--log", file("log.txt")},
                   file("out.txt"));
    ASSERT_EQ(status, 0) << readBytes(file("out.txt"));
    const std::string video = data + "Recording.mp4";
    ASSERT_TRUE(std::filesystem::exists(video)) << readBytes(file("log.txt"));
    // These options print the bare number of seconds, which atof can read. Other text would give 0
    // and fail the length check.
    const std::string probed =
        commandOutput("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + video + "'");
    const double seconds = std::atof(probed.c_str());
    // (400 - 25 - 12) / 60 = 6.05 seconds, so the tolerance below is about 0.6 seconds either way.
    const double run = (kFrames - kStartTap - kRecordDelayFrames) / 60.0;
    EXPECT_NEAR(seconds, run, run * 0.1) << probed;
    std::filesystem::copy_file(video, artifactDir("sharing") + "recorded-run.mp4",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
