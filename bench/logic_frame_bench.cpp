// One logic frame of a busy run (a stack of landed rows, every block of the pool in the world,
// rows falling and clearing, the hero moving) against a bare Box2D step of the same bodies.
// Further cases: a boost flight, and a boss fight with every fireball out. Reported: the frame's
// time, "vs_bare_step", how many bare steps one frame costs, and the two mean times beside it
// ("frame_us", "bare_us").
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "common/Globals.h"
#include "app/GameReset.h"
#include "app/Launch.h"
#include "features/CoinField.h"
#include "harness/FinishedProfile.h"
#include "harness/ScratchDir.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "features/Coin.h"
#include "features/Fire.h"
#include "features/Flights.h"
#include "features/ItemBoard.h"
#include "features/ItemTimers.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStackRows = 5;

using Clock = std::chrono::steady_clock;

// A second world holding a copy of every body of the game's world, kept in step with it, so the
// bare step works on the same bodies in the same places without the game's own work.
class BareWorld {
public:
    explicit BareWorld(const b2World& source) : world_(source.GetGravity())
    {
        world_.SetAllowSleeping(source.GetAllowSleeping());
        world_.SetContinuousPhysics(source.GetContinuousPhysics());
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.gravityScale = body->GetGravityScale();
            b2Body* copy = world_.CreateBody(&def);
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                b2FixtureDef fd;
                fd.shape = fixture->GetShape();
                fd.density = fixture->GetDensity();
                fd.friction = fixture->GetFriction();
                fd.restitution = fixture->GetRestitution();
                fd.isSensor = fixture->IsSensor();
                fd.filter = fixture->GetFilterData();
                copy->CreateFixture(&fd);
            }
            pairs_.push_back({body, copy});
        }
    }

    // Copies places, speeds, sleep and filters from the game's bodies (not timed).
    void sync()
    {
        for (auto& [from, to] : pairs_) {
            if (to->IsAwake() != from->IsAwake()) to->SetAwake(from->IsAwake());
            to->SetTransform(from->GetPosition(), from->GetAngle());
            to->SetLinearVelocity(from->GetLinearVelocity());
            to->SetAngularVelocity(from->GetAngularVelocity());
            to->SetGravityScale(from->GetGravityScale());
            const b2Filter& filter = from->GetFixtureList() ? from->GetFixtureList()->GetFilterData() : b2Filter();
            for (b2Fixture* fixture = to->GetFixtureList(); fixture; fixture = fixture->GetNext())
                if (fixture->GetFilterData().groupIndex != filter.groupIndex) fixture->SetFilterData(filter);
        }
    }

    void step() { world_.Step(float(kFrame), 8, 5); }
    int contacts() const { return world_.GetContactCount(); }
    const b2World& world() const { return world_; }

private:
    b2World world_;
    std::vector<std::pair<const b2Body*, b2Body*>> pairs_;
};

// Bodies the step moves: the like-with-like check of the two worlds.
int awakeBodies(const b2World& world)
{
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        awake += body->GetType() != b2_staticBody && body->IsAwake();
    return awake;
}

// The like-with-like check of a case: contacts and awake bodies of the game's world and the bare one.
void countBothWorlds(benchmark::State& state, const b2World& game, const BareWorld& bare)
{
    state.counters["contacts"] = game.GetContactCount();
    state.counters["bare_contacts"] = bare.contacts();
    state.counters["awake"] = awakeBodies(game);
    state.counters["bare_awake"] = awakeBodies(bare.world());
}

void startBusyRun()
{
    platform::Director& director = platform::Director::get();
    director.reset();
    // Each case builds its game as a fresh program does; the animation library loads again the
    // sprite frames the director's reset dropped.
    forgetGameObjects();
    // One data folder for every run of the benchmark, removed when the program ends.
    static const ScratchDir dataDir("bench");
    platform::setWritablePath(dataDir.path().empty() ? "." : dataDir.path());
    director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    director.setHeadless(true);
    director.random().seed(7);
    finishFirstRun();
    launch();
    director.tick(kFrame, false);

    PlayLayer* layer = _gPlayLayer;
    _gIsInteractTutorial = false;
    // Started as a tap starts it: the title's intro or the hero's idle emotion goes, whichever a
    // new play layer showed, so no case measures a bubble or an intro that no run has.
    layer->startGame();
    layer->generateState = 1;
    layer->rowDelay = 0.25f;
    layer->score = 1;
    for (int cell = 0; cell < kStackRows; ++cell) {
        for (int column = 0; column < 5; ++column) {
            Block* block = layer->blockPool->getBlock(gneBTPlain);
            if (!block) continue;
            block->TouchableBody();
            block->setBlockXY(column, 1);
            block->updateBlockInfo(gneBTPlain);
            block->setPosition({64.0f + 128.0f * column, 64.0f + 128.0f * cell});
            block->followSprite = 0;
            block->changeState(gneBSLanded);
        }
    }
    if (layer->hero) layer->hero->setPosition({320, 64.0f + 128.0f * kStackRows + 64});
}

void keepRunning(PlayLayer* layer, int frame)
{
    Hero* hero = layer->hero;
    if (!hero) return;
    hero->powerTime = 100;  // the benchmark measures play, not the end of it
    if (frame % 20 == 0) hero->moveHero((frame / 20) % 2 == 0);
}

// One measured frame: the bare world steps as the game's world stands, then the game runs its
// frame; the bare step's time is added to `bareSeconds` and the frame's time returned.
double measureFrame(BareWorld& bare, double& bareSeconds)
{
    bare.sync();
    auto t0 = Clock::now();
    bare.step();
    auto t1 = Clock::now();
    platform::Director::get().tick(kFrame, false);
    auto t2 = Clock::now();
    bareSeconds += std::chrono::duration<double>(t1 - t0).count();
    return std::chrono::duration<double>(t2 - t1).count();
}

// Runs the case's frames, each timed against the bare step, and sets "vs_bare_step". Before each
// frame `prepare(frame)` keeps the scene as the case wants it (not timed); after it,
// `count()` takes what the case counts. Gives the number of frames run.
template <class Prepare, class Count>
int timeAgainstBareStep(benchmark::State& state, BareWorld& bare, Prepare prepare, Count count)
{
    double frameSeconds = 0;
    double bareSeconds = 0;
    int frame = 0;
    for (auto _ : state) {
        prepare(frame++);
        const double thisFrame = measureFrame(bare, bareSeconds);
        frameSeconds += thisFrame;
        state.SetIterationTime(thisFrame);
        count();
    }
    state.counters["vs_bare_step"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
    state.counters["bare_us"] = bareSeconds * 1e6 / frame;
    state.counters["frame_us"] = frameSeconds * 1e6 / frame;
    return frame;
}

void BM_LogicFrameAgainstBareStep(benchmark::State& state)
{
    startBusyRun();
    PlayLayer* layer = _gPlayLayer;
    platform::Director& director = platform::Director::get();
    BareWorld bare(*layer->world);
    timeAgainstBareStep(
        state, bare, [layer](int frame) { keepRunning(layer, frame); }, [] {});
    state.counters["score"] = layer->score;
    state.counters["run_on"] = !layer->gameInfo->isGameOver;
    director.reset();
}
BENCHMARK(BM_LogicFrameAgainstBareStep)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The busiest frames of the features: a boost flight with the whole coin pool out as its trail,
// the wing and magnet items in the air and ring effects playing, with or without the magnet
// pulling, against a bare step of the same bodies (the 100 coin sensors and the items among them).
void keepFlying(PlayLayer* layer, int frame, bool magnet)
{
    // Held at a boost item's own time, the flight never lands, and every wing burst schedules the
    // sounds of a real flight instead of those of a minute-long one.
    layer->itemBoard->itemTime[3] = ItemTimers::kBoostTime;
    layer->itemBoard->itemActive[5] = magnet;
    layer->itemBoard->itemTime[5] = 60;
    if (layer->hero) layer->hero->powerTime = 100;
    if (!layer->coinField->getUsableCoin()) return;
    // The trail has passed: lay it out again so every coin is out once more.
    bool anyOut = false;
    for (const Coin* coin : layer->coinField->coins) anyOut = anyOut || coin->state == gneCSInPlay;
    if (!anyOut) {
        // The passed trail's items go too, as at a flight's end: each trail has its own, instead
        // of the first trail's scrolling on below the screen for the whole benchmark.
        layer->clearTrailItems();
        layer->generateEventCoin();
    }
    if (frame % 4 == 0 && layer->hero) layer->playBlockRing(frame % 7, layer->hero->position());
}

void BM_FlightFrameAgainstBareStep(benchmark::State& state)
{
    startBusyRun();
    PlayLayer* layer = _gPlayLayer;
    platform::Director& director = platform::Director::get();
    layer->itemBoard->itemTime[3] = ItemTimers::kBoostTime;
    layer->itemBoard->itemActive[3] = true;
    layer->flights->boostItemAction(nullptr);
    for (int i = 0; i < 60; ++i) director.tick(kFrame, false);
    BareWorld bare(*layer->world);
    const bool magnet = state.range(0) != 0;
    int coinsOut = 0;
    const int frame = timeAgainstBareStep(
        state, bare, [layer, magnet](int frame) { keepFlying(layer, frame, magnet); },
        [layer, &coinsOut] {
            for (const Coin* coin : layer->coinField->coins) coinsOut += coin->state == gneCSInPlay;
        });
    state.counters["coins_out"] = frame > 0 ? double(coinsOut) / frame : 0;
    state.counters["coins_gained"] = layer->coinField->coinsGained;
    countBothWorlds(state, *layer->world, bare);
    director.reset();
}
// Argument 1: the magnet runs all along, so the whole trail gathers over the hero's head.
BENCHMARK(BM_FlightFrameAgainstBareStep)
    ->ArgName("magnet")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// A boss fight with all fifteen fireballs out: each one that bursts on a block or reaches the
// bottom is thrown again at once, away from the hero's column as a dodging player would have it,
// and the boss is kept in the fight (not timed).
void keepFighting(PlayLayer* layer, int frame)
{
    Hero* hero = layer->hero;
    if (layer->bossFight->boss) layer->bossFight->boss->hp = 99;
    for (int i = 0; i < 15; ++i) {
        Fire* fire = layer->bossFight->fires[i];
        if (!fire || !fire->isFree()) continue;
        int column = (i + frame) % 5;
        if (hero && column == hero->targetColumn) column = (column + 2) % 5;
        fire->setFireXY(column, 8 + i % 3, i % 2);
    }
}

void BM_BossFightAgainstBareStep(benchmark::State& state)
{
    startBusyRun();
    PlayLayer* layer = _gPlayLayer;
    platform::Director& director = platform::Director::get();
    layer->bossFight->bossNeeded = true;
    layer->checkBossNeed();
    layer->bossFight->bossSkipOffered = false;
    for (int i = 0; i < 150; ++i) director.tick(kFrame, false);  // risen, the hero landed
    BareWorld bare(*layer->world);
    int fires = 0;
    const int frame = timeAgainstBareStep(
        state, bare, [layer](int frame) { keepFighting(layer, frame); },
        [layer, &fires] {
            for (Fire* fire : layer->bossFight->fires) fires += fire && fire->state == gneFSFalling;
        });
    state.counters["fires_out"] = frame > 0 ? double(fires) / frame : 0;
    state.counters["in_fight"] = layer->bossFight->bossActive && !layer->gameInfo->isGameOver;
    countBothWorlds(state, *layer->world, bare);
    director.reset();
}
BENCHMARK(BM_BossFightAgainstBareStep)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
