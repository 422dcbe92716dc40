// Plays a frame animation once on a sprite, each frame for an equal share of the duration.
#include <algorithm>
#include <cmath>

#include "platform/actions/Actions.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Sprite.h"

namespace platform {
namespace {

class Animate : public Action {
public:
    explicit Animate(Animation* animation) : Action(animation->duration()), animation_(animation) {}
    void start(Node* target) override
    {
        Action::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
    }
    void update(double t) override
    {
        const auto& frames = animation_->frames();
        if (!target_ || !sprite_ || frames.empty()) return;
        const int count = static_cast<int>(frames.size());
        // The tolerance keeps frame-aligned boundaries from rounding down a whole frame.
        const int index = std::clamp(static_cast<int>(std::floor(t * count + kActionTimeEpsilon)), 0, count - 1);
        if (index == shown_) return;
        shown_ = index;
        sprite_->setSpriteFrame(frames[static_cast<size_t>(index)]);
    }

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace

ActionPtr animate(Animation* animation)
{
    if (!animation) return nullptr;
    return makeRef<Animate>(animation);
}

}  // namespace platform
