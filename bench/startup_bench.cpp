// Start-up with every panel built: the director made fresh, the content found, the profile
// loaded, the play scene and its title built and one frame run, then each panel a player can
// open built once on top of it (the boost shop, the options, the pause panel, the continue
// offer, the results and a message box), as a session that meets them all would. The program's
// own start-up, process and all, is measured by scripts/bench.sh.
#include <benchmark/benchmark.h>

#include "app/GameReset.h"
#include "app/Launch.h"
#include "common/Globals.h"
#include "frontend/BoostPannel.h"
#include "frontend/ContinueLayer.h"
#include "frontend/FinishLayer.h"
#include "frontend/MessageBox.h"
#include "frontend/OptionPannel.h"
#include "frontend/PauseLayer.h"
#include "harness/FinishedProfile.h"
#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "play/PlayLayer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void startFresh(const std::string& dataDir)
{
    platform::Director& director = platform::Director::get();
    director.reset();
    forgetGameObjects();
    platform::setWritablePath(dataDir);
    director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    director.setHeadless(true);
    director.random().seed(1);
    director.clock().setVirtual(1700000000);
}

void StartUpWithEveryPanel(benchmark::State& state)
{
    const ScratchDir data("startup-bench");
    startFresh(data.path());
    finishFirstRun();  // the profile every start finds
    int panels = 0;
    for (auto _ : state) {
        startFresh(data.path());
        launch();
        platform::Director::get().tick(kFrame, false);
        PlayLayer* layer = _gPlayLayer;
        if (!layer) {
            state.SkipWithError("no play layer");
            break;
        }
        panels = 0;
        const auto add = [&](auto panel) {
            if (!panel) return;
            layer->addChild(panel.get());
            ++panels;
        };
        add(BoostPannel::create());
        add(OptionPannel::create());
        add(PauseLayer::create(layer));
        add(ContinueLayer::create(layer));
        add(FinishLayer::create(layer));
        add(MessageBox::create(0));
        platform::Director::get().tick(kFrame, false);
    }
    state.counters["panels_built"] = panels;
    startFresh(data.path());
}
BENCHMARK(StartUpWithEveryPanel)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
