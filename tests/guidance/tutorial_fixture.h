// A fresh profile's first start in process: the title, the how-to pages and the tutorial run,
// with the built-in player's own reading of the guide (AutoPlayer::followGuide) for the taps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/AutoPlayer.h"
#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "guidance/Guidance.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialSteps.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

class TutorialTest : public ::testing::Test {
protected:
    static constexpr platform::Vec2 kCentreTap{320, 300};
    static constexpr platform::Vec2 kHandLeft{160, 240};
    static constexpr platform::Vec2 kHandRight{480, 240};

    // A new harness on a profile that never played; `prepare` may change it before the launch.
    void launch(GameHarness::Options options = {}, std::function<void(GNUserInfo&)> prepare = {})
    {
        game.reset();  // one harness at a time: each resets the whole director
        game = std::make_unique<GameHarness>(options);
        if (prepare) prepare(*GNUserInfo::sharedUserInfo());
        game->launch();
        game->step();
    }
    void SetUp() override { launch(); }

    static PlayLayer* layer() { return _gPlayLayer; }
    static GNGameInfo* info() { return GNGameInfo::sharedGameInfo(); }
    static GNUserInfo* user() { return GNUserInfo::sharedUserInfo(); }
    static Tutorial* guide() { return layer() ? layer()->guidance->tutorialPanel : nullptr; }
    static HowTo* pages() { return layer() ? layer()->guidance->howToPanel : nullptr; }

    // Frames until the condition holds; false if it never does within maxFrames.
    bool stepUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game->step();
        }
        return done();
    }

    // The title's tap, then frames until the pages have slid in.
    bool openPages()
    {
        game->tap(kCentreTap);
        return stepUntil([] { return pages() && pages()->isReady; }, 120);
    }
    // Three taps through the pages, then frames until the tutorial run is under way.
    bool readPages()
    {
        for (int page = 0; page < HowTo::kPageCount; ++page) {
            game->tap(kCentreTap);
            game->step(20);
        }
        return stepUntil([] { return layer() && layer()->runStarted; }, 120);
    }

    // One frame of a player who does what the guide shows, as the built-in player reads it.
    void followGuideFrame()
    {
        if (++framesSinceTap_ >= kTapSpacing && layer()) {
            switch (AutoPlayer::followGuide(*layer())) {
                case AutoPlayer::GuideMove::Wait: break;
                case AutoPlayer::GuideMove::Tap: tapAt(kCentreTap); break;
                case AutoPlayer::GuideMove::Left: tapAt(kHandLeft); break;
                case AutoPlayer::GuideMove::Right: tapAt(kHandRight); break;
            }
        }
        game->step();
    }
    bool followGuideUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            followGuideFrame();
        }
        return done();
    }

    std::unique_ptr<GameHarness> game;

private:
    static constexpr int kTapSpacing = 6;
    void tapAt(platform::Vec2 at)
    {
        game->tap(at);
        framesSinceTap_ = 0;
    }
    int framesSinceTap_ = kTapSpacing;
};
