// The headless presenter: no window and no audio device; one frame whenever asked, drawn only
// when a picture is due. An output of another shape than the design gets the window's bars.
#pragma once

#include <memory>

#include "platform/runner/Canvas.h"
#include "platform/runner/CommandLine.h"
#include "platform/runner/GameEntry.h"
#include "platform/runner/Presenter.h"
#include "platform/runner/Viewport.h"

namespace platform {

class OffscreenPresenter final : public Presenter {
public:
    // Null with a log line when SDL or the offscreen picture cannot start.
    static std::unique_ptr<OffscreenPresenter> open(const RunOptions& options, const GameEntry& game);
    ~OffscreenPresenter() override;

    Size outputSize() const override { return output_; }
    Size gameSize() const override { return viewport_.size(); }
    Renderer* renderer() override { return renderer_.get(); }
    std::unique_ptr<Audio> openAudio() override;
    void attach(Session& session) override { session_ = &session; }
    int framesDue() override { return 1; }
    std::vector<ScriptEvent> takeInputs() override { return {}; }
    bool showsEveryFrame() const override { return false; }
    void show(const std::vector<std::string>& pictures) override;
    void idle() override {}

private:
    OffscreenPresenter() = default;

    Size output_;
    Viewport viewport_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Canvas> canvas_;  // only when the game does not fill the output
    Session* session_ = nullptr;
    bool sdlStarted_ = false;
};

}  // namespace platform
