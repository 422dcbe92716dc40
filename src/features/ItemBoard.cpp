/*
 * Creates one item object per kind, drops items on blocks and turns contacts into effects. A
 * contact passes from checkItemFire to itemAction, which sets the kind's itemActive flag and, for
 * timed kinds, its itemTime; checkItemEnd counts these down and hands expired kinds to
 * itemActionEnd. The guard actions call itemActionEnd themselves, and flight effects are passed on
 * to Flights. Item, bomb and indicator nodes are children of the core, and the board keeps plain
 * pointers to them.
 */
#include "features/ItemBoard.h"

#include <algorithm>
#include <cstdio>

#include "common/Utilities.h"
#include "features/BoostIndicator.h"
#include "features/EffectPool.h"
#include "features/Flights.h"
#include "features/Item.h"
#include "features/ItemTimers.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNAnimation.h"
#include "play/GNGameInfo.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kItemZ = 18;
constexpr int kBombZ = 10;
constexpr int kBoostPictureZ = 16;
constexpr int kIndicatorZ = 17;
constexpr int kGuardBoost = 2;
constexpr int kNoRushBoost = 3;
constexpr float kWingExtraTime = 3;
constexpr float kGuardPowerTime = 2.0f;
constexpr float kFlightFloorY = 150;
constexpr float kFlightDescent = 3;

int randomRingVariant()
{
    return draws().below(7);
}

}  // namespace

ItemBoard::ItemBoard(PlayCore& core) : core_(core) {}

// Clears flags and times only: items in play, the hero's look and running effects stay as they
// are, since itemActionEnd is not called.
void ItemBoard::resetItems()
{
    for (int k = 0; k < gneItemKinds; ++k) {
        itemActive[k] = false;
        itemTime[k] = 0;
    }
}

void ItemBoard::initItems()
{
    for (int kind = 0; kind < gneItemKinds; ++kind) {
        platform::RefPtr<Item> item = Item::create(core_.world, kind);
        core_.addChild(item.get(), kItemZ);
        item->goInitialPos();
        items[kind] = item.get();
    }
    for (platform::Sprite*& bomb : bombSprites) {
        platform::RefPtr<platform::Sprite> sprite =
            core_.animation ? core_.animation->spriteFromAnimation("CEF-Bomb") : nullptr;
        if (!sprite) continue;
        sprite->setVisible(false);
        core_.addChild(sprite.get(), kBombZ);
        bomb = sprite.get();
    }
}

// Returns false for a bad kind, a null block, an item without a body, one that is not parked, and
// a kind whose effect is still active. So no second guard drops while the hero holds one.
bool ItemBoard::placeItemOnBlock(int kind, Block* block)
{
    Item* item = kind >= 0 && kind < gneItemKinds ? items[kind] : nullptr;
    if (!item || !block || !item->usable() || !item->isFree() || itemActive[kind]) return false;
    item->setItemXY(block);
    return true;
}

void ItemBoard::updateItems(float dt)
{
    for (Item* item : items)
        if (item) item->update(dt);
}

void ItemBoard::checkItemFire(b2Body* bodyA, b2Body* bodyB)
{
    // Items are static, and two static bodies never touch: at most one of the two is one.
    Item* item = nullptr;
    for (Item* candidate : items) {
        if (candidate && candidate->body && (candidate->body == bodyA || candidate->body == bodyB) &&
            candidate->state == gneISInPlay) {
            item = candidate;
            break;
        }
    }
    if (!item) return;
    Hero* hero = core_.hero;
    const bool byHero = hero && (bodyA == hero->body || bodyB == hero->body);
    const bool byBlock = core_.blockPool && (core_.blockPool->IsBlock(bodyA) || core_.blockPool->IsBlock(bodyB));
    if (byHero) {
        const platform::Vec2 at = item->position();
        itemAction(item);
        core_.playSingleEffect(gneSEItem, at);
        HC::PlaySound("PlayItemGet.mp3");
    } else if (byBlock) {
        item->dieItem(false);
        core_.playMultiEffect(gneMEFireFlare, 0, item->position());
        HC::PlaySound("PlayGroundExp0.mp3");
    }
}

// Speed, boost and magnet store a time for checkItemEnd to count down. Guard stores none and is
// ended by the guard actions; bomb and spring act at once and leave their flags false.
void ItemBoard::itemAction(Item* item)
{
    if (!item) return;
    Hero* hero = core_.hero;
    const int kind = item->kind;
    platform::log("ITEM ACTION %d", kind);
    // Speed and guard share this glow, so it starts only when not already playing; itemActionEnd
    // stops it once neither is active.
    auto powerUpGlow = [this] {
        if (!core_.singleEffectPlaying(gneSEPowerUp)) core_.playSingleEffect(gneSEPowerUp, {0, 0});
    };
    switch (kind) {
        case gneItemSpeed:
            if (hero) hero->ItemAppear(gneItemSpeed, true);
            item->dieItem(true);
            itemTime[gneItemSpeed] = ItemTimers::kSpeedTime;
            if (hero) hero->speedItemOn = true;
            itemActive[gneItemSpeed] = true;
            powerUpGlow();
            break;
        case gneItemGuard:
            if (hero) hero->ItemAppear(gneItemGuard, true);
            item->dieItem(true);
            itemActive[gneItemGuard] = true;
            powerUpGlow();
            break;
        case gneItemBomb:
            itemActive[gneItemBomb] = false;
            makeBombAction(item);
            item->dieItem(true);
            HC::PlaySound("PlayItemBomb.mp3");
            break;
        case gneItemBoost:
            // A boost taken mid-spring first stops the spring's timer, whose pending steps would
            // otherwise run into the boost flight.
            if (hero && hero->heroState == gneHSPrepareEvent && flights->springTimer) {
                flights->springTimer->stopAllActions();
                flights->abandonSpringJump();
            }
            if (itemActive[gneItemBoost]) break;
            itemTime[gneItemBoost] = ItemTimers::kBoostTime;
            flights->boostItemAction(item);
            itemActive[gneItemBoost] = true;
            item->dieItem(true);
            break;
        case gneItemSpring:
            item->dieItem(true);
            flights->makeSpringAction();
            itemActive[gneItemSpring] = false;
            break;
        case gneItemMagnet:
            if (hero) hero->ItemAppear(gneItemMagnet, true);
            platform::log("ITEM WING OR MAGNETIC");
            item->dieItem(true);
            core_.playMultiEffect(gneMERing, randomRingVariant(), item->position());
            itemActive[gneItemMagnet] = true;
            itemTime[gneItemMagnet] = ItemTimers::kMagnetTime;
            break;
        case gneItemWing:
            item->dieItem(true);
            core_.playMultiEffect(gneMERing, randomRingVariant(), item->position());
            // A wing burst only lengthens a running flight.
            if (!itemActive[gneItemBoost]) break;
            // With 1.2 s of boost left, the flight now has 4.2 s. The wing stores no time of its
            // own; itemActionEnd clears its flag with the boost's.
            itemTime[gneItemBoost] += kWingExtraTime;
            itemActive[gneItemWing] = true;
            flights->makeWing2Action(item);
            break;
        default: break;
    }
}

// The flag is cleared before the switch, so boostEnd already sees the boost as inactive. Ending an
// inactive kind is allowed: makeGuardAction does so when no guard item is held.
void ItemBoard::itemActionEnd(int kind)
{
    if (kind < 0 || kind >= gneItemKinds) return;
    Hero* hero = core_.hero;
    itemActive[kind] = false;
    platform::log("ITEM END %d", kind);
    switch (kind) {
        case gneItemSpeed:
            if (hero) {
                hero->speedItemOn = false;
                hero->ItemAppear(gneItemSpeed, false);
            }
            break;
        case gneItemGuard:
            if (hero) hero->ItemAppear(gneItemGuard, false);
            break;
        case gneItemBoost:
            itemActive[gneItemWing] = false;
            flights->boostEnd();
            break;
        case gneItemMagnet:
            if (hero) hero->ItemAppear(gneItemMagnet, false);
            itemActive[gneItemMagnet] = false;
            break;
        default: break;
    }
    if (!itemActive[gneItemSpeed] && !itemActive[gneItemGuard] && core_.singleEffectPlaying(gneSEPowerUp))
        core_.endSingleEffect(gneSEPowerUp);
}

void ItemBoard::checkItemEnd()
{
    for (int kind : ItemTimers::tick(itemActive, itemTime)) itemActionEnd(kind);
    Hero* hero = core_.hero;
    // Checked after expired kinds are ended, so a boost that just ran out no longer pulls the hero
    // down. The hero sinks 3 per call, whatever dt is, and stops at 150: from 152 it goes to 150,
    // not 149.
    if (itemActive[gneItemBoost] && hero && hero->lockBits != kLockAll && hero->position().y > kFlightFloorY)
        hero->setPositionY(std::max(kFlightFloorY, hero->position().y - kFlightDescent));
}

bool ItemBoard::guardItemActive() const
{
    return itemActive[gneItemGuard];
}

bool ItemBoard::rushBlockedByBoost() const
{
    return core_.boostArmed[kNoRushBoost];
}

void ItemBoard::makeJustGuardAction()
{
    HC::PlaySound("PlayJustGuard.mp3");
    itemActionEnd(gneItemGuard);
    if (Hero* hero = core_.hero) {
        core_.playMultiEffect(gneMERing, randomRingVariant(), hero->position());
        core_.playSingleEffect(gneSEItem, hero->position());
    }
    platform::log("Just Guard Item END");
}

// Sets the hero on top of the block, whose body is untouchable during the move, then spends the
// guard. With no block or hero, only the log and sound happen and the guard is kept.
void ItemBoard::makeGuardAction(Block* block)
{
    platform::log("Guard Item Start");
    HC::PlaySound("PlayBoosterGuard.mp3");
    Hero* hero = core_.hero;
    if (!block || !hero) return;
    block->UnTouchableBody();
    // A block at y 300 and 128 high puts the hero at 428.
    hero->setPositionY(block->position().y + block->contentSize().height);
    const int savedState = hero->heroState;
    const int savedTarget = hero->targetColumn;
    // For one zero-time update the body follows the node, which carries it to the new height. The
    // idle state and a target equal to the current column keep a column move in progress out of
    // that update. Both are then restored, while followSprite ends as kNodeFollowsBody whatever it
    // was before.
    hero->followSprite = kBodyFollowsNode;
    hero->heroState = gneHSIdle;
    hero->targetColumn = hero->currentColumn;
    hero->update(0);
    hero->followSprite = kNodeFollowsBody;
    hero->heroState = savedState;
    hero->targetColumn = savedTarget;
    block->TouchableBody();
    // The block is under the hero now: nothing of this frame may still see it over the head.
    for (auto& row : hero->neighbourBlocks)
        for (Block*& cell : row)
            if (cell == block) cell = nullptr;
    // Has to precede itemActionEnd, which clears the flag. A held guard item gives 2 s of power; a
    // call without one gives none.
    if (itemActive[gneItemGuard]) hero->SetPowerTime(kGuardPowerTime);
    itemActionEnd(gneItemGuard);
    core_.playMultiEffect(gneMERing, randomRingVariant(), hero->position());
    core_.playSingleEffect(gneSEItem, hero->position());
    platform::log("Guard Item END");
}

void ItemBoard::playGuardItemEffect()
{
    if (core_.hero) core_.playMultiEffect(gneMEFireFlareLarge, 0, core_.hero->position());
}

void ItemBoard::showGuardBoostUse()
{
    BoostUseEffect(kGuardBoost);
    if (boostIndicator) {
        boostIndicator->showPannel(true);
        boostIndicator->BoostGuard();
    }
    if (core_.hero) core_.playSingleEffect(gneSEBoosterFire, core_.hero->position());
}

void ItemBoard::BoostUseEffect(int boost)
{
    Hero* hero = core_.hero;
    if (!hero) return;
    char frame[32];
    std::snprintf(frame, sizeof frame, "item_%d.png", BoostIndicator::pictureOf(boost));
    platform::RefPtr<platform::Sprite> picture = core_.animation ? core_.animation->spriteFromCache(frame) : nullptr;
    core_.playSingleEffect(gneSEItem, hero->position());
    if (!picture) {
        platform::log("Frame is nil [%s]", frame);
        return;
    }
    picture->setAdditive(true);
    picture->setOpacity(0);
    picture->setPosition(hero->position());
    core_.addChild(picture.get(), kBoostPictureZ);
    picture->runAction(platform::sequence(
        {platform::spawn({platform::fadeTo(0.2, 255), platform::easeBackOut(platform::scaleTo(0.2, 4.0f))}),
         platform::delay(0.1),
         platform::easeSineInOut(platform::spawn({platform::scaleTo(0.3, 0, 14), platform::fadeTo(0.3, 0)})),
         platform::removeSelf()}));
}

// Throws the first bomb sprite with no running action; a sprite is available again once its
// sequence ends. If none is idle, nothing is thrown and damageBoss is not called. A callback holds
// this, so the board must outlive a running bomb.
void ItemBoard::makeBombAction(Item* item)
{
    platform::Sprite* bomb = nullptr;
    for (platform::Sprite* sprite : bombSprites)
        if (!bomb && sprite && sprite->numberOfRunningActions() == 0) bomb = sprite;
    if (!bomb || !item) return;
    const platform::Vec2 at = item->position();
    platform::log("ITEM POS : %f,%f", at.x, at.y);
    bomb->setPosition(at);
    bomb->setVisible(true);
    bomb->setScale(4.0f);
    bomb->setOpacity(0);
    const platform::Vec2 centre = core_.gameInfo->screenCenter;
    // These run together, and the damage waits for the longest: 0.5 s, or the spin if it lasts
    // longer. For a centre of (320, 480) the jump lands at (320, 720).
    std::vector<platform::ActionPtr> flight = {platform::callFunc([] { HC::PlaySound("PlayItemBombStart.mp3"); }),
                                               platform::jumpTo(0.5, {centre.x, centre.y * 1.5f}, 200, 1),
                                               platform::fadeTo(0.1, 255), platform::scaleTo(0.5, 2.0f),
                                               platform::rotateBy(0.5, 180)};
    if (platform::ActionPtr spin = core_.animation->getAnimate("CEF-Bomb", 1.0f)) flight.push_back(std::move(spin));
    std::vector<platform::ActionPtr> steps = {platform::spawn(std::move(flight)),
                                              platform::callFunc([this] { core_.damageBoss(); }),
                                              platform::callFunc([] { HC::PlaySound("PlayBomb.mp3"); })};
    if (platform::ActionPtr flare = core_.animation->getAnimate("CEF-BombFlare", 1.0f))
        steps.push_back(std::move(flare));
    steps.push_back(platform::fadeTo(0.1, 0));
    steps.push_back(platform::hide());
    bomb->runAction(platform::sequence(std::move(steps)));
}

// Needs initItems first, as items[] is read directly. In a boss fight, guard and bomb are rolled
// separately; on a climb, boost is rolled only if the guard's test fails. Above score 9 with both
// parked, that picks guard 1 time in 3 and boost 2/3 x 1/5, about 13%. placeItemOnBlock may still
// refuse the pick.
void ItemBoard::DecideItemDrop()
{
    Hero* hero = core_.hero;
    if (!hero) return;
    auto drop = [this](int kind, Block* block) {
        if (placeItemOnBlock(kind, block)) core_.playSingleEffect(gneSEItem, items[kind]->position());
    };
    if (core_.bossFightActive()) {
        Block* block = hero->neighbourBlocks[2][4] ? hero->neighbourBlocks[2][4] : hero->neighbourBlocks[2][0];
        if (!block) return;
        // The draw comes before the score test, so a number is used even when a low score decides;
        // swapping them would change later draws.
        if (items[gneItemGuard]->isFree() && (draws().next() % 3 == 0 || core_.score <= 4)) drop(gneItemGuard, block);
        if (items[gneItemBomb]->isFree() && draws().next() % 3 == 0) drop(gneItemBomb, block);
        return;
    }
    Block* block = hero->neighbourBlocks[0][2];
    if (!block) return;
    if (items[gneItemGuard]->isFree() && (draws().next() % 3 == 0 || core_.score <= 9))
        drop(gneItemGuard, block);
    else if (items[gneItemBoost]->isFree() && draws().below(5) == 0)
        drop(gneItemBoost, block);
}

// Does nothing while an indicator is up. The callback nulls the pointer, so the other methods skip
// an indicator that has gone.
void ItemBoard::createBoostIndicator()
{
    if (boostIndicator) return;
    platform::RefPtr<BoostIndicator> indicator =
        BoostIndicator::create(core_.boostArmed, core_.userInfo->gameMode == 1, [this] { boostIndicator = nullptr; });
    core_.addChild(indicator.get(), kIndicatorZ);
    boostIndicator = indicator.get();
}

void ItemBoard::slideBoostIndicator(bool in)
{
    if (boostIndicator) boostIndicator->showPannel(in);
}

// Call before the world is destroyed: the item destructors then find no body left to destroy.
// Afterwards usable() is false, so placeItemOnBlock refuses.
void ItemBoard::releaseItemBodies()
{
    for (Item* item : items)
        if (item) item->releaseBody();
}

void ItemBoard::clearTrailItems()
{
    // Taken after the flight, the wing would speed up a scroll no flight is there to end.
    for (int kind : {gneItemMagnet, gneItemWing}) {
        Item* item = items[kind];
        // Without an attached block the item was placed at a free point; items resting on blocks
        // stay in play.
        if (item && item->state == gneISInPlay && !item->attachedBlock) item->dieItem(false);
    }
}
