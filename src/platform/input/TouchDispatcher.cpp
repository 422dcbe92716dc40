/*
 * Turns queued touch events into handler calls. dispatch() fills in each touch's history, offers
 * it to the targeted handlers, then gives what was not swallowed to the multi-touch handlers in
 * one call. active_ remembers each finger from Began to its end, including whether it was
 * swallowed. Handlers are shared entries: removal clears live at once, but prune() erases them
 * only after the outermost dispatch, so callbacks may change the lists.
 */
#include "platform/input/TouchDispatcher.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace platform {
namespace {

bool ownerTakesTouches(const Node* owner)
{
    return !owner || owner->isRunning();
}

bool endsTouch(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// Only for phases after Began: anything other than Moved or Ended selects the cancelled callback.
template <class Fn>
const Fn& forPhase(TouchPhase phase, const Fn& moved, const Fn& ended, const Fn& cancelled)
{
    return phase == TouchPhase::Moved ? moved : phase == TouchPhase::Ended ? ended : cancelled;
}

}  // namespace

// upper_bound finds the place after all equal priorities: adding priority 0 to 0, 0, 5 inserts at
// index 2.
TouchDispatcher::HandlerId TouchDispatcher::insert(std::vector<HandlerPtr>& list, HandlerPtr handler)
{
    handler->id = nextId_++;
    // Equal priorities keep registration order.
    auto at = std::upper_bound(list.begin(), list.end(), handler,
                               [](const HandlerPtr& a, const HandlerPtr& b) { return a->priority < b->priority; });
    HandlerId id = handler->id;
    list.insert(at, std::move(handler));
    return id;
}

TouchDispatcher::HandlerId TouchDispatcher::addTargeted(Node* owner, int priority, bool swallows,
                                                        TargetedTouchHandler handler)
{
    auto h = std::make_shared<Handler>();
    h->owner = owner;
    h->priority = priority;
    h->swallows = swallows;
    h->targeted = std::move(handler);
    return insert(targeted_, std::move(h));
}

TouchDispatcher::HandlerId TouchDispatcher::addMulti(Node* owner, int priority, MultiTouchHandler handler)
{
    auto h = std::make_shared<Handler>();
    h->owner = owner;
    h->priority = priority;
    h->multi = std::move(handler);
    return insert(multi_, std::move(h));
}

void TouchDispatcher::remove(HandlerId id)
{
    for (auto* list : {&targeted_, &multi_})
        for (auto& h : *list)
            if (h->id == id) h->live = false;
    prune();
}

void TouchDispatcher::removeAll(const Node* owner)
{
    for (auto* list : {&targeted_, &multi_})
        for (auto& h : *list)
            if (h->owner == owner) h->live = false;
    prune();
}

bool TouchDispatcher::hasHandlers(const Node* owner) const
{
    // The live test matters during a dispatch, when removed handlers are still in the lists.
    auto owned = [owner](const HandlerPtr& h) { return h->live && h->owner == owner; };
    return std::any_of(targeted_.begin(), targeted_.end(), owned) || std::any_of(multi_.begin(), multi_.end(), owned);
}

void TouchDispatcher::queueTouches(TouchPhase phase, std::vector<Touch> touches)
{
    queue_.emplace_back(phase, std::move(touches));
}

void TouchDispatcher::deliverQueued()
{
    // Events queued by handlers go into the emptied queue and wait for the next delivery.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& [phase, touches] : events) dispatch(phase, std::move(touches));
}

void TouchDispatcher::fillHistory(TouchPhase phase, std::vector<Touch>& touches)
{
    for (auto& t : touches) {
        auto it = active_.find(t.id);
        // A touch id not being tracked is treated as new even when its phase is not Began, so its
        // history starts at the current location.
        if (phase == TouchPhase::Began || it == active_.end()) {
            t.previous = t.start = t.location;
            active_[t.id] = Tracked{t.location, t.location, false};
            continue;
        }
        // The old position is read before it is overwritten. For a finger going from x = 10 to 15
        // to 20, the last event has previous 15 and start 10.
        t.previous = it->second.previous;
        t.start = it->second.start;
        it->second.previous = t.location;
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, std::vector<Touch> touches)
{
    if (touches.empty()) return;
    fillHistory(phase, touches);
    ++dispatching_;
    // Handlers registered during this event wait for the next one.
    const std::vector<HandlerPtr> targeted = targeted_;
    const std::vector<HandlerPtr> multi = multi_;
    std::vector<Touch> unswallowed;
    for (const auto& touch : touches) {
        bool swallowed = offerTargeted(targeted, phase, touch);
        Tracked& tracked = active_[touch.id];
        // The verdict at Began lasts for the whole touch: multi-touch handlers stay shut out even
        // if the swallowing handler is removed midway. A later phase can also be swallowed by
        // itself.
        if (phase == TouchPhase::Began)
            tracked.swallowed = swallowed;
        else
            swallowed = swallowed || tracked.swallowed;
        if (!swallowed) unswallowed.push_back(touch);
    }
    if (!unswallowed.empty()) offerMulti(multi, phase, unswallowed);
    // Erased only after all handlers ran, since the swallowed flag is still needed for the final
    // phase.
    if (endsTouch(phase))
        for (const auto& touch : touches) active_.erase(touch.id);
    --dispatching_;
    prune();
}

bool TouchDispatcher::offerTargeted(const std::vector<HandlerPtr>& handlers, TouchPhase phase, const Touch& touch)
{
    for (const auto& h : handlers) {
        // Checked for each handler in turn, because an earlier callback may have removed this one
        // or taken its owner out of the scene.
        if (!h->live || !ownerTakesTouches(h->owner)) continue;
        RefPtr<Node> held = Node::hold(h->owner);
        if (phase == TouchPhase::Began) {
            if (!h->targeted.began || !h->targeted.began(touch)) continue;
            // A handler that removed itself while taking the touch still swallows it.
            if (h->live) h->taken.push_back(touch.id);
            // A handler that takes the touch without swallowing it lets the search go on, so
            // several handlers can hold the same touch.
            if (h->swallows) return true;
            continue;
        }
        // Later phases reach only the handlers that took this touch at Began.
        auto it = std::find(h->taken.begin(), h->taken.end(), touch.id);
        if (it == h->taken.end()) continue;
        // The id goes before the callback runs, so the iterator is not used after handler code
        // could have changed the list. It is dropped even when no callback is set.
        if (endsTouch(phase)) h->taken.erase(it);
        const auto& fn = forPhase(phase, h->targeted.moved, h->targeted.ended, h->targeted.cancelled);
        if (fn && h->live) fn(touch);
        // Swallowing does not depend on a callback: a handler without moved still keeps the move
        // from those after it.
        if (h->swallows) return true;
    }
    return false;
}

void TouchDispatcher::offerMulti(const std::vector<HandlerPtr>& handlers, TouchPhase phase,
                                 const std::vector<Touch>& touches)
{
    // Each handler gets the same list. If fingers 1 and 2 move and 1 was swallowed, the list holds
    // only 2.
    for (const auto& h : handlers) {
        if (!h->live || !ownerTakesTouches(h->owner)) continue;
        RefPtr<Node> held = Node::hold(h->owner);
        const auto& fn = phase == TouchPhase::Began
                             ? h->multi.began
                             : forPhase(phase, h->multi.moved, h->multi.ended, h->multi.cancelled);
        if (fn) fn(touches);
    }
}

void TouchDispatcher::prune()
{
    // Erasing waits for the outermost dispatch, which calls this again after lowering the counter.
    if (dispatching_ > 0) return;
    for (auto* list : {&targeted_, &multi_})
        list->erase(std::remove_if(list->begin(), list->end(), [](const HandlerPtr& h) { return !h->live; }),
                    list->end());
}

void TouchDispatcher::clear()
{
    for (auto* list : {&targeted_, &multi_})
        for (auto& h : *list) h->live = false;
    prune();
    // A finger still down loses its history and swallowed flag, so its next event is tracked as a
    // new touch.
    active_.clear();
    queue_.clear();
}

}  // namespace platform
