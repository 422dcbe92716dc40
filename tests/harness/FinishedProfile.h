// The profile of a player who has finished the first run, shared by tests and benchmarks: the
// interactive tutorial is done, so a start tap on the title starts a climb at once.
#pragma once

#include <string>
#include <vector>

class GNUserInfo;

// The loaded profile (sharedUserInfo, under the current data folder) made a finished one, on the
// normal climb at `difficulty`, and stored in its save file.
GNUserInfo* finishFirstRun(int difficulty = 0);

// Leaves such a profile in the save file of the data folder `dataDir`, for a program started on
// it; nothing stays loaded and the current data folder is kept. `coins` below 0 keeps the new
// profile's coins; the heroes in `unlocked` are recruited once, besides hero 0.
void writeFinishedProfile(const std::string& dataDir, int coins = -1, const std::vector<int>& unlocked = {});
