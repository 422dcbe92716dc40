/*
 * Starts the game, ends it and serves the runner in between. launch connects the host callbacks,
 * the application events and the earnings bank before it runs the play scene. The player, the
 * presser, the panel watch and the bank are single objects of the process, built on first use and
 * shared by the functions here. The bank ticks with the scheduler, and is told to store at once
 * when the session ends or the application goes to the background.
 */
#include "app/Launch.h"

#include <cstdlib>

#include "app/AutoPlayer.h"
#include "app/BoardSender.h"
#include "app/EarningsBank.h"
#include "app/HostCallbacks.h"
#include "app/Monkey.h"
#include "app/PanelWatch.h"
#include "features/CoinField.h"
#include "features/ItemBoard.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/runner/AppEvents.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// One player per process; it says its score when the process ends.
AutoPlayer& autoPlayer()
{
    static AutoPlayer player;
    // Registered after the player is built: exit handlers and static destructors run in reverse
    // order, so the score is printed while the player still exists.
    static const bool reportsAtExit = std::atexit([] { autoPlayer().printScore(); }) == 0;
    (void)reportsAtExit;
    return player;
}

Monkey& monkey()
{
    static Monkey presser;
    return presser;
}

PanelWatch& panelWatch()
{
    static PanelWatch watch;
    return watch;
}

EarningsBank& earningsBank()
{
    static EarningsBank bank;
    return bank;
}

}  // namespace

void launch()
{
    platform::Director& director = platform::Director::get();
    registerHostCallbacks();
    platform::AppEvents& app = platform::AppEvents::get();
    app.onEnterBackground = applicationDidEnterBackground;
    app.onEnterForeground = applicationWillEnterForeground;
    director.setShowStats(false);
    director.setFrameInterval(1.0 / 60.0);
    // A later launch starts with a new bank. Its lastBank_ is -2, so the first pickup need not
    // wait: after one frame, 0.017 + 2 is already past the limit of 2 seconds.
    earningsBank() = EarningsBank();
    // Owned by no node, so it runs on every screen and under every pause.
    director.scheduler().scheduleUpdate(nullptr, [](float dt) { earningsBank().tick(dt); });
    director.runScene(PlayLayer::scene());
}

void endSession()
{
    // Stored before the wait for the board, so the earnings are kept even if the process is ended
    // during it.
    earningsBank().bankNow();
    BoardSender::get().ending();
}

void applicationDidEnterBackground()
{
    // The bank's tick comes from the scheduler, so it must store now, before the loop stops.
    earningsBank().bankNow();
    platform::Director& director = platform::Director::get();
    director.stopLoop();
    director.audio().pauseMusic();
    director.audio().pauseAllEffects();
}

void applicationWillEnterForeground()
{
    platform::Director& director = platform::Director::get();
    director.startLoop();
    // Under the pause panel the music waits for the panel's own resume.
    if (!(_gPlayLayer && _gPlayLayer->gamePaused)) director.audio().resumeMusic();
    director.audio().resumeAllEffects();
    if (_gPlayLayer) _gPlayLayer->hostCameBack();
}

// The item kinds whose effect is running.
static nlohmann::json itemsActive(const PlayLayer* layer)
{
    // Kinds 3 and 5 running give [3, 5]; without a layer the list stays empty.
    nlohmann::json kinds = nlohmann::json::array();
    if (layer)
        for (int kind = 0; kind < 7; ++kind)
            if (layer->itemBoard->itemActive[kind]) kinds.push_back(kind);
    return kinds;
}

// Works without a play layer too: what belongs to the layer then reports a fixed value, such as
// heroState -1 and heroColumn 2, while the profile's values are still read.
nlohmann::json stateReport()
{
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    PlayLayer* layer = _gPlayLayer;
    nlohmann::json panels = nlohmann::json::array();
    if (layer)
        for (const auto& panel : layer->openPannels)
            if (panel) panels.push_back(PanelWatch::classOf(*panel));
    return {
        {"score", layer ? layer->reportScore() : 0},
        {"isGameOver", GNGameInfo::sharedGameInfo()->isGameOver},
        {"runStarted", layer ? layer->runStarted : false},
        {"heroIndex", _gLastCharacterIndex},
        {"selectedHero", user->selectedHero},
        {"randomHero", user->randomHero},
        {"unlockDigits", std::string(user->unlockDigits, GNUserInfo::kHeroCount)},
        {"bonusTime", user->bonusTime},
        {"heroState", layer ? layer->reportHeroState() : -1},
        {"heroColumn", layer ? layer->reportHeroColumn() : 2},
        {"coin", user->coin},
        {"star", user->star},
        {"coinsGained", layer ? layer->coinField->coinsGained : 0},
        {"starsGained", layer ? layer->coinField->starsGained : 0},
        {"boostFlight", layer ? layer->itemBoard->itemActive[3] : false},
        {"springJump", layer ? layer->stackScrollSpeed != 0 : false},
        {"itemsActive", itemsActive(layer)},
        {"bestScore", user->bestScore},
        {"gameMode", user->gameMode},
        {"tutorialProgress", user->tutorialProgress},
        {"tutorialTries", _gTutorialTries},
        {"openPanels", panels},
        {"topPanelSeconds", panelWatch().topPanelSeconds()},
        {"stuckPanel", panelWatch().stuckPanel()},
        {"boostCount", user->boostCount},
        {"boostDigits", std::string(user->boostDigits)},
        {"optionDigits", std::string(user->optionDigits)},
        {"selectedDifficulty", user->selectedDifficulty},
    };
}

void autoplayTick()
{
    panelWatch().tick();
    autoPlayer().tick();
}

void choosePlayer(const std::string& model)
{
    // An unknown name gives no model, and the player keeps the one it has.
    if (const std::optional<AutoPlayer::Model> chosen = AutoPlayer::modelNamed(model)) autoPlayer().setModel(*chosen);
}

void monkeyTick()
{
    // May run in the same frame as autoplayTick: the watch measures by the director's frame count,
    // so a second tick adds no time.
    panelWatch().tick();
    monkey().tick();
}
