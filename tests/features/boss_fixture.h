// Runs that meet the boss: a profile past the tutorial, the start tap, then the boss called in
// at once or reached by the built-in player, and frames stepped until a condition holds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/AutoPlayer.h"
#include "features/Boss.h"
#include "features/Fire.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "scenarios/run_driver.h"

class BossRun : public ::testing::Test {
protected:
    // A started run at this difficulty and mode; `prepare` may change the profile first.
    void startRun(int difficulty = 0, int mode = 0, std::function<void(GNUserInfo*)> prepare = {})
    {
        game = std::make_unique<GameHarness>(options);
        run = std::make_unique<RunDriver>(*game);
        run->prepareProfile(difficulty);
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->gameMode = mode;
        if (prepare) prepare(user);
        user->updateENV();
        game->launch();
        game->step();
        ASSERT_TRUE(run->startRun());
        layer = RunDriver::layer();
        info = RunDriver::info();
        boss = layer->boss;
        ASSERT_NE(boss, nullptr);
    }

    // The boss called in now, as a row clear would once enough points are made.
    void callBoss()
    {
        layer->bossNeeded = true;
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

    bool bossRisen() const { return boss->isVisible() && boss->numberOfRunningActions() == 0; }
    int fallingFires() const
    {
        int n = 0;
        for (Fire* fire : layer->fires) n += fire && fire->state == gneFSFalling;
        return n;
    }

    GameHarness::Options options;
    std::unique_ptr<GameHarness> game;
    std::unique_ptr<RunDriver> run;
    AutoPlayer player;
    PlayLayer* layer = nullptr;
    GNGameInfo* info = nullptr;
    Boss* boss = nullptr;
};
