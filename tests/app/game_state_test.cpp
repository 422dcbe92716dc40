// The one game state: the old global names are parts of it, and its reset, the one every fresh
// game uses, puts each part back to where a fresh program starts.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameReset.h"
#include "characters/CharacterGlobals.h"
#include "common/GameState.h"
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "data/TutorialTable.h"
#include "harness/GameHarness.h"
#include "play/GNAnimation.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"

namespace {

// One part of the state: change moves it off its starting value and atStart tells whether it is
// there. The same check is used twice, expected false after the changes and true after the reset.
struct PartCase {
    const char* part;
    std::function<void()> change;
    std::function<bool()> atStart;
};

// Addresses are compared, not values, because a copy holding the same value would pass a value
// check while writes to one missed the other.
TEST(GameState, GlobalNamesArePartsOfTheState)
{
    GameState& state = gameState();
    EXPECT_EQ(&_gGameLanguage, &state.settings.gameLanguage);
    EXPECT_EQ(&_gIsOption[kOptionNight], &state.settings.isOption[kOptionNight]);
    EXPECT_EQ(&_gContinuePlayCount, &state.settings.continuePlayCount);
    EXPECT_EQ(&_gTutorialStep, &state.play.tutorialStep);
    EXPECT_EQ(&_gTutorialTries, &state.play.tutorialTries);
    EXPECT_EQ(&_gIsCharSelect, &state.characters.isCharSelect);
    EXPECT_EQ(&_gRecruitPassedOver, &state.characters.recruitPassedOver);
    GameHarness game;
    game.launch();
    // These parts are separate objects that the state points to, so they are compared only after
    // the launch, when they exist.
    EXPECT_EQ(GNAnimation::animation, state.animation.object);
    EXPECT_EQ(GNGameInfo::sharedGameInfo(), state.gameInfo.object);
    EXPECT_EQ(GNUserInfo::sharedUserInfo(), state.userInfo.object);
    EXPECT_EQ(&__tut[0], &state.tutorialTable.object->steps[0]);
}

TEST(GameState, ResetPutsEveryPartBack)
{
    GameHarness game;
    game.launch();
    game.step(30);
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    // Read before the profile row adds 500 in memory: with 1000 stored, the old object shows 1500
    // and the one made after the reset has to show 1000 again.
    const int storedCoins = user->coin;
    // Rows for shared objects look at the state's pointer, since asking through the shared getter
    // would make a new object and hide the drop. The options row turns off one option but wants
    // all four on, so a reset that leaves one of them off fails.
    const PartCase cases[] = {
        {"language", [] { _gGameLanguage = 8; }, [] { return _gGameLanguage == 0; }},
        {"korea", [] { _gIsKorea = false; }, [] { return _gIsKorea; }},
        {"options", [] { _gIsOption[kOptionMusic] = false; },
         [] { return _gIsOption[0] && _gIsOption[1] && _gIsOption[2] && _gIsOption[3]; }},
        {"volume", [] { _gTargetVolume = 0.25f; }, [] { return _gTargetVolume == 1.0f; }},
        {"volume step", [] { _gTargetVolumeUp = 0.5f; }, [] { return _gTargetVolumeUp == 1.0f / 60.0f; }},
        {"advertisement", [] { _gIsAD = true; }, [] { return !_gIsAD; }},
        {"advertisement type", [] { _gShowADType = 2; }, [] { return _gShowADType == 0; }},
        {"recording support", [] { _gIsEPSupport = true; }, [] { return !_gIsEPSupport; }},
        {"video support", [] { _gIsEPRSupport = true; }, [] { return !_gIsEPRSupport; }},
        {"continues", [] { _gContinueCount = 3; }, [] { return _gContinueCount == 0; }},
        {"advertised continues", [] { _gADContinueCount = 1; }, [] { return _gADContinueCount == 0; }},
        {"continued plays", [] { _gContinuePlayCount = 4; }, [] { return _gContinuePlayCount == 0; }},
        {"advertisement request", [] { HostCalls::JavaADShow(); }, [] { return !HostCalls::isAdRequestPending(); }},
        {"tutorial step", [] { _gTutorialStep = 5; }, [] { return _gTutorialStep == 0; }},
        {"interactive tutorial", [] { _gIsInteractTutorial = true; }, [] { return !_gIsInteractTutorial; }},
        {"tutorial again", [] { _gIsReTutorial = true; }, [] { return !_gIsReTutorial; }},
        {"last hero", [] { _gLastCharacterIndex = 12; }, [] { return _gLastCharacterIndex == 0; }},
        {"tutorial tries", [] { _gTutorialTries = 2; }, [] { return _gTutorialTries == 0; }},
        {"tutorial table", [] { __tut[9].stepState = gneTSDone; },
         [] { return __tut[0].stepState == gneTSWaiting && __tut[9].stepState == gneTSWaiting; }},
        {"carousel", [] { _gIsCharSelect = false; }, [] { return _gIsCharSelect; }},
        {"first recruit", [] { _gLastNewGacha = 7; }, [] { return _gLastNewGacha == 0; }},
        {"last recruit", [] { _gLastGacha = 9; }, [] { return _gLastGacha == 0; }},
        {"recruit button", [] { _gRecruitPassedOver = true; }, [] { return !_gRecruitPassedOver; }},
        {"game info", [] { GNGameInfo::sharedGameInfo()->introShown = true; },
         [] { return !gameState().gameInfo.object; }},
        {"profile", [user] { user->coin += 500; }, [] { return !gameState().userInfo.object; }},
        {"animation library", [] { GNAnimation::sharedAnimation(); }, [] { return !GNAnimation::animation; }},
        {"run record", [] { RunRecord::requestDaily(); }, [] { return !gameState().runRecord.object; }},
    };
    // All the changes are made before the one reset, so a single call has to undo them together.
    for (const PartCase& c : cases) c.change();
    // A change that equals the starting value would let the reset check pass without testing a
    // thing, so the rows are proved first.
    for (const PartCase& c : cases) EXPECT_FALSE(c.atStart()) << c.part << " did not change";
    // The state lets go of its objects here, so user must not be used below this line.
    forgetGameObjects();
    // This loop has to come before the getters below, which make new objects and would turn the
    // pointer checks false.
    for (const PartCase& c : cases) EXPECT_TRUE(c.atStart()) << c.part;
    // Dropped shared objects come back as a fresh program makes them.
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->introShown);
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->coin, storedCoins);
    EXPECT_FALSE(RunRecord::isDaily());
}

}  // namespace
