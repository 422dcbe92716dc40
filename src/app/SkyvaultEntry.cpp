/*
 * Fills the structures through which the engine's runner and the host shell know the game.
 * skyvaultEntry() gathers identity, design space and hooks, and takes its host part from
 * skyvaultHostNames(). That function gives the engine's host concepts the names this game uses for
 * them, and builds the word tables through hostWords(), once per language. Neither keeps state, so
 * each call builds a new value; the run checker calls skyvaultHostNames() too, so a changed name
 * also changes how records are parsed.
 */
#include "app/SkyvaultEntry.h"

#include <array>

#include "app/AutoPlayer.h"
#include "app/BoardSender.h"
#include "app/HostCallbacks.h"
#include "app/Launch.h"
#include "common/GameSettings.h"
#include "data/FinishSpeech.h"
#include "platform/files/LanguageLayers.h"

namespace {

// The host's words, each in English and in Korean.
struct Word {
    const char* english;
    const char* korean;
};

// The quit question and its two buttons.
const Word kQuitQuestion{"Quit Skyvault?", "스카이볼트를 종료할까요?"};
const Word kQuit{"Quit", "종료"};
const Word kKeepPlaying{"Keep playing", "계속하기"};
// The leaderboard panel's title, its line for no scores, and the boards by the order of
// __leaderboardIds: the climb and the boss raid at each difficulty, the blocks brought to life in
// a run, the runs played.
const Word kLeaderboards{"LEADERBOARDS", "순위표"};
const Word kNoScores{"no scores yet", "아직 기록이 없어요"};
// The size is fixed by kLeaderboardCount: a surplus row does not compile, but a forgotten one
// leaves null pointers for hostWords() to hand on.
const std::array<Word, kLeaderboardCount> kBoards{{{"Climb (easy)", "등반 (쉬움)"},
                                                   {"Climb (normal)", "등반 (보통)"},
                                                   {"Climb (hard)", "등반 (어려움)"},
                                                   {"Boss raid (easy)", "보스 레이드 (쉬움)"},
                                                   {"Boss raid (normal)", "보스 레이드 (보통)"},
                                                   {"Boss raid (hard)", "보스 레이드 (어려움)"},
                                                   {"Blocks brought to life", "깨운 블록"},
                                                   {"Runs played", "플레이 횟수"}}};

// The pointer to member picks the column: with &Word::korean every `.*language` below reads the
// Korean text, so one body serves both tables. The braces fill HostWords by position and must
// follow the order of its fields.
platform::HostWords hostWords(const char* Word::*language)
{
    platform::HostWords words{kQuitQuestion.*language, kQuit.*language,     kKeepPlaying.*language,
                              kLeaderboards.*language, kNoScores.*language, {}};
    // Id and title are paired by index alone: index 3 joins __leaderboardIds[3] with "Boss raid
    // (easy)". Reordering one list without the other would put titles on the wrong boards.
    for (int i = 0; i < kLeaderboardCount; ++i)
        words.boards.emplace_back(__leaderboardIds[i], kBoards[size_t(i)].*language);
    return words;
}

}  // namespace

platform::HostNames skyvaultHostNames()
{
    platform::HostNames n;
    n.entryPrefix = kHostEntryPrefix;
    n.callbacks = {"PauseEngine", "ResumeEngine",  "BackKeyPushed", "EveryPlaySupport", "EveryPlayRecordSupport",
                   "ADEnable",    "ADWatchFinish", "ADWatchFailed", "TakeSnapShot"};
    n.callbacksWithText = {"TakeSnapShot"};
    n.pause = "PauseEngine";
    n.resume = "ResumeEngine";
    n.back = "BackKeyPushed";
    n.advertReady = "ADEnable";
    n.advertFinished = "ADWatchFinish";
    n.advertFailed = "ADWatchFailed";
    n.recordingSupported = "EveryPlaySupport";
    n.videoRecordingSupported = "EveryPlayRecordSupport";
    // The run checker compares host events with this name and clears their text before a replay.
    n.thumbnailTaken = "TakeSnapShot";
    n.askForAdvert = "JavaCanADShow";
    n.showAdvert = "JavaADShow";
    n.setHighScore = "SetHighScore";
    n.showLeaderboards = "ShowGameCenter";
    n.onlineBoard = "SetOnlineBoard";
    n.openUrl = "OpenUrl";
    n.share = "JavaShareGame";
    n.initRecording = "JavaInitEveryPlay";
    n.startRecording = "JavaStartRecord";
    n.stopRecording = "JavaStopRecording";
    n.showRecording = {"JavaEveryPlayShow", "JavaPlayLast"};
    n.closeGame = "JavaCloseGame";
    n.quitPanelPicture = "frame_popup.png";
    n.quitFont = "Helvetica-Bold";
    n.words = hostWords(&Word::english);
    n.wordsByLanguage = {{platform::kKoreanLanguage, hostWords(&Word::korean)}};
    // The open banner's upper part asks for the maker's other game: its page, on a desktop.
    n.pages = {{"GetOrbquest", [] { return GameSettings::otherGameAddress(); }}};
    n.ignored = {"RateThisApp", "JavaShareReady"};
    n.sharePicture = "SkyvaultSave.png";
    n.sharedPrefix = "Skyvault-";
    return n;
}

platform::GameEntry skyvaultEntry()
{
    platform::GameEntry game;
    game.name = "skyvault";
    game.title = "Skyvault";
    game.version = SKYVAULT_VERSION;
    game.designSize = kDesignSize;
    game.pictureScale = kPictureScale;
    game.dataFolder = "skyvault";
    game.host = skyvaultHostNames();
    game.launch = launch;
    game.sessionEnd = endSession;
    game.stateReport = stateReport;
    game.autoplayTick = autoplayTick;
    game.playerModels = AutoPlayer::modelNames();
    game.choosePlayer = choosePlayer;
    game.monkeyTick = monkeyTick;
    // Both lambdas fetch the BoardSender when they are called, so building the entry does not
    // touch it.
    game.useBoard = [](const std::string& url) { BoardSender::get().use(url); };
    game.everyFrame = [] { BoardSender::get().everyFrame(); };
    return game;
}
