// The human model of the built-in player: it looks at what is drawn (the pages, the guide and its
// coin, the rows, the blocks beside the hero, the fireballs), decides only after a reaction time
// drawn per decision, acts on what it saw when the decision began, and now and then slips.
#pragma once

#include <cstdint>

#include "platform/core/Random.h"

class PlayLayer;

class HumanPlayer {
public:
    // A person's reaction time, from a sight to the finger moving: 250 to 350 ms.
    static constexpr int kFastestReaction = 15;
    static constexpr int kSlowestReaction = 21;
    // Of every hundred decisions, this many end one column off: a tap too many or the wrong way.
    static constexpr int kSlipsPerHundred = 3;

    enum class Act { None, Left, Right, Centre };

    void seed(uint32_t seed) { draws_.seed(seed); }
    // This frame's act during a run or the tutorial; `frame` counts the player's frames.
    Act play(const PlayLayer& layer, int frame);
    // A new scene: nothing seen yet.
    void forget();

private:
    // The reaction time of the next decision, in frames.
    int reaction() { return kFastestReaction + draws_.below(kSlowestReaction - kFastestReaction + 1); }
    // A tap once the page or speech has been read; None while reading or while nothing is up.
    Act read(const void* panel, int part, int readFrames, int frame);
    Act steer(const PlayLayer& layer, int want, int frame);
    // The sight a decision started from; taken up once its reaction time has passed.
    void notice(int want, int frame);

    platform::Random draws_;
    static constexpr int kNothing = -1;
    int noticed_ = kNothing;  // the column last seen to be wanted, waiting for its decision
    int decideAt_ = 0;
    int intent_ = kNothing;  // the column the finger works toward
    int nextTapAt_ = 0;
    // What is being read (a page or a speech) and when the finger moves on from it.
    const void* reading_ = nullptr;
    int readingPart_ = kNothing;
    int readUntil_ = 0;
};
