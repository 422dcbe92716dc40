// The built-in player of --autoplay: it reads the screen's state the way a person reads the
// screen and answers only with touches, queued in window pixels like a finger's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HumanPlayer.h"
#include "platform/core/Geometry.h"
#include "platform/core/Random.h"
#include "platform/scene/Node.h"

class PlayCore;
class PlayLayer;
class ContinueLayer;
namespace platform {
class MenuItemImage;
}  // namespace platform

// A panel as the player last saw it. The pointer alone would take a new panel, made where a
// closed one lay, for the one already answered.
class SeenPanel {
public:
    bool is(const platform::Node* panel) const { return panel && panel == node_ && panel->arrival() == arrival_; }
    void see(const platform::Node* panel)
    {
        node_ = panel;
        arrival_ = panel ? panel->arrival() : 0;
    }

private:
    const platform::Node* node_ = nullptr;
    uint64_t arrival_ = 0;
};

class AutoPlayer {
public:
    // One frame: releases last frame's touch, or decides on a new one.
    void tick();

    // The column the hero should make for: a neighbour to hop out onto once a row has landed
    // around it, else the falling row's gap nearest to the hero that has a block beside it.
    static int targetColumn(const PlayLayer& layer);

    // What the player does with a continue offer: decided by the run and its score, so each
    // seed walks its own way through the offers. At most two continues a run.
    enum class OfferChoice { LetItRunOut, PayStars, WatchAd };
    static constexpr int kMostContinuesPerRun = 2;
    static OfferChoice choiceFor(int run, int score, int continuesTaken);

    // The score at which a tiring player stops tapping and lets the run end, by the number of
    // runs played (in the profile too), so a session sees every screen many times.
    static constexpr int kLeastStamina = 10;
    static constexpr int kStaminaSpread = 40;
    static constexpr int kStaminaAfterContinue = 10;
    static int staminaFor(int run);
    // A number the seed's rows and blocks decide, for choices that differ from seed to seed.
    static int seedTrace(const PlayCore& layer);

    // A player that never tires plays every run as long as it can (the strategy's own test).
    explicit AutoPlayer(bool tires = true) : tires_(tires) {}

    // The models of --player: the tour (the default) tires and visits every screen; the best never
    // tires and pays for every continue it can; the human plays as a person does (HumanPlayer).
    enum class Model { Tour, Best, Human };
    static std::optional<Model> modelNamed(const std::string& name);
    // Every model's name, the default first.
    static std::vector<std::string> modelNames();
    void setModel(Model model);

    // During a boost flight: the lane of the next coin coming down toward the hero.
    static int flightColumn(const PlayLayer& layer);

    // What to do next while the tutorial runs, the way the guide shows it: turn the how-to pages,
    // send the guide away once it lets itself be, and walk to its coin, wait in the gap, or wake
    // the row's blocks one after another.
    enum class GuideMove { Wait, Tap, Left, Right };
    static GuideMove followGuide(const PlayLayer& layer);
    // The column the tutorial asks the hero to reach now (the hero's own when it asks nothing).
    static int tutorialColumn(const PlayLayer& layer);

    // The closing line of a session: "AUTOPLAY score N (best B, R runs over), coins gained G".
    void printScore() const;

private:
    void restartFor(PlayLayer* layer);
    // The human model's frame while a run, the pages or the guide are up; false elsewhere.
    bool playAsHuman(const PlayLayer& layer);
    // Logs what ended the run, once per death.
    void noteDeath(const PlayLayer& layer);
    void playRun(PlayLayer& layer);
    void steerFlight(PlayLayer& layer);
    void noteRunOver(const PlayLayer& layer);
    // True when the tutorial took this frame's decision.
    bool playTutorial(const PlayLayer& layer);
    bool tapOpenPanel(PlayLayer& layer);
    // The shop and the options get a short plan of their own (pick, buy, play; or one switch
    // and back); false when the top panel is neither.
    bool tapShopOrOptions(PlayLayer& layer);
    void tapButton(const platform::Node* button);
    // Now and then, before a run, a visit to the shop or the options from the title's buttons;
    // true when it tapped one.
    bool visitTitleMenus(PlayLayer& layer);
    // The continue offer and the results: true when one of them is on top.
    bool answerEndOfRun(PlayLayer& layer);
    void answerContinueOffer(ContinueLayer& offer);
    // The hero screens: on the title now and then the recruit screen (with the coins) or the
    // carousel; on the results the free-gift and recruit ribbons; inside them the taps a person
    // would make. True when it acted or waits on one of them.
    bool visitCharacterScreens(PlayLayer& layer);
    bool takeCharacterRibbon(PlayLayer& layer);
    bool answerCharacterPanels(PlayLayer& layer);
    // A drag of the carousel, one move a frame; true while it lasts.
    bool continueDrag();
    bool pressButton(platform::MenuItemImage* button);
    // A touch down now and up in the next frame, at design points or at window pixels.
    void tap(platform::Vec2 designPoint);
    void touchAtWindow(platform::Vec2 pixel);

    PlayLayer* layer_ = nullptr;
    bool touchDown_ = false;
    platform::Vec2 touchAt_;
    int waitFrames_ = 0;
    bool runOverNoted_ = false;
    int answeredAfterContinues_ = -1;
    bool tires_ = true;
    static constexpr int kNotDecided = -1;
    int giveUpScore_ = kNotDecided;
    int continuesSeen_ = 0;
    // The score of the run under way, else of the last one played.
    int score_ = 0;
    int bestScore_ = 0;
    int runsPlayed_ = 0;
    bool charactersVisited_ = false;
    bool ribbonTaken_ = false;
    int dragMovesLeft_ = 0;
    float dragStep_ = 0;
    platform::Vec2 dragAt_;  // design points
    int recruitsInARow_ = 0;
    SeenPanel draggedScroll_;
    // Its own draws, seeded from the game's generator without moving it, so a seed's run stays
    // the same whatever the player does on the menus.
    platform::Random choices_;
    bool choicesSeeded_ = false;
    SeenPanel planPanel_;
    int planStep_ = 0;
    bool menusVisited_ = false;  // this title had its chance of a visit
    int coinsGained_ = 0;        // by the runs already over
    int runCoins_ = 0;           // by the run under way
    Model model_ = Model::Tour;
    HumanPlayer human_;
    int frame_ = 0;
    bool deathNoted_ = false;
};
