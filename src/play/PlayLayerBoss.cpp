// The boss fight on the play layer: when the boss is due, calling it in, its attacks and their
// column markers, the bomb's damage, its flight and the rows resuming, and the hero's death.
#include <algorithm>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "features/Boss.h"
#include "features/BossAttack.h"
#include "features/EffectPool.h"
#include "features/Fire.h"
#include "features/HeroEventJump.h"
#include "features/Item.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Background.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kBossZ = 4;
constexpr int kAimZ = 8;
constexpr int kLineZ = 16;
constexpr float kMostBossPower = 17.78f;
constexpr float kBossPowerStep = 0.6f;
constexpr int kFirstBossPoints = 20;
constexpr int kPointsPerHp = 5;
constexpr int kBossRaid = 1;
constexpr float kAimBlinkFrom = 200;

platform::Random& draws()
{
    return platform::Director::get().random();
}

bool chance(int n)
{
    return draws().below(n) == 0;
}

// The hero's emotion bubble for a while.
void showEmotionFor(PlayLayer& layer, int emotion, double seconds)
{
    layer.showHeroEmotion(emotion, 0);
    layer.runAction(
        platform::sequence({platform::delay(seconds), platform::callFunc([&layer] { layer.hideHeroEmotion(); })}));
}

// Every item still out goes, with a ring, when the boss comes in.
void dismissItems(PlayLayer& layer)
{
    for (Item* item : layer.items) {
        if (!item || item->state != gneISInPlay) continue;
        item->dieItem(false);
        layer.playMultiEffect(gneMERing, draws().below(7), item->position());
    }
}

void dismissBombItem(PlayLayer& layer)
{
    Item* bomb = layer.items[gneItemBomb];
    if (!bomb || bomb->state != gneISInPlay) return;
    bomb->dieItem(false);
    layer.playMultiEffect(gneMEFireFlareLarge, 0, bomb->position());
}

void runWarp(PlayLayer& layer, int kind, float target)
{
    if (Warp* warp = layer.warps[kind]) warp->runWarpAnimation(1, target, 0.1f, 0.2f);
}

void stopWarp(PlayLayer& layer, int kind)
{
    if (Warp* warp = layer.warps[kind]) warp->stopWarpAnimation(0);
}

}  // namespace

// --- construction and per-frame ----------------------------------------------------------------

void PlayLayer::createBoss()
{
    platform::RefPtr<Boss> made = Boss::create(this);
    if (!made) return;
    addChild(made, kBossZ);
    boss = made.get();
}

void PlayLayer::updateBoss(float dt)
{
    if (boss) boss->update(dt);
}

void PlayLayer::clearRunFlags()
{
    bossActive = bossNeeded = bossSkipOffered = bossSkipUsed = false;
    rushMode = false;
}

void PlayLayer::initAim()
{
    for (int c = 0; c < 5; ++c) {
        platform::RefPtr<platform::Sprite> aim = platform::Sprite::createPictureOrEmpty("ef_redaim.png");
        aim->setAnchor({0.5f, 0.9f});
        aim->setAdditive(true);
        aim->setPosition({64.0f + 128.0f * c, 960});
        aim->setVisible(false);
        addChild(aim, kAimZ);
        aimSprites[c] = aim.get();
    }
    platform::RefPtr<platform::Sprite> line = platform::Sprite::createPictureOrEmpty("line_boss.png");
    g_alise(line.get());
    line->setScale(4.0f);
    line->setPosition(gameInfo->screenCenter);
    line->setVisible(false);
    addChild(line, kLineZ);
    bossLine = line.get();
}

// --- when the boss is due -------------------------------------------------------------------

bool PlayLayer::bossFightActive() const
{
    return bossActive;
}

bool PlayLayer::bossIsDue() const
{
    return bossNeeded;
}

int PlayLayer::bossPointsNeeded() const
{
    if (boss && boss->maxHp > boss->baseHp) return (boss->maxHp - boss->baseHp) * kPointsPerHp + kFirstBossPoints;
    return kFirstBossPoints;
}

void PlayLayer::markBossNeeded()
{
    bossNeeded = true;
}

void PlayLayer::checkBossNeed()
{
    if (_gIsInteractTutorial || !boss) return;
    if (userInfo->gameMode != kBossRaid && (bossActive || !bossNeeded)) return;

    bossPower = std::min(bossPower + kBossPowerStep, kMostBossPower);
    upSpeed(false, true);

    bossSkipOffered = bossSkipUsed ? chance(20) : chance(7) || chance(20);

    bossActive = true;
    bossNeeded = false;
    appearBoss();
    clearBottomBlock();
    g_b2SetFixtureFilter(floorBody, kGroupPassThrough);
    if (hero) g_b2SetFixtureFilter(hero->body, kGroupPassThrough);
    dismissItems(*this);
    SaveBank();
    runWarp(*this, gneWarpBossMap, 1);
    if (Warp* sky = warps[gneWarpBossMap]; sky && sky->armature) sky->armature->setColor({0, 128, 128});
}

void PlayLayer::appearBoss()
{
    _gTargetVolume = 0;
    if (chance(3))
        showEmotionFor(*this, 0, 2.0);
    else if (chance(3))
        showEmotionFor(*this, 2, 2.0);
    RunBossLine();
    boss->AppearBoss();
    runWarp(*this, gneWarpBooster2, 5);

    heroEventJump(*this);
}

void PlayLayer::RunBossLine()
{
    if (!bossLine) return;
    bossLine->stopAllActions();
    bossLine->setVisible(true);
    bossLine->setOpacity(0);
    bossLine->runAction(platform::sequence({platform::fadeTo(0.3, 255), platform::fadeTo(0.2, 100),
                                            platform::fadeTo(0.2, 255), platform::fadeTo(0.2, 0), platform::hide()}));
}

// --- attacks --------------------------------------------------------------------------------

void PlayLayer::attackBoss(int kind)
{
    fireSpeed = bossPower;
    if (kind == 0)
        spotAttack();
    else if (kind == 1)
        wideAttack();
}

namespace {

void freeFireSlots(Fire* const (&fires)[15], bool (&free)[BossAttack::kPoolSize])
{
    for (int i = 0; i < BossAttack::kPoolSize; ++i) free[i] = fires[i] && fires[i]->isFree() && fires[i]->usable();
}

}  // namespace

void PlayLayer::spotAttack()
{
    bool free[BossAttack::kPoolSize];
    freeFireSlots(fires, free);
    const BossAttack::Plan plan = BossAttack::spotAttack(boss ? boss->fullHp : 1, free, draws());
    for (const BossAttack::Placement& at : plan.fires) {
        fires[at.slot]->setFireXY(at.column, at.row, plan.kind);
        fires[at.slot]->carriesItem = at.carriesItem;
    }
    for (double after : plan.soundDelays) PlaySound("PlayBossBomb0.mp3", static_cast<float>(after));
}

void PlayLayer::wideAttack()
{
    bool free[BossAttack::kPoolSize];
    freeFireSlots(fires, free);
    const BossAttack::Plan plan = BossAttack::wideAttack(boss ? boss->fullHp : 1, free, draws());
    for (const BossAttack::Placement& at : plan.fires) {
        fires[at.slot]->setFireXY(at.column, at.row, plan.kind);
        fires[at.slot]->carriesItem = at.carriesItem;
    }
    for (int column : plan.aimColumns) aimRun(column);
    for (double after : plan.soundDelays) PlaySound("PlayBossBomb1.mp3", static_cast<float>(after));
}

void PlayLayer::aimRun(int column)
{
    if (column < 0 || column > 4 || !aimSprites[column]) return;
    platform::Sprite* aim = aimSprites[column];
    aim->stopAllActions();
    aim->setOpacity(static_cast<uint8_t>(kAimBlinkFrom));
    aim->setVisible(true);
    aim->runAction(platform::repeatForever(platform::sequence({platform::fadeTo(0.1, 70), platform::fadeTo(0.1, 30)})));
    aim->runAction(platform::sequence(
        {platform::delay(1.5), platform::callFuncN([this](platform::Node* node) { endAim(node); })}));
}

void PlayLayer::endAim(platform::Node* node)
{
    if (!node) return;
    node->stopAllActions();
    node->runAction(platform::sequence({platform::fadeTo(0.3, 0), platform::hide()}));
}

// --- damage, flight and the rows resuming -----------------------------------------------------

void PlayLayer::damageBoss()
{
    // A bomb that lands when no fight is on, or after the boss was beaten, does nothing: a hit
    // would bring a hidden boss on screen or send it away twice.
    if (!boss || !bossActive || boss->defeated()) return;
    if (!gameInfo->isGameOver) hitBoss(boss);
    if (boss->hp > 0) return;
    for (Fire* fire : fires) {
        if (!fire || fire->isFree()) continue;
        playMultiEffect(gneMEFireFlare, 0, fire->position());
        fire->dieFire(false);
    }
    dismissBombItem(*this);
}

void PlayLayer::runawayBoss()
{
    if (!holders.empty()) holders.front()->stopAllActions();
    _gTargetVolume = 1.0f;
    for (platform::Armature* piece : background->backPieces) {
        if (!piece) continue;
        piece->setVisible(true);
        piece->play("Idle", true);
    }
    rushMode = false;
    stopWarp(*this, gneWarpBossMap);
    if (gameInfo->isGameOver) {
        // The fight is over even though the hero is down: a continued run climbs on.
        bossActive = false;
        savedGenerateState = gneGSWaiting;
        return;
    }
    upSpeed(false, false);
    bossActive = false;
    if (userInfo->gameMode != kBossRaid && hero) hero->SetPowerTime(3);
    if (chance(3)) showEmotionFor(*this, 1, 1.0);
}

void PlayLayer::bossAtDeath()
{
    if (boss) boss->moveForHeroDeath();
}

void PlayLayer::SpringMoveBoss()
{
    if (boss) boss->SpringMoveBoss();
}

void PlayLayer::SpringMoveEndBoss()
{
    if (boss) boss->SpringMoveEndBoss();
}

void PlayLayer::ContinueMoveEndBoss()
{
    if (boss) boss->ContinueMoveEndBoss();
}

void PlayLayer::HideToTop()
{
    if (boss) boss->HideToTop();
}
