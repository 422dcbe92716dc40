// The boss: a skeletal armature with a health gauge that rises from below, attacks every
// 3.5 seconds by throwing fireballs, takes bomb hits, flees upwards and comes back stronger.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Armature;
class ProgressBar;
enum class MovementEvent;
}  // namespace platform

class BossFight;
class GNGameInfo;
class GNUserInfo;

// Boss animation indices into __bat.
enum : int {
    gneBAIdle = 0,
    gneBAAttack1 = 1,
    gneBAAttack2 = 2,
    gneBARise = 3,
    gneBADamage = 4,
    gneBAEscape = 5,
    gneBAWin1 = 6,
    gneBAWin2 = 7,
};

extern const char __bat[8][30];

class Boss : public platform::Node {
public:
    static constexpr float kAttackPeriod = 3.5f;
    // attackTimer values that keep the boss from attacking: while leaving, and while it waits.
    static constexpr float kNoMoreAttacks = -100;
    static constexpr float kHeldAttacks = -999999;

    struct Strength {
        int baseHp;
        int hpCap;
    };
    // Starting health and its cap by difficulty (0..2; others use 0).
    static Strength strengthFor(int difficulty);

    static platform::RefPtr<Boss> create(BossFight& fight);

    void runBossAnimation(int index, bool loop);
    void AppearBoss();
    void BA_IDLE();
    void bossSkipCheck();
    void SkipMoveBoss();
    void SkipCancelMoveBoss();
    void bossDownCheck();
    void HideToTop();
    void saidToparent();
    void stopAnimatino();
    void stopSpeedLine();
    void SpringMoveBoss();
    void SpringDamageBoss();
    void SpringMoveEndBoss();
    void ContinueMoveBoss();
    void ContinueAnimationBoss();
    void ContinueMoveEndBoss();
    void PlayEfSound(const std::string& file);
    // The death of the hero while the boss is out: it comes down to gloat, or in from above.
    void moveForHeroDeath();
    // The per-frame hook: runs the attack timer.
    void update(float dt);
    // The damage look: red and back twice; a bomb hit then checks for the defeat.
    void flashRed(bool thenDownCheck);
    // True while it runs away (health gone) or has gone.
    bool defeated() const { return hp <= 0; }

    platform::Armature* armature = nullptr;
    platform::Sprite* gaugeFrame = nullptr;
    platform::ProgressBar* gaugeBar = nullptr;
    platform::Node* soundHolder = nullptr;
    int hp = 3;
    int maxHp = 3;
    int baseHp = 3;
    int fullHp = 3;
    int hpCap = 7;
    int springHits = 0;
    float attackTimer = 0;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;

private:
    Boss() = default;
    bool init(BossFight& fight);
    void buildGauge();
    void movementEvent(platform::MovementEvent event, const std::string& movement);
    void startIdleSounds();
    void resetLook();
    void showGauge(bool show);
    float aboveScreenY() const;

    BossFight* fight_ = nullptr;
};

// One point of damage: the damage look, the bar, and the defeat when health is gone.
void hitBoss(Boss* boss);
