/*
 * Checks when keys reach listeners and how long listeners last. Queued keys wait for the next
 * frame, while dispatch calls the listeners at once. Listeners append a character to one journal
 * string, so a single comparison covers both the order and the number of calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/KeyDispatcher.h"
#include "running_scene.h"

using namespace platform;

namespace {

class Keys : public RunningScene {
protected:
    KeyDispatcher& keys() { return Director::get().keys(); }
    std::string journal;
};

char letter(Key k)
{
    switch (k) {
        case Key::Back: return 'B';
        case Key::Left: return 'L';
        case Key::Right: return 'R';
        case Key::Pause: return 'P';
        case Key::Enter: return 'E';
        case Key::WheelUp: return 'U';
        case Key::WheelDown: return 'D';
    }
    return '?';
}

TEST_F(Keys, QueuedKeysReachListenersAtTheNextFrameInOrder)
{
    keys().add(nullptr, [&](Key k) { journal += letter(k); });
    // Adding 32 turns an ASCII capital into its small letter, B into b, which tells the two
    // listeners apart.
    keys().add(scene, [&](Key k) { journal += static_cast<char>(letter(k) + 32); });
    for (Key k : {Key::Back, Key::Left, Key::Right, Key::Pause, Key::Enter}) keys().queueKey(k);
    EXPECT_EQ(journal, "");
    frames(1);
    EXPECT_EQ(journal, "BbLlRrPpEe");
}

TEST_F(Keys, ListenersMayRemoveThemselvesAndGoWithTheirOwner)
{
    auto owner = Node::create();
    scene->addChild(owner);
    // Declared before the listener and captured by reference, since the id is known only after add
    // returns.
    KeyDispatcher::ListenerId once = 0;
    once = keys().add(nullptr, [&](Key) {
        journal += '1';
        keys().remove(once);
    });
    keys().add(owner, [&](Key) { journal += 'o'; });
    keys().dispatch(Key::Enter);
    // Putting the owner back does not bring its listener back: the second Enter adds nothing.
    owner->removeFromParent(false);
    scene->addChild(owner);
    keys().dispatch(Key::Enter);
    EXPECT_EQ(journal, "1o");
}

}  // namespace
