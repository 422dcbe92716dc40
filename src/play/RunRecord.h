// The record of the run on screen: what its play scene was built from (RunStart) and every input
// since, ending at the results screen. A finished run is handed to whoever listens (the online
// board's sender in the game, the check in a replay). Also the day's challenge: its scene starts
// from the day's seed with the default hero, no boost and the first difficulty.
#pragma once

#include <functional>
#include <string>

#include "play/RunStart.h"

struct FinishedRun {
    std::string record;  // header lines, inputs, and "N quit" at the results screen's frame
    std::string mode;    // "normal", "raid" or "daily/YYYY-MM-DD"
    int score = 0;
    int64_t endFrame = 0;  // frames since the play scene was built
};

class RunRecord {
public:
    using Listener = std::function<void(const FinishedRun&)>;

    // The play scene is being built: the daily set-up when one was asked for, then the start
    // is captured and the inputs counted from the next frame.
    static void begin();
    // The results screen of a run: builds its record and tells the listener. Tutorial runs and
    // runs carried over from an earlier program are not told.
    static void finish(int score, int gameMode);
    static void setListener(Listener listener);

    // The title's daily entry: the next play scene is the day's run.
    static void requestDaily();
    static bool isDaily();
    // The version records are made and checked by.
    static std::string version() { return SKYVAULT_VERSION; }
    // Forgets every state, the listener too (a fresh game in the same process).
    static void reset();
};
