// What the runner needs of the game, handed in by main(): the engine layer knows nothing of it.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace platform {

struct GameEntry {
    std::function<void()> launch;                 // builds and runs the first scene
    std::function<nlohmann::json()> stateReport;  // the game's keys of the --state file
    std::function<void()> autoplayTick;           // one step of the built-in player
};

}  // namespace platform
