// The hero carousel: the order of its cards, a drag that selects the card under the centre and
// makes it the next run's hero, locked heroes that hide the play button, the random card, one
// finger at a time, and a profile whose chosen hero cannot be played.
#include <functional>

#include "characters/FreeChar.h"
#include "characters/RecruitHint.h"
#include "characters_fixture.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/ui/TextLabel.h"
#include "data/HeroRoster.h"
#include "frontend/TitleScreen.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "play/Hero.h"
#include "profile/GNCrypto.h"

namespace {

// Opens the carousel on a profile where heroes 5 and 9 are unlocked besides hero 0, and feeds it
// input frame by frame. The tests speak of slots, not hero numbers: with this profile slot 0 is
// the random card, 1 is hero 0, 2 is hero 5, 3 is hero 9 and 4 is hero 1, the first locked one.
class Carousel : public CharactersTest {
protected:
    void editProfile() override
    {
        for (int hero : unlocked) user->updateCharUnlock(hero);
    }

    // The step gives the panel a frame before it is looked up. The layer's `openPannels` holds the
    // panel, so the pointer must not be used once a close has run its frames.
    GNSelectScroll* open()
    {
        layer()->openCharacterSelect();
        game->step();
        return topPanel<GNSelectScroll>();
    }

    // Down at the centre, `moves` moves of `step` points, up; then the snap and the armature.
    void drag(float step, int moves)
    {
        platform::Vec2 at{320, 500};
        game->touchDown(at);
        game->step();
        // Each move gets its own frame, so that the strip sees a run of small moves rather than
        // one jump. A negative `step` pulls the strip left and brings up higher slots; a positive
        // one goes back towards slot 0.
        for (int i = 0; i < moves; ++i) {
            at.x += step;
            game->touchMove(at);
            game->step();
        }
        game->touchUp(at);
        game->step(30);
    }

    // Moves enough to bring the next card's catch area over the centre.
    int movesPerCard(const GNSelectScroll* scroll) const
    {
        // The divisor 3 is the length of a move, so the count fits drags of 3 or -3 points per
        // move and no other step. For a cell 180 points wide it gives (90 - 30) / 3 = 20, plus 2
        // spare moves: 22 moves, or 66 points.
        const float cell = scroll->contentSize().width / 7;
        return int(std::ceil((cell / 2 - 30) / 3)) + 2;
    }

    std::vector<int> unlocked{5, 9};
};

TEST_F(Carousel, CardsRunRandomThenUnlockedThenLockedHeroes)
{
    GNSelectScroll* scroll = open();
    ASSERT_NE(scroll, nullptr);
    std::vector<int> heroes;
    for (GNSelectNode* card : scroll->cards) heroes.push_back(card->charIndex);
    // 100 is the random card's index, not a hero. The loop appends the 53 heroes left from 1 to 55
    // in rising order, which makes 57 cards in slots 0 to 56.
    std::vector<int> expected{100, 0, 5, 9};
    for (int hero = 1; hero < 56; ++hero)
        if (hero != 5 && hero != 9) expected.push_back(hero);
    EXPECT_EQ(heroes, expected);
    EXPECT_EQ(scroll->selectedSlot, 1) << "the hero of the scene is pre-selected";
    EXPECT_EQ(audioCount("playEffect ScrollMove.mp3"), 0) << "the first selection is silent";
    EXPECT_NE(scroll->cards[1]->armature, nullptr);
    EXPECT_EQ(_gTargetVolume, 0);
}

TEST_F(Carousel, ADragSelectsTheCardUnderTheCentreAndTheNextRunUsesIt)
{
    GNSelectScroll* scroll = open();
    // Drops the lines logged while opening, so that the selection found below can come from the
    // drag alone.
    game->clearLog();
    drag(-3, movesPerCard(scroll));
    EXPECT_TRUE(game->logContains("SELECTED NODE : 2 [5]"));
    EXPECT_TRUE(game->logContains("TOUCHBEGAN+________________"));
    EXPECT_EQ(scroll->selectedSlot, 2);
    EXPECT_NEAR(scroll->cards[2]->position().x, 0, 0.5f) << "the strip snapped the card to the centre";
    EXPECT_NE(scroll->cards[2]->armature, nullptr);
    // The previous card has to give up its armature when the selection moves on.
    EXPECT_EQ(scroll->cards[1]->armature, nullptr);
    EXPECT_TRUE(scroll->isReady);
    EXPECT_GE(audioCount("playEffect ScrollMove.mp3"), 1);

    press(scroll->playItem);
    EXPECT_EQ(_gTargetVolume, 1);
    // The choice reaches the profile through the play button. These frames let the panel close and
    // be destroyed, so `scroll` must not be touched below.
    game->step(40);
    EXPECT_FALSE(layer()->characterSelectOpen());
    EXPECT_TRUE(game->logContains("Scroll DESTROIED"));
    EXPECT_EQ(user->selectedHero, 5);
    EXPECT_EQ(user->randomHero, 0);
    startRun();
    EXPECT_EQ(_gLastCharacterIndex, 5);
}

TEST_F(Carousel, ALockedHeroHidesThePlayButtonAndAnUnlockedOneBringsItBack)
{
    GNSelectScroll* scroll = open();
    for (int card = 0; card < 3; ++card) drag(-3, movesPerCard(scroll));  // past 5 and 9 to a locked hero
    ASSERT_EQ(scroll->selectedSlot, 4);
    EXPECT_FALSE(_gIsCharSelect);
    // Gives the button time to reach its place: 200 points off `playHome.y` for a locked hero, and
    // back at `playHome.y` once slot 3, the unlocked hero 9, is selected again.
    game->step(30);
    EXPECT_FALSE(scroll->playItem->isEnabled());
    EXPECT_NEAR(scroll->playItem->position().y, scroll->playHome.y - 200, 0.5f);
    drag(3, movesPerCard(scroll));
    EXPECT_EQ(scroll->selectedSlot, 3);
    game->step(30);
    EXPECT_TRUE(scroll->playItem->isEnabled());
    EXPECT_NEAR(scroll->playItem->position().y, scroll->playHome.y, 0.5f);
}

TEST_F(Carousel, TheRandomCardTurnsRandomModeOnAndKeepsTheSelectedHero)
{
    GNSelectScroll* scroll = open();
    drag(3, movesPerCard(scroll));
    ASSERT_EQ(scroll->selectedSlot, 0);
    drag(3, 5);  // past the end: the strip stays on the random card
    EXPECT_EQ(scroll->selectedSlot, 0);
    EXPECT_NEAR(scroll->cards[0]->position().x, 0, 0.5f);
    press(scroll->playItem);
    game->step(40);
    EXPECT_EQ(user->randomHero, 1);
    // The random card's 100 must not land in `selectedHero`; random mode is a flag beside it, so
    // the earlier choice survives.
    EXPECT_EQ(user->selectedHero, 0);
    // A draw is random, so one call could pass by luck. Twenty calls have to stay within the
    // unlocked heroes, and neither 100 nor a locked index may come out.
    for (int run = 0; run < 20; ++run) {
        const int hero = user->heroForRun();
        EXPECT_TRUE(hero == 0 || hero == 5 || hero == 9) << hero;
    }
}

// The side arrows, the Left and Right keys and the wheel each move the strip by exactly one card,
// which settles at the centre with its hero's armature, as after a drag.
TEST_F(Carousel, ArrowsKeysAndTheWheelStepOneCardEach)
{
    GNSelectScroll* scroll = open();
    const auto key = [this](platform::Key k) { return [this, k] { platform::Director::get().keys().queueKey(k); }; };
    const auto arrow = [this, scroll](int side) { return [this, scroll, side] { press(scroll->arrows[side]); }; };
    // The order keeps the strip away from its ends: from slot 1 the three forward inputs reach 2,
    // 3 and 4, and the three backward ones return over 3 and 2 to 1. An added case has to leave
    // room for its step.
    const struct {
        const char* input;
        std::function<void()> send;
        int step;
    } cases[] = {
        {"right arrow", arrow(1), 1},
        {"Right key", key(platform::Key::Right), 1},
        {"wheel toward", key(platform::Key::WheelDown), 1},
        {"left arrow", arrow(0), -1},
        {"Left key", key(platform::Key::Left), -1},
        {"wheel away", key(platform::Key::WheelUp), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const int before = scroll->selectedSlot;
        c.send();
        game->step(30);
        ASSERT_EQ(scroll->selectedSlot, before + c.step);
        EXPECT_NEAR(scroll->cards[scroll->selectedSlot]->position().x, 0, 0.5f);
        EXPECT_NE(scroll->cards[scroll->selectedSlot]->armature, nullptr);
        EXPECT_EQ(scroll->cards[before]->armature, nullptr);
        EXPECT_TRUE(scroll->isReady);
    }
}

TEST_F(Carousel, StepsStopAtTheEndsAndWaitForAFingerToLift)
{
    GNSelectScroll* scroll = open();
    scroll->stepCard(-1);
    game->step(30);
    ASSERT_EQ(scroll->selectedSlot, 0);
    platform::Director::get().keys().queueKey(platform::Key::Left);
    game->step(30);
    EXPECT_EQ(scroll->selectedSlot, 0) << "nothing before the random card";

    game->touchDown({320, 500});
    game->step();
    platform::Director::get().keys().queueKey(platform::Key::Right);
    game->step(30);
    EXPECT_EQ(scroll->selectedSlot, 0) << "a finger on the strip keeps it";
    game->touchUp({320, 500});
    game->step(30);

    // From slot 0 the last card is `kLastSlot` steps away; the three extra steps must leave the
    // strip there instead of running past it.
    for (int i = 0; i < GNSelectScroll::kLastSlot + 3; ++i) {
        scroll->stepCard(1);
        game->step(12);
    }
    EXPECT_EQ(scroll->selectedSlot, GNSelectScroll::kLastSlot);

    // The step is sent right after the press, before the closing frames that would destroy the
    // panel.
    press(scroll->backItem);
    scroll->stepCard(-1);
    EXPECT_EQ(scroll->selectedSlot, GNSelectScroll::kLastSlot) << "the closing carousel keeps its card";
}

// A locked card says where heroes come from, and what a draw costs, in the game's language.
TEST_F(Carousel, ALockedCardShowsWhereHeroesAreRecruited)
{
    GNSelectScroll* scroll = open();
    ASSERT_NE(scroll->recruitHint, nullptr);
    EXPECT_FALSE(scroll->recruitHint->isVisible()) << "the first hero is unlocked";
    for (int step = 0; step < 3; ++step) {
        scroll->stepCard(1);
        game->step(30);
    }
    ASSERT_FALSE(scroll->cards[scroll->selectedSlot]->isUnlocked());
    EXPECT_TRUE(scroll->recruitHint->isVisible());
    EXPECT_NE(scroll->recruitHint->label->text().find(std::to_string(FreeChar::kPrice)), std::string::npos);
    EXPECT_NE(RecruitHint::text(true).find(std::to_string(FreeChar::kPrice)), std::string::npos);
    scroll->stepCard(-1);
    game->step(30);
    EXPECT_FALSE(scroll->recruitHint->isVisible());
}

TEST_F(Carousel, OneFingerAtATimeAndNoneRightAfterARelease)
{
    GNSelectScroll* scroll = open();
    // Calls the handlers directly to see whether each touch is accepted. The first touch holds the
    // strip until `touchEnded`; after that a false `isReady` is enough to refuse the next one.
    platform::Touch first;
    first.location = {300, 500};
    EXPECT_TRUE(scroll->touchBegan(first));
    EXPECT_FALSE(scroll->touchBegan(first)) << "a second finger is refused";
    scroll->touchEnded(first);
    scroll->isReady = false;  // as during the 0.18 s after a release
    EXPECT_FALSE(scroll->touchBegan(first));
}

TEST_F(Carousel, OpensOnceAndTheBackKeyLeavesTheHeroAsItWas)
{
    GNSelectScroll* scroll = open();
    layer()->openCharacterSelect();
    game->step();
    EXPECT_EQ(std::count_if(layer()->openPannels.begin(), layer()->openPannels.end(),
                            [](const auto& p) { return dynamic_cast<GNSelectScroll*>(p.get()) != nullptr; }),
              1);
    drag(-3, movesPerCard(scroll));
    // Stands for the back key: it closes the carousel, not the game, and the drag to hero 5 is
    // dropped because play was not pressed.
    layer()->popScene();
    game->step(40);
    EXPECT_EQ(hostCallCount("JavaCloseGame"), 0);
    EXPECT_FALSE(layer()->characterSelectOpen());
    EXPECT_EQ(user->selectedHero, 0);
    EXPECT_EQ(_gLastCharacterIndex, 0);
}

// The carousel's name plate stands where the title's start prompt bobs: the prompt hides while
// the carousel is open and comes back when it has gone.
TEST_F(Carousel, TheStartPromptHidesUnderTheOpenCarousel)
{
    const platform::Sprite* prompt = layer()->titleScreen->startPrompt;
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    GNSelectScroll* scroll = open();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(prompt->isVisible());
    press(scroll->backItem);
    game->step(40);
    ASSERT_FALSE(layer()->characterSelectOpen());
    EXPECT_TRUE(prompt->isVisible());
}

// Stores a hero that cannot be played as the chosen one, after the usual unlocks, so that 5 and 9
// stay available and the fallback still has to be hero 0.
class CarouselBadChoice : public Carousel, public ::testing::WithParamInterface<int> {
protected:
    void editProfile() override
    {
        Carousel::editProfile();
        user->UpdateChar(GetParam());
    }
};

TEST_P(CarouselBadChoice, PreselectsTheFirstHero)
{
    EXPECT_EQ(_gLastCharacterIndex, 0);
    GNSelectScroll* scroll = open();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->selectedSlot, 1);
    EXPECT_EQ(scroll->cards[1]->charIndex, 0);
}

// 7 is a real but locked hero, 56 is one past the last, 100 is the random card's index, and -3 and
// 99999 lie outside the roster on either side.
INSTANTIATE_TEST_SUITE_P(LockedOrOutOfRange, CarouselBadChoice, ::testing::Values(7, 56, 100, -3, 99999));

}  // namespace

namespace {

// Digit i of the record belongs to hero i, so "100001" unlocks heroes 0 and 5 and says nothing of
// heroes 6 and up.
class CarouselShortRecord : public CharactersTest {
protected:
    void editProfile() override
    {
        // Six digits where 81 belong: hero 5 unlocked, the rest read as locked.
        user->userDict.set("Info2", *GNCrypto::encryptByKey("100001"));
        user->writeFile();
    }
};

// Unlocked heroes 0 and 5 take slots 1 and 2, and the 54 locked ones fill slots 3 to 56, so the
// last card is hero 55, whose digit is absent from the record.
TEST_F(CarouselShortRecord, BuildsEveryCardFromAShortUnlockRecord)
{
    layer()->openCharacterSelect();
    game->step();
    auto* scroll = topPanel<GNSelectScroll>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->cards[2]->charIndex, 5);
    EXPECT_EQ(scroll->cards[3]->charIndex, 1);
    EXPECT_TRUE(scroll->cards[2]->isUnlocked());
    EXPECT_FALSE(scroll->cards[56]->isUnlocked());
}

// Every hero of the roster, once chosen, stands on the title with its own armature and climbs
// with the movements and the sounds its tables name.
TEST_F(CharactersTest, EveryHeroOfTheRosterCanBeChosenAndRuns)
{
    for (int hero = 0; hero < 56; ++hero) {
        if (hero > 0) user->updateCharUnlock(hero);
        user->UpdateChar(hero);
        game->clearLog();
        layer()->SelectChange();
        game->step();
        ASSERT_NE(layer()->hero, nullptr);
        EXPECT_EQ(layer()->hero->heroIndex, hero);
        const platform::Armature* armature = layer()->hero->armature;
        EXPECT_EQ(armature->armatureName(), "char_" + std::to_string(hero));
        for (const char* movement : {"Idle", "Run", "Jump", "Landing", "Win", "WinCancel", "Down", "Booster2"})
            EXPECT_TRUE(armature->hasMovement(movement)) << "hero " << hero << " " << movement;
        EXPECT_FALSE(game->logContains("not found")) << "hero " << hero;
        // A sound may be served under its own name or as a WAV: dropping the last four characters
        // turns `PlayRun3.mp3` into `PlayRun3.wav`.
        for (const std::string& sound : {"PlayRun" + std::to_string(_gRunType[hero]) + ".mp3",
                                         "PlayAttack" + std::to_string(_gAttackType[hero]) + ".mp3"})
            EXPECT_TRUE(platform::Director::get().resources().exists(sound) ||
                        platform::Director::get().resources().exists(sound.substr(0, sound.size() - 4) + ".wav"))
                << sound;
        if (_gBoostType[hero] != 0) {
            const std::string boost = "PlayCBoost" + std::to_string(_gBoostType[hero]);
            EXPECT_TRUE(platform::Director::get().resources().exists(boost + ".wav")) << boost;
        }
    }
}

}  // namespace
