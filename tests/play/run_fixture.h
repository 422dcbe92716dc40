// A launched play layer on a profile past the tutorial, for the touch, score and start tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "harness/FinishedProfile.h"
#include "harness/GameHarness.h"
#include "platform/input/Touch.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

class RunTest : public ::testing::Test {
protected:
    // Builds the game; the profile can be changed in between through `prepare`.
    void build(GameHarness::Options options = {})
    {
        game.reset();  // one harness at a time: each resets the whole director
        game = std::make_unique<GameHarness>(options);
        user = finishFirstRun();
        prepare();
        game->launch();
        layer = _gPlayLayer;
        info = GNGameInfo::sharedGameInfo();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->hero, nullptr);
    }
    virtual void prepare() {}
    void SetUp() override { build(); }

    // Touches that began together, at design points on the harness window.
    void touch(std::vector<platform::Vec2> points)
    {
        std::vector<platform::Touch> touches;
        int id = 0;
        for (platform::Vec2 p : points) {
            platform::Touch t;
            t.id = id++;
            t.location = game->toWindow(p);
            touches.push_back(t);
        }
        layer->touchesBegan(touches);
    }

    std::unique_ptr<GameHarness> game;
    GNUserInfo* user = nullptr;
    PlayLayer* layer = nullptr;
    GNGameInfo* info = nullptr;
};
