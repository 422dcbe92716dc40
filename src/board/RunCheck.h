// The proof of a score: a run's record played again in this process, headless, by the game's own
// code and content, from what the record says the run started from. One check at a time per
// process (the game keeps its state in process-wide objects); run it in a child to bound it.
#pragma once

#include <cstdint>
#include <string>

struct RunVerdict {
    bool accepted = false;
    std::string reason;  // why not, for the player
    int score = 0;       // what the replay scored
    std::string mode;    // the board the replay's run belongs to
};

struct RunCheckLimits {
    int64_t maxFrames = 60 * 60 * 30;  // thirty minutes of play
};

// "normal", "raid" or "daily/YYYY-MM-DD".
bool isBoardMode(const std::string& mode);

// The digest of the content pack in `dir`, read once per process.
const std::string& packDigest(const std::string& dir);

// What can be said of a record without playing it: it parses, ends, is of this version and of
// the pack in `content`, and its daily start is the day's. Empty when it may be played, else the
// reason.
std::string recordProblem(const std::string& record, const std::string& mode, const std::string& content,
                          const RunCheckLimits& limits = {});

// Plays one run of the built-in player and forgets it, keeping the content it read: the checks
// after it (and the children forked after it) find the pack decoded already.
void warmUp(const std::string& content);

// Plays the record and compares the run it makes with the claimed score and mode. `content` is
// the content pack's folder.
RunVerdict checkRun(const std::string& record, int claimedScore, const std::string& mode, const std::string& content,
                    const RunCheckLimits& limits = {});
