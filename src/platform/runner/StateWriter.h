// The --state file: the runner's own keys ("frame") merged over the game's state report.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class StateWriter {
public:
    // The game's report (an object, else it is logged and left out) with "frame" set.
    static nlohmann::json compose(const nlohmann::json& gameReport, int64_t frame);
    // Writes compose(gameReport, frame) atomically; false (logged by the write) on failure.
    static bool write(const std::string& path, const nlohmann::json& gameReport, int64_t frame);
};

}  // namespace platform
