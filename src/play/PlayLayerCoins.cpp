// The layer's calls into its coins and stars.
#include "features/CoinField.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "play/PlayLayer.h"

// Bundles the wing and magnet pointers with their active flags, in the order TrailItems takes
// them. It is built afresh on each call, so the coin field works from the present state.
TrailItems PlayLayer::trailItems() const
{
    return {itemBoard->items[gneItemWing], itemBoard->items[gneItemMagnet], itemBoard->itemActive[gneItemWing],
            itemBoard->itemActive[gneItemMagnet]};
}

void PlayLayer::checkCoinGet(b2Body* bodyA, b2Body* bodyB)
{
    // The contact pass gets here only while the game is not over and one fixture is a static
    // sensor.
    coinField->checkCoinGet(bodyA, bodyB);
}

void PlayLayer::magneticCoin()
{
    coinField->magneticCoin(trailItems(), pickupScrollSpeed);
}

void PlayLayer::generateEventCoin()
{
    coinField->generateEventCoin(trailItems(), startBoostOn);
}

void PlayLayer::clearCoins()
{
    coinField->clearCoins();
}

void PlayLayer::popAwakeningCoin(Block* block)
{
    coinField->popAwakeningCoin(block);
}

void PlayLayer::scrollPickups(float speed)
{
    coinField->scrollPickups(speed, trailItems());
}

void PlayLayer::syncCoinBodies()
{
    coinField->syncCoinBodies();
}
