// Runs every started action once per frame, in the order the actions were started.
// Nodes and actions may be stopped or destroyed from inside a step; the pass skips them.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/actions/Action.h"

namespace platform {

class Node;

class ActionManager {
public:
    // The action takes its first step in the next pass (an action added during a pass waits
    // for the following one). Steps are held while the node is paused or not running.
    void add(Action* action, Node* target);
    // Stops every action of the node without completing it.
    void removeAll(const Node* target);
    void remove(Action* action);
    // Actions of the node that have neither finished nor been stopped (held ones included).
    int count(const Node* target) const;
    size_t size() const;

    void update(double dt);
    void clear();

private:
    struct Entry {
        RefPtr<Action> action;  // null once finished or stopped
        Node* target = nullptr;
        bool started = false;
    };
    void compact();
    template <class Matches>
    void stopEntries(std::vector<Entry>& entries, const Matches& matches);
    static void forget(Node* target);

    std::vector<Entry> entries_;
    std::vector<Entry> arrivals_;  // added during a pass
    bool updating_ = false;
    bool hasEnded_ = false;  // an entry was emptied since the last compaction
};

}  // namespace platform
