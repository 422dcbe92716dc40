// Input scripts: one event per line, "FRAME EVENT ARGS", '#' starts a comment. Positions are
// the game's design points (origin bottom-left). The recorder writes the same format back.
// A tap is read as a down on the lowest free touch ids and an up at the start of the next frame,
// so a played script and its recording hold the same events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostNames.h"
#include "platform/input/KeyDispatcher.h"

namespace platform {

struct DesignPoint {
    double x = 0, y = 0;
    bool operator==(const DesignPoint&) const = default;
};

enum class ScriptAction { Down, Move, Up, Cancel, Key, Host, Background, Foreground, Screenshot, State, Quit };

struct ScriptEvent {
    int64_t frame = 0;
    ScriptAction action = ScriptAction::Quit;
    int touchId = 0;
    DesignPoint point;  // down, move, up, cancel
    Key key = Key::Enter;
    std::string name;  // host callback
    std::string text;  // host argument; screenshot or state file
    bool operator==(const ScriptEvent&) const = default;
};

struct Script {
    std::vector<ScriptEvent> events;  // ordered by frame, lines of one frame in file order

    // Null on the first malformed line, with error = "script:LINE: reason". Host lines may name
    // the game's callbacks only.
    static std::optional<Script> parse(const std::string& text, const HostNames& host, std::string& error);
    // One line without the newline; parse() reads it back to the same event.
    static std::string format(const ScriptEvent& event);
};

}  // namespace platform
