// Routes touches: first to targeted handlers (one touch at a time, by ascending priority, then
// registration order; a handler takes a touch by returning true from `began` and then gets its
// later phases; a swallowing handler keeps it from everyone after it), then to multi-touch
// handlers, which get every touch of the event that nobody swallowed in a single call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/Touch.h"

namespace platform {

class Node;

struct TargetedTouchHandler {
    std::function<bool(const Touch&)> began;  // true = take the touch
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

struct MultiTouchHandler {
    std::function<void(const std::vector<Touch>&)> began;
    std::function<void(const std::vector<Touch>&)> moved;
    std::function<void(const std::vector<Touch>&)> ended;
    std::function<void(const std::vector<Touch>&)> cancelled;
};

class TouchDispatcher {
public:
    using HandlerId = uint64_t;

    // The owner (may be null) only gets touches while it is in the running scene; when it
    // leaves the scene or is cleaned up its handlers are dropped. Handlers added or removed
    // during an event take effect after it, except that a removed handler gets nothing more.
    HandlerId addTargeted(Node* owner, int priority, bool swallows, TargetedTouchHandler handler);
    HandlerId addMulti(Node* owner, int priority, MultiTouchHandler handler);
    void remove(HandlerId id);  // unknown or already removed: no-op
    void removeAll(const Node* owner);
    bool hasHandlers(const Node* owner) const;

    // Delivered at the start of the next frame, in arrival order. Only id and location are
    // read; previous and start are tracked here per touch id.
    void queueTouches(TouchPhase phase, std::vector<Touch> touches);
    void deliverQueued();
    const std::vector<std::pair<TouchPhase, std::vector<Touch>>>& queued() const { return queue_; }
    // Immediate delivery (tests, and the queue itself).
    void dispatch(TouchPhase phase, std::vector<Touch> touches);

    void clear();

private:
    struct Handler {
        HandlerId id = 0;
        Node* owner = nullptr;
        int priority = 0;
        bool swallows = false;
        bool live = true;
        TargetedTouchHandler targeted;
        MultiTouchHandler multi;
        std::vector<int> taken;  // touch ids this targeted handler took
    };
    using HandlerPtr = std::shared_ptr<Handler>;
    struct Tracked {
        Vec2 previous;
        Vec2 start;
        bool swallowed = false;
    };

    HandlerId insert(std::vector<HandlerPtr>& list, HandlerPtr handler);
    void fillHistory(TouchPhase phase, std::vector<Touch>& touches);
    bool offerTargeted(const std::vector<HandlerPtr>& handlers, TouchPhase phase, const Touch& touch);
    void offerMulti(const std::vector<HandlerPtr>& handlers, TouchPhase phase, const std::vector<Touch>& touches);
    void prune();

    std::vector<HandlerPtr> targeted_;
    std::vector<HandlerPtr> multi_;
    std::map<int, Tracked> active_;
    std::vector<std::pair<TouchPhase, std::vector<Touch>>> queue_;
    HandlerId nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace platform
