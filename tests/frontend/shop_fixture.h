// A launched title screen on a profile past the tutorial, with helpers to press the buttons of
// the shop and the options panel as a player would and to keep pictures of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

// Frames of 1/60 s for a panel's entrance (0.75 s) and for its exit and removal (0.51 s).
inline constexpr int kShownFrames = 50;
inline constexpr int kClosedFrames = 35;

class ShopTest : public ::testing::Test {
protected:
    struct Profile {
        int coin = 300;
        const char* boostDigits = "0000000000";
        int boostCount[4] = {};
        const char* optionDigits = "1110000000";
        int difficulty = 0;
        int gameMode = 0;
    };

    // One harness at a time: each resets the whole director. The profile is written before the
    // launch, so what the game reads is also on disk.
    void build(const Profile& profile, GameHarness::Options options = {})
    {
        game.reset();
        game = std::make_unique<GameHarness>(options);
        user = GNUserInfo::sharedUserInfo();
        user->tutorialProgress = 9;
        user->selectedDifficulty = profile.difficulty;
        user->gameMode = profile.gameMode;
        user->coin = profile.coin;
        std::copy(std::begin(profile.boostCount), std::end(profile.boostCount), user->boostCount);
        std::strcpy(user->boostDigits, profile.boostDigits);
        std::strcpy(user->optionDigits, profile.optionDigits);
        user->holdWrites();
        user->updateCoin(0);
        user->updateENV();
        user->updateENR();
        user->UpdateBoostOn(0, user->boostDigits[0] - '0');
        user->UpdateUserOption(0, user->optionDigits[0] - '0');
        user->releaseWrites();
        game->launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
    }

    // The same data folder again, as a fresh start of the program.
    void restart(GameHarness::Options options = {})
    {
        const std::string keep = keptData_ ? keptData_->path() : "";
        ASSERT_FALSE(keep.empty()) << "restart needs build() on keptDataDir()";
        options.dataDir = keep;
        game.reset();
        game = std::make_unique<GameHarness>(options);
        user = GNUserInfo::sharedUserInfo();
        game->launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
    }

    GameHarness::Options keptDataDir()
    {
        keptData_ = std::make_unique<ScratchDir>("shop");
        GameHarness::Options options;
        options.dataDir = keptData_->path();
        return options;
    }

    // Taps the middle of a button, in design points (the harness window is 640 x 960).
    void press(const platform::MenuItemImage* button, int settleFrames = 2)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->parent(), nullptr);
        const platform::Rect box = button->boundingBox();
        const platform::Vec2 world = button->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        game->tap(world);
        game->step(settleFrames);
    }

    size_t savesSince(size_t firstLine) const
    {
        const auto& lines = game->logLines();
        return static_cast<size_t>(
            std::count(lines.begin() + static_cast<long>(firstLine), lines.end(), user->savePath));
    }

    // A picture of the screen as it is now, kept beside the test programs for people to look at.
    void keepPicture(const std::string& name)
    {
        platform::Renderer* renderer = game->renderer();
        ASSERT_NE(renderer, nullptr) << "build with offscreenRenderer";
        const std::string dir =
            std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/frontend/";
        std::filesystem::create_directories(dir);
        renderer->drawScene(platform::Director::get().runningScene());
        ASSERT_TRUE(renderer->saveScreenshot(dir + name));
    }

    bool isOpen(const char* typeName) const
    {
        for (const auto& panel : layer->openPannels)
            if (panel && std::string(typeid(*panel).name()).find(typeName) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<ScratchDir> keptData_;
    std::unique_ptr<GameHarness> game;
    GNUserInfo* user = nullptr;
    PlayLayer* layer = nullptr;
};
