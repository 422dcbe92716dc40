// Headless screenshots at the key moments of a scripted run (the title, a row falling mid-run,
// the hero's death) are kept as test artifacts; each must show something and differ from the rest.
// Moments that once read wrong are kept too (the night sky's top, the intro flag at the start
// banner, a crush), beside a gallery of every block type.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/GNAnimation.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "harness/Picture.h"
#include "program_fixture.h"

namespace {

// Pictures and states every few frames of one run whose hero never moves after the start tap,
// so a row soon lands on its head; the key moments are picked from the states afterwards.
constexpr int kEvery = 30;
constexpr int kFrames = 1500;
// Frames after the run starts or ends, so the moment is well under way on screen.
constexpr int kSettle = 60;

// A screenshot of a run: its frame and the artifact's name.
struct Shot {
    int frame;
    const char* name;
};

class PictureTest : public ProgramFixture {
protected:
    // Runs the program with `args` and a script of `firstLines` plus a screenshot at each shot's
    // frame; keeps every picture under test-artifacts/pictures/ and gives them in shot order
    // (none when the run failed, with the failure reported).
    std::vector<Picture> shootRun(std::vector<std::string> args, const std::string& firstLines,
                                  const std::vector<Shot>& shots)
    {
        std::string script = firstLines;
        for (const Shot& shot : shots)
            script += std::to_string(shot.frame) + " screenshot " + file(shot.name) + ".png\n";
        writeText(file("script.txt"), script);
        args.insert(args.end(), {"--script", file("script.txt")});
        if (runProgram(args, file("out.txt")) != 0) {
            ADD_FAILURE() << "the run failed: " << readBytes(file("out.txt"));
            return {};
        }
        std::vector<Picture> pictures;
        for (const Shot& shot : shots) {
            const std::string kept = artifactDir("pictures") + shot.name + ".png";
            std::filesystem::copy_file(file(std::string(shot.name) + ".png"), kept,
                                       std::filesystem::copy_options::overwrite_existing);
            pictures.push_back(loadPicture(kept));
        }
        return pictures;
    }
};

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

bool isBlack(uint32_t p)
{
    const uint8_t* c = reinterpret_cast<const uint8_t*>(&p);
    return c[0] + c[1] + c[2] <= 6;
}

bool isNightBlue(uint32_t p)
{
    const uint8_t* c = reinterpret_cast<const uint8_t*>(&p);
    return c[2] >= 30 && c[2] > c[0] + 25 && c[0] + c[1] + c[2] < 200;  // not the blocks' ink outline
}

bool isFlagRed(uint32_t p)
{
    const uint8_t* c = reinterpret_cast<const uint8_t*>(&p);
    return c[0] > 180 && c[1] < 110 && c[2] < 110;
}

uint32_t pixel(const Picture& picture, int x, int y)
{
    return picture.pixels[size_t(y) * picture.width + x];
}

TEST_F(PictureTest, TheNightSkyMeetsTheStarFieldWithoutASeam)
{
    // A long autoplay climb: by frame 7200 the top backdrop's upper edge is mid-screen.
    const std::vector<Shot> shots = {{6800, "night_sky_early"}, {7200, "night_sky"}};
    std::filesystem::create_directories(file("fresh"));
    const std::vector<Picture> pictures = shootRun({"--headless", "--autoplay", "--frames", "7300", "--seed", "1",
                                                    "--clock", "1700000000", "--data-dir", file("fresh")},
                                                   "", shots);
    ASSERT_EQ(pictures.size(), shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(shots[i].name);
        const Picture& sky = pictures[i];
        ASSERT_EQ(sky.height, 960);
        // A seam: a row across most of the width where black space stops and night blue starts.
        for (int y = 0; y + 1 < sky.height; ++y) {
            int seam = 0;
            for (int x = 0; x < sky.width; ++x) {
                const uint32_t above = pixel(sky, x, y), below = pixel(sky, x, y + 1);
                seam += (isBlack(above) && isNightBlue(below)) || (isNightBlue(above) && isBlack(below));
            }
            EXPECT_LT(seam, sky.width / 2) << "a hard edge in the sky at row " << y;
        }
    }
}

TEST_F(PictureTest, TheIntroFlagHangsOnItsPoleAndLeavesBeforeTheStartBanner)
{
    // The tap at frame 60 starts the intro; its banner and curtain come 5.65 s later (frame 399).
    const std::vector<Shot> shots = {{100, "intro_gates"}, {340, "intro_flag"}, {420, "start_banner"}};
    const std::vector<Picture> pictures = shootRun({"--headless", "--frames", "460", "--seed", "1", "--clock",
                                                    "1700000000", "--data-dir", preparedDataDir("data")},
                                                   "60 tap 320 300\n", shots);
    ASSERT_EQ(pictures.size(), shots.size());
    for (size_t i = 0; i < shots.size(); ++i) ASSERT_EQ(pictures[i].height, 960) << shots[i].name;
    // While the gates swing and after the flag has dropped, the pole is right at the flag's edge.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(shots[i].name);
        int flagRows = 0;
        for (int y = 600; y < 960; ++y) {
            int left = -1;
            for (int x = 400; x < 640 && left < 0; ++x)
                if (isFlagRed(pixel(pictures[i], x, y))) left = x;
            if (left <= 400) continue;
            ++flagRows;
            const uint8_t* pole = reinterpret_cast<const uint8_t*>(&pictures[i].pixels[size_t(y) * 640 + left - 1]);
            EXPECT_EQ(pole[0], 200) << "no pole beside the flag at row " << y;
        }
        EXPECT_GT(flagRows, 0) << "no flag in sight";
    }
    // Under the darkened screen of the start banner nothing of the flag is left.
    int red = 0;
    for (uint32_t p : pictures[2].pixels) red += isFlagRed(p);
    EXPECT_EQ(red, 0) << "the flag stays bright above the start curtain";
}

// The pictures of a crush: the hole block filled in around the hero that never moved, and the
// screen long after (the blocks' upright fall is tested with the blocks).
TEST_F(PictureTest, ACrushIsKeptForALook)
{
    const std::vector<Shot> shots = {{585, "hole_block_landed"}, {1440, "death_late"}};
    const std::vector<Picture> pictures = shootRun({"--headless", "--frames", "1460", "--seed", "3", "--clock",
                                                    "1700000000", "--data-dir", preparedDataDir("data")},
                                                   "25 tap 320 300\n", shots);
    ASSERT_EQ(pictures.size(), shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        ASSERT_EQ(pictures[i].height, 960) << shots[i].name;
        EXPECT_GE(distinctColours(pictures[i]), 16u) << shots[i].name;
    }
}

// Every block type side by side on a day and a night sky, with the hole block's landing frames
// and the bomb beside it, drawn by the engine from the default pack.
TEST_F(PictureTest, BlockGalleryShowsTheHoleBlockFillingInUnlikeAnyOtherBlock)
{
    platform::LogCapture quiet;
    platform::Director::get().reset();
    platform::Director::get().resources().setSearchPaths({std::string(SKYVAULT_CONTENT_DIR) + "/"});
    GNAnimation::purgeSharedAnimation();
    GNAnimation* library = GNAnimation::sharedAnimation();
    constexpr int kCell = 144;
    auto board = platform::Renderer::createOffscreen(8 * kCell, 2 * kCell + 2 * 272);
    ASSERT_TRUE(board);
    const platform::Color4 kNight{34, 38, 86, 255};
    board->setClearColor(kNight);
    board->beginFrame();
    platform::RefPtr<platform::Scene> scene = platform::Scene::create();
    std::vector<std::string> top, bottom;
    for (int type = 0; type <= 7; ++type) top.push_back("block" + std::to_string(type) + "_0.png");
    for (int token : {1, 3, 4, 5}) bottom.push_back("block7_" + std::to_string(token) + ".png");
    for (const char* other : {"block4_20.png", "block4_40.png", "ef_40.png", "item_2.png"}) bottom.push_back(other);
    struct Cell {
        std::string frame;
        float x, y;
    };
    std::vector<Cell> cells;
    for (size_t i = 0; i < top.size(); ++i) cells.push_back({top[i], kCell * (i + 0.5f), 2 * kCell + 2 * 272 - 136.0f});
    for (size_t i = 0; i < bottom.size(); ++i) cells.push_back({bottom[i], kCell * (i + 0.5f), 272 + 72.0f});
    for (const Cell& cell : cells) {
        platform::RefPtr<platform::Sprite> sprite = library->spriteFromCache(cell.frame);
        ASSERT_TRUE(sprite) << cell.frame;
        sprite->setScale(4);
        sprite->setPosition({cell.x, cell.y});
        scene->addChild(sprite);
    }
    board->drawScene(scene);
    ASSERT_TRUE(board->saveScreenshot(artifactDir("pictures") + "blocks.png"));

    // The set hole block is opaque and unlike every other type and the bomb; its landing fills up.
    const auto cellPixels = [&](float cx, float cy) {
        std::vector<platform::Color4> out;
        for (int y = int(cy) - 60; y < int(cy) + 60; ++y)
            for (int x = int(cx) - 60; x < int(cx) + 60; ++x) out.push_back(board->pixelAt(x, y));
        return out;
    };
    const auto differing = [](const std::vector<platform::Color4>& a, const std::vector<platform::Color4>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60;
        return double(n) / double(a.size());
    };
    // Pixels that stand out from the night backdrop by more than a faint shade.
    const auto filledShare = [&](const std::vector<platform::Color4>& a) {
        size_t n = 0;
        for (const platform::Color4& c : a) n += std::abs(c.r - kNight.r) + std::abs(c.g - kNight.g) > 90;
        return double(n) / double(a.size());
    };
    const std::vector<platform::Color4> hole = cellPixels(cells[7].x, cells[7].y);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 7 || cells[i].frame.rfind("block7_", 0) == 0 || cells[i].frame == "block5_0.png") continue;
        SCOPED_TRACE(cells[i].frame);
        EXPECT_GT(differing(hole, cellPixels(cells[i].x, cells[i].y)), 0.5);
    }
    EXPECT_GT(filledShare(hole), 0.95);
    const double landing3 = filledShare(cellPixels(cells[9].x, cells[9].y));
    const double landing4 = filledShare(cellPixels(cells[10].x, cells[10].y));
    const double landing5 = filledShare(cellPixels(cells[11].x, cells[11].y));
    EXPECT_LT(landing3, landing4);
    EXPECT_LT(landing4, landing5);
    EXPECT_NEAR(landing5, filledShare(hole), 0.01);
    GNAnimation::purgeSharedAnimation();
    platform::Director::get().reset();
}

}  // namespace
