// One run of the game, whatever shows it: the engine set up from the command line, the game
// launched, then frames stepped with their inputs, the host's answers, the recorder and the
// requested outputs. Drawing is the presenter's business (see SessionLoop).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"
#include "platform/runner/InputRouter.h"
#include "platform/runner/Recorder.h"
#include "platform/runner/ScriptPlayer.h"

namespace platform {

class Audio;
class HostRelay;
class QuitPrompt;
class Renderer;

class Session {
public:
    enum ExitCode { kOk = 0, kFatal = 1, kBadArguments = 2 };

    Session(RunOptions options, GameEntry game);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Sets the engine up and launches the game, which sees `gameSize` as its window. The renderer
    // stays the caller's. kOk when running; else the exit code, with the reason already printed.
    int start(Size window, Size gameSize, std::unique_ptr<Audio> audio, Renderer* renderer);

    // One frame of 1/60 s: the host's answers and these inputs, autoplay, the monkey, then the tick.
    void step(std::vector<ScriptEvent> inputs);
    int64_t frame() const { return frame_; }
    bool quitRequested() const;
    // While the host records, the frames it keeps are drawn at half the game's size into a
    // picture of their own (the game only: no bars, no host overlays) and handed to it.
    bool isRecordingVideo() const;

    ScriptPlayer& script() { return script_; }
    HostRelay& host() { return *host_; }
    // Draws the host's quit question when it is asked, over the picture drawn now.
    void drawHostQuestions(Renderer& renderer);
    const GameEntry& game() const { return game_; }
    uint64_t seed() const { return seed_; }

    // Outputs; each failure is logged and makes the run end with kFatal.
    void saveScreenshot(const std::string& path);
    void writeState(const std::string& path);
    void outputMissed(const std::string& reason);
    // Writes --state, records the end, closes everything; returns the exit code.
    int finish();

    static int languageFromEnvironment();
    // <directory of the executable>/content, when it exists.
    static std::string defaultContentDir();

private:
    int configure(Size window, Size gameSize);
    void recordVideoFrame();

    RunOptions options_;
    GameEntry game_;
    Recorder recorder_;
    InputRouter router_{game_.designSize, game_.host, &recorder_};
    ScriptPlayer script_;
    std::unique_ptr<HostRelay> host_;
    std::unique_ptr<QuitPrompt> quitPrompt_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> videoTarget_;
    int64_t frame_ = 0;
    uint64_t seed_ = 1;
    bool outputFailed_ = false;
    bool started_ = false;
};

}  // namespace platform
