/*
 * Binds each name to its field in the settings that gameState() returns, so a write through the
 * name changes the game state itself and there is no second copy to keep in step.
 */
#include "common/Globals.h"

int& _gGameLanguage = gameState().settings.gameLanguage;
bool& _gIsKorea = gameState().settings.isKorea;
bool (&_gIsOption)[kOptionCount] = gameState().settings.isOption;
float& _gTargetVolume = gameState().settings.targetVolume;
float& _gTargetVolumeUp = gameState().settings.targetVolumeUp;
bool& _gIsAD = gameState().settings.isAD;
int& _gShowADType = gameState().settings.showADType;
bool& _gIsEPSupport = gameState().settings.isEPSupport;
bool& _gIsEPRSupport = gameState().settings.isEPRSupport;
int& _gContinueCount = gameState().settings.continueCount;
int& _gADContinueCount = gameState().settings.adContinueCount;
int& _gContinuePlayCount = gameState().settings.continuePlayCount;
