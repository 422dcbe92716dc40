#include "platform/runner/WindowPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runner/AdvertCard.h"
#include "platform/runner/DesktopAudio.h"
#include "platform/runner/HostRelay.h"
#include "platform/runner/LeaderboardPanel.h"
#include "platform/runner/Session.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

// Room for the title bar and frame, so the whole window, not just its inside, fits the screen.
constexpr int kDecorationAllowance = 80;
// How long a minimized window sleeps between looks at its events.
constexpr int kMinimizedWaitMs = 100;

// The host's notice: one line on a dark strip near the bottom, over the game.
void drawNotice(Renderer& renderer, const std::string& text)
{
    const Size size = renderer.outputSize();
    // An output 800 high gets a strip 40 tall starting at 96, with text of size 16.
    const float height = std::max(24.0f, size.height * 0.05f), bottom = size.height * 0.12f;
    const Rect none;
    const Vec2 strip[4] = {{0, bottom}, {size.width, bottom}, {size.width, bottom + height}, {0, bottom + height}};
    renderer.drawQuad(nullptr, strip, none, Color4{0, 0, 0, 200}, BlendMode::Normal);
    RefPtr<TextLabel> label = TextLabel::create(text, "Helvetica", std::max(10.0f, height * 0.4f));
    // A long path is shrunk to fit the width.
    const float room = size.width * 0.96f;
    // In an output 400 wide the room is 384, so a label 768 wide is drawn at half size; shorter
    // ones keep their size.
    if (label->contentSize().width > room) label->setScale(room / label->contentSize().width);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width / 2, bottom + height / 2});
    label->setColor({255, 255, 255});
    label->visit(renderer, Affine::identity());
}

Size startSize(const RunOptions& options, Size design)
{
    // The height is read without a test of its own, so the options must set both or neither.
    const Size wanted = options.windowWidth ? Size(float(*options.windowWidth), float(*options.windowHeight)) : design;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    // A size from the options is fitted to the display just as the design size is.
    return WindowPresenter::fitToDisplay(wanted, Size(float(usable.w), float(usable.h - kDecorationAllowance)));
}

}  // namespace

Size WindowPresenter::fitToDisplay(Size wanted, Size usable)
{
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    // Capped at 1, so a small size isn't blown up: 640x960 in 1440x720 becomes 480x720, while
    // 320x480 stays.
    const float scale = std::min({1.0f, usable.width / wanted.width, usable.height / wanted.height});
    return Size(std::max(1.0f, std::floor(wanted.width * scale)), std::max(1.0f, std::floor(wanted.height * scale)));
}

std::unique_ptr<WindowPresenter> WindowPresenter::open(const RunOptions& options, const GameEntry& game)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowPresenter> p(new WindowPresenter);
    p->sdlStarted_ = true;
    p->game_ = game;
    p->windowSize_ = startSize(options, game.designSize);
    p->window_ = SDL_CreateWindow(game.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  int(p->windowSize_.width), int(p->windowSize_.height), SDL_WINDOW_RESIZABLE);
    if (!p->window_) {
        log("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    p->renderer_ = Renderer::createForWindow(p->window_);
    if (!p->renderer_) return nullptr;
    p->gameSize_ = Viewport::sharp(p->drawableSize(), game.designSize, game.pictureScale).size();
    p->canvas_ = std::make_unique<Canvas>(*p->renderer_, p->gameSize_);
    return p;
}

WindowPresenter::~WindowPresenter()
{
    // Order matters: the canvas draws through the renderer and the renderer belongs to the window,
    // so each goes before what it rests on, and SDL last.
    input_.reset();
    canvas_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

Size WindowPresenter::drawableSize() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &w, &h);
    return Size(float(w), float(h));
}

std::unique_ptr<Audio> WindowPresenter::openAudio()
{
    return openDesktopAudio();
}

void WindowPresenter::attach(Session& session)
{
    session_ = &session;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_ = std::make_unique<DesktopInput>(window_, Size(float(w), float(h)), game_.designSize, game_.host,
                                            &session.host().host(), game_.pictureScale);
    lastTick_ = SDL_GetPerformanceCounter();
}

int WindowPresenter::framesDue()
{
    // Events are polled on each call, even when no frame turns out to be due; -1 reports the end
    // of the run.
    if (!input_->poll()) return -1;
    // A minimized window runs no frames (its background event still goes through first).
    if (input_->minimized() && !input_->hasPending()) {
        // Wakes early on an event but leaves it queued for the next poll().
        SDL_WaitEventTimeout(nullptr, kMinimizedWaitMs);
        stepper_.restart();
        return 0;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const int due = stepper_.advance(double(now - lastTick_) / double(SDL_GetPerformanceFrequency()));
    lastTick_ = now;
    return due;
}

std::vector<ScriptEvent> WindowPresenter::takeInputs()
{
    return input_->take();
}

void WindowPresenter::show(const std::vector<std::string>& pictures)
{
    if (input_->minimized() && pictures.empty()) return;
    // Asked before the canvas becomes the target: SDL then reports the canvas's size instead.
    const Viewport viewport = Viewport::sharp(drawableSize(), game_.designSize, game_.pictureScale);
    canvas_->begin(viewport.size());
    // The game keeps the size it started at; a resized window gets its picture drawn anew at the
    // viewport's size rather than stretched, so its pixels stay whole and sharp.
    const float zoom = viewport.size().width / gameSize_.width;
    if (Scene* scene = Director::get().runningScene()) scene->visit(*renderer_, Affine{zoom, 0, 0, zoom, 0, 0});
    DesktopHost& host = session_->host().host();
    if (host.isShowingAdvert()) drawAdvertCard(*renderer_, host.advertSecondsLeft() / DesktopHost::kAdvertCardSeconds);
    if (host.isShowingLeaderboards()) drawLeaderboardPanel(*renderer_, host.leaderboardPanelLines());
    if (host.isShowingNotice()) drawNotice(*renderer_, host.notice());
    session_->drawHostQuestions(*renderer_);
    canvas_->finish(viewport);

    // Pictures are of the whole window, bars included: what the player sees.
    for (const std::string& file : pictures) session_->saveScreenshot(file);
    if (input_->screenshotWanted()) {
        const std::string path = writablePath() + game_.name + "-" + std::to_string(session_->frame()) + ".png";
        if (renderer_->saveScreenshot(path)) log("screenshot saved as %s", path.c_str());
    }
    SDL_RenderPresent(renderer_->sdlRenderer());
}

void WindowPresenter::idle()
{
    // With no frame due the window is redrawn only on request; otherwise a short sleep keeps the
    // loop from spinning.
    if (!input_->minimized() && input_->needsRedraw())
        show({});
    else
        SDL_Delay(1);
}

}  // namespace platform
