// The pause panel: a host pause freezes the whole run (rows, hero, timers, music), the resume
// button counts 3-2-1 before play goes on, and home rebuilds the scene.
#include "frontend/PauseLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/HostCalls.h"
#include "frontend/CoinPannel.h"
#include "frontend/PauseButton.h"
#include "frontend/RunPause.h"
#include "platform/director/Director.h"
#include "frontend_fixture.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/TextLabel.h"
#include "play/Hero.h"

namespace {

// What must stand still while the game is paused.
struct Frozen {
    // These fields are copied by value, so a snapshot stays as it was while the game steps on and
    // a later one can be compared with it.
    platform::Vec2 hero;
    float rowTimer, itemTimer, rushTimer;
    int generateState, score;
    std::vector<platform::Vec2> nodes;

    // Takes the positions of the layer's direct children in their order. A child added or removed
    // during the pause changes the length of the list, so the two snapshots differ even if nothing
    // else moved.
    static Frozen of(const PlayLayer& layer)
    {
        Frozen f{layer.hero->position(),
                 layer.rowTimer,
                 layer.itemTimer,
                 layer.rushTimer,
                 layer.generateState,
                 layer.score,
                 {}};
        for (const platform::RefPtr<platform::Node>& child : layer.children()) f.nodes.push_back(child->position());
        return f;
    }
    bool operator==(const Frozen& o) const
    {
        // The comparison is exact, floats included: a timer that crept on by the smallest step in
        // a paused frame would already make the snapshots unequal.
        return hero == o.hero && rowTimer == o.rowTimer && itemTimer == o.itemTimer && rushTimer == o.rushTimer &&
               generateState == o.generateState && score == o.score && nodes == o.nodes;
    }
};

// Where every node of the scene but the pause panel stands and how it shows, depth first.
struct SceneLook {
    std::vector<float> values;

    // The root's own values are left out; the list holds its descendants only.
    static SceneLook of(const platform::Node& root)
    {
        SceneLook look;
        look.add(root);
        return look;
    }
    void add(const platform::Node& node)
    {
        for (const platform::RefPtr<platform::Node>& child : node.children()) {
            // Skips the pause panel together with everything below it, since its own buttons may
            // move while the rest must hold still.
            if (dynamic_cast<const PauseLayer*>(child.get())) continue;
            // Six numbers for each node, appended to one flat list, so two looks compare with a
            // plain vector ==. A node that appears or vanishes shifts the list and shows up as
            // well.
            values.insert(values.end(), {child->position().x, child->position().y, child->scaleX(), child->scaleY(),
                                         float(child->opacity()), child->isVisible() ? 1.0f : 0.0f});
            add(*child);
        }
    }
};

// Each test starts inside a run that the host has already paused, with the panel open. A failed
// ASSERT in SetUp keeps the test body from running, so the bodies may use the panel without
// checking it.
class PausedRun : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        startRun();
        game->step(50);  // the first row is falling toward the idle hero
        // The pause must land in a live run: on the results screen the host's pause opens no
        // panel.
        ASSERT_FALSE(info->isGameOver);
        // Drops what the start of the run logged, so a later search for RESUME finds only what
        // came after the pause.
        game->clearLog();
        game->hostCallback("PauseEngine");
        game->step();
        panel = topPanel<PauseLayer>();
        ASSERT_NE(panel, nullptr);
    }

    // Looks only at audio calls from index from on. Tests take the size of the list before an
    // action and pass it here, so earlier calls cannot match; with nothing added since, the range
    // is empty and the result is false. The whole line must be equal, not a part of it.
    bool audioSince(size_t from, const std::string& line) const
    {
        const auto& calls = game->audioCalls();
        return std::find(calls.begin() + long(from), calls.end(), line) != calls.end();
    }

    // Points at the panel found in SetUp. Once resume, home or a new build has done away with that
    // panel, tests look it up again with topPanel.
    PauseLayer* panel = nullptr;
};

TEST_F(PausedRun, AHostPauseHoldsTheWholeRunStillForTenSeconds)
{
    EXPECT_TRUE(layer()->gamePaused);
    EXPECT_TRUE(audioCount("pauseMusic") >= 1);
    const Frozen before = Frozen::of(*layer());
    // 600 frames of 1/60 s are the ten seconds.
    game->step(600);
    EXPECT_TRUE(Frozen::of(*layer()) == before) << "rows, hero and timers must not move";
    EXPECT_FALSE(info->isGameOver) << "the hero does not die while paused";
    EXPECT_EQ(topPanel<PauseLayer>(), panel);
}

// The panel says what it is, in the player's language, and stands clear of the hero.
TEST_F(PausedRun, ThePanelIsTitledAndStandsAboveTheHero)
{
    ASSERT_NE(panel->titleLabel, nullptr);
    EXPECT_EQ(panel->titleLabel->text(), "PAUSED");
    const float heroTop = layer()->hero->position().y + 100;
    for (const platform::MenuItemImage* button : {panel->resumeItem, panel->homeItem, panel->settingItem})
        EXPECT_GT(centreOf(button).y - button->boundingBox().size.height / 2, heroTop);
    GameHarness::Options inKorean;
    inKorean.language = 8;
    // From here a second game is running, so the panel from SetUp is out of use. No run is started
    // in it, which is why pauseRoutine is called directly: the host's pause has an effect only in
    // a run.
    build(inKorean);
    layer()->pauseRoutine();
    PauseLayer* korean = topPanel<PauseLayer>();
    ASSERT_NE(korean, nullptr);
    EXPECT_EQ(korean->titleLabel->text(), "일시 정지");
}

// Every node holds, the coin panel the pause panel shows and the night curtain too.
TEST_F(PausedRun, NothingButThePausePanelMoves)
{
    const SceneLook before = SceneLook::of(*layer());
    game->step(120);
    EXPECT_TRUE(SceneLook::of(*layer()).values == before.values);
    EXPECT_TRUE(layer()->coinPannel->root->isVisible()) << "the panel shows the coins";
    EXPECT_EQ(layer()->coinPannel->root->position(), (platform::Vec2{0, 0}));
}

TEST_F(PausedRun, TouchesGoToThePanelNotToTheHero)
{
    // The hero's position holds still in a pause anyway, so the test compares the column it is
    // heading for.
    const int column = layer()->hero->targetColumn;
    game->tap({100, 300});
    game->tap({540, 300});
    game->step(3);
    EXPECT_EQ(layer()->hero->targetColumn, column);
}

TEST_F(PausedRun, TheHostsResumeAndTheForegroundLeaveTheMusicUnderThePanel)
{
    // Marks the audio list before both ways back, the host's resume and the return to the
    // foreground. Neither may start the music while the panel still waits for its button.
    const size_t from = game->audioCalls().size();
    game->hostCallback("ResumeEngine");
    game->step();
    game->background();
    game->step();
    game->foreground();
    game->step(2);
    EXPECT_FALSE(audioSince(from, "resumeMusic"));
    EXPECT_TRUE(layer()->gamePaused);
}

TEST_F(PausedRun, ResumeCountsThreeTwoOneWithTheRunStillThenPlayGoesOn)
{
    const size_t from = game->audioCalls().size();
    const Frozen before = Frozen::of(*layer());
    press(panel->resumeItem);
    EXPECT_EQ(topPanel<PauseLayer>(), nullptr);
    EXPECT_TRUE(layer()->openPannels.empty());
    EXPECT_TRUE(layer()->gamePaused) << "nothing resumes before the count";
    EXPECT_TRUE(layer()->runPause->countLabels[0]->isVisible());
    // 3-2-1 and then play, high above the hero.
    ASSERT_EQ(std::size(layer()->runPause->countLabels), 3u);
    for (int i = 0; i < 3; ++i) {
        // Label i carries 3 - i: label 0 reads "3", label 1 "2" and label 2 "1".
        EXPECT_EQ(layer()->runPause->countLabels[i]->text(), std::to_string(3 - i));
        EXPECT_GT(layer()->runPause->countLabels[i]->position().y, layer()->hero->position().y + 300);
    }
    // 40 frames after the press the second label is up and the hero still stands; 80 more, 120 in
    // all, must see the count out.
    game->step(40);
    EXPECT_TRUE(layer()->runPause->countLabels[1]->isVisible());
    EXPECT_EQ(Frozen::of(*layer()).hero, before.hero);
    game->step(80);
    EXPECT_FALSE(layer()->gamePaused) << "the 3-2-1 must finish";
    EXPECT_TRUE(game->logContains("RESUME"));
    EXPECT_TRUE(audioSince(from, "resumeMusic"));
    for (platform::DigitLabel* label : layer()->runPause->countLabels) EXPECT_FALSE(label->isVisible());
    game->step(60);
    // One changed field is enough to make the snapshots unequal, so this asks only that something
    // moved in the second after the count.
    EXPECT_FALSE(Frozen::of(*layer()) == before) << "the run moves again";
}

TEST_F(PausedRun, APauseDuringTheCountStartsThePauseOver)
{
    press(panel->resumeItem);
    // Half a second is still inside the count, with the first panel already closed.
    game->step(30);
    game->hostCallback("PauseEngine");
    game->step();
    ASSERT_NE(topPanel<PauseLayer>(), nullptr);
    // 300 frames are far longer than a full count takes, so a count left running behind the new
    // panel would have ended the pause by now.
    game->step(300);
    EXPECT_TRUE(layer()->gamePaused);
    for (platform::DigitLabel* label : layer()->runPause->countLabels) EXPECT_FALSE(label->isVisible());
}

TEST_F(PausedRun, HomeRebuildsTheSceneBackToTheTitle)
{
    // Kept only as an address to compare with; it is not read after the press.
    PlayLayer* old = layer();
    press(panel->homeItem);
    game->step();
    ASSERT_NE(layer(), nullptr);
    EXPECT_NE(layer(), old);
    EXPECT_FALSE(layer()->runStarted);
    EXPECT_FALSE(layer()->gamePaused);
}

// No run is started here, so the press must end the pause in the same step, with no count shown.
TEST_F(FrontEndTest, OutsideARunTheResumeIsAtOnce)
{
    layer()->pauseRoutine();
    PauseLayer* panel = topPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    press(panel->resumeItem);
    EXPECT_FALSE(layer()->gamePaused);
    EXPECT_FALSE(layer()->runPause->countLabels[0]->isVisible());
}

}  // namespace

namespace {

TEST_F(FrontEndTest, ThePauseButtonAndTheBackKeyPauseAndTheBackKeyResumes)
{
    startRun();
    ASSERT_NE(layer()->pauseButton, nullptr);
    game->step(30);  // the button has slid in
    // Taken just before the press, so both searches below cover only the calls that the pause
    // button caused.
    const size_t from = game->audioCalls().size();
    press(layer()->pauseButton->item);
    ASSERT_NE(topPanel<PauseLayer>(), nullptr) << "the pause button opens the panel";
    const std::vector<std::string> calls(game->audioCalls().begin() + long(from), game->audioCalls().end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pauseMusic"), calls.end()) << "the music waits";
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "pauseAllEffects"), calls.end()) << "the panel's sounds play";
    // With the panel open the back key acts as its resume button, so the count follows and needs
    // the 120 frames below. The same key later opens the panel, as nothing is open then.
    game->hostCallback("BackKeyPushed");
    game->step(2);
    EXPECT_EQ(topPanel<PauseLayer>(), nullptr) << "the back key performs the resume button";
    game->step(120);
    EXPECT_FALSE(layer()->gamePaused);
    game->hostCallback("BackKeyPushed");
    game->step(2);
    EXPECT_NE(topPanel<PauseLayer>(), nullptr) << "in a run with nothing open the back key pauses";
}

// The host's pause (the window's P) has one outcome on each screen: the intro and the results
// go on as they are, never a stopped loop under buttons that still answer.
TEST_F(FrontEndTest, ThePauseKeyDuringTheIntroAndOnTheResultsChangesNothing)
{
    platform::Director& director = platform::Director::get();
    game->tap({320, 300});
    // Waits for the intro, but for 120 frames at most, so a missing intro fails the assertion
    // below and does not hang the test.
    for (int i = 0; i < 120 && !layer()->intro; ++i) game->step();
    ASSERT_NE(layer()->intro, nullptr);
    game->hostCallback("PauseEngine");
    game->step();
    EXPECT_FALSE(director.isLoopStopped());
    for (int i = 0; i < 900 && !layer()->runStarted; ++i) game->step();
    EXPECT_TRUE(layer()->runStarted) << "the intro plays on into the run";

    dieIdle();
    for (int i = 0; i < 60 * 15 && !layer()->finishLayer; ++i) game->step();
    ASSERT_NE(layer()->finishLayer, nullptr);
    game->hostCallback("PauseEngine");
    game->step();
    EXPECT_FALSE(director.isLoopStopped());
    EXPECT_EQ(topPanel<PauseLayer>(), nullptr);
    EXPECT_FALSE(layer()->gamePaused);
    // One line from the intro and one from the results.
    EXPECT_EQ(game->logCount("PauseEngine OUTSIDE A RUN, NO EFFECT"), 2);

    // A video gift watched from the results shows its coins with no second pause key.
    _gShowADType = 0;
    // The pause arrives between the start and the end of the video and no resume follows. The
    // reward must still come through, which it could not if the pause had stopped the loop.
    HostCalls::JavaADShow();
    game->hostCallback("PauseEngine");
    game->hostCallback("ADWatchFinish");
    game->step();
    // The shown number takes time to reach the user's coins, so up to four seconds are allowed.
    for (int i = 0; i < 240 && layer()->coinPannel->shownCoin != user->coin; ++i) game->step();
    EXPECT_TRUE(game->logContains("REWARD COIN 100"));
    EXPECT_EQ(layer()->coinPannel->shownCoin, user->coin);
}

TEST_F(FrontEndTest, TheBackKeyAtTheOfferAndAtTheResultsClosesTheProgram)
{
    startRun();
    dieIdle();
    // The offer comes first and is left unanswered, so that the results follow within the next 15
    // seconds.
    ASSERT_NE(layer()->continueLayer, nullptr);
    game->hostCallback("BackKeyPushed");
    game->step(2);
    // The harness records the close request and the game can be stepped on, so the count adds up:
    // 1 at the offer, 2 at the results.
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 1);
    game->step(60 * 15);
    ASSERT_NE(layer()->finishLayer, nullptr);
    game->hostCallback("BackKeyPushed");
    game->step(2);
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 2);
}

}  // namespace
