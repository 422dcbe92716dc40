// The items of a run and the in-play boosts: placing, taking and crushing items, their timers,
// the guard that saves the hero once, the bomb and the boost indicator.
#pragma once

#include <box2d/box2d.h>

#include "platform/scene/Sprite.h"

class Block;
class BoostIndicator;
class Flights;
class Item;
class PlayCore;

class ItemBoard {
public:
    explicit ItemBoard(PlayCore& core);

    // The jumps a boost, spring or wing item starts; set by the layer once both are made.
    Flights* flights = nullptr;

    Item* items[7] = {};  // one item object per kind, children of the layer
    bool itemActive[7] = {};
    float itemTime[7] = {};
    platform::Sprite* bombSprites[3] = {};
    BoostIndicator* boostIndicator = nullptr;

    void resetItems();
    void initItems();
    bool placeItemOnBlock(int kind, Block* block);
    void checkItemFire(b2Body* bodyA, b2Body* bodyB);
    void itemAction(Item* item);
    void itemActionEnd(int kind);
    void checkItemEnd();
    void updateItems(float dt);
    void DecideItemDrop();
    void makeBombAction(Item* item);
    void makeJustGuardAction();
    void makeGuardAction(Block* block);
    void BoostUseEffect(int boost);
    bool guardItemActive() const;
    void showGuardBoostUse();
    void playGuardItemEffect();
    bool rushBlockedByBoost() const;
    void createBoostIndicator();
    void slideBoostIndicator(bool in);
    void releaseItemBodies();
    // The trail's magnet and wing, if still up in the air, go with the flight's end.
    void clearTrailItems();

private:
    PlayCore& core_;
};
