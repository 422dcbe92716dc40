#include "app/SkyvaultEntry.h"

#include <array>

#include "app/BoardSender.h"
#include "app/HostCallbacks.h"
#include "app/Launch.h"
#include "common/GameSettings.h"
#include "data/FinishSpeech.h"

namespace {

constexpr int kKoreanLanguage = 8;

// The leaderboards by the order of __leaderboardIds: the climb and the boss raid at each
// difficulty, the blocks brought to life in a run, the runs played.
std::vector<std::pair<std::string, std::string>> boardNames(const std::array<const char*, kLeaderboardCount>& names)
{
    std::vector<std::pair<std::string, std::string>> boards;
    for (int i = 0; i < kLeaderboardCount; ++i) boards.emplace_back(__leaderboardIds[i], names[size_t(i)]);
    return boards;
}

platform::HostWords englishWords()
{
    return {"Quit Skyvault?",
            "Quit",
            "Keep playing",
            "LEADERBOARDS",
            "no scores yet",
            boardNames({"Climb (easy)", "Climb (normal)", "Climb (hard)", "Boss raid (easy)", "Boss raid (normal)",
                        "Boss raid (hard)", "Blocks brought to life", "Runs played"})};
}

platform::HostWords koreanWords()
{
    return {"스카이볼트를 종료할까요?",
            "종료",
            "계속하기",
            "순위표",
            "아직 기록이 없어요",
            boardNames({"등반 (쉬움)", "등반 (보통)", "등반 (어려움)", "보스 레이드 (쉬움)", "보스 레이드 (보통)",
                        "보스 레이드 (어려움)", "깨운 블록", "플레이 횟수"})};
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
    n.words = englishWords();
    n.wordsByLanguage = {{kKoreanLanguage, koreanWords()}};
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
    game.playerModels = {"tour", "best", "human"};
    game.choosePlayer = choosePlayer;
    game.monkeyTick = monkeyTick;
    game.useBoard = [](const std::string& url) { BoardSender::get().use(url); };
    game.everyFrame = [] { BoardSender::get().everyFrame(); };
    return game;
}
