// Calls from the game to the host shell by method name and signature, and callbacks from the
// host to entry points the game registers. Callbacks are queued and delivered at frame start.
#pragma once

namespace platform {

class HostBridge {
public:
    // Delivers queued callbacks in arrival order.
    void deliverQueued();
    void clear();
};

}  // namespace platform
