// Timed actions that change one property of their node linearly over their duration.
#include <cmath>

#include "platform/actions/Actions.h"
#include "platform/actions/ProgressTarget.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// t is not clamped, so an overshooting ease carries the value past its end: from 10 to 20 at t =
// 1.1 gives 21.
float lerp(float from, float to, double t)
{
    return static_cast<float>(from + (to - from) * t);
}

uint8_t lerpByte(uint8_t from, uint8_t to, double t)
{
    double v = std::lround(from + (static_cast<double>(to) - from) * t);
    // Clamped because an ease may overshoot: from 0 to 255 at t = 1.1 gives 281, which would wrap
    // round to 25 in a byte and flash nearly transparent.
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Changes nothing on the node; its duration alone holds back what follows in a sequence.
class Delay : public Action {
public:
    explicit Delay(double t) : Action(t) {}
};

// Start and distance are captured once in start(), and each update writes an absolute position
// from them. Any other change to the position during the run is overwritten.
class Move : public Action {
public:
    Move(double t, Vec2 value, bool relative) : Action(t), value_(value), relative_(relative) {}
    void start(Node* target) override
    {
        Action::start(target);
        from_ = target->position();
        // Both forms end up as a distance: moving from x = 10 to x = 30 stores 20, so t = 0.5
        // gives x = 20.
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(double t) override
    {
        if (target_) target_->setPosition({lerp(from_.x, from_.x + delta_.x, t), lerp(from_.y, from_.y + delta_.y, t)});
    }

private:
    Vec2 value_, from_, delta_;
    bool relative_;
};

// Moves linearly to the end while hopping `jumps` times; lands exactly on the end point.
class Jump : public Action {
public:
    Jump(double t, Vec2 value, float height, int jumps, bool relative)
        : Action(t), value_(value), height_(height), jumps_(jumps), relative_(relative)
    {
    }
    void start(Node* target) override
    {
        Action::start(target);
        from_ = target->position();
        delta_ = relative_ ? value_ : value_ - from_;
    }
    void update(double t) override
    {
        if (!target_) return;
        double hop = 0;
        // From t = 1 on there is no hop, so an ease that overshoots cannot lift the node again at
        // the end.
        if (jumps_ > 0 && t < 1) {
            // f is the progress within the current hop, and 4 * f * (1 - f) is a parabola that
            // peaks at 1. With 2 jumps, t = 0.25 gives f = 0.5 and the full height, and t = 0.5 is
            // back on the line.
            double f = std::fmod(t * jumps_, 1.0);
            hop = height_ * 4 * f * (1 - f);
        }
        target_->setPosition(
            {lerp(from_.x, from_.x + delta_.x, t), static_cast<float>(lerp(from_.y, from_.y + delta_.y, t) + hop)});
    }

private:
    Vec2 value_, from_, delta_;
    float height_;
    int jumps_;
    bool relative_;
};

class Scale : public Action {
public:
    Scale(double t, float sx, float sy, bool relative) : Action(t), x_(sx), y_(sy), relative_(relative) {}
    void start(Node* target) override
    {
        Action::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
        // A relative scale multiplies: a node at 2 scaled by 1.5 ends at 3, and its two axes keep
        // their ratio if the factors are equal.
        toX_ = relative_ ? fromX_ * x_ : x_;
        toY_ = relative_ ? fromY_ * y_ : y_;
    }
    void update(double t) override
    {
        if (!target_) return;
        target_->setScaleX(lerp(fromX_, toX_, t));
        target_->setScaleY(lerp(fromY_, toY_, t));
    }

private:
    float x_, y_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

// Straight from the current angle to the target, no wrap-around.
class Rotate : public Action {
public:
    Rotate(double t, float x, float y, bool relative) : Action(t), x_(x), y_(y), relative_(relative) {}
    void start(Node* target) override
    {
        Action::start(target);
        fromX_ = target->rotationX();
        fromY_ = target->rotationY();
        // From 350 to 10 the node turns back through 340 degrees, not forward through 20.
        toX_ = relative_ ? fromX_ + x_ : x_;
        toY_ = relative_ ? fromY_ + y_ : y_;
    }
    void update(double t) override
    {
        if (!target_) return;
        target_->setRotationX(lerp(fromX_, toX_, t));
        target_->setRotationY(lerp(fromY_, toY_, t));
    }

private:
    float x_, y_, fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    bool relative_;
};

// On a node without colour it only waits.
class Fade : public Action {
public:
    Fade(double t, uint8_t to) : Action(t), to_(to) {}
    void start(Node* target) override
    {
        Action::start(target);
        // The fade begins at whatever opacity the node has when the action starts, not when it is
        // created.
        from_ = target->opacity();
    }
    void update(double t) override
    {
        // lerpByte rounds and clamps, so eased fades stay within 0..255.
        if (target_ && target_->hasColor()) target_->setOpacity(lerpByte(from_, to_, t));
    }

private:
    uint8_t to_, from_ = 255;
};

// Each channel runs on its own from the colour found at the start; opacity is left alone.
class Tint : public Action {
public:
    Tint(double t, Color3 to) : Action(t), to_(to) {}
    void start(Node* target) override
    {
        Action::start(target);
        from_ = target->color();
    }
    void update(double t) override
    {
        if (target_ && target_->hasColor())
            target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }

private:
    Color3 to_, from_;
};

// Each of the `blinks` cycles is hidden in its first half and shown in its second. Completing
// restores the visibility found at the start; stopping early leaves the current state.
class Blink : public Action {
public:
    Blink(double t, int blinks) : Action(t), blinks_(blinks) {}
    void start(Node* target) override
    {
        Action::start(target);
        // Read at the start so that a node hidden beforehand is hidden again at the end.
        wasVisible_ = target->isVisible();
    }
    void update(double t) override
    {
        // Without blinks the action only takes up its time and leaves visibility alone.
        if (!target_ || blinks_ <= 0) return;
        if (t >= 1) {
            target_->setVisible(wasVisible_);
            return;
        }
        // The tolerance keeps frame-aligned half cycles from rounding to the wrong side.
        double cycle = t * blinks_ + kActionTimeEpsilon;
        // With 2 blinks, t = 0.3 gives a cycle of 0.6 and the node is shown; t = 0.5 gives 1.0,
        // whose fraction is near 0, so it is hidden again.
        target_->setVisible(cycle - std::floor(cycle) >= 0.5);
    }

private:
    int blinks_;
    bool wasVisible_ = true;
};

class Progress : public Action {
public:
    Progress(double t, float from, float to, bool fromCurrent)
        : Action(t), from_(from), to_(to), fromCurrent_(fromCurrent)
    {
    }
    void start(Node* target) override
    {
        Action::start(target);
        // A node that is not a ProgressTarget gives null here, and the action then just waits. The
        // pointer refers to the same object as target_, so update checks target_ before using it.
        bar_ = dynamic_cast<ProgressTarget*>(target);
        if (bar_ && fromCurrent_) from_ = bar_->percentage();
    }
    void update(double t) override
    {
        if (target_ && bar_) bar_->setPercentage(lerp(from_, to_, t));
    }

private:
    float from_, to_;
    bool fromCurrent_;
    ProgressTarget* bar_ = nullptr;
};

}  // namespace

ActionPtr delay(double t)
{
    return makeRef<Delay>(t);
}
ActionPtr moveTo(double t, Vec2 p)
{
    return makeRef<Move>(t, p, false);
}
ActionPtr moveBy(double t, Vec2 delta)
{
    return makeRef<Move>(t, delta, true);
}
ActionPtr jumpTo(double t, Vec2 p, float height, int jumps)
{
    return makeRef<Jump>(t, p, height, jumps, false);
}
ActionPtr jumpBy(double t, Vec2 delta, float height, int jumps)
{
    return makeRef<Jump>(t, delta, height, jumps, true);
}
ActionPtr scaleTo(double t, float s)
{
    return makeRef<Scale>(t, s, s, false);
}
ActionPtr scaleTo(double t, float sx, float sy)
{
    return makeRef<Scale>(t, sx, sy, false);
}
ActionPtr scaleBy(double t, float s)
{
    return makeRef<Scale>(t, s, s, true);
}
ActionPtr rotateTo(double t, float deg)
{
    // Both axes get the same angle, so a node with different X and Y rotations ends with equal
    // ones.
    return makeRef<Rotate>(t, deg, deg, false);
}
ActionPtr rotateBy(double t, float deg)
{
    return makeRef<Rotate>(t, deg, deg, true);
}
ActionPtr rotateBy(double t, float degX, float degY)
{
    return makeRef<Rotate>(t, degX, degY, true);
}
ActionPtr fadeTo(double t, uint8_t opacity)
{
    return makeRef<Fade>(t, opacity);
}
ActionPtr fadeIn(double t)
{
    // Does not set the node to 0 first: on a fully opaque node nothing visible happens.
    return makeRef<Fade>(t, 255);
}
ActionPtr fadeOut(double t)
{
    return makeRef<Fade>(t, 0);
}
ActionPtr tintTo(double t, Color3 c)
{
    return makeRef<Tint>(t, c);
}
ActionPtr blink(double t, int blinks)
{
    return makeRef<Blink>(t, blinks);
}
ActionPtr progressTo(double t, float percent)
{
    // The 0 is never shown, as start() replaces it with the bar's current percentage.
    return makeRef<Progress>(t, 0.f, percent, true);
}
ActionPtr progressFromTo(double t, float from, float to)
{
    return makeRef<Progress>(t, from, to, false);
}

}  // namespace platform
