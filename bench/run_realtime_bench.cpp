// Headless frames per second of a whole run without drawing: the start tap, then a player that
// taps toward the falling row's gap; a new run starts whenever one ends. Real time is 60 frames
// per second, so the real-time factor is the frame rate / 60.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/Launch.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "platform/input/TouchDispatcher.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void tapAt(platform::Director& director, platform::Vec2 p)
{
    platform::Touch touch;
    touch.location = p;
    director.touches().queueTouches(platform::TouchPhase::Began, {touch});
    director.touches().queueTouches(platform::TouchPhase::Ended, {touch});
}

// One frame of input: start on the title, after a death start over, else step toward the gap.
void play(platform::Director& director)
{
    PlayLayer* layer = _gPlayLayer;
    if (!layer) return;
    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    if (!layer->runStarted || info->isGameOver) {
        if (director.frameCount() % 30 == 0) tapAt(director, {320, 300});
        return;
    }
    Hero* hero = layer->hero;
    if (!hero || hero->heroState > gneHSIdle || hero->targetColumn != hero->currentColumn) return;
    for (int c = 0; c < 5; ++c) {
        if (layer->curRowTypes[c] != 7 || c == hero->currentColumn) continue;
        tapAt(director, {c < hero->currentColumn ? 100.0f : 540.0f, 300});
        return;
    }
}

void WholeRunFrames(benchmark::State& state)
{
    std::filesystem::path data = std::filesystem::temp_directory_path() / "skyvault-run-bench";
    std::filesystem::create_directories(data);
    platform::Director& director = platform::Director::get();
    director.reset();
    platform::setWritablePath(data.string());
    director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    director.setHeadless(true);
    director.random().seed(1);
    director.clock().setVirtual(1700000000);
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    user->tutorialProgress = 9;
    user->updateENV();
    launch();

    for (auto _ : state) {
        play(director);
        director.clock().advance(kFrame);
        director.tick(kFrame, false);
    }
    state.counters["real_time_factor"] =
        benchmark::Counter(double(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    director.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(WholeRunFrames)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
