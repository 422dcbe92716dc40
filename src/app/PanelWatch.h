// Watches the top panel of the play layer frame by frame for the soak: a panel that stays on
// top for more than a minute of game time, while the players press everything they find, has
// no way out, and the session reports it as stuck.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Node;
}

class PanelWatch {
public:
    static constexpr double kStuckSeconds = 60;

    // Called every frame by the built-in player and the monkey; a second call in one frame counts once.
    void tick();

    // Seconds the current top panel has been on top (0 when none is open).
    double topPanelSeconds() const;
    // The class of a top panel open longer than kStuckSeconds, else empty.
    std::string stuckPanel() const;

    // A panel's class name, as the state file lists open panels.
    static std::string classOf(const platform::Node& node);

private:
    const platform::Node* top_ = nullptr;
    std::string topName_;
    uint64_t since_ = 0;
    uint64_t now_ = 0;
    bool reported_ = false;
};
