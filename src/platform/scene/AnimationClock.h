// Advances every running animation (armatures, looping sprites) once per frame, in the order
// they entered the scene.
#pragma once

#include <vector>

namespace platform {

class Animated {
public:
    virtual ~Animated() = default;
    // One that its own events may remove and release keeps itself alive for the call.
    virtual void advanceAnimation(double dt) = 0;
};

class AnimationClock {
public:
    void add(Animated* a);
    void remove(Animated* a);
    // Safe when one removes itself or another from inside its own events.
    void advanceAll(double dt);
    void clear()
    {
        items_.clear();
        hasGaps_ = false;
    }

private:
    // Drops the entries removed since the last pass; most frames remove none.
    void closeGaps();

    std::vector<Animated*> items_;
    bool hasGaps_ = false;
};

}  // namespace platform
