/*
 * Queues keys and passes each one to the listeners whose owner is running. Removal only marks an
 * entry dead, and prune() erases it once no dispatch is in progress, so listeners may add or
 * remove others from inside a callback.
 */
#include "platform/input/KeyDispatcher.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace platform {

KeyDispatcher::ListenerId KeyDispatcher::add(Node* owner, Listener listener)
{
    auto e = std::make_shared<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->fn = std::move(listener);
    listeners_.push_back(e);
    return e->id;
}

void KeyDispatcher::remove(ListenerId id)
{
    for (auto& e : listeners_)
        if (e->id == id) e->live = false;
    prune();
}

void KeyDispatcher::removeAll(const Node* owner)
{
    for (auto& e : listeners_)
        if (e->owner == owner) e->live = false;
    prune();
}

void KeyDispatcher::queueKey(Key key)
{
    queue_.push_back(key);
}

void KeyDispatcher::deliverQueued()
{
    // Taking the queue first means keys queued by a listener wait for the next delivery.
    auto keys = std::move(queue_);
    queue_.clear();
    for (Key key : keys) dispatch(key);
}

void KeyDispatcher::dispatch(Key key)
{
    ++dispatching_;
    // The copy shares the entries, so a live flag cleared by one listener still silences those
    // after it.
    const auto listeners = listeners_;
    for (const auto& e : listeners) {
        if (!e->live || !e->fn || (e->owner && !e->owner->isRunning())) continue;
        RefPtr<Node> held = Node::hold(e->owner);
        e->fn(key);
    }
    --dispatching_;
    prune();
}

void KeyDispatcher::prune()
{
    // A nested dispatch leaves the erasing to the outermost one.
    if (dispatching_ > 0) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const auto& e) { return !e->live; }),
                     listeners_.end());
}

void KeyDispatcher::clear()
{
    for (auto& e : listeners_) e->live = false;
    prune();
    queue_.clear();
}

}  // namespace platform
