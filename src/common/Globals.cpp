/*
 * Defines the shared settings and the function that restores them; each starting value is written
 * twice, so a change to one must be made in both places.
 */
#include "common/Globals.h"

int _gGameLanguage = 0;
bool _gIsKorea = true;
bool _gIsOption[kOptionCount] = {true, true, true, true};
float _gTargetVolume = 1.0f;
// The volume change per fade step: 60 steps from silence to full.
float _gTargetVolumeUp = 1.0f / 60.0f;
bool _gIsAD = false;
int _gShowADType = 0;
bool _gIsEPSupport = false;
bool _gIsEPRSupport = false;
int _gContinueCount = 0;
int _gADContinueCount = 0;
int _gContinuePlayCount = 0;

void resetGlobals()
{
    _gGameLanguage = 0;
    _gIsKorea = true;
    for (bool& option : _gIsOption) option = true;
    _gTargetVolume = 1.0f;
    _gTargetVolumeUp = 1.0f / 60.0f;
    _gIsAD = false;
    _gShowADType = 0;
    _gIsEPSupport = false;
    _gIsEPRSupport = false;
    _gContinueCount = 0;
    _gADContinueCount = 0;
    _gContinuePlayCount = 0;
}
