// What the panels and screens around a run (the title and its menus, the shop, the options, the
// continue offer, the pause, the results, the heroes, recruiting, the tutorial, sharing) may ask
// of the play scene beyond its core. The play layer answers every call.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "play/PlayCore.h"

class PlayScreens : public PlayCore {
public:
    // --- the title, its menus, the shop, the options, the pause, the continue offer, the results
    // A fresh play scene; the play layer makes it.
    static platform::RefPtr<platform::Scene> scene();

    bool gamePaused = false;  // set while the pause panel holds the run
    int shownBestScore = 0;   // the best score the score panel shows during this run
    class TitleScreen* titleScreen = nullptr;
    class FinishLayer* finishLayer = nullptr;      // the results screen, once made
    class ContinueLayer* continueLayer = nullptr;  // the open continue offer, if any
    class MessageBox* messageBox = nullptr;        // the open not-enough box, if any
    class BoostPannel* boostPannel = nullptr;      // the open shop; only one at a time
    class WingMenu* wingMenu = nullptr;            // the start-of-run wing button, while it shows
    class CoinPannel* coinPannel = nullptr;        // the coins and stars over the offer, the pause and the results

    // The title intro is on the screen (before a run, or playing into one).
    virtual bool introShowing() const = 0;
    // The wing button was pressed: the start boost is on, and flies at once in a running run.
    virtual void takeStartBoost() = 0;
    virtual bool tutorialFinished() const = 0;
    virtual void StartGameCheck() = 0;
    virtual void SelectChange() = 0;
    virtual void ChangeNightMode() = 0;
    virtual void slideShareMenusAway() = 0;
    virtual bool characterSelectOpen() const = 0;
    virtual void openCharacterSelect() = 0;
    virtual void openRecruit() = 0;
    virtual void GachaCoin() = 0;
    virtual void showBoostPannel() = 0;
    virtual void showOptionPannel() = 0;
    virtual void pauseResumeChildren(platform::Node* node, bool resume, bool immediate) = 0;
    virtual void showCoinPanel(bool starsOnly) = 0;
    virtual void hideCoinPanel() = 0;
    virtual void CoinPannelUpdate() = 0;
    virtual void ShowMessageBox(bool fromShop) = 0;
    virtual void RemoveMessageBox() = 0;
    virtual void setBossAnimationSpeed(float speed) = 0;
    virtual void ContinueGame() = 0;
    virtual void FinishGame() = 0;
    // --- the heroes and recruiting: their screen state ------------------------------------------
    class GNSelectScroll* selectScroll = nullptr;  // the open hero carousel, if any

    // --- what the heroes, recruiting, the tutorial and sharing ask of the run ------------------
    virtual void shareRecruitedHero(int hero) = 0;
    // The results screen, if up, decides its ribbons again.
    virtual void decideMenuRibbon() = 0;
    // The title, if up, shows or hides its start prompt, or steps aside for the banner.
    virtual void showStartPrompt(bool show) = 0;
    virtual void showUnderBanner(bool under) = 0;
    virtual void RemoveHowTo() = 0;
    virtual void pauseResumeTutorial(platform::Node* node, bool resume) = 0;
    virtual void FreeTutorial() = 0;
    virtual void RestartTutorial() = 0;
    virtual int emptyColumnsOfRow() const = 0;
    virtual void clearBlock() = 0;
};

// The live play scene, or null (none built yet, or it is being torn down).
extern PlayScreens* _gPlayScreens;
