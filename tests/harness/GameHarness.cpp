/*
 * Runs the game inside the test process on the one shared platform::Director. The constructor
 * wipes that Director and sets it up from the options, launch() builds the game on it, and step()
 * then moves virtual time and input forward together. Touches and host callbacks wait in the
 * Director's queues until a frame runs, while log lines, host calls and audio calls pile up for
 * the test to read. Because the Director and the game's globals are shared, only one harness may
 * be alive at a time.
 */
#include "harness/GameHarness.h"

#include "common/Globals.h"
#include "app/GameReset.h"
#include "app/Launch.h"
#include "app/SkyvaultEntry.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/LanguageLayers.h"
#include "platform/files/Resources.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/runner/InputRouter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Records every host call in order and answers every method.
class RecordingShell : public platform::HostShell {
public:
    // The list is shared with the harness because the Director owns this shell: hostCalls() stays
    // readable even after the shell has been destroyed.
    explicit RecordingShell(std::shared_ptr<std::vector<HostCallRecord>> calls) : calls_(std::move(calls)) {}
    bool handle(const std::string& method, const std::string& signature,
                const std::vector<platform::HostArg>& args) override
    {
        calls_->push_back({method, signature, args});
        return true;
    }

private:
    std::shared_ptr<std::vector<HostCallRecord>> calls_;
};

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(const Options& options)
    : options_(options),
      log_(std::make_unique<platform::LogCapture>()),
      hostCalls_(std::make_shared<std::vector<HostCallRecord>>())
{
    // An earlier test in the same process may have left its scene and globals behind, so both are
    // cleared before any option is applied.
    platform::Director& director = platform::Director::get();
    director.reset();
    forgetGameObjects();

    dataDir_ = options.dataDir;
    // ownDataDir_ stays null when the caller names a folder, so that folder outlives the harness
    // and a second one can start on the files the first left.
    if (dataDir_.empty()) {
        ownDataDir_ = std::make_unique<ScratchDir>("harness");
        dataDir_ = ownDataDir_->path();
    }
    platform::setWritablePath(dataDir_);

    const std::vector<std::string> folders =
        options.makerAddresses ? std::vector<std::string>{SKYVAULT_MAKER_SETTINGS, SKYVAULT_CONTENT_DIR}
                               : std::vector<std::string>{SKYVAULT_CONTENT_DIR};
    director.resources().setSearchPaths(platform::withLanguageLayers(folders, options.language));
    director.setWindowSize(options.window);
    director.setLanguageCode(options.language);
    director.setHeadless(true);
    director.random().seed(options.seed);
    director.clock().setVirtual(options.clock);
    director.audio().recordCalls(false);  // drops what an earlier harness recorded
    director.audio().recordCalls(true);
    director.host().setShell(std::make_unique<RecordingShell>(hostCalls_));
    if (options.offscreenRenderer) {
        // The harness keeps ownership and the Director gets a bare pointer, which sets the order
        // of the destructor.
        renderer_ = platform::Renderer::createOffscreen(int(options.window.width), int(options.window.height));
        director.setRenderer(renderer_.get());
    }
}

// The Director is reset while the renderer it points to still exists. The log capture and the
// scratch folder are members, destroyed after this body, so the shutdown can still log and reach
// its files.
GameHarness::~GameHarness()
{
    platform::Director& director = platform::Director::get();
    director.reset();
    director.audio().recordCalls(false);
    forgetGameObjects();
    renderer_.reset();
}

void GameHarness::launch()
{
    ::launch();
}

void GameHarness::step(int frames)
{
    platform::Director& director = platform::Director::get();
    for (int i = 0; i < frames; ++i) {
        director.clock().advance(kFrame);
        director.tick(kFrame, false);
        // Queued after the tick, so a tap's release lands one frame after its press: after tap(),
        // step(1) leaves the finger down and step(2) lifts it.
        for (const auto& [id, point] : pendingUps_) touchUp(point, id);
        pendingUps_.clear();
    }
}

platform::Vec2 GameHarness::toWindow(platform::Vec2 designPoint) const
{
    return platform::InputRouter::toWindowPixels({designPoint.x, designPoint.y}, kDesignSize,
                                                 platform::Director::get().windowSize());
}

// `phase` must hold a platform::TouchPhase value, since the cast back does not check it.
void GameHarness::queueTouch(int phase, platform::Vec2 designPoint, int touchId)
{
    platform::Touch touch;
    touch.id = touchId;
    touch.location = toWindow(designPoint);
    platform::Director::get().touches().queueTouches(static_cast<platform::TouchPhase>(phase), {touch});
}

// Two taps before the same step() press in the same frame, so they need different ids to count as
// two fingers.
void GameHarness::tap(platform::Vec2 designPoint, int touchId)
{
    touchDown(designPoint, touchId);
    pendingUps_.emplace_back(touchId, designPoint);
}

void GameHarness::touchDown(platform::Vec2 designPoint, int touchId)
{
    queueTouch(int(platform::TouchPhase::Began), designPoint, touchId);
}

void GameHarness::touchMove(platform::Vec2 designPoint, int touchId)
{
    queueTouch(int(platform::TouchPhase::Moved), designPoint, touchId);
}

void GameHarness::touchUp(platform::Vec2 designPoint, int touchId)
{
    queueTouch(int(platform::TouchPhase::Ended), designPoint, touchId);
}

void GameHarness::hostCallback(const std::string& name, const std::string& arg)
{
    platform::Director::get().host().queueCallback(name, arg);
}

// Acts at once, unlike touches and host callbacks, which wait for the next step().
void GameHarness::background()
{
    applicationDidEnterBackground();
}

void GameHarness::foreground()
{
    applicationWillEnterForeground();
}

// The list belongs to the Director's audio, so read it while this harness is alive.
const std::vector<std::string>& GameHarness::audioCalls() const
{
    return platform::Director::get().audio().recordedCalls();
}
