// A save file that has to be rebuilt is moved aside, not overwritten: its bytes stay in the data
// folder as "<save>.damaged-<UTC time>" (the newest few only) for whoever wants to mend it.
#pragma once

#include <cstdint>
#include <string>

namespace DamagedSave {

inline constexpr int kKept = 3;

// Moves the file at savePath aside (logged); false when there was none or it could not move.
bool keep(const std::string& savePath, int64_t now);

}  // namespace DamagedSave
