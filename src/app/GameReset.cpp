#include "app/GameReset.h"

#include "characters/CharacterGlobals.h"
#include "play/GNAnimation.h"
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "play/PlayScreens.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"

void forgetGameObjects()
{
    GNGameInfo::resetSharedGameInfo();
    GNUserInfo::destroySharedUserInfo();
    resetGlobals();
    resetPlayGlobals();
    resetCharacterGlobals();
    // The layer clears it when it goes; one kept alive past its scene must not reach the next game.
    _gPlayLayer = nullptr;
    _gPlayCore = nullptr;
    _gPlayScreens = nullptr;
    GNAnimation::purgeSharedAnimation();
    HostCalls::resetAdRequest();
    RunRecord::reset();
}
