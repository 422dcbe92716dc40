#include "characters/CharacterGlobals.h"

bool _gIsCharSelect = true;
int _gLastNewGacha = 0;
int _gLastGacha = 0;
bool _gRecruitPassedOver = false;

void resetCharacterGlobals()
{
    _gIsCharSelect = true;
    _gLastNewGacha = 0;
    _gLastGacha = 0;
    _gRecruitPassedOver = false;
}
