/*
 * Drives the scheduler through the director's ticks and checks when interval and per-frame
 * call-backs run. Most tests schedule on one node in the running scene, step fixed frames and
 * compare the frame numbers or call counts. The others cover order within a frame, changes made
 * from inside a call-back, time scale, and what pausing, detaching or cleaning up the owner does
 * to its entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/director/Scheduler.h"
#include "running_scene.h"

using namespace platform;

namespace {

class Schedules : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        node = Node::create();
        scene->addChild(node);
    }

    // Frames (1-based) in which the node's interval call-back fired during `count` frames.
    std::vector<int> firingFrames(int count)
    {
        std::vector<int> fired;
        int frame = 0;
        node->schedule(
            "tick", [&](float) { fired.push_back(frame); }, interval, calls, delay);
        for (frame = 1; frame <= count; ++frame) frames(1);
        return fired;
    }

    RefPtr<Node> node;
    // Tests overwrite these before calling firingFrames, which reads them once when it schedules.
    // A calls value of 0 means no limit.
    double interval = 0.2, delay = 0;
    unsigned calls = 0;
};

TEST_F(Schedules, DelayedCountedIntervalFiresOnTheRightFrames)
{
    delay = 0.3;
    calls = 19;
    std::vector<int> expected;
    // The delay stands in for the first interval instead of adding to it: 0.3 s is 18 frames, then
    // 0.2 s is 12 more each time, so the 19th call lands on 18 + 12 * 18 = 234.
    for (int i = 0; i < 19; ++i) expected.push_back(18 + 12 * i);  // 0.3 s, 0.5 s, ... 3.9 s
    EXPECT_EQ(firingFrames(300), expected);
    EXPECT_FALSE(Director::get().scheduler().isScheduled(node, "tick"));
}

TEST_F(Schedules, WithoutDelayTheFirstCallWaitsOneInterval)
{
    calls = 3;
    // Sixty frames would leave room for calls at 48 and 60 too, so their absence shows the limit
    // of three.
    EXPECT_EQ(firingFrames(60), (std::vector<int>{12, 24, 36}));
}

TEST_F(Schedules, ZeroIntervalFiresOncePerFrameForever)
{
    interval = 0;
    EXPECT_EQ(firingFrames(4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Schedules, ALongFrameFiresOncePerWholeInterval)
{
    int calls = 0;
    node->schedule(
        "tick", [&](float) { ++calls; }, 0.2, 0, 0);
    Director::get().tick(1.0, false);
    // One tick of 1.0 s holds five intervals of 0.2 s, and the call-back runs once for each. The
    // next 0.1 s is only half an interval; the 0.1 s after it completes the sixth.
    EXPECT_EQ(calls, 5);
    Director::get().tick(0.1, false);
    EXPECT_EQ(calls, 5);
    Director::get().tick(0.1, false);
    EXPECT_EQ(calls, 6);
}

TEST_F(Schedules, UnschedulingInsideTheCallBackIsSafe)
{
    int calls = 0, updates = 0;
    node->schedule(
        "once",
        [&](float) {
            ++calls;
            node->unschedule("once");
        },
        0.1);
    node->scheduleUpdate([&](float) {
        ++updates;
        node->unscheduleAllCallbacks();
    });
    Director::get().tick(1.0, false);  // would fire ten times
    frames(10);
    EXPECT_EQ(calls, 0);  // the update ran first and unscheduled everything
    EXPECT_EQ(updates, 1);

    node->schedule(
        "once",
        [&](float) {
            ++calls;
            node->unschedule("once");
        },
        0.1);
    // The update is gone by now, so the interval call-back gets its turn. Unscheduling itself in
    // the first call has to stop the other calls due in this same tick.
    Director::get().tick(1.0, false);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Schedules, PerFrameCallBacksRunByPriorityThenSchedulingOrder)
{
    std::string order;
    auto a = Node::create(), b = Node::create(), c = Node::create();
    for (auto* n : {a.get(), b.get(), c.get()}) scene->addChild(n);
    b->scheduleUpdate([&](float) { order += 'b'; }, 0);
    a->scheduleUpdate([&](float) { order += 'a'; }, 0);
    c->scheduleUpdate([&](float) { order += 'c'; }, -5);
    node->schedule(
        "interval", [&](float) { order += 'i'; }, 0);
    frames(1);
    // The lowest priority goes first, so c at -5 leads; b and a tie at 0 and keep the order they
    // were scheduled in. Interval call-backs follow the per-frame ones.
    EXPECT_EQ(order, "cbai");
}

TEST_F(Schedules, CallBacksScheduledDuringAPassWaitForTheNextFrame)
{
    int late = 0;
    node->scheduleUpdate([&](float) {
        auto other = Node::create();
        scene->addChild(other);
        other->scheduleUpdate([&](float) { ++late; });
        // Without this, each frame would add one more counting node and late would pass 2.
        node->unscheduleUpdate();
    });
    frames(1);
    EXPECT_EQ(late, 0);
    frames(2);
    EXPECT_EQ(late, 2);
}

TEST_F(Schedules, TimeScaleMultipliesTheFrameTime)
{
    float seen = 0;
    int calls = 0;
    node->scheduleUpdate([&](float dt) { seen = dt; });
    node->schedule(
        "tick", [&](float) { ++calls; }, 0.2);
    Director::get().setTimeScale(2);
    // Six frames are 0.1 s of real time, doubled to 0.2 s, which is exactly one interval.
    frames(6);
    EXPECT_FLOAT_EQ(seen, 2.0f / 60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Schedules, PausedOrDetachedOwnersKeepTheirRemainingTime)
{
    delay = 0;
    std::vector<int> fired;
    int frame = 0, updates = 0;
    node->schedule(
        "tick", [&](float) { fired.push_back(frame); }, 0.2, 2);
    node->scheduleUpdate([&](float) { ++updates; });
    for (frame = 1; frame <= 60; ++frame) {
        if (frame == 5) node->pause();
        if (frame == 25) node->resume();
        // Passing false detaches the node but keeps its schedules, so the time already counted
        // survives until it is added again.
        if (frame == 30) node->removeFromParent(false);
        if (frame == 40) scene->addChild(node);
        frames(1);
    }
    // 4 frames before the pause, 5 more before leaving, 3 more after coming back.
    EXPECT_EQ(fired, (std::vector<int>{42, 54}));
    // The last 21 are frames 40 to 60, after the node is back in the scene.
    EXPECT_EQ(updates, 4 + 5 + 21);
}

TEST_F(Schedules, CleanupOnRemovalDropsEverything)
{
    node->scheduleUpdate([](float) { FAIL() << "update after cleanup"; });
    node->schedule(
        "tick", [](float) { FAIL() << "interval after cleanup"; }, 0);
    node->removeFromParent();
    // Back in the scene the node could receive ticks again, so the silence comes from the cleanup
    // and not from being detached.
    scene->addChild(node);
    frames(3);
    EXPECT_FALSE(Director::get().scheduler().hasUpdate(node));
}

}  // namespace
