/*
 * Binds each shared name to its field in the game state, so a write through the name changes that
 * state itself.
 */
#include "characters/CharacterGlobals.h"

bool& _gIsCharSelect = gameState().characters.isCharSelect;
int& _gLastNewGacha = gameState().characters.lastNewGacha;
int& _gLastGacha = gameState().characters.lastGacha;
bool& _gRecruitPassedOver = gameState().characters.recruitPassedOver;
