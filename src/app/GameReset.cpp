#include "app/GameReset.h"

#include "common/GameState.h"
#include "play/PlayCore.h"
#include "play/PlayLayer.h"
#include "play/PlayScreens.h"

void forgetGameObjects()
{
    gameState().reset();
    // The layer clears it when it goes; one kept alive past its scene must not reach the next game.
    _gPlayLayer = nullptr;
    _gPlayCore = nullptr;
    _gPlayScreens = nullptr;
}
