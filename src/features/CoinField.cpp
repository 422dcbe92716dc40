/*
 * Moves a fixed pool of coins through three uses: a flight's trail, the coin popped by a block,
 * and parked until the next use. A coin's state and its running actions together decide who may
 * touch it, so the pool needs no separate free list. During a flight, scrolling and the magnet
 * move the nodes, the bodies near the hero are synced to them before the physics step, and a
 * contact with the hero then credits the coin. Popped coins skip that path and are credited at
 * once. initCoins must run before the rest, since the other methods work on the list it fills.
 */
#include "features/CoinField.h"

#include <algorithm>
#include <cmath>

#include "features/Coin.h"
#include "features/CoinTrail.h"
#include "features/EffectPool.h"
#include "features/Item.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayCore.h"
#include "play/PlayGlobals.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kCoinPoolSize = 100;
constexpr int kCoinZ = 7;
// magneticCoin slows the scroll no further than this, however often it is called.
constexpr float kTrailSpeed = 15;
constexpr float kTrailSlowDown = 0.3f;
constexpr float kMagnetAbove = 200;
constexpr double kMagnetTimePerRadius = 0.35;
// The hero's body and a coin's touch within 80 points; the rest covers a frame of the fastest
// scroll and of the hero's run between lanes.
constexpr float kCoinReach = 180;

// The pop-out coin of an awakened block, or none (the draw gives no coin).
int awakeningCoinKind()
{
    if (_gIsInteractTutorial) return gneCoinGold;
    // Each draw is made only when those before it missed, so the later odds are smaller than they
    // look: gold comes up in 2/3 of 1/30, about 1 block in 45. Reordering the lines changes the
    // odds.
    if (draws().below(3) == 0) return gneCoinSilver;
    if (draws().below(30) == 0) return gneCoinGold;
    if (draws().below(70) == 0) return gneStarSilver;
    if (draws().below(120) == 0) return gneStarGold;
    return -1;
}

// Raises the balance and the run's tally by the same amount, so the tally counts value and not
// pieces: one gold coin adds 2 to it.
void creditCoins(GNUserInfo* user, int& gained, int amount)
{
    GNUserInfo::credit(user->coin, amount);
    gained += amount;
}

void creditStars(GNUserInfo* user, int& gained, int amount)
{
    GNUserInfo::credit(user->star, amount);
    gained += amount;
}

}  // namespace

void CoinField::initCoins()
{
    // The list holds plain pointers. The layer owns the coins as its children, and the RefPtr
    // below lets go at the end of each pass.
    coins.clear();
    for (int i = 0; i < kCoinPoolSize; ++i) {
        platform::RefPtr<Coin> coin = Coin::create(core_.world);
        core_.addChild(coin.get(), kCoinZ);
        coin->setVisible(false);
        coins.push_back(coin.get());
    }
}

// Finds a coin without reserving it: the same one comes back until the caller changes its state or
// starts an action on it. Returns null when the pool is used up.
Coin* CoinField::getUsableCoin()
{
    for (Coin* coin : coins)
        if (coin->state == gneCSFree && coin->usable() && coin->numberOfRunningActions() == 0) return coin;
    return nullptr;
}

// Matches coins in play only, so the body of a parked or decorative coin is not taken for a
// collectable one.
Coin* CoinField::isCoinBody(b2Body* body)
{
    if (!body) return nullptr;
    for (Coin* coin : coins)
        if (coin->state == gneCSInPlay && coin->body == body) return coin;
    return nullptr;
}

void CoinField::checkCoinGet(b2Body* bodyA, b2Body* bodyB)
{
    const Hero* hero = core_.hero;
    if (!hero || hero->heroState != gneHSEvent) return;
    // Only the hero collects, so only its partner can be a coin: most pairs need no coin search.
    if (bodyA != hero->body && bodyB != hero->body) return;
    Coin* coin = isCoinBody(bodyA == hero->body ? bodyB : bodyA);
    if (!coin) return;
    // Kind and position are read while the coin is still in play; dieCoin comes last.
    ResvBank(coin->kind);
    core_.playSingleEffect(gneSEItem, coin->position());
    coin->dieCoin(true);
}

// The credit does not wait for a touch: the coin is only shown, and its value is booked right
// here. With no coin drawn or none free, nothing is shown or credited.
void CoinField::popAwakeningCoin(Block* block)
{
    if (!block) return;
    const int kind = awakeningCoinKind();
    if (kind < 0) return;
    // Only a free coin: one of a flight's trail is never pulled out of it.
    Coin* coin = getUsableCoin();
    if (!coin) return;
    const platform::Vec2 at = block->position();
    coin->setCoinXY(static_cast<int16_t>(kind), at.x, at.y);
    coin->setPositionY(at.y + 64);
    coin->runTurnAnimation(true);
    // Decorative coins are passed over by the contact check, the magnet, the scroll and
    // clearCoins, so this one can't be credited a second time or be moved off its jump.
    coin->state = gneCSDecorative;
    // Two hops that end 64 higher than they began: a block at y 320 shows its coin from 384 to
    // 448.
    coin->runAction(platform::jumpBy(0.5, {0, 64}, 128, 2));
    coin->runAction(platform::sequence({platform::delay(0.5), platform::callFunc([coin] {
                                            // An action left running would keep getUsableCoin from
                                            // handing this coin out again.
                                            coin->stopAllActions();
                                            coin->goInitialPos();
                                        })}));
    // Relies on the star kinds being numbered above gneCoinGold.
    core_.PlaySound(kind > gneCoinGold ? "PlayStar.mp3" : "PlayCoin.mp3", 0.2f);
    ResvBank(kind);
}

// The slowdown comes before the magnet test because it is needed with or without a magnet. From a
// scroll of 30 it takes about 50 calls at 0.3 each to come down to 15.
void CoinField::magneticCoin(const TrailItems& trail, float& pickupScrollSpeed)
{
    if (!trail.wingActive && pickupScrollSpeed > kTrailSpeed)
        pickupScrollSpeed = std::max(kTrailSpeed, pickupScrollSpeed - kTrailSlowDown);
    if (!trail.magnetActive || !core_.hero) return;
    const platform::Vec2 heroAt = core_.hero->position();
    const float radius = core_.gameInfo->screenCenter.x;
    // A node knows its running actions at once; the distance is the dearer test, so it comes second.
    auto pull = [&](platform::Node* node) {
        if (node->numberOfRunningActions() != 0) return;
        const platform::Vec2 at = node->position();
        const float d = std::hypot(at.x - heroAt.x, at.y - heroAt.y);
        if (d >= radius) return;
        // The time grows with the distance, so near and far coins travel at the same average
        // speed: at half the radius the pull takes 0.175 seconds. The target is the hero's place
        // at this moment, and a node already moving is not aimed again.
        node->runAction(platform::easeSineInOut(
            platform::moveTo(d * kMagnetTimePerRadius / radius, {heroAt.x, heroAt.y + kMagnetAbove})));
    };
    for (Coin* coin : coins)
        if (coin->state == gneCSInPlay) pull(coin);
    Item* wing = trail.wing;
    if (wing && wing->state == gneISInPlay) pull(wing);
}

void CoinField::generateEventCoin(const TrailItems& trail, bool startBoostOn)
{
    platform::Random& random = draws();
    const int startColumn = random.next() % 5;
    const int direction = random.next() % 2 == 1 ? 1 : -1;
    const int r1 = random.next();
    const int r2 = random.next();
    if (!startBoostOn) {
        // The last digit of the draw picks one of ten heights: with r1 = 27 the wing starts at
        // 3800 + 700 = 4500. An item that is already out is left where it is.
        if (Item* wing = trail.wing; wing && wing->usable() && wing->isFree())
            wing->setItemXYPos({CoinTrail::laneX(random.below(5)), 3800.0f + 100.0f * (r1 % 10)});
        if (Item* magnet = trail.magnet; magnet && magnet->usable() && magnet->isFree())
            magnet->setItemXYPos({CoinTrail::laneX(random.below(5)), 3100.0f + 100.0f * (r2 % 10)});
    }

    // Counts with the same test as getUsableCoin, so the layout is not given more coins than the
    // loop below can fetch. With none free the height stays 0, but so does the count.
    int freeCoins = 0;
    float coinHeight = 0;
    for (Coin* coin : coins) {
        if (coin->state == gneCSFree && coin->usable() && coin->numberOfRunningActions() == 0) {
            ++freeCoins;
            coinHeight = coin->coinSize.height;
        }
    }
    const std::vector<CoinPlacement> placed = CoinTrail::layout(random, startColumn, direction, freeCoins, coinHeight,
                                                                core_.gameInfo->screenSize.height + 100);
    int count = 0;
    for (const CoinPlacement& place : placed) {
        Coin* coin = getUsableCoin();
        if (!coin) break;
        const float x = CoinTrail::laneX(place.column);
        coin->setCoinXY(place.kind, x, place.y);
        // The delay also marks the coin as taken for the next getUsableCoin call. It staggers the
        // spin up a column, from 0 for the first coin to 0.2 seconds for the fifth.
        coin->runAction(platform::sequence({platform::delay(place.indexInColumn * 0.05),
                                            platform::callFunc([coin] { coin->runTurnAnimationRep(); })}));
        platform::log("Coin [%d][%p] [%f,%f] %d", count++, static_cast<void*>(coin), x, place.y, place.column);
    }
}

void CoinField::clearCoins()
{
    for (Coin* coin : coins) {
        if (coin->state != gneCSInPlay) continue;
        // Coins on the screen or just above it slide out in view; those higher up can't be seen
        // and are ended directly.
        if (coin->position().y <= core_.gameInfo->screenSize.height + coin->coinSize.height)
            coin->hideToBottom(10);
        else
            coin->dieCoin(false);
    }
}

void CoinField::MakeDieCoin(Coin* coin)
{
    if (coin) coin->dieCoin(false);
}

void CoinField::scrollPickups(float speed, const TrailItems& trail)
{
    for (Coin* coin : coins) {
        // A parked coin has nothing to scroll.
        if (coin->state == gneCSFree || coin->state >= gneCSDecorative) continue;
        coin->setPositionY(coin->position().y - speed);
        coin->update(0);
    }
    // A parked item has nothing to scroll either.
    for (Item* item : {trail.magnet, trail.wing})
        if (item && !item->isFree()) item->setPositionY(item->position().y - speed);
}

void CoinField::syncCoinBodies()
{
    const Hero* hero = core_.hero;
    const bool collecting = hero && hero->heroState == gneHSEvent;
    const platform::Vec2 heroAt = hero ? hero->position() : platform::Vec2{};
    for (Coin* coin : coins) {
        bool inReach = false;
        if (collecting && coin->state == gneCSInPlay) {
            const float dx = std::abs(coin->position().x - heroAt.x);
            const float dy = std::abs(coin->position().y - heroAt.y);
            // The distance is never less than either side, so most of a trail needs no root.
            inReach = dx < kCoinReach && dy < kCoinReach && std::hypot(dx, dy) < kCoinReach;
        }
        // Called for coins out of reach too, so that a coin that was near the hero is told when it
        // no longer is.
        coin->followNode(inReach);
    }
}

void CoinField::releaseCoinBodies()
{
    for (Coin* coin : coins) coin->releaseBody();
}

// Silver pieces count 1 and gold ones 2, into coins or stars by kind. An unknown kind credits
// nothing.
void CoinField::ResvBank(int kind)
{
    switch (kind) {
        case gneCoinSilver: creditCoins(core_.userInfo, coinsGained, 1); break;
        case gneCoinGold: creditCoins(core_.userInfo, coinsGained, 2); break;
        case gneStarSilver: creditStars(core_.userInfo, starsGained, 1); break;
        case gneStarGold: creditStars(core_.userInfo, starsGained, 2); break;
        default: break;
    }
}
