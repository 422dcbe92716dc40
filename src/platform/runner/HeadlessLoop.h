// The headless run: no window and no audio device, fixed 1/60 s frames drawn only when a
// picture is due, inputs from the script, until --frames, a scripted quit or the host's quit.
#pragma once

#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"

namespace platform {

class HeadlessLoop {
public:
    // The process exit code: 0, 1 (fatal start error or an output not written) or 2.
    static int run(const RunOptions& options, const GameEntry& game);
};

}  // namespace platform
