/*
 * Defines the three shared globals and restores their starting values.
 */
#include "characters/CharacterGlobals.h"

bool _gIsCharSelect = true;
int _gLastNewGacha = 0;
int _gLastGacha = 0;

void resetCharacterGlobals()
{
    _gIsCharSelect = true;
    _gLastNewGacha = 0;
    _gLastGacha = 0;
}
