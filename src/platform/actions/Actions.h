// Factories for every action kind. Null members of composites are skipped; a composite with no
// members is an instant no-op. Angles in degrees (clockwise), opacity 0..255, times in seconds.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform {

class Animation;

using ActionPtr = RefPtr<Action>;

// interval actions
ActionPtr delay(double t);
ActionPtr moveTo(double t, Vec2 p);
ActionPtr moveBy(double t, Vec2 delta);
ActionPtr jumpTo(double t, Vec2 p, float height, int jumps);
ActionPtr jumpBy(double t, Vec2 delta, float height, int jumps);
ActionPtr scaleTo(double t, float s);
ActionPtr scaleTo(double t, float sx, float sy);
ActionPtr scaleBy(double t, float s);
ActionPtr rotateTo(double t, float deg);
ActionPtr rotateBy(double t, float deg);
ActionPtr rotateBy(double t, float degX, float degY);
ActionPtr fadeTo(double t, uint8_t opacity);
ActionPtr fadeIn(double t);
ActionPtr fadeOut(double t);
ActionPtr tintTo(double t, Color3 c);
ActionPtr blink(double t, int blinks);
ActionPtr progressTo(double t, float percent);             // on a ProgressBar
ActionPtr progressFromTo(double t, float from, float to);  // on a ProgressBar
ActionPtr animate(Animation* animation);                   // null -> nullptr

// composites
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

// instant actions
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 p);
ActionPtr removeSelf(bool cleanup = true);
ActionPtr callFunc(std::function<void()> fn);
ActionPtr callFuncN(std::function<void(Node*)> fn);

// eases (wrap any finite action)
ActionPtr easeSineIn(ActionPtr a);
ActionPtr easeSineOut(ActionPtr a);
ActionPtr easeSineInOut(ActionPtr a);
ActionPtr easeBackIn(ActionPtr a);
ActionPtr easeBackOut(ActionPtr a);
ActionPtr easeBackInOut(ActionPtr a);
ActionPtr easeElasticIn(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticOut(ActionPtr a, float period = 0.3f);
ActionPtr easeElasticInOut(ActionPtr a, float period = 0.3f);
ActionPtr easeBounceIn(ActionPtr a);
ActionPtr easeBounceOut(ActionPtr a);
ActionPtr easeBounceInOut(ActionPtr a);
ActionPtr easeIn(ActionPtr a, float rate);   // t^rate
ActionPtr easeOut(ActionPtr a, float rate);  // t^(1/rate)
ActionPtr easeInOut(ActionPtr a, float rate);

// The curves themselves, exposed for tests and for the armature tweening.
namespace ease {
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t, double period);
double elasticOut(double t, double period);
double elasticInOut(double t, double period);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
double in(double t, double rate);
double out(double t, double rate);
double inOut(double t, double rate);
}  // namespace ease

}  // namespace platform
