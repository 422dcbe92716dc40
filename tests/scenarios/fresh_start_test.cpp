// Each harness starts like a fresh program, whatever the test before it left in the game's
// globals, so no test passes or fails by the order the tests run in.
#include <gtest/gtest.h>

#include "common/Globals.h"
#include "harness/GameHarness.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

TEST(FreshStart, EveryGameGlobalIsBackToItsStartingValue)
{
    {
        GameHarness earlier;
        earlier.launch();
        earlier.step();
        _gGameLanguage = 8;
        _gIsKorea = false;
        for (bool& option : _gIsOption) option = false;
        _gTargetVolume = 0.25f;
        _gTargetVolumeUp = 0.5f;
        _gIsAD = true;
        _gShowADType = 3;
        _gIsEPSupport = true;
        _gIsEPRSupport = true;
        _gContinueCount = 2;
        _gADContinueCount = 1;
        _gContinuePlayCount = 4;
        _gTutorialStep = 7;
        _gIsInteractTutorial = true;
        _gIsReTutorial = true;
        _gLastCharacterIndex = 12;
    }

    GameHarness next;
    EXPECT_EQ(_gPlayLayer, nullptr);
    EXPECT_EQ(_gGameLanguage, 0);
    EXPECT_TRUE(_gIsKorea);
    for (bool option : _gIsOption) EXPECT_TRUE(option);
    EXPECT_FLOAT_EQ(_gTargetVolume, 1.0f);
    EXPECT_FLOAT_EQ(_gTargetVolumeUp, 1.0f / 60.0f);
    EXPECT_FALSE(_gIsAD);
    EXPECT_EQ(_gShowADType, 0);
    EXPECT_FALSE(_gIsEPSupport);
    EXPECT_FALSE(_gIsEPRSupport);
    EXPECT_EQ(_gContinueCount, 0);
    EXPECT_EQ(_gADContinueCount, 0);
    EXPECT_EQ(_gContinuePlayCount, 0);
    EXPECT_EQ(_gTutorialStep, 0);
    EXPECT_FALSE(_gIsInteractTutorial);
    EXPECT_FALSE(_gIsReTutorial);
    EXPECT_EQ(_gLastCharacterIndex, 0);
}
