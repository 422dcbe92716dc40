// Runs that meet the boss: a profile past the tutorial, the start tap, then the boss called in
// at once or reached by the built-in player, and frames stepped until a condition holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "features/Fire.h"
#include "harness/GameHarness.h"
#include "platform/armature/Armature.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "play/Block.h"
#include "harness/FinishedProfile.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "harness/FinishedProfile.h"
#include "scenarios/run_driver.h"

class BossRun : public ::testing::Test {
protected:
    // A started run at this difficulty, started by a tap on the title's mode box for a boss raid
    // (mode 1) or on the play area; `prepare` may change the profile first.
    void startRun(int difficulty = 0, int mode = 0, std::function<void(GNUserInfo*)> prepare = {})
    {
        game = std::make_unique<GameHarness>(options);
        run = std::make_unique<RunDriver>(*game);
        GNUserInfo* user = finishFirstRun(difficulty);
        if (prepare) prepare(user);
        user->updateENV();
        game->launch();
        game->step();
        if (mode == 1) {
            game->tap(kModeBox);
            ASSERT_TRUE(stepUntil([] { return RunDriver::layer()->runStarted; }, 900));
        } else {
            ASSERT_TRUE(run->startRun());
        }
        ASSERT_EQ(user->gameMode, mode);
        layer = RunDriver::layer();
        info = RunDriver::info();
        boss = layer->bossFight->boss;
        ASSERT_NE(boss, nullptr);
    }

    // The boss called in now, as a row clear would once enough points are made.
    void callBoss()
    {
        layer->bossFight->bossNeeded = true;
        layer->checkBossNeed();
    }

    // Steps until `done` holds or `frames` have run; true if it held.
    bool stepUntil(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            game->step();
        }
        return done();
    }

    // Steps with the built-in player tapping, until `done` holds or `frames` have run.
    bool autoplayUntil(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            player.tick();
            game->step();
        }
        return done();
    }

    // The boss called in without its skip offer, risen and the hero landed beside it.
    void callBossAndWait()
    {
        callBoss();
        layer->bossFight->bossSkipOffered = false;
        ASSERT_TRUE(stepUntil([&] { return bossRisen() && layer->hero->heroState == gneHSIdle; }, 240));
    }

    // A fireball of this kind put where it touches the hero in the next step.
    Fire* fireOnHero(int kind = gneFireLarge)
    {
        Fire* fire = freeFire();
        Hero* hero = layer->hero;
        fire->setFireXY(hero->currentColumn, 3, kind);
        fire->setPosition({hero->position().x, hero->position().y + 30});
        fire->update(0);
        return fire;
    }

    // A fireball put on the landed block of this column, or null when there is none.
    Fire* fireOnBlock(int column, bool carriesItem)
    {
        Block* target = nullptr;
        layer->blockPool->forEachBlock([&](Block* block) {
            if (block->blockState == gneBSLanded && block->column == column) target = block;
        });
        if (!target) return nullptr;
        Fire* fire = freeFire();
        fire->setFireXY(column, 3, gneFireSmall);
        fire->carriesItem = carriesItem;
        fire->setPosition({target->position().x, target->position().y + 80});
        fire->update(0);
        return fire;
    }

    Fire* freeFire() const
    {
        for (Fire* fire : layer->bossFight->fires)
            if (fire->isFree()) return fire;
        return nullptr;
    }

    // The next frame drawn and kept as a test artifact beside the program.
    void keepPicture(const std::string& name)
    {
        platform::Director& director = platform::Director::get();
        director.clock().advance(1.0 / 60);
        director.tick(1.0 / 60, true);
        const std::string dir = std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/boss/";
        std::filesystem::create_directories(dir);
        ASSERT_NE(game->renderer(), nullptr);
        EXPECT_TRUE(game->renderer()->saveScreenshot(dir + name + ".png"));
    }

    bool bossRisen() const { return boss->isVisible() && boss->numberOfRunningActions() == 0; }
    int fallingFires() const
    {
        int n = 0;
        for (Fire* fire : layer->bossFight->fires) n += fire && fire->state == gneFSFalling;
        return n;
    }

    static constexpr platform::Vec2 kModeBox{265, 730};

    GameHarness::Options options;
    std::unique_ptr<GameHarness> game;
    std::unique_ptr<RunDriver> run;
    AutoPlayer player{false};  // never tires: these runs test the strategy over one long climb
    PlayLayer* layer = nullptr;
    GNGameInfo* info = nullptr;
    Boss* boss = nullptr;
};
