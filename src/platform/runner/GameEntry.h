// What the runner needs of the game, handed in by main(): the engine layer knows nothing of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Geometry.h"
#include "platform/host/HostNames.h"

namespace platform {

struct GameEntry {
    std::string name;        // the program's name: usage, version and error lines, F12 pictures
    std::string title;       // the window's title
    std::string version;     // --version, the start log line, the record's header
    Size designSize;         // the space script positions are given in; the window keeps its shape
    float pictureScale = 1;  // design points per picture pixel: the window shows each pixel whole
    std::string dataFolder;  // the writable folder's name under $XDG_DATA_HOME or ~/.local/share
    HostNames host;
    std::function<void()> launch;                 // builds and runs the first scene
    std::function<void()> sessionEnd;             // the session ends, on every path: the game stores what it must
    std::function<nlohmann::json()> stateReport;  // the game's keys of the --state file
    std::function<void()> autoplayTick;           // one step of the built-in player
    // The built-in player's models, the default first; choosePlayer takes one of them.
    std::vector<std::string> playerModels;
    std::function<void(const std::string&)> choosePlayer;
    std::function<void()> monkeyTick;                      // one step of the random presser of --monkey
    std::function<void(const std::string& url)> useBoard;  // --board, before the launch
    std::function<void()> everyFrame;                      // after each frame
};

}  // namespace platform
