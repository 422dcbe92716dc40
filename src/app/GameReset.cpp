#include "app/GameReset.h"

#include "common/GameState.h"
#include "play/PlayLayer.h"

void forgetGameObjects()
{
    gameState().reset();
    // The layer clears it when it goes; one kept alive past its scene must not reach the next game.
    PlayLayer::setLive(nullptr);
}
