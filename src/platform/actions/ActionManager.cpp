/*
 * Keeps running actions in entries_ and steps them in update(), where callbacks may add or stop
 * actions. During a pass, new actions wait in arrivals_ and ended ones are merely emptied, so
 * indexes hold until compact() and the merge at the end. Each node's liveActions_ mirrors its
 * non-empty entries in both lists.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace platform {

template <class Matches>
void ActionManager::stopEntries(std::vector<Entry>& entries, const Matches& matches)
{
    // By index: stopping an action may start another, which lands in arrivals_.
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (!e.action || !matches(e)) continue;
        // The local reference keeps the action alive through stop(). That call comes last because
        // it may add actions and grow the vector that e refers to.
        RefPtr<Action> action = std::move(e.action);
        e.action = nullptr;
        hasEnded_ = true;
        forget(e.target);
        action->stop();
    }
}

void ActionManager::forget(Node* target)
{
    if (target->liveActions_ > 0) --target->liveActions_;
}

void ActionManager::add(Action* action, Node* target)
{
    if (!action || !target) return;
    (updating_ ? arrivals_ : entries_).push_back(Entry{RefPtr<Action>(action), target, false});
    ++target->liveActions_;
}

void ActionManager::removeAll(const Node* target)
{
    // Most nodes stopped run nothing, and the whole list need not be searched for them.
    if (!target || target->liveActions_ == 0) return;
    auto matches = [target](const Entry& e) { return e.target == target; };
    stopEntries(entries_, matches);
    stopEntries(arrivals_, matches);
}

void ActionManager::remove(Action* action)
{
    // Null matches nothing, as stopEntries() skips emptied entries first.
    auto matches = [action](const Entry& e) { return e.action.get() == action; };
    stopEntries(entries_, matches);
    stopEntries(arrivals_, matches);
}

int ActionManager::count(const Node* target) const
{
    return target ? target->liveActions_ : 0;
}

size_t ActionManager::size() const
{
    auto live = [](const Entry& e) { return static_cast<bool>(e.action); };
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                               std::count_if(arrivals_.begin(), arrivals_.end(), live));
}

void ActionManager::update(double dt)
{
    // A nested call from inside a step does nothing.
    if (updating_) return;
    updating_ = true;
    // The vector does not grow during the pass (arrivals wait aside), so indexes stay valid.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].action) continue;
        Node* target = entries_[i].target;
        if (!target->isRunning() || target->isPaused()) continue;
        // A callback may release the node or stop the action; these references keep both alive
        // until the step returns.
        RefPtr<Node> heldNode = Node::hold(target);
        RefPtr<Action> action = entries_[i].action;
        // Started here rather than in add(), so an action on a paused node starts when the node
        // runs again.
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->start(target);
        }
        action->step(dt);
        // If the step stopped this action, its entry is already empty and counted; going on would
        // call forget() twice.
        if (entries_[i].action == action && action->isDone()) {
            entries_[i].action = nullptr;
            hasEnded_ = true;
            forget(target);
            action->stop();
        }
    }
    compact();
    for (auto& e : arrivals_)
        if (e.action) entries_.push_back(std::move(e));
    arrivals_.clear();
    updating_ = false;
}

void ActionManager::compact()
{
    if (!hasEnded_) return;
    hasEnded_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.action; }),
                   entries_.end());
}

void ActionManager::clear()
{
    stopEntries(entries_, [](const Entry&) { return true; });
    stopEntries(arrivals_, [](const Entry&) { return true; });
    // During a pass the emptied entries stay for update() to drop, since its loop is still
    // indexing them.
    if (!updating_) {
        entries_.clear();
        arrivals_.clear();
    }
}

}  // namespace platform
