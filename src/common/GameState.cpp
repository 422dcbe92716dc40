#include "common/GameState.h"

void GameState::reset()
{
    gameInfo.reset();
    userInfo.reset();
    settings = Settings{};
    play = Play{};
    tutorialTable.reset();
    characters = Characters{};
    animation.reset();
    runRecord.reset();
}

GameState& gameState()
{
    // Never destroyed: the shared objects it holds outlive every scene, as they always have.
    static GameState* const state = new GameState();
    return *state;
}
