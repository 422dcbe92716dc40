// The coins and stars of a run: the pool of 100 (children of the layer), the coin an awakened
// block pops, a flight's trail with its wing and magnet, the magnet's pull, collection, and the
// coins and stars credited in the layer's life.
#pragma once

#include <vector>

#include <box2d/box2d.h>

class PlayCore;
class Block;
class Coin;
class Item;

// The flight's wing and magnet ride along with a trail, but belong to the items: the run hands
// them over with each call that moves them.
struct TrailItems {
    Item* wing = nullptr;
    Item* magnet = nullptr;
    bool wingActive = false;  // taken: its flight holds the pickups' scroll up
    bool magnetActive = false;
};

class CoinField {
public:
    explicit CoinField(PlayCore& core) : core_(core) {}

    int coinsGained = 0;  // coins credited in the layer's life, for the report
    int starsGained = 0;
    std::vector<Coin*> coins;

    void initCoins();
    Coin* getUsableCoin();
    Coin* isCoinBody(b2Body* body);
    void checkCoinGet(b2Body* bodyA, b2Body* bodyB);
    // Slows the pickups' scroll back to the trail's speed once no wing flies.
    void magneticCoin(const TrailItems& trail, float& pickupScrollSpeed);
    void generateEventCoin(const TrailItems& trail, bool startBoostOn);
    void clearCoins();
    void MakeDieCoin(Coin* coin);
    void popAwakeningCoin(Block* block);
    void scrollPickups(float speed, const TrailItems& trail);
    void releaseCoinBodies();
    // Before each physics step: coin bodies follow their coins near the hero in a flight only.
    void syncCoinBodies();
    // Credits a collected coin or star of `kind` to the profile in memory, until the next SaveBank.
    void ResvBank(int kind);

private:
    PlayCore& core_;
};
