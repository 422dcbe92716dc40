/*
 * Runs per-frame callbacks by priority, then interval callbacks, skipping those whose owner node
 * is paused or not running. Callbacks may schedule and cancel freely during a pass, because the
 * lists being walked keep their layout until it ends. Cancelling only clears an entry's live flag,
 * and new entries wait in separate arriving lists. After the pass, update() removes the dead
 * entries and admits the arrivals, which first run in the next update.
 */
#include "platform/director/Scheduler.h"

#include <algorithm>

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

bool mayRun(const Node* owner)
{
    // An entry without an owner is not tied to any node's state and may run whenever it is live.
    return !owner || (owner->isRunning() && !owner->isPaused());
}

template <class List, class Matches>
void kill(List& list, const Matches& matches)
{
    // Marks instead of erasing, since a callback may cancel entries while runUpdates or
    // runIntervals is walking the list by index.
    for (auto& e : list)
        if (e->live && matches(*e)) e->live = false;
}

template <class EntryPtr>
bool runsEarlier(const EntryPtr& a, const EntryPtr& b)
{
    // Lower priority numbers run first; equal ones run in the order they were scheduled.
    return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
}

}  // namespace

void Scheduler::scheduleUpdate(Node* owner, Callback fn, int priority)
{
    // An owner has one live update at most, so scheduling again replaces the old callback and
    // priority.
    unscheduleUpdate(owner);
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->fn = std::move(fn);
    e->priority = priority;
    e->order = nextOrder_++;
    // Inserting now would shift entries under the running index loop, and one could run twice.
    if (updating_) {
        arrivingUpdates_.push_back(std::move(e));
        return;
    }
    auto at = std::upper_bound(updates_.begin(), updates_.end(), e, runsEarlier<EntryPtr>);
    updates_.insert(at, std::move(e));
}

void Scheduler::unscheduleUpdate(const Node* owner)
{
    auto matches = [owner](const Entry& e) { return e.owner == owner; };
    kill(updates_, matches);
    kill(arrivingUpdates_, matches);
}

void Scheduler::schedule(Node* owner, const std::string& key, Callback fn, double interval, unsigned calls,
                         double delay)
{
    unschedule(owner, key);
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->fn = std::move(fn);
    e->order = nextOrder_++;
    e->key = key;
    e->interval = std::max(0.0, interval);
    // A delay replaces only the first wait: delay 2 with interval 0.5 fires at 2, 2.5 and 3.
    // Without a delay the first call comes after one interval.
    e->firstCall = delay > 0 ? delay : e->interval;
    e->calls = calls;
    (updating_ ? arrivingIntervals_ : intervals_).push_back(std::move(e));
}

void Scheduler::unschedule(const Node* owner, const std::string& key)
{
    auto matches = [owner, &key](const Entry& e) { return e.owner == owner && e.key == key; };
    kill(intervals_, matches);
    kill(arrivingIntervals_, matches);
}

void Scheduler::unscheduleAll(const Node* owner)
{
    unscheduleUpdate(owner);
    auto matches = [owner](const Entry& e) { return e.owner == owner; };
    kill(intervals_, matches);
    kill(arrivingIntervals_, matches);
}

bool Scheduler::hasUpdate(const Node* owner) const
{
    auto matches = [owner](const EntryPtr& e) { return e->live && e->owner == owner; };
    return std::any_of(updates_.begin(), updates_.end(), matches) ||
           std::any_of(arrivingUpdates_.begin(), arrivingUpdates_.end(), matches);
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const
{
    auto matches = [owner, &key](const EntryPtr& e) { return e->live && e->owner == owner && e->key == key; };
    return std::any_of(intervals_.begin(), intervals_.end(), matches) ||
           std::any_of(arrivingIntervals_.begin(), arrivingIntervals_.end(), matches);
}

void Scheduler::update(double dt)
{
    // An update called from inside a callback does nothing.
    if (updating_) return;
    updating_ = true;
    runUpdates(dt);
    runIntervals(dt);
    updating_ = false;
    prune(updates_);
    prune(intervals_);
    admitArrivals();
}

void Scheduler::runUpdates(double dt)
{
    for (size_t i = 0; i < updates_.size(); ++i) {
        EntryPtr e = updates_[i];
        if (!e->live || !mayRun(e->owner)) continue;
        // Keeps the owner alive until the callback returns, even if the callback drops the last
        // other reference to it.
        RefPtr<Node> held = Node::hold(e->owner);
        e->fn(static_cast<float>(dt));
    }
}

void Scheduler::runIntervals(double dt)
{
    for (size_t i = 0; i < intervals_.size(); ++i) {
        EntryPtr e = intervals_[i];
        if (!e->live || !mayRun(e->owner)) continue;
        RefPtr<Node> held = Node::hold(e->owner);
        // Time is added only when the owner may run, so a paused node's timers stand still and
        // later go on from where they were.
        e->elapsed += dt;
        fireDue(*e, dt);
    }
}

void Scheduler::fireDue(Entry& e, double dt)
{
    // Catches up after a long frame: with interval 0.1 and 0.35 elapsed it fires for 0.1, 0.2 and
    // 0.3, then waits for 0.4. The live test ends the loop when a callback cancels itself.
    while (e.live) {
        // Measured from the start so float intervals do not drift over many calls.
        const double due = e.firstCall + e.made * e.interval;
        // The tolerance accepts a sum of frame times that rounding left just short of the due
        // time.
        if (e.elapsed < due - kActionTimeEpsilon) return;
        const double sinceLast = e.made == 0 ? e.firstCall : e.interval;
        ++e.made;
        // A count of 0 means no limit. The entry is retired before its last call, so the callback
        // can schedule the same key again without the new entry being affected.
        if (e.calls != 0 && e.made >= e.calls) e.live = false;
        // Timed callbacks receive their nominal wait, not the frame time; only those with interval
        // 0 receive dt.
        e.fn(static_cast<float>(e.interval > 0 ? sinceLast : dt));
        // With interval 0 the due time never moves past firstCall, so the loop would not end
        // without this return.
        if (e.interval <= 0) return;  // every frame: never more than once per pass
    }
}

void Scheduler::admitArrivals()
{
    // Intervals have no priority and are simply appended; one cancelled in the pass that created
    // it is dropped.
    for (auto& e : arrivingIntervals_)
        if (e->live) intervals_.push_back(std::move(e));
    arrivingIntervals_.clear();
    std::vector<EntryPtr> arrivals = std::move(arrivingUpdates_);
    arrivingUpdates_.clear();
    for (auto& e : arrivals) {
        if (!e->live) continue;
        auto at = std::upper_bound(updates_.begin(), updates_.end(), e, runsEarlier<EntryPtr>);
        updates_.insert(at, std::move(e));
    }
}

void Scheduler::prune(std::vector<EntryPtr>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const EntryPtr& e) { return !e->live; }), list.end());
}

void Scheduler::clear()
{
    auto all = [](const Entry&) { return true; };
    kill(updates_, all);
    kill(intervals_, all);
    kill(arrivingUpdates_, all);
    kill(arrivingIntervals_, all);
    // During a pass the entries are only marked dead, and update() removes them once its loops
    // have finished.
    if (!updating_) {
        updates_.clear();
        intervals_.clear();
        arrivingUpdates_.clear();
        arrivingIntervals_.clear();
    }
}

}  // namespace platform
