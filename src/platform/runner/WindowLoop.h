// The desktop run: a resizable window, the game stepped at a fixed 60 Hz whatever the display
// does, the mouse as touch 0, the desktop keys, focus and minimize, and the host's advert card.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"

namespace platform {

class WindowLoop {
public:
    // The process exit code: 0, 1 (no window, no renderer, an output not written) or 2.
    static int run(const RunOptions& options, const GameEntry& game);

    // The wanted size, shrunk keeping its shape until it fits the usable display area.
    static Size fitToDisplay(Size wanted, Size usable);
};

}  // namespace platform
