/*
 * Feeds made-up touches to the dispatcher and checks which handlers hear them, in what order and
 * with what data. Handlers built by the fixture append a short code to one journal string, so a
 * single comparison covers order, phase and touch ids. Targeted handlers are asked first and may
 * take or swallow a touch; multi-touch handlers then get what is left in one call. Further tests
 * cover handlers that change the list or their own node during an event, and touches queued for
 * the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/TouchDispatcher.h"
#include "running_scene.h"

using namespace platform;

namespace {

// Previous and start stay empty here; the dispatcher has to fill them in.
Touch at(int id, float x, float y)
{
    return Touch{id, {x, y}, {}, {}};
}

class Touches : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        owner = Node::create();
        // Handlers of a node outside the running scene stay silent, so the owner has to be in it.
        scene->addChild(owner);
    }

    TouchDispatcher& dispatcher() { return Director::get().touches(); }

    // A targeted handler that writes "<name><phase><id>" for every call it gets.
    TouchDispatcher::HandlerId targeted(char name, int priority, bool swallows, std::function<bool(const Touch&)> takes)
    {
        TargetedTouchHandler h;
        // The copies of name and takes are needed because the handlers are called long after this
        // function has returned.
        h.began = [=, this](const Touch& t) {
            journal += std::string(1, name) + "b" + std::to_string(t.id) + " ";
            // The journal is written before the answer is known, so a handler that declines still
            // leaves its "b" entry.
            return takes(t);
        };
        h.moved = [=, this](const Touch& t) { journal += std::string(1, name) + "m" + std::to_string(t.id) + " "; };
        h.ended = [=, this](const Touch& t) { journal += std::string(1, name) + "e" + std::to_string(t.id) + " "; };
        h.cancelled = [=, this](const Touch& t) { journal += std::string(1, name) + "c" + std::to_string(t.id) + " "; };
        return dispatcher().addTargeted(owner, priority, swallows, h);
    }

    // A multi-touch handler that writes "<name><phase>[ids]" once per call.
    TouchDispatcher::HandlerId multi(char name, int priority = 0)
    {
        // Makes one recorder per phase; the inner lambda keeps its own copy of the phase letter.
        auto record = [=, this](char phase) {
            return [=, this](const std::vector<Touch>& ts) {
                std::string ids;
                // Ids are joined without a separator, so "[02]" means touches 0 and 2 and the
                // tests keep to single digits.
                for (auto& t : ts) ids += std::to_string(t.id);
                journal += std::string(1, name) + phase + "[" + ids + "] ";
            };
        };
        MultiTouchHandler h{record('b'), record('m'), record('e'), record('c')};
        return dispatcher().addMulti(owner, priority, h);
    }

    static bool always(const Touch&) { return true; }
    static bool never(const Touch&) { return false; }

    RefPtr<Node> owner;
    std::string journal;
};

TEST_F(Touches, TargetedByPriorityWithSwallowingThenMultiTouch)
{
    multi('M');
    targeted('S', -10, true, always);   // swallows what it takes
    targeted('P', -20, false, always);  // takes, lets it pass
    targeted('Q', -20, true, never);    // same priority, registered later, declines
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    dispatcher().dispatch(TouchPhase::Moved, {at(0, 2, 2)});
    dispatcher().dispatch(TouchPhase::Ended, {at(0, 2, 2)});
    // Lower priorities go first. P takes the touch but lets it pass, so S still sees it; Q
    // declined and hears no more. S swallows it, so M gets nothing at all.
    EXPECT_EQ(journal, "Pb0 Qb0 Sb0 Pm0 Sm0 Pe0 Se0 ");
}

TEST_F(Touches, MultiTouchGetsEveryUnswallowedTouchInOneCall)
{
    multi('M', 5);
    multi('N', -5);
    targeted('S', -10, true, [](const Touch& t) { return t.id == 1; });
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1), at(1, 5, 5), at(2, 9, 9)});
    dispatcher().dispatch(TouchPhase::Ended, {at(0, 1, 1), at(1, 5, 5), at(2, 9, 9)});
    // S is asked about each touch on its own and swallows only touch 1. The other two reach N at
    // -5 before M at 5, and the same split holds when the touches end.
    EXPECT_EQ(journal, "Sb0 Sb1 Sb2 Nb[02] Mb[02] Se1 Ne[02] Me[02] ");
}

TEST_F(Touches, TakingIsDecidedPerTouchInBegan)
{
    bool shown = false;
    multi('M');
    targeted('G', -144, true, [&](const Touch&) { return shown; });
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    dispatcher().dispatch(TouchPhase::Ended, {at(0, 1, 1)});
    shown = true;
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    shown = false;  // a taken touch stays taken to its end
    dispatcher().dispatch(TouchPhase::Ended, {at(0, 1, 1)});
    // The first touch was declined, so M has it from start to end; the second was taken and
    // swallowed, so M never hears of it.
    EXPECT_EQ(journal, "Gb0 Mb[0] Me[0] Gb0 Ge0 ");
}

TEST_F(Touches, ChangesDuringAnEventTakeEffectAfterIt)
{
    // The call-back reads this by reference when it runs, which lets B be registered after A.
    TouchDispatcher::HandlerId later = 0;
    TargetedTouchHandler first;
    first.began = [&](const Touch&) {
        journal += "A ";
        dispatcher().remove(later);
        targeted('C', -100, false, always);
        return false;
    };
    dispatcher().addTargeted(owner, -50, false, first);
    later = targeted('B', -40, false, always);
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    EXPECT_EQ(journal, "A ");  // B removed: nothing more; C registered: not in this event
    journal.clear();
    dispatcher().dispatch(TouchPhase::Began, {at(1, 1, 1)});
    // C at -100 now comes before A at -50. A runs its call-back again and adds another C, which is
    // not heard in this event either.
    EXPECT_EQ(journal, "Cb1 A ");
}

TEST_F(Touches, HandlersFollowTheirOwnersPlaceInTheScene)
{
    auto outside = Node::create();
    TargetedTouchHandler h;
    h.began = [&](const Touch&) {
        journal += "O ";
        return true;
    };
    dispatcher().addTargeted(outside, 0, true, h);
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    EXPECT_EQ(journal, "");  // not in the scene yet: kept, but silent
    scene->addChild(outside);
    dispatcher().dispatch(TouchPhase::Began, {at(1, 1, 1)});
    EXPECT_EQ(journal, "O ");
    outside->removeFromParent(false);  // leaving the scene drops them, even without cleanup
    EXPECT_FALSE(dispatcher().hasHandlers(outside));
    scene->addChild(outside);
    dispatcher().dispatch(TouchPhase::Ended, {at(1, 1, 1)});
    EXPECT_EQ(journal, "O ");
}

TEST_F(Touches, AHandlerMayRemoveAndReleaseItsOwnNode)
{
    bool ranAfter = false;
    TargetedTouchHandler h;
    h.began = [&](const Touch&) {
        // Together with the next line this drops the node while its own call-back is still
        // running; the dispatcher must survive that and go on to the other node's handler.
        owner->removeFromParent();
        owner = nullptr;  // the last reference
        return true;
    };
    dispatcher().addTargeted(owner, 0, false, h);
    MultiTouchHandler m;
    m.began = [&](const std::vector<Touch>&) { ranAfter = true; };
    auto other = Node::create();
    scene->addChild(other);
    dispatcher().addMulti(other, 0, m);
    dispatcher().dispatch(TouchPhase::Began, {at(0, 1, 1)});
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(ranAfter);
}

TEST_F(Touches, PreviousAndStartAreTrackedPerTouch)
{
    std::vector<Touch> seen;
    MultiTouchHandler h;
    // One function serves all three phases and appends in order, so seen[2] is the touch from the
    // Ended call.
    h.began = h.moved = h.ended = [&](const std::vector<Touch>& ts) { seen.insert(seen.end(), ts.begin(), ts.end()); };
    dispatcher().addMulti(owner, 0, h);
    dispatcher().dispatch(TouchPhase::Began, {at(3, 10, 10)});
    dispatcher().dispatch(TouchPhase::Moved, {at(3, 20, 25)});
    dispatcher().dispatch(TouchPhase::Ended, {at(3, 30, 40)});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].location, (Vec2{30, 40}));
    // The touches were sent with these fields empty, so the values come from what the dispatcher
    // remembered for id 3: the last Moved point and the Began point.
    EXPECT_EQ(seen[2].previous, (Vec2{20, 25}));
    EXPECT_EQ(seen[2].start, (Vec2{10, 10}));
}

TEST_F(Touches, QueuedTouchesArriveAtTheNextFrameInOrder)
{
    multi('M');
    dispatcher().queueTouches(TouchPhase::Began, {at(0, 1, 1), at(1, 2, 2)});
    dispatcher().queueTouches(TouchPhase::Cancelled, {at(0, 1, 1)});
    EXPECT_EQ(journal, "");
    frames(1);
    // The two queued batches stay separate calls, with both ids in the first and only touch 0 in
    // the second.
    EXPECT_EQ(journal, "Mb[01] Mc[0] ");
}

}  // namespace
