// The whole game in process, headless: a fresh director, the generated content pack, a
// temporary data folder, a fixed seed and clock, frames of exactly 1/60 s, and taps in design
// points. Tests read log lines, audio calls and host calls it collects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "harness/ScratchDir.h"
#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/host/HostBridge.h"

namespace platform {
class Renderer;
}

struct HostCallRecord {
    std::string method;
    std::string signature;
    std::vector<platform::HostArg> args;
};

class GameHarness {
public:
    struct Options {
        platform::Size window{640, 960};
        uint64_t seed = 1;
        double clock = 1700000000;  // virtual epoch seconds
        int language = 0;
        bool offscreenRenderer = false;
        // Empty: a fresh temporary folder, removed with the harness.
        std::string dataDir;
        // The content carries the maker's addresses (GameSettings), so the title offers the
        // social-page button and the banner.
        bool makerAddresses = true;
    };

    GameHarness();
    explicit GameHarness(const Options& options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs the game's launch(): the play scene is built and running afterwards.
    void launch();
    // Advances n frames of 1/60 s (the virtual clock with them).
    void step(int frames = 1);

    // A touch down in the next frame and up in the one after, at design points (origin bottom-left).
    void tap(platform::Vec2 designPoint, int touchId = 0);
    void touchDown(platform::Vec2 designPoint, int touchId = 0);
    void touchMove(platform::Vec2 designPoint, int touchId = 0);
    void touchUp(platform::Vec2 designPoint, int touchId = 0);
    // Queues a host callback ("PauseEngine", "TakeSnapShot" with its path, ...) for the next frame.
    void hostCallback(const std::string& name, const std::string& arg = "");
    void background();
    void foreground();

    const std::string& dataDir() const { return dataDir_; }
    const std::vector<std::string>& logLines() const { return log_->lines(); }
    bool logContains(const std::string& fragment) const { return log_->contains(fragment); }
    int logCount(const std::string& fragment) const { return log_->count(fragment); }
    void clearLog() { log_->clear(); }
    const std::vector<std::string>& audioCalls() const;
    const std::vector<HostCallRecord>& hostCalls() const { return *hostCalls_; }
    platform::Renderer* renderer() const { return renderer_.get(); }

    // Design points to the window pixels the runner would inject.
    platform::Vec2 toWindow(platform::Vec2 designPoint) const;

private:
    void queueTouch(int phase, platform::Vec2 designPoint, int touchId);

    Options options_;
    std::string dataDir_;
    std::unique_ptr<ScratchDir> ownDataDir_;
    std::unique_ptr<platform::LogCapture> log_;
    std::shared_ptr<std::vector<HostCallRecord>> hostCalls_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::vector<std::pair<int, platform::Vec2>> pendingUps_;
};
