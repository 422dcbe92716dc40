// Base of every timed or instant action run on a node.
// step() receives the frame time; update() receives the eased fraction 0..1 of the duration.
#pragma once

#include "platform/core/Ref.h"

namespace platform {

class Node;

class Action : public Ref {
public:
    // Called once, at the action's first step, with the node it runs on.
    virtual void start(Node* target)
    {
        target_ = target;
        elapsed_ = 0;
        firstStep_ = true;
    }
    // Advances by dt seconds (a finite action clamps at its duration).
    virtual void step(double dt);
    // t is the fraction 0..1 of the duration.
    virtual void update(double t) { (void)t; }
    virtual bool isDone() const;
    // Ends the action where it is, without completing it. After this target() is null.
    virtual void stop() { target_ = nullptr; }
    // Infinite for actions that never end (repeat forever and composites holding one).
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    Node* target() const { return target_; }

protected:
    explicit Action(double duration = 0) : duration_(duration) {}
    // elapsed / duration, exactly 1 once within the tolerance of the end.
    double fraction() const;
    // False once the action was stopped or its node left the scene, e.g. by a call-back.
    bool stillRunning() const;

    double duration_;
    double elapsed_ = 0;
    bool firstStep_ = true;
    Node* target_ = nullptr;
};

// Elapsed-time comparisons use this tolerance so durations that are whole multiples of 1/60 s
// end on the exact frame.
constexpr double kActionTimeEpsilon = 1e-6;

}  // namespace platform
