// Per-frame and interval call-backs, mostly owned by nodes. Per-frame ones run by priority then
// scheduling order, interval ones after them in scheduling order. A node's call-backs are held
// while it is paused or not running, and keep their remaining time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // One per-frame call-back per owner; scheduling again replaces it. A null owner always runs.
    void scheduleUpdate(Node* owner, Callback fn, int priority = 0);
    void unscheduleUpdate(const Node* owner);
    // `calls` in all (0 = forever); the first after `delay` when positive, else after one
    // interval. A long frame fires once per whole interval it covers; an interval of 0 fires
    // once per frame. The same key again replaces the call-back and restarts its timing.
    void schedule(Node* owner, const std::string& key, Callback fn, double interval, unsigned calls = 0,
                  double delay = 0);
    void unschedule(const Node* owner, const std::string& key);
    void unscheduleAll(const Node* owner);
    bool hasUpdate(const Node* owner) const;
    bool isScheduled(const Node* owner, const std::string& key) const;

    // Call-backs scheduled during a pass first run in the next one.
    void update(double dt);
    void clear();

private:
    struct Entry {
        Node* owner = nullptr;
        Callback fn;
        uint64_t order = 0;
        bool live = true;
        // per-frame
        int priority = 0;
        // interval
        std::string key;
        double interval = 0;
        double firstCall = 0;
        unsigned calls = 0;
        unsigned made = 0;
        double elapsed = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void runUpdates(double dt);
    void runIntervals(double dt);
    void fireDue(Entry& e, double dt);
    void admitArrivals();
    static void prune(std::vector<EntryPtr>& list);

    std::vector<EntryPtr> updates_;
    std::vector<EntryPtr> intervals_;
    std::vector<EntryPtr> arrivingUpdates_;
    std::vector<EntryPtr> arrivingIntervals_;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace platform
