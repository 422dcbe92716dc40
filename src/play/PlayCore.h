// The core of a run, the part of the play layer every feature and panel may see: the physics
// world, the rows and the stack, the block pool, the hero, the score and the open panels. What a
// feature or a panel may ask of the run beyond reading it is declared here as pure virtual
// calls, answered by the play layer, which conducts the frame and owns the features.
#pragma once

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/scene/Layer.h"
#include "play/PanelStack.h"
#include "play/PhysicsScale.h"

class GNGameInfo;
class GNUserInfo;
class GNAnimation;
class Hero;
class Block;
class BlockPool;

// Where the row cycle stands.
enum GenerateState { gneGSStopped = 0, gneGSWaiting = 1, gneGSGenerated = 2, gneGSFalling = 3 };

class PlayCore : public platform::Layer {
public:
    // Destroys the body in this layer's world once and forgets it; null is ignored. Every
    // teardown of a pooled object goes through here so no body is destroyed twice.
    void destroyBody(b2Body*& body);
    // Where the hero stands when the layer is built: above the floor's centre.
    b2Vec2 heroStartPoint() const;

    // --- physics ----------------------------------------------------------------------------
    b2World* world = nullptr;
    b2ContactListener* contactListener = nullptr;  // owned; made by the contacts code
    b2Body* leftWall = nullptr;
    b2Body* rightWall = nullptr;
    b2Body* floorBody = nullptr;
    b2Vec2 floorLowPos{320 / PTM_RATIO, -15 / PTM_RATIO};
    b2Vec2 floorHighPos{320 / PTM_RATIO, 55 / PTM_RATIO};
    bool floorRaised = false;

    // --- handles ----------------------------------------------------------------------------
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    std::vector<platform::Node*> holders;  // empty nodes that only hold timed actions

    // --- the hero, the pool and the stack ----------------------------------------------------
    Hero* hero = nullptr;
    BlockPool* blockPool = nullptr;
    Block* stackGrid[5][10] = {};
    PanelStack openPannels;

    // --- row cycle and speed ----------------------------------------------------------------
    float rowDelay = 2.1f;
    float blockGravityScale = 1.0f;
    float rowTimer = 0;
    int landedCount = 0;
    int generateState = gneGSStopped;
    int difficulty = 0;
    float bossPower = 12.0f;
    float rushTimer = 0;
    float itemTimer = 0;
    bool runStarted = false;

    // --- rows and the stack ----------------------------------------------------------------
    int curRowTypes[5] = {-1, -1, -1, -1, -1};
    int prevRowTypes[5] = {-1, -1, -1, -1, -1};
    int patternGroup = 0;
    int patternStep = 0;
    Block* lastRowBlocks[5] = {};
    int score = 0;
    bool rushMode = false;
    int rushRowCount = 0;
    int rushLength = 3;
    int awakenedCount = 0;
    int lastItemKind = -1;

    // --- the scrolls the jumps set and the frame moves, and the boosts armed for the run -----
    float backScrollSpeed = 0;
    float stackScrollSpeed = 0;
    float pickupScrollSpeed = 0;
    bool startBoostOn = false;  // the start-of-run wing boost keeps the background moving
    bool boostArmed[4] = {};

    // --- what a feature may ask of the run; the play layer answers each under its own name ---
    // The rows, the hero and the run.
    virtual void updateScore(int points) = 0;
    virtual void upSpeed(bool faster, bool stop) = 0;
    virtual void clearBottomBlock() = 0;
    virtual void generateLandingBlock() = 0;
    virtual void makeBackStop() = 0;
    virtual void heroPrepareEvent(Block* block) = 0;
    virtual void readyHero() = 0;
    virtual void landingHero() = 0;
    virtual void heroDie() = 0;
    virtual void PlaySound(const std::string& file, float delay) = 0;
    // The continue snapshot, the pause, and whether the pause panel or the count after it holds the run.
    virtual void ContinueSetting() = 0;
    virtual void pauseRoutine() = 0;
    virtual bool isGamePaused() const = 0;
    // The tutorial's guide is speaking, so the scene holds still.
    virtual bool guideSpeaking() const = 0;
    // Where the reward's coins fly to, and the coin panel's count once they are there.
    virtual platform::Vec2 coinPanelIconPoint() const = 0;
    virtual void UpdateCoinPannel() = 0;

    // The effects.
    virtual void playMultiEffect(int kind, int variant, platform::Vec2 at) = 0;
    virtual void playSingleEffect(int number, platform::Vec2 at) = 0;
    virtual void endSingleEffect(int number) = 0;
    virtual bool singleEffectPlaying(int number) const = 0;
    virtual void PlayDustEffectFunc() = 0;
    // The coins.
    virtual void generateEventCoin() = 0;
    virtual void clearCoins() = 0;
    // The items, and the jumps' backdrops; null for a kind out of range or not made.
    virtual class Item* item(int kind) const = 0;
    virtual class Warp* warp(int kind) const = 0;
    virtual bool guardItemActive() const = 0;
    virtual void makeJustGuardAction() = 0;
    // Spends an armed guard boost that is still owned, with its look; false if there is none.
    virtual bool takeGuardBoost() = 0;
    virtual bool placeItemOnBlock(int kind, Block* block) = 0;
    // The boss fight.
    virtual bool bossFightActive() const = 0;
    virtual void setBossFightActive(bool active) = 0;
    virtual void damageBoss() = 0;
    // The boss has fled: the run leaves the fight and climbs on.
    virtual void runawayBoss() = 0;
    virtual void SpringMoveBoss() = 0;
    virtual void SpringMoveEndBoss() = 0;
};

// The live play core, or null (none built yet, or it is being torn down).
extern PlayCore* _gPlayCore;
