/*
 * Steps the engine one frame at a time and switches scenes. A tick advances the clock, records and
 * delivers queued host and input events, updates the services, then swaps in a pending scene and
 * draws. A scene requested while another runs waits in next_ until performReplace() late in the
 * tick. Both resets go through resetState(), which ends the scene before clearing services.
 */
#include "platform/director/Director.h"

#include "platform/actions/ActionManager.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Scheduler.h"
#include "platform/files/Resources.h"
#include "platform/host/HostBridge.h"
#include "platform/render/Renderer.h"
#include "platform/input/InputTape.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/AnimationClock.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/FontCache.h"

namespace platform {
namespace {

// Ends the scene that runs; it leaves no scene running while its exit hooks run.
void endRunningScene(RefPtr<Scene>& running)
{
    // The local reference keeps the scene alive through both hooks, while runningScene() already
    // returns null.
    if (RefPtr<Scene> old = std::move(running)) {
        running = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
}

}  // namespace

Director& Director::get()
{
    // Never destroyed: nodes held by static game objects may still call in at exit.
    static Director* instance = new Director();
    return *instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()),
      keys_(std::make_unique<KeyDispatcher>()),
      textures_(std::make_unique<TextureCache>()),
      frames_(std::make_unique<SpriteFrameCache>()),
      animations_(std::make_unique<AnimationCache>()),
      fonts_(std::make_unique<FontCache>()),
      armatureData_(std::make_unique<ArmatureCache>()),
      animationClock_(std::make_unique<AnimationClock>()),
      audio_(std::make_unique<SilentAudio>()),
      resources_(std::make_unique<Resources>()),
      host_(std::make_unique<HostBridge>()),
      tape_(std::make_unique<InputTape>())
{
}

Director::~Director() = default;

void Director::reset()
{
    resetState();
    textures_->clear();
    frames_->clear();
    animations_->clear();
    fonts_->clear();
    resources_->clearCache();
}

void Director::resetKeepingContent()
{
    resetState();
}

void Director::resetState()
{
    // Cleared again after the scene ends, because its exit hooks may request a replacement that
    // must not survive the reset.
    next_ = nullptr;
    endRunningScene(running_);
    next_ = nullptr;
    scheduler_->clear();
    actions_->clear();
    touches_->clear();
    keys_->clear();
    animationClock_->clear();
    armatureData_->clear();
    host_->clear();
    tape_->clear();

    frameInterval_ = 1.0 / 60.0;
    timeScale_ = 1;
    loopStopped_ = false;
    frameCount_ = 0;
    windowSize_ = Size{};
    language_ = 0;
    headless_ = true;
    random_.seed(1);
    clock_ = Clock();
    renderer_ = nullptr;
}

void Director::runScene(Scene* scene)
{
    if (!scene) {
        log("Director::runScene: null scene");
        return;
    }
    if (running_) {
        replaceScene(scene);
        return;
    }
    // Set before the hooks run, so that they find this scene through runningScene().
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    next_ = scene;
}

Scene* Director::runningScene() const
{
    return running_.get();
}

void Director::setAudio(std::unique_ptr<Audio> audio)
{
    // Null falls back to silence, which keeps the dereference in audio() valid.
    audio_ = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

void Director::performReplace()
{
    if (!next_) return;
    // The slot is emptied before any hook runs, so a replaceScene() made by a hook stays pending
    // for a later tick.
    RefPtr<Scene> incoming = std::move(next_);
    next_ = nullptr;
    // The old scene is gone before the new one enters.
    endRunningScene(running_);
    running_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::tick(double dt, bool draw)
{
    ++frameCount_;
    clock_.advance(dt);
    const uint64_t frame = frameCount_ - 1;
    // Noted before delivery, so the recorded random state precedes any draw made by an event
    // handler. Frames count from 0 here.
    tape_->noteFrameStart(frame, random_.state());
    for (const auto& [name, arg] : host_->queued()) tape_->addHost(frame, name, arg);
    for (const auto& [phase, touches] : touches_->queued()) tape_->addTouches(frame, phase, touches, windowSize_);
    for (Key key : keys_->queued()) tape_->addKey(frame, key);
    host_->deliverQueued();
    touches_->deliverQueued();
    keys_->deliverQueued();
    // Tested after delivery, so a handler that stops or restarts the loop affects this same tick.
    // The clock and frame count have advanced either way.
    if (loopStopped_) return;

    // Only the updates are scaled; the clock above took the plain dt.
    const double scaled = dt * timeScale_;
    scheduler_->update(scaled);
    actions_->update(scaled);
    animationClock_->advanceAll(scaled);
    // Comes after the updates, so the new scene can be drawn in this tick but gets its first
    // update in the next.
    performReplace();
    if (draw && renderer_ && running_) {
        renderer_->beginFrame();
        running_->visit(*renderer_, Affine::identity());
        renderer_->endFrame();
    }
}

}  // namespace platform
