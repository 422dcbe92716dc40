// A run under way on a profile past the tutorial, for the continue offer, the pause panel and
// the results: the harness, the start of the run, the hero's death and presses of buttons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/Globals.h"
#include "harness/GameHarness.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    void build(GameHarness::Options options = {})
    {
        game.reset();  // one harness at a time: each resets the whole director
        game = std::make_unique<GameHarness>(options);
        user = GNUserInfo::sharedUserInfo();
        user->tutorialProgress = 9;
        user->selectedDifficulty = 0;
        user->gameMode = 0;
        user->updateENV();
        prepare();
        game->launch();
        game->step();
        info = GNGameInfo::sharedGameInfo();
    }
    virtual void prepare() {}

    static PlayLayer* layer() { return _gPlayLayer; }

    // The start tap away from the mode box, then frames until play begins.
    void startRun()
    {
        game->tap({320, 300});
        for (int i = 0; i < 900 && !layer()->runStarted; ++i) game->step();
        ASSERT_TRUE(layer()->runStarted) << "the start tap never started a run";
        game->step();
    }

    // Frames until the hero is dead of the first row it does not dodge.
    void dieIdle()
    {
        for (int i = 0; i < 1200 && !info->isGameOver; ++i) game->step();
        ASSERT_TRUE(info->isGameOver) << "the idle hero never died";
    }

    // Where a button's middle is on the screen.
    static platform::Vec2 centreOf(const platform::MenuItemImage* button)
    {
        const platform::Rect box = button->boundingBox();
        return button->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }

    // A tap on the middle of a button, as a finger would.
    void press(platform::MenuItemImage* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->parent(), nullptr);
        game->tap(centreOf(button));
        game->step(2);
    }

    template <class Panel>
    static Panel* topPanel()
    {
        if (!layer() || layer()->openPannels.empty()) return nullptr;
        return dynamic_cast<Panel*>(layer()->openPannels.top());
    }

    int hostCallCount(const std::string& method) const
    {
        const auto& calls = game->hostCalls();
        return int(
            std::count_if(calls.begin(), calls.end(), [&](const HostCallRecord& c) { return c.method == method; }));
    }

    int audioCount(const std::string& line) const
    {
        const auto& calls = game->audioCalls();
        return int(std::count(calls.begin(), calls.end(), line));
    }

    std::unique_ptr<GameHarness> game;
    GNUserInfo* user = nullptr;
    GNGameInfo* info = nullptr;
};
