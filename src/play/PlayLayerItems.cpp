// The layer's calls into its items and in-play boosts.
#include "features/CoinField.h"
#include "features/ItemBoard.h"
#include "features/Flights.h"
#include "play/PlayLayer.h"

void PlayLayer::resetFeatureCounters()
{
    itemBoard->resetItems();
    // These two counts are plain fields zeroed from here, while the items and the jumps have
    // resets of their own.
    coinField->coinsGained = coinField->starsGained = 0;
    flights->resetJumps();
}

void PlayLayer::initItems()
{
    itemBoard->initItems();
}

// checkFireHit relies on the result: true for the bomb ends the drop there, false lets the roll
// for a guard item go ahead.
bool PlayLayer::placeItemOnBlock(int kind, Block* block)
{
    return itemBoard->placeItemOnBlock(kind, block);
}

void PlayLayer::updateItems(float dt)
{
    itemBoard->updateItems(dt);
}

void PlayLayer::checkItemFire(b2Body* bodyA, b2Body* bodyB)
{
    itemBoard->checkItemFire(bodyA, bodyB);
}

void PlayLayer::checkItemEnd()
{
    itemBoard->checkItemEnd();
}

// While this is true, a fireball on the hero sets off the guard action instead of heroDie, and a
// bursting fireball drops no further guard item.
bool PlayLayer::guardItemActive() const
{
    return itemBoard->guardItemActive();
}

bool PlayLayer::rushBlockedByBoost() const
{
    return itemBoard->rushBlockedByBoost();
}

void PlayLayer::makeJustGuardAction()
{
    itemBoard->makeJustGuardAction();
}

void PlayLayer::makeGuardAction(Block* block)
{
    itemBoard->makeGuardAction(block);
}

void PlayLayer::playGuardItemEffect()
{
    itemBoard->playGuardItemEffect();
}

// checkFireHit has already disarmed the boost and lowered its count when it calls this.
void PlayLayer::showGuardBoostUse()
{
    itemBoard->showGuardBoostUse();
}

void PlayLayer::DecideItemDrop()
{
    itemBoard->DecideItemDrop();
}

void PlayLayer::createBoostIndicator()
{
    itemBoard->createBoostIndicator();
}

void PlayLayer::slideBoostIndicator(bool in)
{
    itemBoard->slideBoostIndicator(in);
}

void PlayLayer::releaseItemBodies()
{
    itemBoard->releaseItemBodies();
}

void PlayLayer::clearTrailItems()
{
    itemBoard->clearTrailItems();
}
