#include "platform/runner/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runner/FixedStep.h"
#include "platform/runner/HostRelay.h"
#include "platform/runner/InputRouter.h"
#include "platform/runner/Session.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 960;
// Room for the window's title bar inside the usable area.
constexpr int kTitleBarAllowance = 40;

// What the desktop hands the game between two logic frames.
class DesktopInput {
public:
    explicit DesktopInput(Session& session) : session_(session) {}

    // False when the window was closed.
    bool poll(SDL_Window* window);
    std::vector<ScriptEvent> take() { return std::exchange(pending_, {}); }
    bool minimized() const { return minimized_; }
    bool needsRedraw() { return std::exchange(redraw_, false); }
    bool screenshotWanted() { return std::exchange(screenshot_, false); }

private:
    void touch(ScriptAction action, int x, int y);
    void key(Key k);
    void add(ScriptEvent event) { pending_.push_back(std::move(event)); }
    void add(ScriptAction action)
    {
        ScriptEvent event;
        event.action = action;
        add(event);
    }
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(SDL_Window* window, const SDL_KeyboardEvent& event);

    Session& session_;
    std::vector<ScriptEvent> pending_;
    bool mouseDown_ = false;
    int lastX_ = 0, lastY_ = 0;
    bool minimized_ = false;
    bool redraw_ = true;
    bool screenshot_ = false;
};

void DesktopInput::touch(ScriptAction action, int x, int y)
{
    Director& director = Director::get();
    ScriptEvent event;
    event.action = action;
    event.touchId = 0;
    event.point = InputRouter::toDesignPoints(director.viewToDrawing(Vec2(float(x), float(y))), director.windowSize());
    add(event);
    lastX_ = x;
    lastY_ = y;
}

void DesktopInput::key(Key k)
{
    ScriptEvent event;
    event.action = ScriptAction::Key;
    event.key = k;
    add(event);
}

void DesktopInput::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Director::get().setWindowSize(Size(float(event.data1), float(event.data2)));
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        redraw_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        if (mouseDown_) {
            mouseDown_ = false;
            touch(ScriptAction::Cancel, lastX_, lastY_);
        }
        ScriptEvent pause;
        pause.action = ScriptAction::Host;
        pause.name = "PauseEngine";
        add(pause);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimized_) add(ScriptAction::Background);
        minimized_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimized_) add(ScriptAction::Foreground);
        minimized_ = false;
        redraw_ = true;
        break;
    default:
        break;
    }
}

void DesktopInput::handleKey(SDL_Window* window, const SDL_KeyboardEvent& event)
{
    if (event.repeat) return;
    switch (event.keysym.sym) {
    case SDLK_LEFT: key(Key::Left); break;
    case SDLK_RIGHT: key(Key::Right); break;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key(Key::Enter); break;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE: key(Key::Back); break;
    case SDLK_p: key(Key::Pause); break;
    case SDLK_F11: {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    }
    case SDLK_F12: screenshot_ = true; break;
    default: break;
    }
}

bool DesktopInput::poll(SDL_Window* window)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            // The advert card covers the game: a click on it closes it early.
            if (session_.host().host().isShowingAdvert()) {
                session_.host().host().closeAdvertEarly();
                break;
            }
            mouseDown_ = true;
            touch(ScriptAction::Down, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) touch(ScriptAction::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touch(ScriptAction::Up, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            handleKey(window, event.key);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        default:
            break;
        }
    }
    return true;
}

// A dim cover with a bar that shrinks as the advertisement runs out.
void drawAdvertCard(Renderer& renderer, double fractionLeft)
{
    const Size size = renderer.outputSize();
    const Rect none;
    const Vec2 cover[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    renderer.drawQuad(nullptr, cover, none, Color4{0, 0, 0, 190}, BlendMode::Normal);
    const float margin = size.width * 0.1f, height = std::max(8.0f, size.height * 0.02f);
    const float full = size.width - 2 * margin, y = size.height * 0.5f;
    const float right = margin + full * float(std::clamp(fractionLeft, 0.0, 1.0));
    const Vec2 track[4] = {{margin, y}, {margin + full, y}, {margin + full, y + height}, {margin, y + height}};
    const Vec2 bar[4] = {{margin, y}, {right, y}, {right, y + height}, {margin, y + height}};
    renderer.drawQuad(nullptr, track, none, Color4{80, 80, 80, 255}, BlendMode::Normal);
    renderer.drawQuad(nullptr, bar, none, Color4{255, 210, 60, 255}, BlendMode::Normal);
}

void drawWindow(Session& session, bool screenshot)
{
    Renderer& renderer = *session.renderer();
    renderer.beginFrame();
    if (Scene* scene = Director::get().runningScene()) scene->visit(renderer, Affine::identity());
    if (screenshot) {
        const std::string path = writablePath() + "skyvault-" + std::to_string(session.frame()) + ".png";
        if (renderer.saveScreenshot(path)) log("screenshot saved as %s", path.c_str());
    }
    DesktopHost& host = session.host().host();
    if (host.isShowingAdvert()) drawAdvertCard(renderer, host.advertSecondsLeft() / DesktopHost::kAdvertCardSeconds);
    renderer.endFrame();
}

Size startSize(const RunOptions& options)
{
    if (options.windowWidth) return Size(float(*options.windowWidth), float(*options.windowHeight));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Size(kDesignWidth, kDesignHeight);
    return WindowLoop::fitToDisplay(Size(kDesignWidth, kDesignHeight),
                                    Size(float(usable.w), float(usable.h - kTitleBarAllowance)));
}

}  // namespace

Size WindowLoop::fitToDisplay(Size wanted, Size usable)
{
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    const float scale = std::min({1.0f, usable.width / wanted.width, usable.height / wanted.height});
    return Size(std::max(1.0f, std::floor(wanted.width * scale)), std::max(1.0f, std::floor(wanted.height * scale)));
}

int WindowLoop::run(const RunOptions& options, const GameEntry& game)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("cannot start SDL video: %s", SDL_GetError());
        return Session::kFatal;
    }
    const Size size = startSize(options);
    SDL_Window* window = SDL_CreateWindow("Skyvault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                          int(size.height), SDL_WINDOW_RESIZABLE);
    if (!window) {
        log("cannot open a window: %s", SDL_GetError());
        SDL_Quit();
        return Session::kFatal;
    }
    std::unique_ptr<Audio> audio = SdlAudio::open();
    if (!audio) audio = std::make_unique<SilentAudio>();

    int code = Session::kOk;
    {
        Session session(options, game);
        code = session.start(false, size, std::move(audio), Renderer::createForWindow(window));
        if (code == Session::kOk) {
            DesktopInput input(session);
            FixedStep stepper;
            uint64_t last = SDL_GetPerformanceCounter();
            const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
            bool running = true;
            while (running) {
                running = input.poll(window);
                const uint64_t now = SDL_GetPerformanceCounter();
                const int due = stepper.advance(double(now - last) / ticksPerSecond);
                last = now;
                for (int i = 0; running && i < due; ++i) {
                    session.step(i == 0 ? input.take() : std::vector<ScriptEvent>{}, false);
                    running = !session.quitRequested();
                }
                if (running && !input.minimized() && (due > 0 || input.needsRedraw()))
                    drawWindow(session, input.screenshotWanted());
                if (due == 0) SDL_Delay(1);
            }
            code = session.finish();
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace platform
