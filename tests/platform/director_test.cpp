/*
 * Pins down the order in which the Director works within a frame and across scene changes. Scenes,
 * callbacks and an animation append marks to one journal string, which the tests compare with the
 * expected sequence: + for entering a scene, ! for the end of its transition, - for leaving and ~
 * for destruction. Replacing a scene is only a request until the frame ends, so the tests step a
 * frame between asking and checking.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/actions/Actions.h"
#include "platform/scene/AnimationClock.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "running_scene.h"

using namespace platform;

namespace {

// Writes its life into a shared journal.
class JournalScene : public Scene {
public:
    JournalScene(std::string* journal, char name) : journal_(journal), name_(name) {}
    ~JournalScene() override { *journal_ += std::string("~") + name_; }
    void onEnter() override
    {
        Scene::onEnter();
        *journal_ += std::string("+") + name_;
    }
    void onExit() override
    {
        Scene::onExit();
        *journal_ += std::string("-") + name_;
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        *journal_ += std::string("!") + name_;
    }

private:
    // Borrowed, not owned. The destructor still writes to it, so the string has to outlive the
    // last reference to the scene.
    std::string* journal_;
    char name_;
};

class Recorder : public Animated {
public:
    explicit Recorder(std::string* journal) : journal_(journal) {}
    void advanceAnimation(double) override { *journal_ += 'R'; }

private:
    std::string* journal_;
};

class DirectorTest : public RunningScene {
protected:
    std::string journal;  // outlives the scenes torn down in TearDown
};

TEST_F(DirectorTest, ACallBackReplacingTheSceneTakesEffectAtTheEndOfTheFrame)
{
    auto first = makeRef<JournalScene>(&journal, 'a');
    // Drops the scene the fixture started, so that runScene() begins with none and enters the new
    // scene at once, without waiting for a frame.
    Director::get().reset();
    Director::get().runScene(first);
    EXPECT_EQ(journal, "+a!a");

    auto holder = Node::create();
    first->addChild(holder);
    bool restRan = false;
    holder->runAction(sequence({callFunc([&] {
                                    Director::get().replaceScene(makeRef<JournalScene>(&journal, 'x'));
                                    // Replacing the pending request releases its scene: 'x' is
                                    // destroyed on this line, before " asked " is written, and
                                    // never enters.
                                    Director::get().replaceScene(makeRef<JournalScene>(&journal, 'b'));
                                    journal += " asked ";
                                }),
                                callFunc([&] { restRan = true; })}));
    holder = nullptr;
    // The test gives up its own reference, so 'a' is destroyed as soon as the Director lets go of
    // it. Held here, it would leave "~a" out of the journal.
    first = nullptr;
    journal.clear();
    frames(1);
    // The first request is dropped, the old scene is torn down before the new one enters.
    EXPECT_EQ(journal, "~x asked -a~a+b!b");
    EXPECT_TRUE(restRan);  // the rest of that frame still ran on the old scene
    ASSERT_NE(Director::get().runningScene(), nullptr);
}

TEST_F(DirectorTest, ANewScenesActionsStartOnTheFollowingFrame)
{
    auto next = Scene::create();
    int calls = 0;
    next->runAction(callFunc([&] { ++calls; }));
    Director::get().replaceScene(next);
    EXPECT_EQ(Director::get().runningScene(), scene.get());
    frames(1);
    EXPECT_EQ(Director::get().runningScene(), next.get());
    // The new scene came in after the actions of that frame had run, so its call has to wait for
    // the next frame.
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectorTest, OneFrameRunsInputThenCallBacksThenActionsThenArmatures)
{
    auto node = Node::create();
    scene->addChild(node);
    Recorder armature(&journal);
    Director::get().animationClock().add(&armature);
    node->runAction(repeatForever(callFunc([&] { journal += 'A'; })));
    node->schedule(
        "interval", [&](float) { journal += 'I'; }, 0);
    node->scheduleUpdate([&](float) { journal += 'U'; });
    Director::get().keys().add(node, [&](Key) { journal += 'K'; });
    MultiTouchHandler touch;
    touch.began = [&](const std::vector<Touch>&) { journal += 'T'; };
    Director::get().touches().addMulti(node, 0, touch);
    Director::get().replaceScene(makeRef<JournalScene>(&journal, 's'));

    Director::get().keys().queueKey(Key::Enter);
    Director::get().touches().queueTouches(TouchPhase::Began, {Touch{0, {10, 10}, {}, {}}});
    EXPECT_EQ(journal, "");  // nothing is delivered before the frame
    frames(1);
    // Read from the left: touch, key, update, interval, action, armature, then the new scene. The
    // key was queued before the touch and the interval scheduled before the update, so the order
    // comes from the frame and not from the order of the calls above.
    EXPECT_EQ(journal, "TKUIAR+s!s");
    // The clock was given a pointer to a local object, so it must be taken off before this body
    // ends; TearDown would come too late.
    Director::get().animationClock().remove(&armature);
}

TEST_F(DirectorTest, AStoppedLoopStillDeliversInputButRunsNothingElse)
{
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(repeatForever(callFunc([&] { journal += 'A'; })));
    node->scheduleUpdate([&](float) { journal += 'U'; });
    Director::get().keys().add(node, [&](Key) { journal += 'K'; });
    // A known start time lets the check below name the exact time after three frames.
    Director::get().clock().setVirtual(1000);

    Director::get().stopLoop();
    Director::get().keys().queueKey(Key::Back);
    frames(3);
    // Three frames give one K: a queued key is delivered once, while the update and the action
    // stay silent.
    EXPECT_EQ(journal, "K");
    // Time and the frame count go on even though the loop is stopped.
    EXPECT_DOUBLE_EQ(Director::get().clock().now(), 1000 + 3 * kFrame);
    EXPECT_EQ(Director::get().frameCount(), 3u);

    Director::get().startLoop();
    frames(1);
    // One frame adds one U and one A; the three stopped frames are not made up for.
    EXPECT_EQ(journal, "KUA");
}

TEST_F(DirectorTest, ResetTearsTheSceneDownAndRestoresDefaults)
{
    Director::get().reset();
    Director::get().runScene(makeRef<JournalScene>(&journal, 'a'));
    Director::get().setTimeScale(3);
    Director::get().setWindowSize({320, 480});
    Director::get().stopLoop();
    Director::get().replaceScene(makeRef<JournalScene>(&journal, 'b'));
    Director::get().reset();
    // 'b' was only requested, so it is destroyed without a + or - of its own. 'a' was running, so
    // it leaves before it is destroyed.
    EXPECT_EQ(journal, "+a!a~b-a~a");  // the pending scene goes first
    EXPECT_EQ(Director::get().runningScene(), nullptr);
    EXPECT_EQ(Director::get().timeScale(), 1);
    EXPECT_EQ(Director::get().windowSize(), (Size{}));
    EXPECT_FALSE(Director::get().isLoopStopped());
    EXPECT_EQ(Director::get().frameCount(), 0u);
}

TEST_F(DirectorTest, ViewPointsAreFlippedToDrawingCoordinates)
{
    Director::get().setWindowSize({320, 480});
    // y becomes the window height minus y, so the top edge, 0, turns into 480 - 0 = 480, while x
    // stays as it is.
    EXPECT_EQ(Director::get().viewToDrawing({10, 0}), (Vec2{10, 480}));
    EXPECT_EQ(Director::get().viewToDrawing({10, 480}), (Vec2{10, 0}));
}

}  // namespace
