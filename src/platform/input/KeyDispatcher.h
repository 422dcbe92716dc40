// The few keys the game understands, sent to listeners in registration order. A notch of the
// mouse wheel arrives as a key too: it has no place, only a direction.
// Like touches, key presses are queued and delivered at the start of the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Node;

// WheelUp turns the wheel away from the player (or a touchpad's scroll left), WheelDown toward.
enum class Key { Back, Left, Right, Pause, Enter, WheelUp, WheelDown };

class KeyDispatcher {
public:
    using ListenerId = uint64_t;
    using Listener = std::function<void(Key)>;

    // A listener with an owner only hears keys while the owner is in the running scene and is
    // dropped when the owner leaves it. Listeners added during a delivery hear the next key.
    ListenerId add(Node* owner, Listener listener);
    void remove(ListenerId id);
    void removeAll(const Node* owner);

    void queueKey(Key key);
    void deliverQueued();
    const std::vector<Key>& queued() const { return queue_; }
    void dispatch(Key key);
    void clear();

private:
    struct Entry {
        ListenerId id = 0;
        Node* owner = nullptr;
        Listener fn;
        bool live = true;
    };
    void prune();

    std::vector<std::shared_ptr<Entry>> listeners_;
    std::vector<Key> queue_;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace platform
