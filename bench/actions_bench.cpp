// Cost of the action pass with many running actions, and of one headless frame of an empty scene.
#include <benchmark/benchmark.h>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// N nodes, each moving back and forth for ever, as the pooled play objects do.
void RunningActions(benchmark::State& state)
{
    Director& director = Director::get();
    director.reset();
    auto scene = Scene::create();
    director.runScene(scene);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto node = Node::create();
        scene->addChild(node);
        node->runAction(repeatForever(sequence({moveBy(0.5, {10, 0}), moveBy(0.5, {-10, 0}), delay(0.1)})));
    }
    for (auto _ : state) director.actions().update(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director.reset();
}
BENCHMARK(RunningActions)->Arg(100)->Arg(1000)->Arg(10000);

void EmptySceneFrame(benchmark::State& state)
{
    Director& director = Director::get();
    director.reset();
    director.runScene(Scene::create());
    for (auto _ : state) director.tick(kFrame, false);
    director.reset();
}
BENCHMARK(EmptySceneFrame);

}  // namespace

BENCHMARK_MAIN();
