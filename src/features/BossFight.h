// The boss fight of a run: the boss, its fifteen fireballs, the column markers and the warning
// line, the skip offer, and whether a fight is on, due or has been skipped. The play layer holds
// one and turns the run into and out of a fight; the fight reaches the run through its core.
#pragma once

#include <box2d/box2d.h>

namespace platform {
class Node;
class Sprite;
}  // namespace platform

class Boss;
class BossSkip;
class Fire;
class PlayCore;

class BossFight {
public:
    static constexpr int kFireCount = 15;

    explicit BossFight(PlayCore& core);
    BossFight(const BossFight&) = delete;
    BossFight& operator=(const BossFight&) = delete;

    // --- construction and teardown ---------------------------------------------------------
    void createBoss();
    void initFires();
    // The column markers and the boss's warning line; the rush's line is made right after.
    void initAim();
    void releaseFireBodies();
    void clearRunFlags();

    // --- per frame and contacts -------------------------------------------------------------
    void updateBoss(float dt);
    void moveFire();
    void checkFireHit(b2Body* bodyA, b2Body* bodyB);

    // --- when the boss is due ---------------------------------------------------------------
    bool bossFightActive() const { return bossActive; }
    bool bossIsDue() const { return bossNeeded; }
    int bossPointsNeeded() const;
    void markBossNeeded() { bossNeeded = true; }
    void RunBossLine();

    // --- attacks ----------------------------------------------------------------------------
    void attackBoss(int kind);
    void spotAttack();
    void wideAttack();
    void aimRun(int column);
    void endAim(platform::Node* node);

    // --- damage, the boss's flights ---------------------------------------------------------
    void damageBoss();
    void bossAtDeath();
    void SpringMoveBoss();
    void SpringMoveEndBoss();
    void ContinueMoveEndBoss();
    void HideToTop();

    // --- the skip offer ---------------------------------------------------------------------
    void ShowBossSkip();
    void BossSkipGranted();
    void BossSkipCancel();

    PlayCore& core;
    Boss* boss = nullptr;
    Fire* fires[kFireCount] = {};
    bool bossActive = false;       // a fight is on: fireballs fall and hit, no rows are made
    bool bossNeeded = false;       // the next row clear calls the boss
    bool bossSkipOffered = false;  // this appearance offers the skip panel
    bool bossSkipUsed = false;     // a boss has been skipped in this run
    float fireSpeed = 12.0f;       // points per frame, the boss's power at its last attack
    platform::Sprite* aimSprites[5] = {};
    platform::Sprite* bossLine = nullptr;
    BossSkip* bossSkip = nullptr;
};
