/*
 * Samples bone timelines at a given frame and finds bones and movements by name, where the first
 * match wins.
 */
#include "platform/armature/ArmatureData.h"

#include <algorithm>

namespace platform {

BonePose BoneTimeline::sample(double frame) const
{
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // The guards above leave a frame strictly between the first and last key, so next is neither
    // begin nor end. With keys at 10 and 20, frame 15 gives t = 0.5, shaped by the earlier key's
    // tween.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), frame, [](double f, const Keyframe& k) { return f < k.frame; });
    const Keyframe& from = *(next - 1);
    const double t = (frame - from.frame) / (next->frame - from.frame);
    return interpolate(from.pose, next->pose, from.tween, t);
}

int ArmatureData::boneIndex(const std::string& boneName) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

const MovementData* ArmatureData::movement(const std::string& movementName) const
{
    for (const MovementData& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

}  // namespace platform
