/*
 * Replays a list of ScriptEvents into the director in their given order. inject() gathers
 * neighbouring touches into batches and flushes the open batch before anything that is not a
 * touch, so a key or host callback is never handed over ahead of an earlier touch. Touches, keys
 * and callbacks are put into the director's queues, while background and foreground changes call
 * AppEvents directly.
 */
#include "platform/runner/InputRouter.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runner/AppEvents.h"
#include "platform/runner/Recorder.h"

namespace platform {
namespace {

// Writes phase only when it returns true; for other actions the caller's variable stays unset.
bool touchPhase(ScriptAction action, TouchPhase& phase)
{
    switch (action) {
        case ScriptAction::Down: phase = TouchPhase::Began; return true;
        case ScriptAction::Move: phase = TouchPhase::Moved; return true;
        case ScriptAction::Up: phase = TouchPhase::Ended; return true;
        case ScriptAction::Cancel: phase = TouchPhase::Cancelled; return true;
        default: return false;
    }
}

}  // namespace

void InputRouter::sendKey(Key key)
{
    Director& director = Director::get();
    // The back key and the pause key reach the game the way the phone's shell sends them.
    if (key == Key::Back)
        director.host().queueCallback(backCallback_);
    else if (key == Key::Pause)
        director.host().queueCallback(pauseCallback_);
    else
        director.keys().queueKey(key);
}

Vec2 InputRouter::toWindowPixels(DesignPoint point, Size design, Size window)
{
    if (design.width <= 0 || design.height <= 0) return {};
    // With a 320x480 design and a 640x960 window, the point (100, 50) lands on (200, 100). A
    // design without area gives the origin instead of a division by zero.
    return {float(point.x * window.width / design.width), float(point.y * window.height / design.height)};
}

bool InputRouter::isInput(ScriptAction action)
{
    return action != ScriptAction::Screenshot && action != ScriptAction::State && action != ScriptAction::Quit;
}

void InputRouter::inject(const std::vector<ScriptEvent>& events)
{
    Director& director = Director::get();
    std::vector<Touch> batch;
    TouchPhase batchPhase = TouchPhase::Began;
    auto sendBatch = [&] {
        if (!batch.empty()) director.touches().queueTouches(batchPhase, std::move(batch));
        // The vector was moved from, so clear() gives it a known empty state before it is reused.
        batch.clear();
    };

    for (const ScriptEvent& event : events) {
        if (!isInput(event.action)) continue;
        if (recorder_) recorder_->write(event);
        if (interceptor_ && interceptor_(event)) continue;
        TouchPhase phase;
        if (touchPhase(event.action, phase)) {
            const bool sameFinger =
                std::any_of(batch.begin(), batch.end(), [&](const Touch& t) { return t.id == event.touchId; });
            // Down 0, Down 1, Move 0, Move 0 goes out as three batches: both Downs together, then
            // each Move alone, since a batch holds one phase and a finger once.
            if (phase != batchPhase || sameFinger) sendBatch();
            batchPhase = phase;
            Touch touch;
            touch.id = event.touchId;
            touch.location = toWindowPixels(event.point, design_, director.windowSize());
            batch.push_back(touch);
            continue;
        }
        sendBatch();
        switch (event.action) {
            case ScriptAction::Key: sendKey(event.key); break;
            case ScriptAction::Host: director.host().queueCallback(event.name, event.text); break;
            case ScriptAction::Background: AppEvents::get().enterBackground(); break;
            case ScriptAction::Foreground: AppEvents::get().enterForeground(); break;
            default: break;
        }
    }
    // Sends the touches still open when the list ends.
    sendBatch();
}

}  // namespace platform
