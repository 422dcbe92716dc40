// Armature loading and playback, and the animation library's start-up load from the default pack.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/GNAnimation.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

// A hero-sized armature: a chain of 12 bones, each with a display, and 13 movements that key
// every bone four times.
std::string heroFile()
{
    // Names have to agree across the file: every timeline below is keyed by a bone name made here,
    // "b0" to "b11".
    nlohmann::json bones = nlohmann::json::array();
    for (int i = 0; i < 12; ++i) {
        nlohmann::json b = {{"name", "b" + std::to_string(i)},
                            {"y", 4},
                            {"displays", {{{"texture", "bench.png"}, {"rect", {i, 0, 4, 4}}}}}};
        // Only b0 lacks a parent. Each later bone hangs from the one before, so b11 sits at the
        // end of an eleven-link chain.
        if (i > 0) b["parent"] = "b" + std::to_string(i - 1);
        bones.push_back(b);
    }
    nlohmann::json movements = nlohmann::json::array();
    for (int m = 0; m < 13; ++m) {
        nlohmann::json timelines = nlohmann::json::object();
        // Four keys for each of 12 bones in 13 movements make 624 keyframes. The key at frame 30
        // falls on the movement's duration and has the same y as frame 0, so y does not jump when
        // the loop wraps.
        for (int i = 0; i < 12; ++i)
            timelines["b" + std::to_string(i)] = {{{"frame", 0}, {"y", 4}, {"tween", "easeInOut"}},
                                                  {{"frame", 10}, {"y", 4}, {"rotation", 15}},
                                                  {{"frame", 20}, {"y", 5}, {"opacity", 128}},
                                                  {{"frame", 30}, {"y", 4}}};
        movements.push_back(
            {{"name", "m" + std::to_string(m)}, {"duration", 30}, {"loop", true}, {"timelines", timelines}});
    }
    nlohmann::json file = {{"format", "skyvault-armature"},
                           {"version", 1},
                           {"textures", {"bench.png"}},
                           {"armatures", {{{"name", "hero"}, {"bones", bones}, {"movements", movements}}}}};
    return file.dump();
}

// Every case calls this first. The texture is added after the reset and under the name the file's
// displays use, "bench.png"; its 64 by 8 pixels hold every rect, the last being 4 wide at x 11.
void prepare()
{
    setLogSink([](const std::string&) {});
    Director::get().reset();
    std::vector<uint8_t> pixels(64 * 8 * 4, 255);
    Director::get().textures().add("bench.png", Texture::createFromRgba(64, 8, pixels.data()));
}

void BM_ArmatureFileLoad(benchmark::State& state)
{
    prepare();
    const std::string text = heroFile();
    // The text is built before the loop, so only parsing and releasing are timed. Each load is
    // paired with a release under the same name.
    for (auto _ : state) {
        Director::get().armatureData().loadText("hero.ExportJson", text);
        Director::get().armatureData().release("hero.ExportJson");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ArmatureFileLoad);

void BM_SixtyArmaturesOneFrame(benchmark::State& state)
{
    prepare();
    Director::get().armatureData().loadText("hero.ExportJson", heroFile());
    RefPtr<Scene> scene = Scene::create();
    Director::get().runScene(scene);
    // Ten columns and six rows: number 37 stands at (420, 450) and plays m11. The remainder by 13
    // stays within the movements heroFile() names, m0 to m12.
    for (int i = 0; i < 60; ++i) {
        RefPtr<Armature> a = Armature::create("hero");
        a->setPosition({float(i % 10) * 60, float(i / 10) * 150});
        a->play("m" + std::to_string(i % 13), true);
        scene->addChild(a);
    }
    for (auto _ : state) Director::get().tick(1.0 / 60.0, false);
    Director::get().reset();
}
BENCHMARK(BM_SixtyArmaturesOneFrame);

// Every sheet and animation of the default pack, as the play scene's first build loads them.
void BM_AnimationLibraryLoad(benchmark::State& state)
{
    prepare();
    Director::get().resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    // Leaves before the timed loop when the search path has no animation list, so the case reports
    // an error instead of a time.
    if (!Director::get().resources().exists("Animations.plist")) {
        state.SkipWithError("no default content pack built");
        return;
    }
    // The shared library goes before the caches it was loaded through, and sharedAnimation() then
    // has to build it again. The purging and clearing are part of the measured time.
    for (auto _ : state) {
        GNAnimation::purgeSharedAnimation();
        Director::get().textures().clear();
        Director::get().frames().clear();
        Director::get().animations().clear();
        benchmark::DoNotOptimize(GNAnimation::sharedAnimation());
    }
    GNAnimation::purgeSharedAnimation();
}
BENCHMARK(BM_AnimationLibraryLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
