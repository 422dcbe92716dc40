// The host shell for desktop and headless runs: simulated rewarded advertisements, local
// leaderboards, safe address opening, sharing into the pictures folder, video recording through
// an encoder program, short notices for the player and the quit request.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostBridge.h"
#include "platform/host/HostNames.h"
#include "platform/host/OnlineBoardView.h"
#include "platform/host/VideoRecorder.h"

namespace platform {

class DesktopHost final : public HostShell {
public:
    struct Options {
        bool headless = false;
        // Headless only: answer advertisement requests by itself instead of waiting for the script.
        bool autohost = false;
        // Offer video recording (normally: ffmpeg is on PATH).
        bool recordingSupported = false;
        // The encoder program the recorder starts.
        std::string recorderProgram = "ffmpeg";
        // A program can end itself; a browser page cannot, and then the game's quit does nothing.
        bool canClose = true;
    };
    // Starts a program with this argv (never through a shell); false when it cannot start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr double kAdvertCardSeconds = 3.0;
    static constexpr double kAutohostDelaySeconds = 1.0;

    DesktopHost(HostBridge& bridge, Options options, HostNames names);

    bool handle(const std::string& method, const std::string& signature, const std::vector<HostArg>& args) override;

    // Advances the host's own clock; the runner calls it once per frame.
    void update(double dt);

    // The full-screen advertisement card of window mode.
    bool isShowingAdvert() const { return advertShowing_; }
    double advertSecondsLeft() const;
    // Closing the card before its end fails the advertisement.
    void closeAdvertEarly();

    // The window's leaderboard panel (ShowGameCenter): the best scores, highest first (the online
    // board's, once the game named one); a click closes it. Headless runs only log them.
    static constexpr size_t kLeaderboardPanelRows = 10;
    bool isShowingLeaderboards() const { return leaderboardPanel_; }
    std::vector<std::string> leaderboardPanelLines();
    void closeLeaderboards() { leaderboardPanel_ = false; }

    // A line for the player (a shared picture's path, a share or recording that failed), shown
    // by the window for a few seconds; every notice is logged too.
    static constexpr double kNoticeSeconds = 4.0;
    bool isShowingNotice() const { return !notice_.empty(); }
    const std::string& notice() const { return notice_; }

    // While the game records, the runner hands over every drawn frame (RGBA, rows top down).
    bool isRecordingVideo() const { return recorder_.isRecording(); }
    bool videoKeepsNextFrame() const { return recorder_.keepsNextFrame(); }
    void skipVideoFrame() { recorder_.skipFrame(); }
    void recordFrame(const uint8_t* pixels, int width, int height, int pitch)
    {
        recorder_.addFrame(pixels, width, height, pitch);
    }

    // The game asked to close: the player is asked first (logged "QUIT ASKED"); a yes is logged
    // "QUIT CONFIRMED" and ends the session, a no lets play go on.
    bool isAskingToQuit() const { return askingToQuit_; }
    void answerQuitQuestion(bool quit);
    bool quitRequested() const { return quitRequested_; }
    const std::map<std::string, int64_t>& leaderboards();
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // True when `program` is an executable file in one of PATH's folders.
    static bool isOnPath(const std::string& program);
    // Where shares go: $XDG_PICTURES_DIR; else, headless, the data folder's "Pictures/"; else
    // what `xdg-user-dir PICTURES` answers; else the home folder. Always ends with '/'.
    static std::string picturesDirectory(bool headless);

private:
    struct Pending {
        double due;
        std::string callback;
    };

    bool answersByItself() const { return !options_.headless || options_.autohost; }
    void answerLater(double delay, const std::string& callback);
    void askForAdvert();
    void showAdvert();
    void setHighScore(const std::vector<HostArg>& args);
    void showLeaderboards();
    void openUrl(const std::vector<HostArg>& args);
    void openPage(const std::string& url);
    void notify(const std::string& text);
    void shareGame();
    void initRecording();
    void startRecording();
    void showLastRecording();
    void loadLeaderboards();
    void askToQuit();

    HostBridge& bridge_;
    Options options_;
    HostNames names_;
    Launcher launcher_;
    VideoRecorder recorder_;
    double now_ = 0;
    std::vector<Pending> pending_;
    bool advertAsked_ = false;
    bool advertShowing_ = false;
    double advertEnds_ = 0;
    bool askingToQuit_ = false;
    bool quitRequested_ = false;
    bool leaderboardPanel_ = false;
    std::string notice_;
    double noticeEnds_ = 0;
    std::optional<std::map<std::string, int64_t>> leaderboards_;
    std::unique_ptr<OnlineBoardView> onlineBoard_;
};

}  // namespace platform
