/*
 * Draws the running scene into an offscreen picture. open() fixes the output size and viewport,
 * makes the renderer, and adds a canvas only when the viewport leaves part of the output bare.
 * show() draws the scene, then the host's question over it, through the canvas if there is one.
 */
#include "platform/runner/OffscreenPresenter.h"

#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/runner/Session.h"
#include "platform/scene/Scene.h"

namespace platform {

std::unique_ptr<OffscreenPresenter> OffscreenPresenter::open(const RunOptions& options, const GameEntry& game)
{
    if (SDL_Init(0) != 0) {
        log("cannot start SDL: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<OffscreenPresenter> p(new OffscreenPresenter);
    // Set before the renderer is tried: if that fails, the early return destroys p and its
    // destructor still calls SDL_Quit.
    p->sdlStarted_ = true;
    p->output_ = Size(float(options.windowWidth.value_or(int(game.designSize.width))),
                      float(options.windowHeight.value_or(int(game.designSize.height))));
    p->viewport_ = Viewport::sharp(p->output_, game.designSize, game.pictureScale);
    p->renderer_ = Renderer::createOffscreen(int(p->output_.width), int(p->output_.height));
    if (!p->renderer_) return nullptr;
    if (!p->viewport_.fills(p->output_)) p->canvas_ = std::make_unique<Canvas>(*p->renderer_, p->gameSize());
    return p;
}

OffscreenPresenter::~OffscreenPresenter()
{
    renderer_.reset();
    if (sdlStarted_) SDL_Quit();
}

std::unique_ptr<Audio> OffscreenPresenter::openAudio()
{
    return std::make_unique<SilentAudio>();
}

void OffscreenPresenter::show(const std::vector<std::string>& pictures)
{
    Scene* scene = Director::get().runningScene();
    if (canvas_)
        canvas_->begin(gameSize());
    else
        renderer_->beginFrame();
    if (scene) scene->visit(*renderer_, Affine::identity());
    if (session_) session_->drawHostQuestions(*renderer_);
    if (canvas_)
        canvas_->finish(viewport_);
    else
        renderer_->endFrame();
    // Saved once the frame is closed, so scene and question are both drawn by then. With no
    // session attached the names are ignored.
    if (session_)
        for (const std::string& file : pictures) session_->saveScreenshot(file);
}

}  // namespace platform
