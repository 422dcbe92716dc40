// The runner's command line: every option of the game's program, parsed without side effects so a bad
// argument can be reported before anything starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScreenshotRequest {
    int64_t frame = 0;
    std::string file;
    bool operator==(const ScreenshotRequest&) const = default;
};

struct RunOptions {
    bool headless = false;
    int64_t frames = 600;
    std::optional<uint64_t> seed;
    std::optional<double> clock;
    std::optional<int> windowWidth;  // set together with windowHeight
    std::optional<int> windowHeight;
    std::string dataDir;
    std::vector<std::string> contentDirs;
    std::optional<int> language;
    std::string scriptFile;
    std::vector<ScreenshotRequest> screenshots;
    std::string logFile;
    std::string audioLogFile;
    std::string stateFile;
    std::string recordFile;
    std::string boardUrl;  // the online board finished runs go to
    bool autoplay = false;
    bool monkey = false;
    std::string player;  // the built-in player's model; empty: the game's default
    bool autohost = false;
    // Headless sessions offer video recording only when asked; the window always does.
    bool recordVideo = false;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    RunOptions options;
    std::string error;  // one line, for Action::Error

    // args excludes the program name. --help and --version win over whatever follows them.
    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
};

}  // namespace platform
