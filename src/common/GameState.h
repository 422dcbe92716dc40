// Everything the game keeps from screen to screen for the life of the program, in one object with
// one reset: the settings many screens read, where the tutorial stands, the carousel's and the
// recruit screen's flags, the host's pending advertisement, and the shared objects of higher
// layers (the game info, the profile, the animation library, the run record, the tutorial's step
// table). The old global names are references into it. Main thread only.
#pragma once

// The four options, indexes of _gIsOption and of the profile's option digits.
enum GameOption { kOptionSound = 0, kOptionMusic = 1, kOptionRecord = 2, kOptionNight = 3, kOptionCount = 4 };

class GNGameInfo;
class GNUserInfo;
class GNAnimation;
struct RunRecordState;
struct TutorialTable;

// A part whose type a higher layer defines. That layer makes it on first use and gives the way
// the reset puts it back: dropped, to be made again on the next use, or refilled in place.
template <class T>
struct StatePart {
    T* object = nullptr;
    void (*restart)(T*& object) = nullptr;

    void reset()
    {
        if (object && restart) restart(object);
    }
};

class GameState {
public:
    // Language, options, the music fade target, the host's advertisement and video state, the
    // continue counters.
    struct Settings {
        int gameLanguage = 0;  // 8 is Korean
        bool isKorea = true;
        bool isOption[kOptionCount] = {true, true, true, true};
        float targetVolume = 1.0f;
        float targetVolumeUp = 1.0f / 60.0f;
        bool isAD = false;
        int showADType = 0;
        bool isEPSupport = false;
        bool isEPRSupport = false;
        int continueCount = 0;
        int adContinueCount = 0;
        int continuePlayCount = 0;
        // From JavaADShow until its result is taken: exactly one result is accepted.
        bool adRequestPending = false;
    };

    // Where the tutorial stands and which hero the play scene was built with.
    struct Play {
        int tutorialStep = 0;
        bool isInteractTutorial = false;
        bool isReTutorial = false;
        int lastCharacterIndex = 0;
        int tutorialTries = 0;  // tutorial runs started in this process
    };

    // The hero carousel's, the recruit screen's and the title's recruit button's flags.
    struct Characters {
        bool isCharSelect = true;
        int lastNewGacha = 0;
        int lastGacha = 0;
        bool recruitPassedOver = false;
    };

    // Every part back to the start, as a fresh program has it.
    void reset();

    Settings settings;
    Play play;
    Characters characters;
    StatePart<GNGameInfo> gameInfo;
    StatePart<GNUserInfo> userInfo;
    StatePart<GNAnimation> animation;
    StatePart<RunRecordState> runRecord;
    StatePart<TutorialTable> tutorialTable;
};

// The one game state; it lives until the process ends.
GameState& gameState();
