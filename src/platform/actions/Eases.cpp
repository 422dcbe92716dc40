// Easing curves and the action that bends another action's time with one of them.
#include <cmath>
#include <numbers>

#include "platform/actions/Actions.h"

namespace platform {
namespace ease {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves leave the range: backIn dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;

// Every curve must land exactly on 0 and 1 whatever its rounding in between.
double pinEnds(double t, double value)
{
    // Only the exact values 0 and 1 are replaced. Without this, elasticOut with period 0.3 would
    // end at about 1.0005, and the eased action would stop slightly off its target.
    return t == 0 ? 0 : t == 1 ? 1 : value;
}

}  // namespace

double sineIn(double t)
{
    return pinEnds(t, 1 - std::cos(t * kPi / 2));
}
double sineOut(double t)
{
    return pinEnds(t, std::sin(t * kPi / 2));
}
double sineInOut(double t)
{
    return pinEnds(t, -(std::cos(kPi * t) - 1) / 2);
}

double backIn(double t)
{
    return pinEnds(t, t * t * ((kBack + 1) * t - kBack));
}

// Equals 1 - backIn(1 - t), so it overshoots to about 1.1 and then settles back.
double backOut(double t)
{
    const double u = t - 1;
    return pinEnds(t, u * u * ((kBack + 1) * u + kBack) + 1);
}

double backInOut(double t)
{
    // Each half is drawn at half height, so the larger factor keeps the dip and the overshoot at
    // about 0.1.
    const double s = kBack * 1.525;
    double u = t * 2;
    if (u < 1) return pinEnds(t, 0.5 * (u * u * ((s + 1) * u - s)));
    u -= 2;
    return pinEnds(t, 0.5 * (u * u * ((s + 1) * u + s) + 2));
}

double elasticIn(double t, double period)
{
    // A quarter period of shift puts the sine at -1 when u is 0, so the swing grows into exactly 1
    // at the end. The period is a divisor and must not be 0.
    const double s = period / 4;
    const double u = t - 1;
    return pinEnds(t, -std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period));
}

double elasticOut(double t, double period)
{
    const double s = period / 4;
    return pinEnds(t, std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1);
}

// Both branches give 0.5 at u = 0, so the halves join without a jump.
double elasticInOut(double t, double period)
{
    const double s = period / 4;
    const double u = t * 2 - 1;
    if (u < 0) return pinEnds(t, -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period));
    return pinEnds(t, std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / period) * 0.5 + 1);
}

double bounceOut(double t)
{
    double v;
    if (t < 1 / 2.75) {
        v = 7.5625 * t * t;
    } else if (t < 2 / 2.75) {
        const double u = t - 1.5 / 2.75;
        v = 7.5625 * u * u + 0.75;
    } else if (t < 2.5 / 2.75) {
        const double u = t - 2.25 / 2.75;
        v = 7.5625 * u * u + 0.9375;
    } else {
        const double u = t - 2.625 / 2.75;
        v = 7.5625 * u * u + 0.984375;
    }
    return pinEnds(t, v);
}

// The bounce played backwards and upside down, so t = 0.5 gives 1 - 0.766 = 0.234.
double bounceIn(double t)
{
    return pinEnds(t, 1 - bounceOut(1 - t));
}

double bounceInOut(double t)
{
    if (t < 0.5) return pinEnds(t, (1 - bounceOut(1 - t * 2)) * 0.5);
    return pinEnds(t, bounceOut(t * 2 - 1) * 0.5 + 0.5);
}

// A rate of 1 is linear; a rate of 2 turns 0.5 into 0.25. The function out with the same rate
// undoes it.
double in(double t, double rate)
{
    return pinEnds(t, std::pow(t, rate));
}
double out(double t, double rate)
{
    return pinEnds(t, std::pow(t, 1 / rate));
}

double inOut(double t, double rate)
{
    const double u = t * 2;
    if (u < 1) return pinEnds(t, 0.5 * std::pow(u, rate));
    // The second half mirrors the first around the middle: with rate 2, t = 0.75 gives u = 1.5 and
    // 1 - 0.5 * 0.25 = 0.875.
    return pinEnds(t, 1 - 0.5 * std::pow(2 - u, rate));
}

}  // namespace ease

namespace {

// Takes over the inner action's duration and passes on only start, update and stop. The inner
// action is never stepped, so it must be finite, and its own elapsed time plays no part.
class Eased : public Action {
public:
    // The base class is initialised before the members, so the duration is read while `inner`
    // still holds the action.
    Eased(ActionPtr inner, std::function<double(double)> curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve))
    {
    }
    void start(Node* target) override
    {
        Action::start(target);
        inner_->start(target);
    }
    // The curve's result is not clamped: back and elastic curves hand the inner action values
    // below 0 or above 1.
    void update(double t) override { inner_->update(curve_(t)); }
    void stop() override
    {
        inner_->stop();
        Action::stop();
    }

private:
    ActionPtr inner_;
    std::function<double(double)> curve_;
};

ActionPtr eased(ActionPtr a, std::function<double(double)> curve)
{
    // Null stays null, and sequence or spawn then drops it from the list.
    if (!a) return nullptr;
    return makeRef<Eased>(std::move(a), std::move(curve));
}

}  // namespace

ActionPtr easeSineIn(ActionPtr a)
{
    return eased(std::move(a), ease::sineIn);
}
ActionPtr easeSineOut(ActionPtr a)
{
    return eased(std::move(a), ease::sineOut);
}
ActionPtr easeSineInOut(ActionPtr a)
{
    return eased(std::move(a), ease::sineInOut);
}
ActionPtr easeBackIn(ActionPtr a)
{
    return eased(std::move(a), ease::backIn);
}
ActionPtr easeBackOut(ActionPtr a)
{
    return eased(std::move(a), ease::backOut);
}
ActionPtr easeBackInOut(ActionPtr a)
{
    return eased(std::move(a), ease::backInOut);
}

ActionPtr easeElasticIn(ActionPtr a, float period)
{
    // The lambda fixes the period by value, turning the two-argument curve into the one-argument
    // form that Eased stores.
    return eased(std::move(a), [period](double t) { return ease::elasticIn(t, period); });
}

ActionPtr easeElasticOut(ActionPtr a, float period)
{
    return eased(std::move(a), [period](double t) { return ease::elasticOut(t, period); });
}

ActionPtr easeElasticInOut(ActionPtr a, float period)
{
    return eased(std::move(a), [period](double t) { return ease::elasticInOut(t, period); });
}

ActionPtr easeBounceIn(ActionPtr a)
{
    return eased(std::move(a), ease::bounceIn);
}
ActionPtr easeBounceOut(ActionPtr a)
{
    return eased(std::move(a), ease::bounceOut);
}
ActionPtr easeBounceInOut(ActionPtr a)
{
    return eased(std::move(a), ease::bounceInOut);
}

ActionPtr easeIn(ActionPtr a, float rate)
{
    return eased(std::move(a), [rate](double t) { return ease::in(t, rate); });
}

ActionPtr easeOut(ActionPtr a, float rate)
{
    return eased(std::move(a), [rate](double t) { return ease::out(t, rate); });
}

ActionPtr easeInOut(ActionPtr a, float rate)
{
    return eased(std::move(a), [rate](double t) { return ease::inOut(t, rate); });
}

}  // namespace platform
