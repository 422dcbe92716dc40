// The one loop of every run, window or headless: frames stepped with the script's and the
// player's inputs, pictures and states taken after the frame they are asked for, until --frames
// (headless), a scripted quit, the host's quit or the window closing.
#pragma once

#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"

namespace platform {

class Presenter;

class SessionLoop {
public:
    // Opens the window, or the offscreen picture for --headless, and runs the session in it.
    // The process exit code: 0, 1 (fatal start error or an output not written) or 2.
    static int run(const RunOptions& options, const GameEntry& game);
    static int run(const RunOptions& options, const GameEntry& game, Presenter& presenter);
};

}  // namespace platform
