/*
 * Carries a boss fight through one run, from creating the boss and its pool of fireballs to the
 * hit that beats it. The attack methods ask BossAttack for a plan and launch pooled fireballs from
 * it, moveFire lowers them once a frame, and checkFireHit settles what a contact with the hero or
 * a landed block does. The bossActive flag gates all of this: while it is false, fireballs neither
 * move nor hit, and bombs do no damage. The nodes are children of the core, which keeps them
 * alive, while the plain pointers here may be null when creation failed.
 */
#include "features/BossFight.h"

#include <algorithm>

#include "common/Utilities.h"
#include "features/Boss.h"
#include "features/BossAttack.h"
#include "features/BossSkip.h"
#include "features/EffectPool.h"
#include "features/Fire.h"
#include "features/Item.h"
#include "features/WarningLine.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kBossZ = 4;
constexpr int kAimZ = 8;
constexpr int kFireZ = 8;
constexpr int kLineZ = 16;
constexpr int kBossSkipZ = 18;
constexpr int kFirstBossPoints = 20;
constexpr int kPointsPerHp = 5;
constexpr float kAimBlinkFrom = 200;

// The slot numbers of a plan index the fires array directly, so the two sizes have to agree.
static_assert(BossFight::kFireCount == BossAttack::kPoolSize, "an attack plans over the whole fire pool");

// Marks the slots an attack may use. The attack methods dereference fires[at.slot] without a null
// check, so they depend on a missing fireball being reported as not free here.
void freeFireSlots(Fire* const (&fires)[BossFight::kFireCount], bool (&free)[BossAttack::kPoolSize])
{
    for (int i = 0; i < BossAttack::kPoolSize; ++i) free[i] = fires[i] && fires[i]->isFree() && fires[i]->usable();
}

// The multi effect of a fireball bursting on the hero, by kind.
int heroBurstOf(const Fire& fire)
{
    return fire.kind == gneFireLarge ? gneMEFireFlareLarge : gneMEFireFlare;
}

const char* blockBurstSound(const Fire& fire)
{
    return fire.kind == gneFireLarge ? "PlayGroundExp1.mp3" : "PlayGroundExp0.mp3";
}

// One guard item in N fireballs that burst on a block, by difficulty band.
int guardDropOdds(int band)
{
    return band == 1 ? 13 : band == 2 ? 17 : 10;
}

// A fireball only hits the hero or a landed block: the highest of their tops, taken generously.
float hitTop(const PlayCore& core)
{
    // Without a hero the search starts at 0, and landed blocks can still raise it.
    float top = core.hero ? core.hero->position().y + kCell : 0;
    if (core.blockPool)
        core.blockPool->forEachBlock([&top](const Block* block) {
            if (block->blockState == gneBSLanded) top = std::max(top, block->position().y + kCell);
        });
    return top;
}

// Whether the fireball's body could touch something it hits by the next step: its body reaches a
// third of its height and its radius below its origin, and it falls a step more, within the broad
// phase's margins. Above that, moving the body would only re-file it in the broad phase every
// frame, for contacts that cannot count.
bool withinReach(const Fire& fire, float fallStep, float top)
{
    constexpr float kBroadPhaseSlack = 16;  // points; each fixture's margin is 0.1 m, 3.2 points
    // For example, a fireball 110 wide and 150 high with a fall step of 12 gives 50 + 50 + 24 + 16
    // = 140, so its body starts to follow once its origin is less than 140 points above top.
    const float reach = fire.fireSize.height / 3 + fire.fireSize.width / 2.2f + 2 * fallStep + kBroadPhaseSlack;
    return fire.position().y - reach < top;
}

}  // namespace

BossFight::BossFight(PlayCore& playCore) : core(playCore) {}

// --- construction and teardown -----------------------------------------------------------------

void BossFight::createBoss()
{
    platform::RefPtr<Boss> made = Boss::create(*this);
    if (!made) return;
    core.addChild(made, kBossZ);
    // A borrowed pointer: the core's child list holds the boss after the local reference goes.
    boss = made.get();
}

void BossFight::initFires()
{
    for (Fire*& slot : fires) {
        platform::RefPtr<Fire> fire = Fire::create(core.world, gneFireLarge);
        // A failed fireball leaves its slot null for the whole run, which is why the loops over
        // the pool test each pointer.
        if (!fire) continue;
        core.addChild(fire, kFireZ);
        fire->setVisible(false);
        slot = fire.get();
    }
}

void BossFight::initAim()
{
    for (int c = 0; c < 5; ++c) {
        platform::RefPtr<platform::Sprite> aim = platform::Sprite::createPictureOrEmpty("ef_redaim.png");
        aim->setAnchor({0.5f, 0.9f});
        aim->setAdditive(true);
        // Column centres are 128 apart: 64, 192, 320, 448 and 576. With the anchor at 0.9 of the
        // height, most of the picture hangs below y 960.
        aim->setPosition({64.0f + 128.0f * c, 960});
        aim->setVisible(false);
        core.addChild(aim, kAimZ);
        aimSprites[c] = aim.get();
    }
    bossLine = addWarningLine(core, "line_boss.png", kLineZ);
}

void BossFight::releaseFireBodies()
{
    for (Fire* fire : fires)
        if (fire) core.destroyBody(fire->body);
}

void BossFight::clearRunFlags()
{
    // Only flags are reset. The boss, its health and the state of the fireballs stay as they were.
    bossActive = bossNeeded = bossSkipOffered = bossSkipUsed = false;
    core.rushMode = false;
}

// --- per frame and contacts --------------------------------------------------------------------

void BossFight::updateBoss(float dt)
{
    if (boss) boss->update(dt);
}

void BossFight::moveFire()
{
    if (!bossActive) return;
    // Taken once per frame for the whole pool, since it walks over the blocks.
    const float top = hitTop(core);
    for (Fire* fire : fires) {
        if (!fire || fire->state != gneFSFalling) continue;
        fire->fall(fireSpeed, withinReach(*fire, fire->fallStep(fireSpeed), top));
        // The fireball ends when its origin is lower than its own picture is high: with a picture
        // 150 points high, below y 150. Without a skin the limit is 0.
        const float bottom = fire->skin ? fire->skin->boundingBox().size.height : 0;
        if (fire->position().y < bottom) fire->dieFire(false);
    }
}

void BossFight::checkFireHit(b2Body* bodyA, b2Body* bodyB)
{
    if (!bossActive) return;
    // Fireballs are static, and two static bodies never touch: at most one of the two is one.
    Fire* fire = nullptr;
    for (Fire* candidate : fires) {
        if (candidate && (candidate->body == bodyA || candidate->body == bodyB) && candidate->state == gneFSFalling) {
            fire = candidate;
            break;
        }
    }
    if (!fire) return;

    Hero* hero = core.hero;
    // The hero takes precedence: blocks are searched only when neither body is the hero's.
    const bool onHero = hero && (bodyA == hero->body || bodyB == hero->body);
    Block* block = nullptr;
    if (!onHero && core.blockPool) {
        for (b2Body* body : {bodyA, bodyB}) {
            Block* found = core.blockPool->IsBlock(body);
            if (found && found->blockState == gneBSLanded) {
                block = found;
                break;
            }
        }
    }

    if (onHero) {
        core.playMultiEffect(heroBurstOf(*fire), 0, hero->position());
        fire->dieFire(true);
        // Protection is tried in a fixed order. A running guard item absorbs the hit first, so
        // takeGuardBoost is not asked while the item already covers the hero; the hero dies only
        // when both are absent.
        if (core.guardItemActive()) {
            hero->SetPowerTime(2.0f);
            core.makeJustGuardAction();
            return;
        }
        if (core.takeGuardBoost()) return;
        if (!core.gameInfo->isGameOver) core.heroDie();
        // Outside the game over test, so the boss also gloats when a fireball strikes after the
        // run has ended.
        if (boss) boss->runBossAnimation(gneBAWin1, false);
        return;
    }
    if (!block) return;

    core.playMultiEffect(gneMEFireFlareGround, 0, {block->position().x, block->position().y + 64});
    fire->dieFire(false);
    HC::PlaySound(blockBurstSound(*fire));
    const int odds = guardDropOdds(core.difficulty);
    // A bomb that was placed ends the matter. If the placement fails, the block still gets its
    // chance of a guard item.
    if (fire->carriesItem && core.placeItemOnBlock(gneItemBomb, block)) return;
    // The draw comes first in the condition, so a random number is used up even while a guard item
    // is active. Swapping the two tests would change the sequence of later draws.
    if (draws().below(odds) == 0 && !core.guardItemActive()) core.placeItemOnBlock(gneItemGuard, block);
}

// --- when the boss is due ----------------------------------------------------------------------

int BossFight::bossPointsNeeded() const
{
    // Each point of health gained over the base costs 5 more points: with baseHp 3 and maxHp 5 the
    // result is 2 * 5 + 20 = 30.
    if (boss && boss->maxHp > boss->baseHp) return (boss->maxHp - boss->baseHp) * kPointsPerHp + kFirstBossPoints;
    return kFirstBossPoints;
}

void BossFight::RunBossLine()
{
    if (!bossLine) return;
    // Ends a flash still running, whose closing hide would otherwise cut the new one short. A full
    // flash takes 0.9 seconds.
    bossLine->stopAllActions();
    bossLine->setVisible(true);
    bossLine->setOpacity(0);
    bossLine->runAction(platform::sequence({platform::fadeTo(0.3, 255), platform::fadeTo(0.2, 100),
                                            platform::fadeTo(0.2, 255), platform::fadeTo(0.2, 0), platform::hide()}));
}

// --- attacks -----------------------------------------------------------------------------------

void BossFight::attackBoss(int kind)
{
    // The speed is copied once per attack and shared by the pool, so fireballs still in the air
    // from an earlier attack change to the new speed too.
    fireSpeed = core.bossPower;
    if (kind == 0)
        spotAttack();
    else if (kind == 1)
        wideAttack();
}

void BossFight::spotAttack()
{
    bool free[BossAttack::kPoolSize];
    freeFireSlots(fires, free);
    const BossAttack::Plan plan = BossAttack::spotAttack(boss ? boss->fullHp : 1, free, draws());
    for (const BossAttack::Placement& at : plan.fires) {
        fires[at.slot]->setFireXY(at.column, at.row, plan.kind);
        // Written for true and false alike, so a reused fireball cannot keep the mark from its
        // previous flight.
        fires[at.slot]->carriesItem = at.carriesItem;
    }
    for (double after : plan.soundDelays) core.PlaySound("PlayBossBomb0.mp3", static_cast<float>(after));
}

void BossFight::wideAttack()
{
    bool free[BossAttack::kPoolSize];
    freeFireSlots(fires, free);
    const BossAttack::Plan plan = BossAttack::wideAttack(boss ? boss->fullHp : 1, free, draws());
    for (const BossAttack::Placement& at : plan.fires) {
        fires[at.slot]->setFireXY(at.column, at.row, plan.kind);
        fires[at.slot]->carriesItem = at.carriesItem;
    }
    for (int column : plan.aimColumns) aimRun(column);
    for (double after : plan.soundDelays) core.PlaySound("PlayBossBomb1.mp3", static_cast<float>(after));
}

void BossFight::aimRun(int column)
{
    if (column < 0 || column > 4 || !aimSprites[column]) return;
    platform::Sprite* aim = aimSprites[column];
    // Also cancels the pending endAim of an earlier run, so a column that is marked again gets its
    // full 1.5 seconds.
    aim->stopAllActions();
    aim->setOpacity(static_cast<uint8_t>(kAimBlinkFrom));
    aim->setVisible(true);
    aim->runAction(platform::repeatForever(platform::sequence({platform::fadeTo(0.1, 70), platform::fadeTo(0.1, 30)})));
    // Runs beside the endless blink on the same node. The blink never finishes by itself; endAim
    // stops it and fades the marker out.
    aim->runAction(platform::sequence(
        {platform::delay(1.5), platform::callFuncN([this](platform::Node* node) { endAim(node); })}));
}

void BossFight::endAim(platform::Node* node)
{
    if (!node) return;
    node->stopAllActions();
    node->runAction(platform::sequence({platform::fadeTo(0.3, 0), platform::hide()}));
}

// --- damage, the boss's flights ----------------------------------------------------------------

void BossFight::damageBoss()
{
    // A bomb that lands when no fight is on, or after the boss was beaten, does nothing: a hit
    // would bring a hidden boss on screen or send it away twice.
    if (!boss || !bossActive || boss->defeated()) return;
    if (!core.gameInfo->isGameOver) hitBoss(boss);
    // Passed only by the hit that empties the health, because a defeated boss was turned away
    // above. After game over no hit is dealt, so health stays above 0 and the method ends here.
    if (boss->hp > 0) return;
    // The defeat clears the field: fireballs still out burst, and so does a bomb item in play, so
    // nothing is left to hurt the hero or be picked up.
    for (Fire* fire : fires) {
        if (!fire || fire->isFree()) continue;
        core.playMultiEffect(gneMEFireFlare, 0, fire->position());
        fire->dieFire(false);
    }
    Item* bomb = core.item(gneItemBomb);
    if (!bomb || bomb->state != gneISInPlay) return;
    bomb->dieItem(false);
    core.playMultiEffect(gneMEFireFlareLarge, 0, bomb->position());
}

void BossFight::bossAtDeath()
{
    if (boss) boss->moveForHeroDeath();
}

void BossFight::SpringMoveBoss()
{
    if (boss) boss->SpringMoveBoss();
}

void BossFight::SpringMoveEndBoss()
{
    if (boss) boss->SpringMoveEndBoss();
}

void BossFight::ContinueMoveEndBoss()
{
    if (boss) boss->ContinueMoveEndBoss();
}

void BossFight::HideToTop()
{
    if (boss) boss->HideToTop();
}

// --- the skip offer ----------------------------------------------------------------------------

void BossFight::ShowBossSkip()
{
    // The pointer is reset in BossSkip::FreeMe, after the closing animation, so a panel that is
    // still shrinking also blocks a new one.
    if (bossSkip) return;
    platform::RefPtr<BossSkip> panel = BossSkip::create(*this);
    if (!panel) return;
    core.addChild(panel, kBossSkipZ);
    panel->setPosition(core.gameInfo->screenCenter);
    // Registered by plain pointer; FreeMe takes the entry out again before the panel goes.
    core.openPannels.add(panel.get());
    bossSkip = panel.get();
    bossSkip->showPannel(true);
}

void BossFight::BossSkipGranted()
{
    if (!bossSkip || !bossActive || !bossSkipOffered) {
        platform::log("BossSkipGranted WITHOUT THE SKIP PANEL, IGNORED");
        return;
    }
    // Cleared before the panel closes. The bossSkip pointer stays set during the closing
    // animation, so it is this flag that turns away a second answer.
    bossSkipOffered = false;
    bossSkip->showPannel(false);
    if (boss) {
        // Emptying the health first makes hitBoss end in the defeat, however much was left.
        boss->hp = 0;
        if (!core.gameInfo->isGameOver) hitBoss(boss);
    }
    bossSkipUsed = true;
    core.userInfo->continuePending = 0;
    core.userInfo->updateENV();
}

void BossFight::BossSkipCancel()
{
    // A late or repeated failure finds the panel gone: nothing of it may be touched then.
    if (!bossSkip || !bossActive || !bossSkipOffered) {
        platform::log("BossSkipCancel WITHOUT THE SKIP PANEL, IGNORED");
        return;
    }
    // The panel does the rest: it clears the offer, lets the boss go on and closes.
    bossSkip->BossSkipCancel();
}
