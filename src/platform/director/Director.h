// The one engine instance: runs the scene, owns every engine service and steps one frame.
// Frame order: host callbacks -> input -> (stop here while the loop is stopped) -> per-frame
// callbacks (by priority) -> interval callbacks -> actions -> armatures -> pending scene
// replacement -> draw (skipped headless unless a picture is due).
#pragma once

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace platform {

class ActionManager;
class AnimationClock;
class ArmatureCache;
class Audio;
class AnimationCache;
class HostBridge;
class InputTape;
class KeyDispatcher;
class Renderer;
class Resources;
class Scene;
class Scheduler;
class SpriteFrameCache;
class TextureCache;
class TouchDispatcher;
class FontCache;

class Director {
public:
    static Director& get();

    // Drops the scene, every call-back, handler and cached object and restores defaults (used
    // between tests and before a fresh start): real clock, seed 1, no window size (the runner or a test sets one), no
    // renderer. Services (audio and search paths included) stay the same objects.
    void reset();
    // The same, but the content read from the pack stays cached (pictures, sprite frames,
    // animations, fonts, file lookups): a fresh game for a replay, without decoding it all again.
    void resetKeepingContent();

    // --- scenes -----------------------------------------------------------------------------
    void runScene(Scene* scene);      // first scene: enters at once; later ones are replacements
    void replaceScene(Scene* scene);  // at the end of the current frame; the later request wins
    Scene* runningScene() const;

    // --- frame ------------------------------------------------------------------------------
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    void setShowStats(bool) {}
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }
    // Stopped: no callbacks, actions, armatures or drawing; host callbacks and input still arrive.
    void stopLoop() { loopStopped_ = true; }
    void startLoop() { loopStopped_ = false; }
    bool isLoopStopped() const { return loopStopped_; }
    // One frame of dt seconds. draw=false skips drawing (headless frames without a picture).
    void tick(double dt, bool draw);
    uint64_t frameCount() const { return frameCount_; }

    // --- window -----------------------------------------------------------------------------
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size s) { windowSize_ = s; }
    // Window pixel (origin top-left) to drawing coordinates (pixels, origin bottom-left).
    Vec2 viewToDrawing(Vec2 view) const { return {view.x, windowSize_.height - view.y}; }

    // --- platform facts ---------------------------------------------------------------------
    int languageCode() const { return language_; }  // 0 English, 8 Korean
    void setLanguageCode(int code) { language_ = code; }
    bool isHeadless() const { return headless_; }
    void setHeadless(bool h) { headless_ = h; }

    // --- services ---------------------------------------------------------------------------
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    TouchDispatcher& touches() { return *touches_; }
    KeyDispatcher& keys() { return *keys_; }
    TextureCache& textures() { return *textures_; }
    SpriteFrameCache& frames() { return *frames_; }
    AnimationCache& animations() { return *animations_; }
    FontCache& fonts() { return *fonts_; }
    ArmatureCache& armatureData() { return *armatureData_; }
    AnimationClock& animationClock() { return *animationClock_; }
    Audio& audio() { return *audio_; }
    void setAudio(std::unique_ptr<Audio> audio);
    Resources& resources() { return *resources_; }
    HostBridge& host() { return *host_; }
    // What was delivered since the game's last mark (a run's inputs).
    InputTape& tape() { return *tape_; }
    // Null until the runner (or a test) attaches one.
    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* r) { renderer_ = r; }

private:
    Director();
    ~Director();
    void performReplace();
    void resetState();

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    double frameInterval_ = 1.0 / 60.0;
    float timeScale_ = 1;
    bool loopStopped_ = false;
    uint64_t frameCount_ = 0;
    Size windowSize_;
    int language_ = 0;
    bool headless_ = true;

    Random random_;
    Clock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<KeyDispatcher> keys_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> frames_;
    std::unique_ptr<AnimationCache> animations_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<ArmatureCache> armatureData_;
    std::unique_ptr<AnimationClock> animationClock_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<HostBridge> host_;
    std::unique_ptr<InputTape> tape_;
    Renderer* renderer_ = nullptr;
};

}  // namespace platform
