// Actions made of other actions: one after another, all at once, n times and forever.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// Compacts the list in place and keeps the order of the rest. The composites below dereference
// each member without a check, so the factories run their lists through here first.
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions)
{
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}

// Each member gets a fixed start time on the sequence's own clock, and index_ marks the one now
// running. Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> items) : items_(std::move(items))
    {
        double at = 0;
        for (auto& a : items_) {
            starts_.push_back(at);
            // A negative duration counts as 0, so start times never run backwards.
            at += std::max(0.0, a->duration());
        }
        duration_ = at;
    }
    void start(Node* target) override
    {
        Action::start(target);
        index_ = 0;
        // Members are started only when their turn comes, so a relative move reads the position
        // its predecessor left behind.
        childStarted_ = false;
    }
    void step(double dt) override
    {
        elapsed_ += dt;
        // Within the tolerance of the end the time snaps to the full duration, so rounding cannot
        // leave the last member short of its update(1).
        advanceTo(std::isinf(duration_) || elapsed_ < duration_ - kActionTimeEpsilon ? elapsed_ : duration_);
    }
    // The cursor only moves forward. An eased time that dips back cannot reopen a finished member,
    // and one above 1 finishes all finite members early.
    void update(double t) override { advanceTo(t * duration_); }
    void stop() override
    {
        for (auto& a : items_) a->stop();
        Action::stop();
    }

private:
    // Runs every member up to local time `now`; time a member does not use flows to the next.
    void advanceTo(double now)
    {
        while (index_ < items_.size() && target_) {
            Action* child = items_[index_];
            if (!childStarted_) {
                child->start(target_);
                childStarted_ = true;
                given_ = 0;
            }
            const double local = now - starts_[index_];
            const double d = child->duration();
            // An endless member has no fraction to update with, so it is stepped by the time it
            // has not yet received. If it starts at 1, then now = 1.25 and now = 1.5 each hand it
            // 0.25. Nothing after it is reached.
            if (std::isinf(d)) {
                child->step(local - given_);
                given_ = local;
                return;
            }
            if (local < d - kActionTimeEpsilon) {
                // A member without length can get here only when time has dipped before its start;
                // the check avoids dividing by its zero duration.
                if (d > kActionTimeEpsilon) child->update(local / d);
                return;
            }
            // The loop goes on with the same `now`. With two members of 0.5 and a first step of
            // 0.7, the first ends here and the second gets 0.2 / 0.5 = 0.4.
            child->update(1);
            ++index_;
            childStarted_ = false;
            // The member's last update may have run a callback, so ask before touching the next
            // one.
            if (!stillRunning()) return;
        }
    }

    std::vector<ActionPtr> items_;
    std::vector<double> starts_;
    size_t index_ = 0;
    bool childStarted_ = false;
    double given_ = 0;
};

// All members start at the same moment and so read the same node state. Two moves therefore do not
// add up: each writes its own position and the later one in the list wins.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> items) : items_(std::move(items)), finished_(items_.size(), false)
    {
        for (auto& a : items_) duration_ = std::max(duration_, a->duration());
    }
    void start(Node* target) override
    {
        Action::start(target);
        // Cleared on each start, so that short members act again when a Repeat restarts the spawn.
        std::fill(finished_.begin(), finished_.end(), false);
        for (auto& a : items_) a->start(target);
    }
    void step(double dt) override
    {
        if (!std::isinf(duration_)) {
            Action::step(dt);
            return;
        }
        // With an endless member there is no overall fraction, so finite members are driven by
        // elapsed time and endless ones by dt.
        elapsed_ += dt;
        for (size_t i = 0; i < items_.size() && stillRunning(); ++i) {
            if (std::isinf(items_[i]->duration()))
                items_[i]->step(dt);
            else
                drive(i, elapsed_, 0);
        }
    }
    void update(double t) override
    {
        const double now = t * duration_;
        for (size_t i = 0; i < items_.size() && stillRunning(); ++i) drive(i, now, t);
    }
    void stop() override
    {
        for (auto& a : items_) a->stop();
        Action::stop();
    }

private:
    // The longest members follow t as given (an ease may overshoot); shorter ones end on time.
    void drive(size_t i, double now, double t)
    {
        if (finished_[i]) return;
        Action* child = items_[i];
        const double d = child->duration();
        if (d <= kActionTimeEpsilon) {
            finished_[i] = true;
            child->update(1);
        } else if (!std::isinf(duration_) && d >= duration_ - kActionTimeEpsilon) {
            // For durations 1 and 2 at t = 0.75, now is 1.5: the short member is finished with 1
            // while the long one gets 0.75.
            child->update(t);
        } else if (now >= d - kActionTimeEpsilon) {
            finished_[i] = true;
            child->update(1);
        } else {
            child->update(now / d);
        }
    }

    std::vector<ActionPtr> items_;
    std::vector<bool> finished_;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(std::max(0, times))
    {
        // The zero case is separate because infinity times 0 is not a number.
        duration_ = times_ == 0 ? 0 : std::max(0.0, inner_->duration()) * times_;
    }
    void start(Node* target) override
    {
        Action::start(target);
        done_ = 0;
        innerStarted_ = false;
    }
    void step(double dt) override
    {
        if (!std::isinf(duration_)) {
            Action::step(dt);
            return;
        }
        // Repeating something endless is just that thing.
        elapsed_ += dt;
        // An endless inner action is started just once, and the count no longer matters.
        if (!innerStarted_) {
            inner_->start(target_);
            innerStarted_ = true;
        }
        inner_->step(dt);
    }
    void update(double t) override
    {
        const double d = std::max(0.0, inner_->duration());
        const double now = t * duration_;
        // One update can complete several rounds. With an inner duration of 0.5 and 4 times, t =
        // 0.6 means now = 1.2: two rounds finish and the third gets 0.2 / 0.5 = 0.4. An inner
        // action without length runs all its rounds in the first update.
        while (done_ < times_ && target_) {
            if (!innerStarted_) {
                inner_->start(target_);
                innerStarted_ = true;
            }
            const double local = now - done_ * d;
            if (d > kActionTimeEpsilon && local < d - kActionTimeEpsilon) {
                inner_->update(local / d);
                return;
            }
            inner_->update(1);
            ++done_;
            innerStarted_ = false;
            if (!stillRunning()) return;
        }
    }
    void stop() override
    {
        inner_->stop();
        Action::stop();
    }

private:
    ActionPtr inner_;
    int times_;
    int done_ = 0;
    bool innerStarted_ = false;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : Action(kForever), inner_(std::move(inner)) {}
    void start(Node* target) override
    {
        Action::start(target);
        innerStarted_ = false;
    }
    void step(double dt) override
    {
        elapsed_ += dt;
        double remaining = dt;
        while (target_) {
            if (!innerStarted_) {
                // A fresh start each round lets a relative move continue from where the last round
                // ended.
                inner_->start(target_);
                innerStarted_ = true;
            }
            inner_->step(remaining);
            if (!stillRunning() || !inner_->isDone()) return;
            innerStarted_ = false;
            // A member without length would otherwise spin for ever inside one frame.
            if (inner_->duration() <= kActionTimeEpsilon) return;
            // Time beyond the end goes into the next round: an inner duration of 0.5 stepped by
            // 0.7 leaves 0.2, so the rhythm does not drift with the frame rate.
            remaining = std::max(0.0, inner_->elapsed() - inner_->duration());
        }
    }
    bool isDone() const override { return false; }
    void stop() override
    {
        inner_->stop();
        Action::stop();
    }

private:
    ActionPtr inner_;
    bool innerStarted_ = false;
};

class Nothing : public Action {};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    actions = withoutNulls(std::move(actions));
    if (actions.empty()) return makeRef<Nothing>();
    // A lone member is returned as it is, without a wrapper.
    if (actions.size() == 1) return actions.front();
    return makeRef<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions)
{
    actions = withoutNulls(std::move(actions));
    if (actions.empty()) return makeRef<Nothing>();
    if (actions.size() == 1) return actions.front();
    return makeRef<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times)
{
    // A null action gives a no-op here, while the eases pass null through.
    if (!action) return makeRef<Nothing>();
    return makeRef<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action)
{
    if (!action) return makeRef<Nothing>();
    return makeRef<RepeatForever>(std::move(action));
}

}  // namespace platform
