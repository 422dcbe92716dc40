// A run under way on a profile past the tutorial, with seams to put an item, a coin or a block
// where a test needs it (the game itself has no such switches).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "features/Coin.h"
#include "features/Flights.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "harness/GameHarness.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

class FeatureRun : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(uint64_t seed = 1)
    {
        game.reset();
        GameHarness::Options options;
        options.seed = seed;
        game = std::make_unique<GameHarness>(options);
        user = GNUserInfo::sharedUserInfo();
        user->tutorialProgress = 9;
        user->selectedDifficulty = 0;
        user->gameMode = 0;
        prepare();
        user->updateENV();
        game->launch();
        game->step();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
        beforeStartTap();
        game->tap({320, 300});
        for (int i = 0; i < 900 && !layer->runStarted; ++i) game->step();
        ASSERT_TRUE(layer->runStarted);
        // Let the hero settle on its landing row.
        game->step(30);
        hero = layer->hero;
    }
    virtual void prepare() {}
    virtual void beforeStartTap() {}

    // The seam: the item of `kind` on the block under the hero (or, with none, in the air where
    // the hero is), so the hero touches it in the next frame.
    Item* forceItemAtHero(int kind)
    {
        Item* item = layer->itemBoard->items[kind];
        Block* under = hero->neighbourBlocks[2][2];
        if (under)
            item->setItemXY(under);
        else
            item->setItemXYPos(hero->position());
        return item;
    }

    // Frames of play with the built-in player at the controls, so the hero lives on.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            player.tick();
            game->step();
        }
    }

    // Plays until `done` holds or `frames` have passed; true if it held.
    template <class Done>
    bool stepUntil(Done done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            play(1);
        }
        return done();
    }

    // Plays until the hero stands still on a landed block and no row is falling.
    bool settleOnBlock(int frames = 3000)
    {
        return stepUntil(
            [&] {
                const Block* under = hero->neighbourBlocks[2][2];
                return under && under->blockState == gneBSLanded && hero->heroState == gneHSIdle &&
                       layer->generateState != gneGSFalling && !hero->neighbourBlocks[0][2];
            },
            frames);
    }

    int audioCount(const std::string& sound) const
    {
        int n = 0;
        for (const std::string& call : game->audioCalls())
            if (call.find(sound) != std::string::npos) ++n;
        return n;
    }

    AutoPlayer player{false};  // never tires: these runs test the strategy over one long climb
    std::unique_ptr<GameHarness> game;
    GNUserInfo* user = nullptr;
    PlayLayer* layer = nullptr;
    Hero* hero = nullptr;
};
