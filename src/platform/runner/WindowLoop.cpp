/*
 * Runs a session in a resizable SDL window. run() opens SDL and the window, starts the session
 * with a renderer made for that window and hands over to play(). There each turn polls the input,
 * converts the elapsed time into whole frames, steps them and draws at most once. Drawing passes
 * through Canvas, which holds the game's picture and stretches it over the window. Teardown runs
 * backwards: canvas, session, window, SDL.
 */
#include "platform/runner/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runner/DesktopAudio.h"
#include "platform/runner/DesktopInput.h"
#include "platform/runner/FixedStep.h"
#include "platform/runner/HostRelay.h"
#include "platform/runner/Script.h"
#include "platform/runner/Session.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

// Room for the title bar and frame, so the whole window, not just its inside, fits the screen.
constexpr int kDecorationAllowance = 80;
// How long a minimized window sleeps between looks at its events.
constexpr int kMinimizedWaitMs = 100;

// A dim cover with a bar that shrinks as the advertisement runs out.
void drawAdvertCard(Renderer& renderer, double fractionLeft)
{
    const Size size = renderer.outputSize();
    const Rect none;
    const Vec2 cover[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    renderer.drawQuad(nullptr, cover, none, Color4{0, 0, 0, 190}, BlendMode::Normal);
    // On an output 400 wide and 600 high the track starts at 40, is 320 long and 12 tall; with
    // half the time left the bar ends at 200.
    const float margin = size.width * 0.1f, height = std::max(8.0f, size.height * 0.02f);
    const float full = size.width - 2 * margin, y = size.height * 0.5f;
    // The clamp keeps the bar inside its track when the fraction falls outside 0 to 1.
    const float right = margin + full * float(std::clamp(fractionLeft, 0.0, 1.0));
    const Vec2 track[4] = {{margin, y}, {margin + full, y}, {margin + full, y + height}, {margin, y + height}};
    const Vec2 bar[4] = {{margin, y}, {right, y}, {right, y + height}, {margin, y + height}};
    renderer.drawQuad(nullptr, track, none, Color4{80, 80, 80, 255}, BlendMode::Normal);
    renderer.drawQuad(nullptr, bar, none, Color4{255, 210, 60, 255}, BlendMode::Normal);
}

// The host's leaderboard panel: a dim cover with the best scores in the middle.
void drawLeaderboardPanel(Renderer& renderer, const std::vector<std::string>& lines)
{
    const Size size = renderer.outputSize();
    const Rect none;
    const Vec2 cover[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    renderer.drawQuad(nullptr, cover, none, Color4{0, 0, 0, 210}, BlendMode::Normal);
    std::string text;
    // The newline goes in front of a line only once there is text, so none trails at the end.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // Text is 2.5% of the output's height, but at least 12, which takes over below a height of
    // 480.
    RefPtr<TextLabel> label = TextLabel::create(text, "Helvetica-Bold", std::max(12.0f, size.height * 0.025f));
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width / 2, size.height / 2});
    label->setColor({255, 230, 150});
    // The label is in no scene, so it is built for this draw and visited by hand.
    label->visit(renderer, Affine::identity());
}

// The game draws at the size it started with, into a picture of that size, which is then
// stretched over the whole window: resizing scales the design unevenly, as a phone screen would.
class Canvas {
public:
    Canvas(Renderer& renderer, Size size) : renderer_(renderer)
    {
        SDL_Renderer* sdl = renderer.sdlRenderer();
        // Without render target support, or when the texture can't be made, picture_ stays null
        // and begin() and present() work on the window itself.
        if (SDL_RenderTargetSupported(sdl))
            picture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(size.width),
                                         int(size.height));
        if (picture_)
            SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
        else
            log("window: drawing straight onto the window, it will not stretch (%s)", SDL_GetError());
    }
    ~Canvas()
    {
        // SDL frees a renderer's textures along with it, so the canvas must go before the renderer
        // does.
        if (picture_) SDL_DestroyTexture(picture_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void begin()
    {
        // The target is switched first, so that beginFrame() already works on the picture.
        if (picture_) SDL_SetRenderTarget(renderer_.sdlRenderer(), picture_);
        renderer_.beginFrame();
    }
    void present()
    {
        // Flushed while the picture is still the target; drawing left for later would land on the
        // window instead.
        renderer_.flush();
        SDL_Renderer* sdl = renderer_.sdlRenderer();
        if (picture_) {
            SDL_SetRenderTarget(sdl, nullptr);
            // Null rectangles mean the whole picture over the whole window, whatever their two
            // shapes.
            SDL_RenderCopy(sdl, picture_, nullptr, nullptr);
        }
        SDL_RenderPresent(sdl);
    }

private:
    Renderer& renderer_;
    SDL_Texture* picture_ = nullptr;
};

void drawWindow(Session& session, Canvas& canvas, bool screenshot)
{
    Renderer& renderer = *session.renderer();
    canvas.begin();
    if (Scene* scene = Director::get().runningScene()) scene->visit(renderer, Affine::identity());
    // Saved before the host's card and panel are drawn, so neither appears in the file.
    if (screenshot) {
        const std::string path = writablePath() + "skyvault-" + std::to_string(session.frame()) + ".png";
        if (renderer.saveScreenshot(path)) log("screenshot saved as %s", path.c_str());
    }
    DesktopHost& host = session.host().host();
    if (host.isShowingAdvert()) drawAdvertCard(renderer, host.advertSecondsLeft() / DesktopHost::kAdvertCardSeconds);
    if (host.isShowingLeaderboards()) drawLeaderboardPanel(renderer, host.leaderboardPanelLines());
    canvas.present();
}

Size startSize(const RunOptions& options)
{
    // Only the width is tested, so the options must set width and height together. A size asked
    // for this way is used as it is, not fitted to the display.
    if (options.windowWidth) return Size(float(*options.windowWidth), float(*options.windowHeight));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
    // The allowance comes off the height only, before the design size is fitted.
    return WindowLoop::fitToDisplay(kDesignSize, Size(float(usable.w), float(usable.h - kDecorationAllowance)));
}

// Steps and draws until the window closes or the game quits.
void play(Session& session, SDL_Window* window)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Uses the size the window really has, which may differ from the one asked for.
    DesktopInput input(window, Size(float(width), float(height)), &session.host().host());
    Canvas canvas(*session.renderer(), Director::get().windowSize());
    FixedStep stepper;
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        running = input.poll();
        // A minimized window runs no frames (its background event still goes through first).
        if (running && input.minimized() && !input.hasPending()) {
            // With a null event SDL leaves what arrives in the queue, so the next poll() still
            // sees it; an event also ends the wait early.
            SDL_WaitEventTimeout(nullptr, kMinimizedWaitMs);
            stepper.restart();
            continue;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        // May be 0 on a fast display or several after a slow turn.
        const int due = stepper.advance(double(now - last) / ticksPerSecond);
        last = now;
        for (int i = 0; running && i < due; ++i) {
            // Inputs go to the first due frame only, so a catch-up doesn't repeat them; with no
            // frame due they wait in the input.
            session.step(i == 0 ? input.take() : std::vector<ScriptEvent>{}, false);
            // A quit drops the frames still due in this turn and the draw after them.
            running = !session.quitRequested();
        }
        // One draw serves all the frames just stepped. A redraw request gets a draw even when no
        // frame ran.
        if (running && !input.minimized() && (due > 0 || input.needsRedraw()))
            drawWindow(session, canvas, input.screenshotWanted());
        // Gives up the processor for a moment instead of spinning until the next frame is due.
        if (due == 0) SDL_Delay(1);
    }
}

}  // namespace

Size WindowLoop::fitToDisplay(Size wanted, Size usable)
{
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    // The 1.0 means a size is never enlarged. Wanted 640x960 in usable 1440x720 gives 0.75, so
    // 480x720.
    const float scale = std::min({1.0f, usable.width / wanted.width, usable.height / wanted.height});
    // Rounding down keeps the window within the usable area; the minimum of 1 keeps it from
    // vanishing.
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

    int code = Session::kOk;
    {
        Session session(options, game);
        code = session.start(false, size, openDesktopAudio(), Renderer::createForWindow(window));
        // finish() belongs only to a session that started; its code then replaces the one from
        // start().
        if (code == Session::kOk) {
            play(session, window);
            code = session.finish();
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace platform
