// Headless frames per second of whole runs without drawing, played by the built-in player of
// --autoplay (it starts a run from the title and a new one whenever one ends), alone and with the
// monkey of --monkey pressing on every screen. Real time is 60 frames per second, so the
// real-time factor is the frame rate / 60.
#include <benchmark/benchmark.h>

#include "app/AutoPlayer.h"
#include "app/Monkey.h"
#include "app/Launch.h"
#include "harness/FinishedProfile.h"
#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void WholeRunFrames(benchmark::State& state)
{
    const ScratchDir data("run-bench");
    platform::Director& director = platform::Director::get();
    director.reset();
    platform::setWritablePath(data.path());
    director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    director.setHeadless(true);
    director.random().seed(1);
    director.clock().setVirtual(1700000000);
    finishFirstRun();
    launch();

    AutoPlayer player;
    Monkey monkey;
    const bool withMonkey = state.range(0) != 0;
    for (auto _ : state) {
        player.tick();
        if (withMonkey) monkey.tick();
        director.clock().advance(kFrame);
        director.tick(kFrame, false);
    }
    state.counters["real_time_factor"] =
        benchmark::Counter(double(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    director.reset();
}
BENCHMARK(WholeRunFrames)->ArgName("monkey")->Arg(0)->Arg(1)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
