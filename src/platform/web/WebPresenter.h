// The browser presenter: the page's canvas, frames at a fixed 60 Hz paced by the browser's
// display callbacks, the page's touches, mouse and keys, the advert card drawn over the game.
// A hidden tab runs no frames; the frame that pauses the game runs at once when it hides.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runner/Canvas.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/FixedStep.h"
#include "platform/runner/GameEntry.h"
#include "platform/runner/Presenter.h"
#include "platform/web/WebInput.h"

struct SDL_Window;

namespace platform {

class WebPresenter final : public Presenter {
public:
    // Null with a log line when the canvas or its renderer cannot start.
    static std::unique_ptr<WebPresenter> open(const RunOptions& options, const GameEntry& game);
    ~WebPresenter() override;

    Size outputSize() const override { return size_; }
    Size gameSize() const override { return size_; }
    Renderer* renderer() override { return renderer_.get(); }
    std::unique_ptr<Audio> openAudio() override;
    void attach(Session& session) override;
    int framesDue() override;
    std::vector<ScriptEvent> takeInputs() override;
    bool showsEveryFrame() const override { return true; }
    void show(const std::vector<std::string>& pictures) override;
    void idle() override;

    // The next framesDue() runs one frame whatever the time (the tab is about to sleep).
    void runFrameNow() { frameNow_ = true; }

private:
    WebPresenter() = default;

    GameEntry game_;
    SDL_Window* window_ = nullptr;
    Size size_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<WebInput> input_;
    Session* session_ = nullptr;
    FixedStep stepper_;
    double lastSeconds_ = 0;
    bool frameNow_ = false;
};

}  // namespace platform
