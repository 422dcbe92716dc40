// The desktop presenter: a resizable window showing the game in the largest viewport of the
// design's shape, centred between black bars; frames at a fixed 60 Hz whatever the display does;
// the mouse as touch 0, the desktop keys, focus and minimize, F11, F12 and the advert card.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/runner/Canvas.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/DesktopInput.h"
#include "platform/runner/FixedStep.h"
#include "platform/runner/GameEntry.h"
#include "platform/runner/Presenter.h"

struct SDL_Window;

namespace platform {

class WindowPresenter final : public Presenter {
public:
    // Null with a log line when there is no video device, window or renderer.
    static std::unique_ptr<WindowPresenter> open(const RunOptions& options, const GameEntry& game);
    ~WindowPresenter() override;

    Size outputSize() const override { return windowSize_; }
    Size gameSize() const override { return gameSize_; }
    Renderer* renderer() override { return renderer_.get(); }
    std::unique_ptr<Audio> openAudio() override;
    void attach(Session& session) override;
    int framesDue() override;
    std::vector<ScriptEvent> takeInputs() override;
    bool showsEveryFrame() const override { return true; }
    void show(const std::vector<std::string>& pictures) override;
    void idle() override;

    // The wanted size, shrunk keeping its shape until it fits the usable display area.
    static Size fitToDisplay(Size wanted, Size usable);

private:
    WindowPresenter() = default;
    // The drawable's real size in pixels, asked anew for every picture (F11, resizes).
    Size drawableSize() const;

    GameEntry game_;
    SDL_Window* window_ = nullptr;
    Size windowSize_;
    Size gameSize_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<DesktopInput> input_;
    Session* session_ = nullptr;
    FixedStep stepper_;
    uint64_t lastTick_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace platform
