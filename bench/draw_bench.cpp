// Drawing cost: N sprites of one sheet through the scene graph against the same N copies sent
// straight to SDL, on the same offscreen target. The "ratio" counter is scene graph / raw.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Texture.h"

using namespace platform;

namespace {

constexpr int kWidth = 640, kHeight = 960, kCell = 32, kCells = 8;

// A 256 x 256 sheet of 8 x 8 coloured 32 x 32 cells, N sprites spread over the screen, and the
// SDL rectangles of the same copies.
struct DrawScene {
    explicit DrawScene(int count)
    {
        Director::get().reset();
        renderer = Renderer::createOffscreen(kWidth, kHeight);
        std::vector<uint8_t> px(size_t(kCell * kCells) * kCell * kCells * 4);
        // i counts bytes, four to a pixel. Byte 1028 is pixel 257, which is x 1, y 1 on the 256
        // wide sheet, and gets the colour 7, 5, 6. Larger products wrap at 256, so x 40 gives a
        // red of 24.
        for (size_t i = 0; i < px.size(); i += 4) {
            const size_t pixel = i / 4, x = pixel % (kCell * kCells), y = pixel / (kCell * kCells);
            px[i] = uint8_t(x * 7), px[i + 1] = uint8_t(y * 5), px[i + 2] = uint8_t((x + y) * 3), px[i + 3] = 255;
        }
        sheet = Texture::createFromRgba(kCell * kCells, kCell * kCells, px.data());
        sheet->setNearest(true);
        scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            // Cells repeat after 64 sprites. Cell 10 is column 2 of row 1, so its source starts at
            // 64, 32.
            const int cell = i % (kCells * kCells);
            const Rect source(float(cell % kCells * kCell), float(cell / kCells * kCell), kCell, kCell);
            // The remainders keep a whole cell on the screen: x stays below 608 and y below 928.
            // Sprite 20 lands at 132, 132.
            const int x = (i * 37) % (kWidth - kCell), y = (i * 53) % (kHeight - kCell);
            RefPtr<Sprite> sprite = Sprite::createWithTexture(sheet, source);
            sprite->setAnchor({0, 0});
            sprite->setPosition({float(x), float(y)});
            scene->addChild(sprite);
            sources.push_back({int(source.minX()), int(source.minY()), kCell, kCell});
            // The scene measures y upwards from the bottom and SDL downwards from the top, so the
            // cell's height is taken off as well. Sprite 20 at y 132 becomes 960 - 132 - 32 = 796.
            // This relies on the anchor at the sprite's lower left corner.
            targets.push_back({x, kHeight - y - kCell, kCell, kCell});
        }
        raw = SDL_CreateTextureFromSurface(renderer->sdlRenderer(), sheet->surface());
        // Nearest scaling matches the setting made on the sheet, so the two paths sample alike.
        SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    }
    ~DrawScene()
    {
        // A texture belongs to its SDL renderer, so it is destroyed here while the renderer still
        // lives.
        SDL_DestroyTexture(raw);
        scene = nullptr;
        Director::get().reset();
    }

    void drawGraph() { renderer->drawScene(scene); }
    void drawRaw()
    {
        SDL_Renderer* r = renderer->sdlRenderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (size_t i = 0; i < sources.size(); ++i) SDL_RenderCopy(r, raw, &sources[i], &targets[i]);
        // SDL may queue copies instead of carrying them out at once. Without the flush, that work
        // could fall outside the raw time and into the next graph time of graphOverRaw().
        SDL_RenderFlush(r);
    }

    // Declared first and so destroyed last, after the scene and the sheet.
    std::unique_ptr<Renderer> renderer;
    RefPtr<Texture> sheet;
    RefPtr<Scene> scene;
    SDL_Texture* raw = nullptr;
    std::vector<SDL_Rect> sources, targets;
};

void sceneGraph(benchmark::State& state)
{
    DrawScene s(int(state.range(0)));
    for (auto _ : state) s.drawGraph();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void rawCopies(benchmark::State& state)
{
    DrawScene s(int(state.range(0)));
    for (auto _ : state) s.drawRaw();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both paths in turn each iteration, so machine noise hits them alike.
void graphOverRaw(benchmark::State& state)
{
    DrawScene s(int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration graph{}, raw{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.drawGraph();
        const auto t1 = Clock::now();
        s.drawRaw();
        graph += t1 - t0;
        raw += Clock::now() - t1;
    }
    // The ratio compares the summed times, not the passes one by one: 3 ms of graph against 2 ms
    // of raw gives 1.5. The time reported for this case itself covers both paths together.
    state.counters["ratio"] = raw.count() ? double(graph.count()) / double(raw.count()) : 0;
}

}  // namespace

BENCHMARK(sceneGraph)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(rawCopies)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(graphOverRaw)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
