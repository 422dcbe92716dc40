// Checks per second of the online board: a finished run's record played again by the game's
// own code, in process and in the sandboxed child the server uses. The record is the longest
// run of a headless session of the built-in player; the counters scale it to three-minute runs
// (10800 frames), the board's measure. Both keep the content decoded between checks, as the
// server does.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/SkyvaultEntry.h"
#include "board/CheckSandbox.h"
#include "board/RunCheck.h"
#include "harness/ScratchDir.h"
#include "platform/runner/Runner.h"
#include "play/RunRecord.h"

namespace {

constexpr double kThreeMinutes = 3 * 60 * 60;

const FinishedRun& longestRun()
{
    static const FinishedRun run = [] {
        const ScratchDir data("board-bench");
        FinishedRun longest;
        RunRecord::setListener([&](const FinishedRun& r) {
            if (r.endFrame > longest.endFrame) longest = r;
        });
        platform::GameEntry game = skyvaultEntry();
        game.useBoard = nullptr;
        platform::runGame({"--headless", "--autoplay", "--frames", "60000", "--data-dir", data.path(), "--content",
                           SKYVAULT_CONTENT_DIR},
                          game);
        RunRecord::setListener(nullptr);
        return longest;
    }();
    return run;
}

void report(benchmark::State& state, const FinishedRun& run)
{
    state.counters["run_frames"] = double(run.endFrame);
    state.counters["checks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["three_minute_checks_per_s"] = benchmark::Counter(
        double(state.iterations()) * double(run.endFrame) / kThreeMinutes, benchmark::Counter::kIsRate);
}

void CheckInProcess(benchmark::State& state)
{
    const FinishedRun& run = longestRun();
    for (auto _ : state) {
        const RunVerdict verdict = checkRun(run.record, run.score, run.mode, SKYVAULT_CONTENT_DIR);
        if (!verdict.accepted) state.SkipWithError(verdict.reason.c_str());
    }
    report(state, run);
}
BENCHMARK(CheckInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void CheckInSandbox(benchmark::State& state)
{
    const FinishedRun& run = longestRun();
    warmUp(SKYVAULT_CONTENT_DIR);  // as the server does before its checkers start
    for (auto _ : state) {
        const RunVerdict verdict = checkInSandbox(run.record, run.score, run.mode, SKYVAULT_CONTENT_DIR, {});
        if (!verdict.accepted) state.SkipWithError(verdict.reason.c_str());
    }
    report(state, run);
}
BENCHMARK(CheckInSandbox)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
