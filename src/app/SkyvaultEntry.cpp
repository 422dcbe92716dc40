#include "app/SkyvaultEntry.h"

#include "app/BoardSender.h"
#include "app/HostCallbacks.h"
#include "app/Launch.h"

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
    // The open banner's upper part asks for the maker's other game: its page, on a desktop.
    n.pages = {{"GetOrbquest", "https://velmora.example/orbquest"}};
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
    game.dataFolder = "skyvault";
    game.host = skyvaultHostNames();
    game.launch = launch;
    game.stateReport = stateReport;
    game.autoplayTick = autoplayTick;
    game.monkeyTick = monkeyTick;
    game.useBoard = [](const std::string& url) { BoardSender::get().use(url); };
    game.everyFrame = [] { BoardSender::get().everyFrame(); };
    game.ending = [] { BoardSender::get().ending(); };
    return game;
}
