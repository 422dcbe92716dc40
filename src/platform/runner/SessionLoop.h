// The one loop of every run, window, headless or browser: frames stepped with the script's and
// the player's inputs, pictures and states taken after the frame they are asked for, until
// --frames (headless), a scripted quit, the host's quit or the output closing.
#pragma once

#include <memory>
#include <vector>

#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"
#include "platform/runner/Script.h"

namespace platform {

class Presenter;
class Session;

class SessionLoop {
public:
    // Opens the presenter of this build (the window, the offscreen picture for --headless, or
    // the browser's canvas) and runs the session in it. The process exit code: 0, 1 (fatal start
    // error or an output not written) or 2.
    static int run(const RunOptions& options, const GameEntry& game);
    // Runs the session in this presenter until it ends.
    static int run(const RunOptions& options, const GameEntry& game, Presenter& presenter);

    // A loop driven from outside, one pass at a time (the browser calls it once per display frame).
    SessionLoop(const RunOptions& options, const GameEntry& game, Presenter& presenter);
    ~SessionLoop();
    SessionLoop(const SessionLoop&) = delete;
    SessionLoop& operator=(const SessionLoop&) = delete;

    // Starts the session: kOk when it runs, else the exit code.
    int start();
    // The frames due now; false once the run has ended.
    bool pass();
    // Ends the session; the exit code.
    int finish();
    Session& session() { return *session_; }

private:
    class ScreenshotList;

    bool runFrame(std::vector<ScriptEvent> inputs, bool showAnyway);

    const RunOptions& options_;
    Presenter& presenter_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<ScreenshotList> shots_;
};

}  // namespace platform
