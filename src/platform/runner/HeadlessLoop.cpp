/*
 * Drives a Session frame by frame as fast as it can, with no waiting between frames. Each turn
 * takes the script's events for the current frame, steps the session, then writes the pictures and
 * state files asked for. The frame limit, a scripted Quit or the session's own quit request ends
 * the loop, and finish() supplies the exit code.
 */
#include "platform/runner/HeadlessLoop.h"

#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/runner/Script.h"
#include "platform/runner/Session.h"

namespace platform {

int HeadlessLoop::run(const RunOptions& options, const GameEntry& game)
{
    // Zero starts no SDL subsystem, so neither a display nor a sound device is needed.
    if (SDL_Init(0) != 0) {
        log("cannot start SDL: %s", SDL_GetError());
        return Session::kFatal;
    }
    const Size window{float(options.windowWidth.value_or(int(kDesignSize.width))),
                      float(options.windowHeight.value_or(int(kDesignSize.height)))};
    int code = Session::kOk;
    {
        // The inner block destroys the session, and the renderer handed to it, before SDL_Quit()
        // runs.
        Session session(options, game);
        code = session.start(true, window, std::make_unique<SilentAudio>(),
                             Renderer::createOffscreen(int(window.width), int(window.height)));
        if (code == Session::kOk) {
            // Frames count from the session's start, so with 600 frames a request for frame 600
            // can't be met; it is logged and the run goes on.
            for (const ScreenshotRequest& shot : options.screenshots)
                if (shot.frame >= options.frames)
                    log("screenshot %s: frame %lld is after the last frame", shot.file.c_str(),
                        static_cast<long long>(shot.frame));
            bool quit = false;
            while (!quit && session.frame() < options.frames) {
                const int64_t frame = session.frame();
                std::vector<ScriptEvent> events = session.script().take(frame);
                // Collected before the step, because the step has to know whether this frame must
                // be drawn.
                std::vector<std::string> pictures;
                for (const ScreenshotRequest& shot : options.screenshots)
                    if (shot.frame == frame) pictures.push_back(shot.file);
                for (const ScriptEvent& e : events)
                    if (e.action == ScriptAction::Screenshot) pictures.push_back(e.text);

                session.step(events, !pictures.empty());

                for (const std::string& file : pictures) session.saveScreenshot(file);
                // Handled after the step, so a state file shows the result of this frame, and a
                // Quit still lets its own frame and its remaining events complete.
                for (const ScriptEvent& e : events) {
                    if (e.action == ScriptAction::State) session.writeState(e.text);
                    if (e.action == ScriptAction::Quit) quit = true;
                }
                quit = quit || session.quitRequested();
            }
            if (session.script().remaining() > 0)
                log("script: %zu events after the last frame were not played", session.script().remaining());
            code = session.finish();
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace platform
