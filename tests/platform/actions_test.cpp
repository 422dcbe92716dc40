/*
 * Pins down the timing of the action system to the frame: when actions take their first step, how
 * time left over passes on, and what stopping, pausing, removing or destroying a node does to
 * them. Each test starts from a running scene with one plain node in it, runs actions and advances
 * by frames of 1/60 s, so 0.1 s is 6 frames. Small Node subclasses add what a plain node lacks: a
 * flag set on destruction, colour, and a percentage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/actions/ProgressTarget.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Sprite.h"
#include "running_scene.h"

using namespace platform;

namespace {

// The flag belongs to the test and must outlive the node, whose destructor writes to it.
class Tracked : public Node {
public:
    explicit Tracked(bool* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

// Answering true here is what lets fades and tints act; on a plain Node the same actions just take
// their time.
class Coloured : public Node {
public:
    bool hasColor() const override { return true; }
};

// Progress actions reach the node through the second base. A node without it lets them run out
// with no effect.
class Bar : public Node, public ProgressTarget {
public:
    float percentage() const override { return percent; }
    void setPercentage(float p) override { percent = p; }
    float percent = 0;
};

class Actions : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        node = Node::create();
        scene->addChild(node);
    }

    // Frame (1-based) in which the call-back fires, or 0 if not within `limit` frames.
    int frameOfCall(ActionPtr before, int limit = 600)
    {
        // The call-back is an instant member placed after `before`, so it fires in the pass in
        // which `before` ends. It copies the loop's frame number, which is 0 until the first pass,
        // and a non-zero value ends the loop.
        int fired = 0, frame = 0;
        node->runAction(sequence({std::move(before), callFunc([&] { fired = frame; })}));
        for (frame = 1; frame <= limit && !fired; ++frame) frames(1);
        return fired;
    }

    RefPtr<Node> node;
};

TEST_F(Actions, SequencesEndOnExactFrames)
{
    struct Case {
        std::vector<double> durations;
        int frame;
    };
    // Durations add up before they are rounded to a frame: 0.025 s alone is 1.5 frames and ends in
    // frame 2, but two of them make 0.05 s and end in frame 3, not 4. A zero duration still needs
    // the first pass.
    const Case cases[] = {
        {{0.05}, 3},  {{0.2}, 12}, {{0.05, 0.2}, 15}, {{0.1, 0.1, 0.1}, 18}, {{0.025, 0.025}, 3},
        {{0.025}, 2}, {{0}, 1},    {{1.0 / 60}, 1},   {{0.5, 0, 0.5}, 60},
    };
    for (const auto& c : cases) {
        // Gives each case a new node, so no action or time carries over from the case before.
        SetUp();
        std::vector<ActionPtr> parts;
        for (double d : c.durations) parts.push_back(delay(d));
        EXPECT_EQ(frameOfCall(sequence(parts)), c.frame) << "first duration " << c.durations.front();
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(Actions, FirstStepComesInTheNextPassWithTheWholeFrame)
{
    // One frame is a sixth of 0.1 s, hence 10 of the 60 points after the first pass.
    node->runAction(moveBy(0.1, {60, 0}));
    EXPECT_EQ(node->position().x, 0);  // not inside runAction
    frames(1);
    EXPECT_FLOAT_EQ(node->position().x, 10);
}

TEST_F(Actions, ExcessTimeFlowsIntoTheNextMember)
{
    // The delay ends halfway through frame 2. The 1/120 s left over is a third of the move's 0.025
    // s, hence x = 20.
    node->runAction(sequence({delay(0.025), moveBy(0.025, {60, 0})}));
    frames(2);  // 1/30 s: 1/120 s into the move
    EXPECT_NEAR(node->position().x, 20, 1e-3);
    frames(1);
    EXPECT_FLOAT_EQ(node->position().x, 60);
}

TEST_F(Actions, RelativeActionsReadTheNodeAtTheirFirstStep)
{
    // The start is read in the first pass, after the node was put at (100, 100). Had runAction()
    // read it, the move would end at (10, 20).
    node->runAction(moveBy(0.1, {10, 20}));
    node->setPosition({100, 100});
    frames(6);
    EXPECT_EQ(node->position(), (Vec2{110, 120}));
}

TEST_F(Actions, EveryKindLandsExactlyOnItsEndValue)
{
    auto coloured = makeRef<Coloured>();
    auto bar = makeRef<Bar>();
    scene->addChild(coloured);
    scene->addChild(bar);
    node->setPosition({10, 10});
    node->runAction(spawn({jumpTo(0.2, {100, 50}, 64, 1), scaleTo(0.1, 4, 0.5f), rotateBy(0.3, 90, -45)}));
    coloured->runAction(sequence({fadeTo(0.1, 100), tintTo(0.1, {200, 100, 0}), fadeOut(0.1), fadeIn(0.05)}));
    bar->runAction(sequence({progressFromTo(0.1, 20, 40), progressTo(0.1, 90)}));
    // At frame 3 of 12 the straight line from y = 10 to 50 is at 20, so a height above 50 can come
    // from the hop alone. The later 30 frames outlast the longest chain, 0.35 s or 21 frames.
    frames(3);
    EXPECT_GT(node->position().y, 50);  // mid-hop, above the straight line
    frames(30);
    EXPECT_EQ(node->position(), (Vec2{100, 50}));
    EXPECT_EQ(node->scaleX(), 4);
    EXPECT_EQ(node->scaleY(), 0.5f);
    EXPECT_EQ(node->rotationX(), 90);
    EXPECT_EQ(node->rotationY(), -45);
    EXPECT_EQ(coloured->color(), (Color3{200, 100, 0}));
    EXPECT_EQ(coloured->opacity(), 255);
    EXPECT_EQ(bar->percent, 90);
}

TEST_F(Actions, JumpByInPlaceHopsAndComesBack)
{
    node->setPosition({50, 50});
    // Two hops share 0.5 s, so each takes 15 frames and the node touches its base line at frame
    // 15.
    node->runAction(jumpBy(0.5, {0, 0}, 100, 2));
    frames(7);  // 0.1167 s: inside the first hop
    EXPECT_GT(node->position().y, 50);
    frames(8);  // 0.25 s: between the hops
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    frames(15);
    EXPECT_EQ(node->position(), (Vec2{50, 50}));
}

TEST_F(Actions, FadeAndTintOnAPlainNodeOnlyWait)
{
    node->setOpacity(200);
    // Both durations still count: 0.15 s is 9 frames.
    EXPECT_EQ(frameOfCall(sequence({fadeOut(0.1), tintTo(0.05, {0, 0, 0})})), 9);
    EXPECT_EQ(node->opacity(), 200);
    EXPECT_EQ(node->color(), Color3::white());
}

TEST_F(Actions, ProgressOnANodeWithoutPercentageOnlyWaits)
{
    EXPECT_EQ(frameOfCall(progressTo(0.1, 50)), 6);
}

TEST_F(Actions, RemovingItsOwnNodeEndsTheSequence)
{
    bool destroyed = false, ranAfter = false;
    RefPtr<Node> probe = makeRef<Tracked>(&destroyed);
    scene->addChild(probe);
    probe->runAction(sequence({delay(0.05), removeSelf(), callFunc([&] { ranAfter = true; })}));
    // With this reference gone, removeSelf() destroys the node while its own sequence is being
    // stepped. The sequence must survive that and skip its last member.
    probe = nullptr;  // the scene holds the last reference
    frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(scene->children().size(), 1u);
    frames(3);
    EXPECT_FALSE(ranAfter);
}

TEST_F(Actions, ACallBackMayReleaseItsNodesParent)
{
    bool parentGone = false, childGone = false, ranAfter = false;
    RefPtr<Node> parent = makeRef<Tracked>(&parentGone);
    RefPtr<Node> child = makeRef<Tracked>(&childGone);
    parent->addChild(child);
    scene->addChild(parent);
    // A plain pointer, because a RefPtr captured by the call-back would keep the parent alive.
    // Removing the parent releases the child too, in the middle of the child's own action.
    Node* rawParent = parent.get();
    child->runAction(sequence({callFunc([&] { rawParent->removeFromParent(); }), callFunc([&] { ranAfter = true; })}));
    parent = nullptr;
    child = nullptr;
    frames(2);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    EXPECT_FALSE(ranAfter);
}

TEST_F(Actions, StoppingFromACallBackCountsZeroAtOnceAndKeepsNewActions)
{
    // Starts at -1 so that a call-back that never ran is told apart from a count of 0.
    int countSeen = -1;
    bool newOneRan = false;
    node->runAction(delay(10));
    node->runAction(sequence({delay(0.05), callFunc([&] {
                                  // Stops the long delay and also the sequence this call-back
                                  // belongs to, so the member after it must not run.
                                  node->stopAllActions();
                                  countSeen = node->numberOfRunningActions();
                                  node->runAction(callFunc([&] { newOneRan = true; }));
                              }),
                              callFunc([] { FAIL() << "stopped sequence went on"; })}));
    frames(3);
    EXPECT_EQ(countSeen, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    EXPECT_FALSE(newOneRan);  // started during the pass: first step next frame
    frames(1);
    EXPECT_TRUE(newOneRan);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, ActionsOfANodeOutsideTheSceneAreHeldUntilItEnters)
{
    auto outside = Node::create();
    int calls = 0;
    outside->runAction(sequence({delay(0.05), callFunc([&] { ++calls; })}));
    // Time outside the scene does not count: after these 10 frames the 0.05 s delay still needs
    // its full 3 frames once the node enters.
    frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(outside->numberOfRunningActions(), 1);
    scene->addChild(outside);
    frames(2);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RemovedWithoutCleanupKeepsActionsHeldAndWithCleanupStopsThem)
{
    auto kept = Node::create();
    auto dropped = Node::create();
    scene->addChild(kept);
    scene->addChild(dropped);
    int keptCalls = 0;
    kept->runAction(sequence({delay(0.1), callFunc([&] { ++keptCalls; })}));
    dropped->runAction(sequence({delay(0.1), callFunc([] { FAIL() << "cleaned-up action ran"; })}));
    // Uses up 3 of the delay's 6 frames. The 20 frames outside the scene add nothing, so the kept
    // node fires in the third frame after it returns.
    frames(3);
    kept->removeFromParent(false);
    dropped->removeFromParent(true);
    EXPECT_EQ(kept->numberOfRunningActions(), 1);
    EXPECT_EQ(dropped->numberOfRunningActions(), 0);
    frames(20);
    scene->addChild(kept);
    frames(2);
    EXPECT_EQ(keptCalls, 0);
    frames(1);
    EXPECT_EQ(keptCalls, 1);
}

TEST_F(Actions, PauseKeepsTheRemainingTimeAndNewActionsStartPaused)
{
    int fired = 0;
    node->runAction(sequence({delay(0.5), callFunc([&] { ++fired; })}));
    frames(10);
    node->pause();
    // Adds 10 where the other call-back adds 1, so the sum shows which of them ran. The first has
    // used 10 of its 30 frames, so it fires in the 20th frame after resume(), the new one in the
    // first.
    node->runAction(callFunc([&] { fired += 10; }));
    frames(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    node->resume();
    frames(1);
    EXPECT_EQ(fired, 10);
    frames(18);
    EXPECT_EQ(fired, 10);
    frames(1);
    EXPECT_EQ(fired, 11);
}

TEST_F(Actions, PausingAParentLeavesItsChildrenRunning)
{
    auto child = Node::create();
    node->addChild(child);
    // Pausing holds the node's own actions and does not pass down to its children.
    node->pause();
    child->runAction(moveBy(0.1, {60, 0}));
    frames(6);
    EXPECT_EQ(child->position().x, 60);
}

TEST_F(Actions, BlinkHidesInTheFirstHalfOfEachCycleAndRestoresAtTheEnd)
{
    node->runAction(blink(1.0, 5));  // cycles of 12 frames
    std::string seen;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen += node->isVisible() ? '#' : '.';
    }
    const std::string cycle = "......######";
    // Frame 1 is already one frame into the cycle, so the first dark half shows 5 dots instead of
    // 6. Frame 12 opens the second cycle, and frame 60 is the end, where the node is visible
    // again: 11 + 4 * 12 + 1 = 60.
    EXPECT_EQ(seen, ".....######" + cycle + cycle + cycle + cycle + "#");

    auto hidden = Node::create();
    // The end brings back the state from before the blink, so a node that began hidden stays
    // hidden.
    hidden->setVisible(false);
    scene->addChild(hidden);
    hidden->runAction(blink(0.2, 2));
    frames(12);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(Actions, BlinkStoppedEarlyLeavesTheCurrentStateAndZeroBlinksWait)
{
    node->runAction(blink(1.0, 5));
    // Frame 3 lies in the dark half of the first cycle, and stopping does not restore the node.
    frames(3);
    node->stopAllActions();
    frames(10);
    EXPECT_FALSE(node->isVisible());

    node->setVisible(true);
    EXPECT_EQ(frameOfCall(blink(0.1, 0)), 6);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, RepeatForeverOfAnInstantRunsOncePerFrame)
{
    int calls = 0;
    node->runAction(repeatForever(callFunc([&] { ++calls; })));
    // Members without any length must not spin within one pass: each of these takes one round per
    // frame and keeps running.
    node->runAction(repeatForever(sequence({})));
    node->runAction(repeatForever(spawn({nullptr})));
    frames(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->numberOfRunningActions(), 3);
}

TEST_F(Actions, RepeatForeverRestartsOnTheExactFrame)
{
    std::vector<int> calledAt;
    int frame = 0;
    node->runAction(repeatForever(sequence({callFunc([&] { calledAt.push_back(frame); }), delay(0.1)})));
    for (frame = 1; frame <= 20; ++frame) frames(1);
    // The 0.1 s delay ends in frame 6, and the next round starts in that same pass, so the call
    // comes at 6 and not at 7.
    EXPECT_EQ(calledAt, (std::vector<int>{1, 6, 12, 18}));
}

TEST_F(Actions, RepeatRunsItsMemberNTimes)
{
    int calls = 0;
    // A counted repeat runs all its instant rounds in one pass, unlike repeatForever.
    node->runAction(repeat(callFunc([&] { ++calls; }), 4));
    frames(1);
    EXPECT_EQ(calls, 4);

    node->runAction(repeat(moveBy(0.05, {10, 0}), 3));
    // Each round takes 3 frames: after 7, two rounds give 20 and a third of the last gives 10 / 3.
    frames(7);
    EXPECT_FLOAT_EQ(node->position().x, 20 + 10.0f / 3);
    frames(2);
    EXPECT_EQ(node->position().x, 30);
    EXPECT_EQ(frameOfCall(repeat(delay(1), 0)), 1);
}

TEST_F(Actions, SpawnEndsWithItsLongestMember)
{
    int shortEnded = 0;
    node->runAction(spawn({sequence({delay(0.05), callFunc([&] { ++shortEnded; })}), moveBy(0.2, {120, 0})}));
    // The short member is over after 3 frames, while the spawn runs on to the 12th without calling
    // it again.
    frames(3);
    EXPECT_EQ(shortEnded, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(9);
    EXPECT_EQ(shortEnded, 1);
    EXPECT_EQ(node->position().x, 120);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, EaseBendsAWholeCompositeAndEndsExactly)
{
    node->runAction(easeSineInOut(sequence({moveBy(0.1, {100, 0}), moveBy(0.1, {0, 100})})));
    frames(3);  // t = 0.25: eased 0.146 of 0.2 s, inside the first move
    // Each move is half of the composite, so 0.146 of the whole is 0.293 of the first move, or x =
    // 29.3; that is the factor 2.
    EXPECT_NEAR(node->position().x, 100 * ease::sineInOut(0.25) * 2, 0.01);
    frames(9);
    EXPECT_EQ(node->position(), (Vec2{100, 100}));

    node->setScale(1);
    node->runAction(easeBackOut(spawn({scaleTo(0.2, 2), delay(0.1)})));
    frames(9);
    // From scale 1 to 2, a value above 2 means the eased time has gone past 1 and was not cut off
    // on its way through the spawn.
    EXPECT_GT(node->scale(), 2);  // the overshoot reaches the longest member
    frames(3);
    EXPECT_EQ(node->scale(), 2);
}

TEST_F(Actions, AnimateShowsEachFrameForItsShareAndEndsOnTheLast)
{
    const uint8_t pixels[4 * 4 * 4] = {};
    auto texture = Texture::createFromRgba(4, 4, pixels);
    std::vector<RefPtr<SpriteFrame>> frameList;
    for (int i = 0; i < 3; ++i) frameList.push_back(SpriteFrame::create(texture, Rect(float(i), 0, 1, 1)));
    auto animation = Animation::create(frameList, 0.1f);
    auto sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(animate(animation));
    std::vector<int> shown;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        for (int f = 0; f < 3; ++f)
            if (sprite->spriteFrame() == frameList[size_t(f)].get()) shown.push_back(f);
    }
    // 6 frames each; after 0.3 s it stays on the last.
    std::vector<int> expected(5, 0);
    // The second picture appears in frame 6, when the first 0.1 s is up, so the first is seen in 5
    // passes, the second in frames 6 to 11 and the last from 12 to 20.
    expected.insert(expected.end(), 6, 1);
    expected.insert(expected.end(), 9, 2);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);

    // A plain node or an empty animation just takes the time.
    EXPECT_EQ(frameOfCall(animate(animation)), 18);
    // Three rounds of no length still end in the first pass.
    EXPECT_EQ(frameOfCall(repeat(animate(Animation::create({}, 0.1f)), 3)), 1);
}

TEST_F(Actions, NullMembersAreSkippedAndEmptyCompositesAreInstant)
{
    // A missing animation gives a null action, which composites skip and runAction() accepts, so
    // callers can pass the result on unchecked.
    EXPECT_EQ(animate(nullptr), nullptr);
    EXPECT_EQ(frameOfCall(spawn({})), 1);
    EXPECT_EQ(frameOfCall(sequence({nullptr, delay(0.05), nullptr})), 3);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
