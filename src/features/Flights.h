// The jumps of a run: the boost flight (an item or the start-of-run wing boost), the wing burst,
// the spring jump past a stream of event blocks, and the landing on a fresh row after each.
#pragma once

#include "platform/scene/Node.h"

class Item;
class ItemBoard;
class PlayCore;
class Warp;

class Flights {
public:
    Flights(PlayCore& core, ItemBoard& itemBoard);

    bool startBoostStarted = false;
    bool springCameoStarted = false;  // the boss cameo of the running spring jump has begun
    platform::Node* springTimer = nullptr;
    platform::Node* boostUpSounds = nullptr;
    platform::Node* boostMusic = nullptr;
    Warp* warps[7] = {};  // the backdrops, children of the layer

    void resetJumps();
    void createWarps();
    void boostItemAction(Item* item);
    void boostJumpStart();
    void boostArea();
    void boostEnd();
    void makeWing2Action(Item* item);
    void endWing2Action();
    void WingBoostScoreUp();
    // The start-of-run wing boost: a 4 s boost flight with a point every 0.2 s.
    void runWingBoost();
    void startWingBoostIfTaken();
    void makeSpringAction();
    void checkSpringBlock();
    void springJumpBlockAction();
    void springJumpStart();
    void springJumpArea();
    void checkSpringJumpEnd();
    void springJumpEnd();
    // What a boost taken mid-spring leaves of the spring jump's end: the cameo, warp 2, the stream.
    void abandonSpringJump();
    void generateEventBlock();
    void dataResetForEndEvent();

private:
    PlayCore& core_;
    ItemBoard& itemBoard_;
};
