/*
 * Moves the boss through its fight, its cameo in a spring jump, the skip offer and its scene at
 * the hero's death. Timed moves, looping animations and attackTimer steer it, and movementEvent
 * carries on when an animation ends. update only begins an attack; BossFight hears of it when the
 * attack animation completes. A hit lowers hp at once, but the check after the red flash is what
 * sends a beaten boss away and tells the play core. maxHp and springHits outlive an appearance and
 * set the health of the next one.
 */
#include "features/Boss.h"

#include "common/Utilities.h"
#include "features/BossFight.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/ProgressBar.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PhysicsScale.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

// Indexed by the gneBA constants and compared with the armature's movement names, so both the
// order and the spelling must match.
const char __bat[8][30] = {"Idle", "Attack1", "Attack2", "Rise", "Damage", "Escape", "Win1", "Win2"};

namespace {

constexpr float kArmatureScale = 4.0f;
constexpr float kGaugeScale = 3.0f;
constexpr int kGaugeZ = 18;
constexpr platform::Vec2 kHomePos{320, 1960};
constexpr float kCentreX = 320;
constexpr float kFightY = 528;
constexpr float kWaitY = 330;
// Seconds after the start of the idle animation, in rising order, because startIdleSounds turns
// them into the gaps between them.
constexpr double kIdleSoundTimes[] = {0.32, 0.64, 0.96, 1.28, 1.60};
constexpr float kDamageAttackTimer = 3.0f;
constexpr float kDeclinedAttackTimer = 1.0f;
constexpr int kSpringHitColumn = 2;
constexpr int kLeastHp = 2;

platform::ActionPtr moveEased(double time, platform::Vec2 to)
{
    return platform::easeSineInOut(platform::moveTo(time, to));
}

platform::ActionPtr then(std::function<void()> fn)
{
    return platform::callFunc(std::move(fn));
}

}  // namespace

// Starting health and its cap: difficulty 1 starts at 5 and grows to 10 at most. A difficulty
// outside 0 to 2 is treated as 0.
Boss::Strength Boss::strengthFor(int difficulty)
{
    static constexpr Strength kByDifficulty[] = {{3, 7}, {5, 10}, {7, 15}};
    return kByDifficulty[difficulty >= 0 && difficulty <= 2 ? difficulty : 0];
}

platform::RefPtr<Boss> Boss::create(BossFight& fight)
{
    platform::RefPtr<Boss> boss(new Boss());
    if (!boss->init(fight)) return nullptr;
    return boss;
}

bool Boss::init(BossFight& fight)
{
    fight_ = &fight;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();

    platform::Director& director = platform::Director::get();
    director.armatureData().load("Boss0_0.ExportJson");
    if (platform::Texture* texture = director.textures().find("Boss0_00.png")) texture->setNearest(true);
    platform::RefPtr<platform::Armature> made = platform::Armature::create("Boss0_0");
    addChild(made);
    armature = made.get();
    armature->setPosition({0, 0});
    armature->setScale(kArmatureScale);
    armature->setMovementListener([this](platform::Armature*, platform::MovementEvent event,
                                         const std::string& movement) { movementEvent(event, movement); });
    // The armature has to be created between the load above and this release.
    director.armatureData().release("Boss0_0.ExportJson");

    buildGauge();
    platform::RefPtr<platform::Node> holder = platform::Node::create();
    addChild(holder);
    soundHolder = holder.get();

    const Strength strength = strengthFor(userInfo->selectedDifficulty);
    baseHp = maxHp = hp = fullHp = strength.baseHp;
    hpCap = strength.hpCap;
    springHits = 0;
    attackTimer = 0;
    setVisible(false);
    setPosition(kHomePos);
    return true;
}

void Boss::buildGauge()
{
    platform::RefPtr<platform::Sprite> frame = platform::Sprite::createPictureOrEmpty("gauge_0.png");
    g_alise(frame.get());
    frame->setScale(kGaugeScale);
    // Measured on the scaled armature, so init sets the scale before it builds the gauge.
    frame->setPositionY(armature->boundingBox().size.height + 40);
    addChild(frame, kGaugeZ);
    gaugeFrame = frame.get();

    platform::RefPtr<platform::ProgressBar> bar = platform::ProgressBar::create("gauge_1.png");
    // Without the bar the fight still works, which is why the other methods test gaugeBar before
    // they use it.
    if (!bar) return;
    g_alise(bar->picture());
    const platform::Size size = gaugeFrame->contentSize();
    bar->setPosition({size.width / 2, size.height - 5.5f});
    bar->setPercentage(100);
    bar->setVisible(false);
    bar->setOpacity(0);
    gaugeFrame->addChild(bar);
    gaugeBar = bar.get();
}

float Boss::aboveScreenY() const
{
    return gameInfo->screenSize.height + armature->boundingBox().size.height;
}

void Boss::PlayEfSound(const std::string& file)
{
    HC::PlaySound(file);
}

// --- animations -------------------------------------------------------------------------------

void Boss::runBossAnimation(int index, bool loop)
{
    // A hidden boss is shown by whichever animation is asked for first, with a short fade in. This
    // happens even when the name then turns out to be missing.
    if (!isVisible()) {
        setVisible(true);
        armature->setOpacity(0);
        armature->runAction(platform::fadeTo(0.05, 255));
    }
    // An index outside the table becomes an empty name, which ends in the log line below instead
    // of a read past the array.
    const char* name = index >= 0 && index < 8 ? __bat[index] : "";
    if (!armature->hasMovement(name)) {
        platform::log("NO ANIMATION FOUND [%s]  ", name);
        return;
    }
    armature->play(name, loop);
}

void Boss::BA_IDLE()
{
    runBossAnimation(gneBAIdle, true);
}

void Boss::startIdleSounds()
{
    PlayEfSound("PlayBossIdle.mp3");
    std::vector<platform::ActionPtr> steps;
    double at = 0;
    for (double time : kIdleSoundTimes) {
        // Each delay counts from the sound before it: 0.64 - 0.32 gives 0.32. With the one played
        // at once, a start of the idle animation gives six sounds.
        steps.push_back(platform::delay(time - at));
        steps.push_back(then([this] { PlayEfSound("PlayBossIdle.mp3"); }));
        at = time;
    }
    soundHolder->runAction(platform::sequence(std::move(steps)));
}

// A starting movement first silences the idle sounds left from the one before. A completed one
// chooses what follows: damage and attacks return to idle, and the first win animation leads into
// the looping second.
void Boss::movementEvent(platform::MovementEvent event, const std::string& movement)
{
    if (event == platform::MovementEvent::Start) {
        if (movement == __bat[gneBAIdle]) {
            soundHolder->stopAllActions();
            startIdleSounds();
            return;
        }
        soundHolder->stopAllActions();
        if (movement == __bat[gneBARise])
            PlayEfSound("PlayBossAppear.mp3");
        else if (movement == __bat[gneBAEscape])
            PlayEfSound("PlayBossHide.mp3");
        else if (movement == __bat[gneBADamage])
            PlayEfSound(draws().below(2) == 0 ? "PlayBossDamageVoice.mp3" : "PlayBossDamage.mp3");
        return;
    }
    if (event != platform::MovementEvent::Complete) return;
    if (movement == __bat[gneBADamage]) {
        // A damage look that ends while the boss leaves, waits or gloats must not send it back to
        // its fight: it would idle through its flight and attack with no health left.
        if (attackTimer < 0) return;
        BA_IDLE();
        // Starts from 3.0 and not from 0, so the next attack comes sooner than it does after an
        // attack.
        if (!defeated()) attackTimer = kDamageAttackTimer;
    } else if (movement == __bat[gneBAWin1]) {
        runBossAnimation(gneBAWin2, true);
    } else if ((movement == __bat[gneBAAttack1] || movement == __bat[gneBAAttack2]) && !defeated()) {
        BA_IDLE();
        // The attack takes effect here, at the end of its animation, and not in update where it
        // was chosen.
        fight_->attackBoss(movement == __bat[gneBAAttack1] ? 0 : 1);
    }
}

// Counts in fixed steps and ignores the time passed in. A hidden boss is held at 0, which also
// clears the hold values the leaving moves put in attackTimer.
void Boss::update(float)
{
    if (gameInfo->isGameOver) return;
    if (!isVisible()) {
        attackTimer = 0;
        return;
    }
    attackTimer += kStep;
    if (attackTimer < kAttackPeriod) return;
    if (draws().next32() % 2 == 1) {
        runBossAnimation(gneBAAttack2, false);
        PlayEfSound("PlayBossAttack0.mp3");
    } else {
        runBossAnimation(gneBAAttack1, false);
        PlayEfSound("PlayBossAttack1.mp3");
    }
    attackTimer = 0;
}

// --- appearing and fighting --------------------------------------------------------------------

void Boss::resetLook()
{
    armature->setOpacity(255);
    armature->setScale(kArmatureScale);
    armature->setRotation(0);
}

// Opacity is set back to full even when hiding, because moveForHeroDeath fades the frame out and a
// later appearance needs it solid.
void Boss::showGauge(bool show)
{
    gaugeFrame->setVisible(show);
    gaugeFrame->setOpacity(255);
    if (!gaugeBar) return;
    gaugeBar->setVisible(show);
    if (show) gaugeBar->setOpacity(255);
}

void Boss::AppearBoss()
{
    stopAllActions();
    attackTimer = 0;
    // This fight uses the maximum as it stands, and only then does it grow for the next one. At
    // difficulty 0 the fights start from 3, 4, 5, 6, 7 and then stay at 7.
    hp = fullHp = maxHp;
    maxHp = std::min(maxHp + 1, hpCap);
    resetLook();
    showGauge(true);
    // Hits landed in spring jumps are taken off in advance, but at least 2 health remains: with
    // fullHp 5 and four hits, 5 - 4 = 1 is raised to 2 and the bar runs to 40 percent.
    hp = std::max(fullHp - springHits, kLeastHp);
    if (gaugeBar) gaugeBar->runAction(platform::easeIn(platform::progressTo(0.1, 100.0f * hp / fullHp), 2));

    runBossAnimation(gneBARise, true);
    setPosition({kCentreX, -1000});
    // With the screen centre at 480 the rise ends at 528, the height of kFightY. The skip offer is
    // checked only on arrival, after the idle animation has begun, so that SkipMoveBoss has the
    // last word on position and timer.
    runAction(platform::sequence({moveEased(1.4, {kCentreX, gameInfo->screenCenter.y * 1.1f}), then([this] {
                                      BA_IDLE();
                                      bossSkipCheck();
                                  })}));
    runAction(platform::sequence({platform::delay(0.8), then([this] { stopSpeedLine(); })}));
}

void Boss::stopSpeedLine()
{
    if (Warp* speedLines = fight_->core.warp(gneWarpBooster2)) speedLines->stopWarpAnimation(0);
}

void Boss::flashRed(bool thenDownCheck)
{
    const platform::Color3 red(255, 0, 0), plain(255, 255, 255);
    std::vector<platform::ActionPtr> steps;
    for (int i = 0; i < 2; ++i) {
        steps.push_back(platform::tintTo(0.1, red));
        steps.push_back(platform::tintTo(0.1, plain));
    }
    if (thenDownCheck) steps.push_back(then([this] { bossDownCheck(); }));
    armature->runAction(platform::sequence(std::move(steps)));
}

void hitBoss(Boss* boss)
{
    if (!boss) return;
    boss->runBossAnimation(gneBADamage, false);
    boss->flashRed(true);
    // Stops at 0, so further hits on a beaten boss cannot make the health negative.
    boss->hp = std::max(boss->hp - 1, 0);
    if (!boss->gaugeBar) return;
    boss->gaugeBar->setVisible(true);
    boss->gaugeBar->setOpacity(255);
    // Starts from what the bar shows now, so a hit during an earlier slide carries on from there
    // without a jump.
    const float from = boss->gaugeBar->percentage();
    const float to = boss->fullHp > 0 ? 100.0f * boss->hp / boss->fullHp : 0;
    boss->gaugeBar->runAction(platform::easeIn(platform::progressFromTo(0.3, from, to), 2));
}

void Boss::bossDownCheck()
{
    if (hp < 1) HideToTop();
}

// Leaves in 2.5 seconds: half a second on the spot, then two of flight. The play core is told only
// after the flight, and the boss is hidden after that.
void Boss::HideToTop()
{
    attackTimer = kNoMoreAttacks;
    // The spring hits counted for this fight are spent; the next fight counts from zero.
    springHits = 0;
    runBossAnimation(gneBAEscape, true);
    runAction(platform::sequence({platform::delay(0.5), moveEased(2.0, kHomePos), then([this] { saidToparent(); }),
                                  then([this] { stopAnimatino(); })}));
}

void Boss::saidToparent()
{
    fight_->core.runawayBoss();
}

void Boss::stopAnimatino()
{
    armature->stop();
    armature->setSpeedScale(1);
    setVisible(false);
}

// --- the skip offer ----------------------------------------------------------------------------

void Boss::bossSkipCheck()
{
    if (fight_->bossSkipOffered && !gameInfo->isGameOver) {
        fight_->ShowBossSkip();
        SkipMoveBoss();
    }
}

// Waits lower on the screen, without gauge or attacks, while the offer is open. SkipCancelMoveBoss
// undoes all of this when the fight goes on.
void Boss::SkipMoveBoss()
{
    attackTimer = kHeldAttacks;
    resetLook();
    showGauge(false);
    runAction(moveEased(0.5, {kCentreX, kWaitY}));
}

void Boss::SkipCancelMoveBoss()
{
    // Replaces the hold value, so attacks count up again, from 1.0, while the boss is still on its
    // way back.
    attackTimer = kDeclinedAttackTimer;
    resetLook();
    showGauge(true);
    runBossAnimation(gneBARise, true);
    runAction(platform::sequence({moveEased(1.0, {kCentreX, kFightY}), then([this] { BA_IDLE(); })}));
}

// --- the spring jump's cameo -----------------------------------------------------------------

void Boss::SpringMoveBoss()
{
    stopAllActions();
    attackTimer = kHeldAttacks;
    resetLook();
    showGauge(false);
    runBossAnimation(gneBARise, true);
    setPosition({kCentreX, aboveScreenY()});
    runAction(platform::sequence({moveEased(1.5, gameInfo->screenCenter), then([this] { SpringDamageBoss(); })}));
}

void Boss::SpringDamageBoss()
{
    const Hero* hero = fight_->core.hero;
    // Only a hero in column 2 at this moment scores the hit; in another column the boss keeps its
    // rising animation until the cameo ends.
    if (!hero || hero->currentColumn != kSpringHitColumn) return;
    springHits += 1;
    runBossAnimation(gneBADamage, false);
    // No health check here: hp may still be 0 from the last fight, and the check would then start
    // an escape and report it to the play core.
    flashRed(false);
}

void Boss::SpringMoveEndBoss()
{
    // The cameo's flight to the centre may still run (a boost cut the jump short): left going,
    // it would bring the boss back to idle and attack with no fight on.
    stopAllActions();
    attackTimer = kNoMoreAttacks;
    runAction(platform::sequence({moveEased(0.5, kHomePos), then([this] { stopAnimatino(); })}));
}

// --- death and continue ------------------------------------------------------------------------

void Boss::moveForHeroDeath()
{
    if (!isVisible()) {
        ContinueMoveBoss();
        return;
    }
    // A beaten boss finishes its flight, so the fight ends and a continued run climbs on.
    if (defeated()) return;
    stopAllActions();
    runAction(moveEased(0.5, {kCentreX, 280}));
    gaugeFrame->runAction(platform::fadeTo(0.5, 0));
    if (gaugeBar) gaugeBar->runAction(platform::fadeTo(0.5, 0));
}

// Flies in from above with attacks held, then starts the first win animation; movementEvent turns
// that into the looping second one when it completes.
void Boss::ContinueMoveBoss()
{
    attackTimer = kHeldAttacks;
    resetLook();
    showGauge(false);
    runBossAnimation(gneBARise, true);
    setPosition({kCentreX, aboveScreenY()});
    runAction(platform::sequence({moveEased(1.5, {kCentreX, kWaitY}), then([this] { ContinueAnimationBoss(); })}));
}

void Boss::ContinueAnimationBoss()
{
    runBossAnimation(gneBAWin1, false);
}

// Ends the gloating: the boss flies up to 1160 within a second and is hidden there, without a word
// to the play core, as no fight was won.
void Boss::ContinueMoveEndBoss()
{
    attackTimer = kNoMoreAttacks;
    runBossAnimation(gneBAEscape, false);
    runAction(platform::sequence({moveEased(1.0, {kCentreX, 1160}), then([this] { stopAnimatino(); })}));
}
