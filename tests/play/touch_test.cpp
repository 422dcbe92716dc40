// Touches: the move zones and the dead band, several fingers, scaled windows, the start tap on
// the title with the mode box, and what taps do after the run is over.
#include <string>

#include "platform/director/Director.h"
#include "platform/input/KeyDispatcher.h"
#include "play/PlayGlobals.h"
#include "run_fixture.h"

namespace {

// Checks what a touch does at three moments: on the title, during a run and after the death. Most
// tests call touchesBegan() through the fixture's touch(), so the result can be read at once;
// arrow keys and game->tap() are queued and need frames to arrive. TouchDuringRun starts a run
// first, while TitleTap leaves the title up and varies the profile through prepare() before each
// build.
bool playedSound(const GameHarness& game, const std::string& file)
{
    for (const std::string& call : game.audioCalls())
        if (call == "playEffect " + file) return true;
    return false;
}

}  // namespace

class TouchDuringRun : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        layer->startGame();
    }
    // Puts the hero back in column 2 with no locks, so a case does not inherit the move of the one
    // before. The result reads as 1 for left, 3 for right and 2 for no move.
    int targetAfter(std::vector<platform::Vec2> points)
    {
        Hero* hero = layer->hero;
        hero->currentColumn = hero->targetColumn = 2;
        hero->lockBits = 0;
        touch(std::move(points));
        return hero->targetColumn;
    }
};

TEST_F(TouchDuringRun, ZonesAndFingersMoveTheHeroOnceAtMost)
{
    struct Case {
        const char* name;
        std::vector<platform::Vec2> points;
        int target;
    };
    // The dead band runs from 250 to 390 with both edges included, 70 to each side of 320. Fingers
    // are taken in order: one in the band is passed over, and the first one outside it decides.
    // With 100 and then 540 the target is 1; if both counted, the hero would be back at 2.
    const Case cases[] = {
        {"left zone", {{100, 300}}, 1},
        {"just left of the band", {{249.9f, 300}}, 1},
        {"band edge on the left", {{250, 300}}, 2},
        {"band centre", {{320, 300}}, 2},
        {"band edge on the right", {{390, 300}}, 2},
        {"just right of the band", {{390.1f, 300}}, 3},
        {"band finger then left finger", {{300, 300}, {100, 300}}, 1},
        {"first finger outside the band wins", {{100, 300}, {540, 300}}, 1},
        {"right finger first", {{540, 300}, {100, 300}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targetAfter(c.points), c.target);
    }
}

TEST_F(TouchDuringRun, NoMoveAfterTheDeathOrWhilePaused)
{
    layer->gamePaused = true;
    EXPECT_EQ(targetAfter({{100, 300}}), 2);
    // The pause is lifted first so that the game-over flag alone has to stop the move.
    layer->gamePaused = false;
    info->isGameOver = true;
    EXPECT_EQ(targetAfter({{100, 300}}), 2);
}

// The desktop's arrow keys tap the move zones through the same touch path as a finger.
TEST_F(TouchDuringRun, ArrowKeysTapTheMoveZones)
{
    struct Case {
        const char* name;
        platform::Key key;
        int target;
    };
    const Case cases[] = {
        {"left arrow", platform::Key::Left, 1},
        {"right arrow", platform::Key::Right, 3},
        {"enter taps the centre", platform::Key::Enter, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* hero = layer->hero;
        // The reset of targetAfter() is repeated here because that helper sends a touch of its
        // own, and this tap has to come from the key.
        hero->currentColumn = hero->targetColumn = 2;
        hero->lockBits = 0;
        platform::Director::get().keys().queueKey(c.key);
        game->step();  // the key arrives and queues the tap
        game->step();  // the tap arrives
        EXPECT_EQ(hero->targetColumn, c.target);
    }
}

class TouchOnAWideWindow : public RunTest {
protected:
    void SetUp() override
    {
        GameHarness::Options options;
        options.window = {1280, 1920};
        // Builds with its own options in place of RunTest::SetUp(), which would use the default
        // window.
        build(options);
        layer->startGame();
    }
};

TEST_F(TouchOnAWideWindow, PixelsAreDividedByTheScale)
{
    platform::Touch t;
    // Given in raw window pixels, since touch() would convert for the window. The window is twice
    // the design width, so 480 means 240, left of the band; taken undivided, 480 would lie right
    // of 390 and move the hero the other way.
    t.location = {480, 600};  // design x 240
    layer->hero->lockBits = 0;
    layer->touchesBegan({t});
    EXPECT_EQ(layer->hero->targetColumn, 1);
}

class TitleTap : public RunTest {
protected:
    void prepare() override
    {
        user->tutorialProgress = progress;
        user->continuePending = continuePending;
        user->gameMode = 5;  // neither mode, so any change shows
    }
    int progress = 9;
    int continuePending = 0;
};

TEST_F(TitleTap, ChoosesTheModeAndStarts)
{
    struct Case {
        const char* name;
        int progress;
        int continuePending;
        platform::Vec2 at;
        int mode;
        bool modeSound;
        bool starts;
    };
    // At y 730 the box takes x 260 but not 230. A waiting run still starts, but it keeps mode 5
    // and plays no mode sound. Progress 0 and 1 do not start at all, although the tap is inside
    // the box.
    const Case cases[] = {
        {"mode box: boss raid", 9, 0, {260, 730}, 1, true, true},
        {"elsewhere: normal climb", 9, 0, {100, 100}, 0, true, true},
        {"box edge is outside", 9, 0, {230, 730}, 0, true, true},
        {"a run waiting keeps the mode", 9, 1, {260, 730}, 5, false, true},
        // The tutorial build sets the normal climb; the tap leaves it and opens the how-to pages.
        {"never played", 0, 0, {260, 730}, 0, false, false},
        {"progress 1 is not finished", 1, 0, {260, 730}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress = c.progress;
        continuePending = c.continuePending;
        build();
        touch({c.at});
        EXPECT_EQ(user->gameMode, c.mode);
        EXPECT_EQ(info->startTriggered, c.starts);
        EXPECT_EQ(playedSound(*game, "ModeRising.mp3"), c.modeSound);
    }
}

TEST_F(TitleTap, ASecondTapDuringTheStartDoesNothing)
{
    touch({{100, 100}});
    ASSERT_TRUE(info->startTriggered);
    // Ten frames leave the start under way, which the last check confirms. The second tap is
    // inside the mode box and would switch to mode 1 if it were accepted.
    game->step(10);
    int mode = user->gameMode;
    touch({{260, 730}});
    EXPECT_EQ(user->gameMode, mode);
    EXPECT_FALSE(layer->runStarted);
}

TEST_F(TouchDuringRun, ATapAfterTheDeathGoesToTheContinueOfferNotToANewScene)
{
    layer->heroDie();
    game->step(60);
    const int column = layer->hero->targetColumn;
    // The point is in the left move zone, so an unchanged column shows that the tap was not taken
    // as a move.
    game->tap({100, 300});
    game->step(2);
    // The same layer pointer means that the scene was not replaced.
    EXPECT_EQ(_gPlayLayer, layer);
    EXPECT_NE(layer->continueLayer, nullptr);
    EXPECT_EQ(layer->hero->targetColumn, column);
}
