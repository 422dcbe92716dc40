// A frame animation: frames shown one after another, each for the same delay.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

class Animation : public Ref {
public:
    // Null frames are left out; the list may end up empty (duration 0).
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit);

    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    void addFrame(SpriteFrame* frame);
    float delayPerUnit() const { return delay_; }
    // Seen by every later play of this animation.
    void setDelayPerUnit(float delay) { delay_ = delay; }
    double duration() const { return double(frames_.size()) * delay_; }

private:
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit);

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_;
};

}  // namespace platform
