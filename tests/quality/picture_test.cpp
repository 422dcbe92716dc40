// Headless screenshots at the key moments of a scripted run (the title, a row falling mid-run,
// the hero's death) are kept as test artifacts; each must show something and differ from the rest.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_fixture.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // RGBA, top row first
};

Picture loadPicture(const std::string& path)
{
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

size_t distinctColours(const Picture& picture)
{
    return std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

// Share of pixels, 0..1, that differ between two pictures of one size.
double changedShare(const Picture& a, const Picture& b)
{
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) changed += a.pixels[i] != b.pixels[i];
    return double(changed) / double(a.pixels.size());
}

// Pictures and states every few frames of one run whose hero never moves after the start tap,
// so a row soon lands on its head; the key moments are picked from the states afterwards.
constexpr int kEvery = 30;
constexpr int kFrames = 1500;
// Frames after the run starts or ends, so the moment is well under way on screen.
constexpr int kSettle = 60;

using PictureTest = ProgramFixture;

TEST_F(PictureTest, KeyMomentsShowDistinctScreens)
{
    std::string script = "25 tap 320 300\n";
    for (int frame = 0; frame < kFrames; frame += kEvery) {
        const std::string at = std::to_string(frame);
        script += at + " screenshot " + file(at + ".png") + "\n" + at + " state " + file(at + ".json") + "\n";
    }
    writeText(file("script.txt"), script);
    const int status = runProgram({"--headless", "--frames", std::to_string(kFrames), "--seed", "3", "--clock",
                                   "1700000000", "--data-dir", preparedDataDir("data"), "--script", file("script.txt")},
                                  file("out.txt"));
    ASSERT_EQ(status, 0) << readBytes(file("out.txt"));

    int started = -1, over = -1;
    for (int frame = 0; frame < kFrames && over < 0; frame += kEvery) {
        const nlohmann::json state =
            nlohmann::json::parse(readBytes(file(std::to_string(frame) + ".json")), nullptr, false);
        ASSERT_TRUE(state.is_object()) << "no state at frame " << frame;
        const bool running = state.value("runStarted", false);
        if (running && started < 0) started = frame;
        if (running && state.value("isGameOver", false)) over = frame;
    }
    ASSERT_GE(started, 0) << "the start tap never started a run";
    ASSERT_GT(over, started) << "the hero that never moves was never crushed";

    struct Moment {
        const char* name;
        int frame;
    };
    const Moment moments[] = {
        {"title", 0},
        {"mid-run", std::min(started + kSettle, over - kEvery)},
        {"death", std::min(over + kSettle, kFrames - kEvery)},
    };
    const std::string artifacts = artifactDir("pictures");
    std::vector<Picture> pictures;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        const int frame = moment.frame / kEvery * kEvery;
        const std::string kept = artifacts + moment.name + ".png";
        std::filesystem::copy_file(file(std::to_string(frame) + ".png"), kept,
                                   std::filesystem::copy_options::overwrite_existing);
        Picture picture = loadPicture(kept);
        ASSERT_EQ(picture.width, 640) << IMG_GetError();
        ASSERT_EQ(picture.height, 960);
        EXPECT_GE(distinctColours(picture), 16u) << "the picture is (nearly) blank";
        pictures.push_back(std::move(picture));
    }
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(changedShare(pictures[a], pictures[b]), 0.02)
                << moments[a].name << " and " << moments[b].name << " look the same";
}

}  // namespace
