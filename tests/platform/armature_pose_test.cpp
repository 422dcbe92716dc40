/*
 * Checks the arithmetic behind armature poses without a scene or a parser. Keyframes are sampled
 * at a given frame, tween curves turn elapsed time into progress, interpolate blends two poses by
 * that progress, and localTransform turns a pose into a matrix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/armature/ArmatureData.h"

using namespace platform;

namespace {

// Only x and the display vary between keys; the rest of the pose keeps its defaults.
Keyframe key(double frame, float x, Tween tween, int display = 0)
{
    Keyframe k;
    k.frame = frame;
    k.pose.position = {x, 0};
    k.pose.display = display;
    k.tween = tween;
    return k;
}

struct SampleCase {
    double frame;
    float x;
    int display;
};

class TimelineSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TimelineSample, AtAndBetweenKeyframes)
{
    BoneTimeline t;
    // A key's tween governs the stretch that starts at it: Step on the key at 10 holds x at 10
    // until frame 20. The display also belongs to the earlier key and changes only when the next
    // one is reached.
    t.keys = {key(0, 0, Tween::Linear, 0), key(10, 10, Tween::Step, 1), key(20, 20, Tween::EaseInOut, 2),
              key(30, 40, Tween::Linear, 3)};
    const SampleCase& c = GetParam();
    BonePose p = t.sample(c.frame);
    EXPECT_NEAR(p.position.x, c.x, 1e-4) << "frame " << c.frame;
    EXPECT_EQ(p.display, c.display) << "frame " << c.frame;
}

INSTANTIATE_TEST_SUITE_P(Frames, TimelineSample,
                         ::testing::Values(SampleCase{-5, 0, 0},                          // before the first key
                                           SampleCase{0, 0, 0}, SampleCase{2.5, 2.5, 0},  // linear
                                           SampleCase{9.99, 9.99f, 0}, SampleCase{10, 10, 1},
                                           SampleCase{15, 10, 1},  // step holds
                                           SampleCase{19.9, 10, 1}, SampleCase{20, 20, 2},
                                           SampleCase{25, 30, 2},  // ease in-out is half way at half time
                                           SampleCase{30, 40, 3}, SampleCase{99, 40, 3}));  // after the last key

TEST(Tween, CurvesMeetTheirEndsAndBendTheRightWay)
{
    // Step is left out because it does not bend towards 1 but stays at 0 on the way, as the last
    // check shows.
    for (Tween t : {Tween::Linear, Tween::EaseIn, Tween::EaseOut, Tween::EaseInOut}) {
        EXPECT_NEAR(tweenProgress(t, 0), 0, 1e-12);
        EXPECT_NEAR(tweenProgress(t, 1), 1, 1e-12);
    }
    // About 0.29, behind linear at half time; ease-out is ahead at about 0.71.
    EXPECT_NEAR(tweenProgress(Tween::EaseIn, 0.5), 1 - std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(tweenProgress(Tween::EaseOut, 0.5), std::sqrt(0.5), 1e-12);
    EXPECT_EQ(tweenProgress(Tween::Step, 0.99), 0);
}

TEST(Tween, ColourOpacityRotationAndScaleTweenTogether)
{
    BonePose from, to;
    from.color = {0, 100, 255};
    from.opacity = 255;
    to.color = {255, 101, 0};
    to.opacity = 0;
    to.rotation = 360;
    to.scaleX = 3;
    to.scaleY = -1;
    to.display = 4;
    BonePose mid = interpolate(from, to, Tween::Linear, 0.5);
    // 127.5 becomes 128 and 100.5 becomes 101, so halves go up.
    EXPECT_EQ(mid.color, Color3(128, 101, 128));  // rounded per channel
    EXPECT_EQ(mid.opacity, 128);
    EXPECT_FLOAT_EQ(mid.rotation, 180);  // plain degrees: no shortest way round
    EXPECT_FLOAT_EQ(mid.scaleX, 2);
    // Halfway from the default 1 to -1; a flip passes through zero size.
    EXPECT_FLOAT_EQ(mid.scaleY, 0);
    EXPECT_EQ(mid.display, from.display);
}

// The scale acts along the bone's own axes. Were it applied after the turn, (1, 0) would land on
// (5, 5) instead of (5, 4), and (0, 1) on (7, 6) instead of (6, 6).
TEST(BoneTransform, RotatesClockwiseThenScales)
{
    BonePose p;
    p.position = {5, 6};
    p.rotation = 90;
    p.scaleX = 2;
    Affine t = localTransform(p);
    Vec2 x = t.apply(Vec2{1, 0});  // the local x axis turns from +x to -y and doubles
    EXPECT_NEAR(x.x, 5, 1e-5);
    EXPECT_NEAR(x.y, 4, 1e-5);
    Vec2 y = t.apply(Vec2{0, 1});  // the local y axis turns from +y to +x
    EXPECT_NEAR(y.x, 6, 1e-5);
    EXPECT_NEAR(y.y, 6, 1e-5);
}

}  // namespace
