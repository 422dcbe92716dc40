/*
 * Decides what one back key press does; the first matching state wins, and an open panel comes
 * before any state of the run.
 */
#include "frontend/BackKey.h"

#include "common/HostCalls.h"
#include "play/BackKeyPannel.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayScreens.h"

void BackKey::press(PlayScreens& layer)
{
    if (!layer.openPannels.empty()) {
        auto* pannel = dynamic_cast<BackKeyPannel*>(layer.openPannels.top());
        // A top panel that is no BackKeyPannel counts as having no rule.
        const BackKeyAnswer answer = pannel ? pannel->backKeyPressed() : BackKeyAnswer::NoRule;
        if (answer == BackKeyAnswer::NoRule) HostCalls::JavaCloseGame();
        return;
    }
    if (_gIsInteractTutorial) return;
    if (layer.gameInfo->isGameOver || layer.introShowing()) {
        HostCalls::JavaCloseGame();
        return;
    }
    if (layer.gamePaused) return;
    layer.pauseRoutine();
}
