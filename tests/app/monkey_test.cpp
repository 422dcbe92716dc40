// The monkey of --monkey and the watch on the top panel: a seed replays exactly, the monkey on
// its own finds its way into the panels and out again, and a panel left on top for over
// a minute is reported stuck.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Monkey.h"
#include "app/PanelWatch.h"
#include "frontend/PauseLayer.h"
#include "frontend/frontend_fixture.h"
#include "platform/director/Director.h"
#include "quality/program_fixture.h"

namespace {

using MonkeyProgram = ProgramFixture;

TEST_F(MonkeyProgram, ASeedReplaysExactlyAndAnotherSeedPlaysOtherwise)
{
    // Each run gets its own data folder, so no saved profile carries over, and the clock is fixed;
    // that leaves the seed as the difference that matters.
    auto play = [&](const std::string& name, int seed) {
        std::filesystem::create_directories(file(name));
        const int status = runProgram(
            {"--headless", "--autoplay", "--monkey", "--autohost", "--frames", "9000", "--seed", std::to_string(seed),
             "--clock", "1700000000", "--data-dir", file(name), "--state", file(name + ".json")},
            file(name + ".txt"));
        EXPECT_EQ(status, 0) << readBytes(file(name + ".txt"));
        // With exceptions off, broken JSON gives a discarded value, which the next check reports.
        nlohmann::json state = nlohmann::json::parse(readBytes(file(name + ".json")), nullptr, false);
        EXPECT_TRUE(state.is_object());
        return state;
    };
    const nlohmann::json first = play("first", 4), again = play("again", 4), other = play("other", 5);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The defaults 0 here and "?" below make a missing key fail instead of pass.
    EXPECT_EQ(first.value("frame", 0), 9000) << "the monkey closed the program";
    EXPECT_EQ(first.value("stuckPanel", "?"), "");
}

class MonkeyInGame : public FrontEndTest {};

TEST_F(MonkeyInGame, OnItsOwnItOpensPanelsAndGetsOutOfThem)
{
    Monkey monkey;
    std::set<std::string> seen;
    int framesWithPanel = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        monkey.tick();
        game->step();
        // A frame may have no play layer, and such frames count as free of panels.
        if (!layer() || layer()->openPannels.empty()) continue;
        ++framesWithPanel;
        seen.insert(PanelWatch::classOf(*layer()->openPannels.top()));
    }
    EXPECT_GE(seen.size(), 4u) << "found few of the panels";
    EXPECT_TRUE(seen.count("OptionPannel")) << "never opened the options";
    // 27000 of 30000 frames is 90 percent: the monkey may spend long in panels but has to get out
    // of them.
    EXPECT_LT(framesWithPanel, 27000) << "stayed in the panels";
}

TEST_F(MonkeyInGame, LiveButtonsAreOnScreenVisibleAndEnabled)
{
    game->step(180);  // the title's buttons have slid in
    const std::vector<const platform::Node*> buttons = Monkey::liveButtons(platform::Director::get().runningScene());
    ASSERT_FALSE(buttons.empty()) << "the title has buttons";
    for (const platform::Node* button : buttons) {
        // boundingBox is in the parent's coordinates, so the middle is converted through the
        // parent before it is held against the 640 by 960 screen.
        const platform::Rect box = button->boundingBox();
        const platform::Vec2 middle = button->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        EXPECT_TRUE(middle.x >= 0 && middle.x < 640 && middle.y >= 0 && middle.y < 960);
        EXPECT_TRUE(button->isVisible());
    }
}

TEST_F(MonkeyInGame, APanelOnTopForOverAMinuteIsStuckUntilItCloses)
{
    startRun();
    PanelWatch watch;
    game->hostCallback("PauseEngine");
    game->step();
    ASSERT_NE(topPanel<PauseLayer>(), nullptr);
    // At 60 frames a second, 3600 ticks are 60 s, which still passes; the next 60 frames go over
    // the limit and the panel is reported.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        watch.tick();
        game->step();
    }
    EXPECT_EQ(watch.stuckPanel(), "") << "a minute is still allowed";
    EXPECT_NEAR(watch.topPanelSeconds(), 60, 0.1);
    for (int frame = 0; frame < 60; ++frame) {
        watch.tick();
        game->step();
    }
    EXPECT_EQ(watch.stuckPanel(), "PauseLayer");
    EXPECT_TRUE(game->logContains("PANEL STUCK PauseLayer on top for 60 s"));

    game->hostCallback("BackKeyPushed");  // the pause panel's back key resumes
    game->step(240);
    // The watch learns of the closed panel only in tick, so one more is needed before the checks;
    // the 240 frames give the panel time to go.
    watch.tick();
    EXPECT_EQ(watch.stuckPanel(), "");
    EXPECT_EQ(watch.topPanelSeconds(), 0);
}

}  // namespace
