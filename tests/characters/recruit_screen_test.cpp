// The recruit screen: a draw by taps charges 500 coins once and unlocks the hero in one write,
// again and play appear by the coins left, the faults of too few coins and no hero to draw
// charge nothing, and play after a draw from the results rebuilds the scene safely.
#include "characters_fixture.h"
#include "frontend/CoinPrice.h"
#include "platform/ui/DigitLabel.h"

namespace {

class Recruit : public CharactersTest {};

TEST_F(Recruit, ThreeDrawsByTapsUnlockThreeHeroesForFifteenHundredCoins)
{
    FreeChar* panel = openRecruit();
    ASSERT_NE(panel, nullptr);
    std::vector<int> drawn;
    for (int draw = 0; draw < 3; ++draw) {
        // Clearing the log first limits the count of writes to this one draw.
        game->clearLog();
        drawOnce(panel);
        EXPECT_EQ(writesIn(game->logLines()), 1) << "coins, unlock and records must land in one write";
        EXPECT_TRUE(panel->isNew);
        drawn.push_back(panel->charIndex);
        EXPECT_EQ(_gLastNewGacha, panel->charIndex);
        if (draw < 2) {
            press(panel->againItem);
            game->step(60);
            // The old pointer belongs to the screen being left, so the new one has to be fetched
            // before the next draw.
            panel = topPanel<FreeChar>();
            ASSERT_NE(panel, nullptr) << "again opens a new recruit screen";
        }
    }
    press(panel->backItem);
    game->step(60);
    EXPECT_EQ(topPanel<FreeChar>(), nullptr);
    EXPECT_EQ(user->coin, 500);

    // This drops the user record and loads it again from disk, so the checks below read what was
    // saved and not what was in memory.
    const std::string digits = savedDigits();
    EXPECT_EQ(user->coin, 500) << "the save file keeps the charge";
    EXPECT_EQ(unlockedCount(digits), 4);
    // A second unlock of the same hero would have raised the digit to '2', so this also shows that
    // the three heroes differ.
    for (int hero : drawn) EXPECT_EQ(digits[size_t(hero)], '1') << "hero " << hero;
    // The newest recruit stands first: the third draw is at 0 and the first draw at 2.
    EXPECT_EQ(user->recentRecruits[0], drawn[2]);
    EXPECT_EQ(user->recentRecruits[2], drawn[0]);
}

class RecruitThousand : public CharactersTest {
protected:
    void SetUp() override
    {
        // Has to come before the base set-up, since prepare() brings the profile to this count.
        coins = 1000;
        CharactersTest::SetUp();
    }
};

// The first draw leaves 500 coins, exactly the price of another, so the again button stands at its
// home position. The second leaves none: again is disabled and lies more than 100 below its home,
// and play moves to the middle.
TEST_F(RecruitThousand, TheSecondDrawShowsPlayAloneInTheCentre)
{
    FreeChar* panel = openRecruit();
    drawOnce(panel);
    EXPECT_EQ(user->coin, 500);
    EXPECT_TRUE(panel->againItem->isEnabled());
    EXPECT_NEAR(panel->againItem->position().y, panel->againHome.y, 0.5f);
    press(panel->againItem);
    game->step(60);
    panel = topPanel<FreeChar>();
    drawOnce(panel);
    EXPECT_EQ(user->coin, 0);
    EXPECT_FALSE(panel->againItem->isEnabled());
    EXPECT_NEAR(panel->playItem->position().x, 0, 0.5f);
    EXPECT_LT(panel->againItem->position().y, panel->againHome.y - 100);
}

// The price is seen before it is paid: over the mystery card until the tap, and on the again button.
TEST_F(RecruitThousand, ThePriceShowsOverTheCardAndOnTheAgainButton)
{
    FreeChar* panel = openRecruit();
    waitTouchable(panel);
    const std::string price = std::to_string(FreeChar::kPrice);
    ASSERT_NE(panel->drawPrice, nullptr);
    EXPECT_TRUE(panel->drawPrice->isVisible());
    EXPECT_EQ(panel->drawPrice->digits->text(), price);
    // Both positions are turned into world coordinates, because each is relative to its own parent
    // and could not be compared directly.
    const platform::Vec2 over = panel->drawPrice->parent()->convertToWorldSpace(panel->drawPrice->position());
    const platform::Vec2 card = panel->mysteryCard->parent()->convertToWorldSpace(panel->mysteryCard->position());
    EXPECT_GT(over.y, card.y) << "over the card";
    EXPECT_LT(over.y, 960);

    drawOnce(panel);
    EXPECT_FALSE(panel->drawPrice->isVisible()) << "paid";
    ASSERT_NE(panel->againPrice, nullptr);
    EXPECT_EQ(panel->againPrice->parent(), panel->againItem) << "it slides with the button";
    EXPECT_EQ(panel->againPrice->digits->text(), price);
    // The price is a child of the button, so the button's own transform gives its place on screen.
    const platform::Vec2 tag = panel->againItem->convertToWorldSpace(panel->againPrice->position());
    EXPECT_GT(tag.y, 0) << "on screen";
}

TEST_F(Recruit, ATapWithTooFewCoinsOpensTheNoticeAndDrawsNothing)
{
    FreeChar* panel = openRecruit();
    waitTouchable(panel);
    // updateCoin takes a difference, not a total: with 2000 coins this passes -1880 and leaves
    // 120.
    user->updateCoin(120 - user->coin);  // spent elsewhere since the button was made
    // A copy is needed because savedDigits() destroys the record the digits live in. The length is
    // given explicitly, so the digits need no terminator.
    const std::string before(user->unlockDigits, 56);
    game->tap({320, 300});
    game->step(60 * 3);
    EXPECT_NE(layer()->messageBox, nullptr);
    EXPECT_FALSE(panel->isStarted);
    EXPECT_EQ(user->coin, 120);
    EXPECT_EQ(savedDigits(), before);
}

class RecruitNoHeroLeft : public CharactersTest {
protected:
    void editProfile() override
    {
        // '9' is the digit at which the draw rules a hero out. Hero 0 can be left alone because it
        // is never drawn.
        for (int hero = 1; hero < 56; ++hero)
            while (user->unlockDigits[hero] < '9') user->updateCharUnlock(hero);
    }
};

TEST_F(RecruitNoHeroLeft, TheTapEndsWithoutADrawOrACharge)
{
    FreeChar* panel = openRecruit();
    waitTouchable(panel);
    game->tap({320, 300});
    game->step(60 * 3);
    EXPECT_TRUE(game->logContains("recruit: no hero can be drawn"));
    EXPECT_FALSE(panel->isStarted);
    EXPECT_EQ(user->coin, 2000);
    EXPECT_TRUE(panel->backItem->isEnabled()) << "the way back is open";
    press(panel->backItem);
    game->step(60);
    EXPECT_EQ(topPanel<FreeChar>(), nullptr);
}

// Before the draw the back key asks the host to close the program, which makes one call. After it
// the back button is live and the key presses that instead, so the count stays at one and the
// panel goes.
TEST_F(Recruit, TheBackKeyClosesTheProgramUntilTheBackButtonIsLive)
{
    FreeChar* panel = openRecruit();
    layer()->popScene();
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 1);
    drawOnce(panel);
    layer()->popScene();
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 1);
    EXPECT_EQ(topPanel<FreeChar>(), nullptr) << "the key performed the back button";
    game->step(60);
}

TEST_F(Recruit, PlayFromTheTitleMakesTheDrawnHeroTheSelectedOneAndEndsRandomMode)
{
    // Random mode is switched on and saved first, so that the 0 expected below can only come from
    // the play button.
    user->randomHero = 1;
    user->updateENR();
    FreeChar* panel = openRecruit();
    drawOnce(panel);
    // Read before the press, since the panel is on its way out afterwards.
    const int hero = panel->charIndex;
    press(panel->playItem);
    game->step(60);
    EXPECT_EQ(user->randomHero, 0);
    EXPECT_EQ(user->selectedHero, hero);
    EXPECT_EQ(_gLastCharacterIndex, hero) << "the title rebuilt the hero";
}

TEST_F(Recruit, PlayAfterADrawFromTheResultsRebuildsTheSceneOnceThePanelIsGone)
{
    user->bonusReady = false;  // no free gift: the recruit ribbon comes first
    startRun();
    _gIsAD = false;
    dieIdle();
    // Waits up to 900 frames for the death to lead to the results. The 120 frames after that let
    // the ribbons settle before one is pressed.
    for (int i = 0; i < 60 * 15 && !topPanel<FinishLayer>(); ++i) game->step();
    FinishLayer* results = topPanel<FinishLayer>();
    ASSERT_NE(results, nullptr);
    game->step(60 * 2);
    press(results->ribbons[FinishLayer::kRibbonRecruit]);
    FreeChar* panel = topPanel<FreeChar>();
    ASSERT_NE(panel, nullptr) << "the recruit ribbon opens the recruit screen";
    drawOnce(panel);
    const int hero = panel->charIndex;
    // Kept only to compare addresses. The scene it points to is replaced by the press below, so it
    // must not be used after that.
    PlayLayer* before = layer();
    press(panel->playItem);
    game->step(60);
    ASSERT_NE(layer(), nullptr);
    EXPECT_NE(layer(), before) << "a new play scene";
    EXPECT_EQ(layer()->finishLayer, nullptr);
    EXPECT_TRUE(layer()->openPannels.empty());
    EXPECT_EQ(_gLastCharacterIndex, hero);
}

}  // namespace

// The screen swallows every touch until it is gone: a second tap during its exit reaches nothing.
TEST_F(Recruit, ATapDuringTheExitReachesNothingUnderTheScreen)
{
    FreeChar* panel = openRecruit();
    drawOnce(panel);
    press(panel->backItem);
    // Three frames into the exit the screen is still closing. The tap lands where a tap on the
    // bare title would start a run, so a touch let through would show in startTriggered.
    game->step(3);
    game->tap({320, 300});
    game->step(60);
    EXPECT_EQ(topPanel<FreeChar>(), nullptr);
    EXPECT_FALSE(layer()->gameInfo->startTriggered) << "the tap under the closing screen started a run";
}
