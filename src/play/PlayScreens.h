// What the panels and screens around a run (the title and its menus, the shop, the options, the
// continue offer, the pause, the results, the heroes, recruiting, the tutorial, sharing) may ask
// of the play scene beyond its core. The play layer answers every call.
#pragma once

#include "play/PlayCore.h"

class GNSelectScroll;

class PlayScreens : public PlayCore {
public:
    // --- the heroes and recruiting: their screen state ------------------------------------------
    GNSelectScroll* selectScroll = nullptr;  // the open hero carousel, if any

    // --- what the heroes, recruiting, the tutorial and sharing ask of the run ------------------
    virtual void showCoinPanel(bool starsOnly) = 0;
    virtual void hideCoinPanel() = 0;
    virtual void CoinPannelUpdate() = 0;
    virtual void ShowMessageBox(bool fromShop) = 0;
    virtual void SelectChange() = 0;
    virtual void openRecruit() = 0;
    virtual bool characterSelectOpen() const = 0;
    virtual void shareRecruitedHero(int hero) = 0;
    // Replaces the running scene with a freshly built play scene.
    virtual void rebuildScene() = 0;
    // The results screen is up.
    virtual bool resultsShown() const = 0;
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
