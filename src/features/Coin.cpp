/*
 * Takes a pooled coin or star through its cycle: setCoinXY puts it in play, dieCoin or
 * hideToBottom ends its turn, and goInitialPos makes it free again. The picture moves with the
 * node, while the physics body is moved separately by followNode and waits at home when the hero
 * is out of reach. Node actions handle movement and the final fade, and the skin's own actions and
 * frame loop handle the spinning, so one can be stopped without the other.
 */
#include "features/Coin.h"

#include "play/GNAnimation.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PhysicsScale.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kSkinScale = 4.0f;

struct CoinKindDef {
    const char* appear;
    const char* spin;
    const char* sound;
};
constexpr CoinKindDef kKinds[4] = {
    {"CEF-CoinSilverInit", "CEF-CoinSilver", "PlayCoinInAir.mp3"},
    {"CEF-CoinGoldInit", "CEF-CoinGold", "PlayCoinInAir.mp3"},
    {"CEF-StarSilverInit", "CEF-StarSilver", "PlayStar.mp3"},
    {"CEF-StarGoldInit", "CEF-StarGold", "PlayStar.mp3"},
};

const CoinKindDef& defOf(int16_t kind)
{
    // Kinds outside 0 to 3 fall back to the silver coin: kind 7 reads entry 0.
    return kKinds[kind >= 0 && kind < 4 ? kind : 0];
}

}  // namespace

platform::RefPtr<Coin> Coin::create(b2World* world)
{
    platform::RefPtr<Coin> coin(new Coin());
    coin->world_ = world;
    coin->gameInfo = GNGameInfo::sharedGameInfo();
    coin->userInfo = GNUserInfo::sharedUserInfo();
    coin->animation = GNAnimation::sharedAnimation();
    coin->kind = gneCoinSilver;
    coin->initCoin();
    coin->goInitialPos();
    return coin;
}

Coin::~Coin()
{
    releaseBody();
}

void Coin::releaseBody()
{
    // The world must still exist here. Clearing the pointer makes a second call, such as the
    // destructor's, do nothing.
    if (body && world_) world_->DestroyBody(body);
    body = nullptr;
}

const char* Coin::collectSound(int16_t coinKind)
{
    return defOf(coinKind).sound;
}

void Coin::initCoin()
{
    platform::RefPtr<platform::Sprite> picture = animation ? animation->spriteFromCache("coin0_0.png") : nullptr;
    if (!picture) {
        platform::log("Coin Skin is nil ");
        return;
    }
    picture->setScale(kSkinScale);
    picture->setAnchor({0.5f, 0});
    addChild(picture.get());
    skin = picture.get();
    coinSize = skin->boundingBox().size;
    // The anchor is at the bottom edge, so half the height down centres the picture on the node,
    // where the body's circle is centred too. A coin 64 high spans -32 to 32.
    skin->setPositionY(-coinSize.height / 2);
    setContentSize(coinSize);
    if (!world_) return;

    b2CircleShape circle;
    // Slightly smaller than the picture: a width of 66 gives a radius of 30 points instead of 33,
    // then converted to metres.
    circle.m_radius = coinSize.width / 2.2f / PTM_RATIO;
    body = g_makeStaticSensor(world_, b2Vec2(homePos.x / PTM_RATIO, homePos.y / PTM_RATIO), circle, 0.2f, kGroupCoin,
                              skin);
}

void Coin::moveBody(bool inReach)
{
    if (!body) return;
    if (!inReach) {
        // Only the hero collects: away from it the body waits at home, still, instead of
        // being dragged through the broad phase every frame of a trail's scroll.
        bodyWaiting_ = true;
        body->SetTransform(b2Vec2(homePos.x / PTM_RATIO, homePos.y / PTM_RATIO), 0);
        return;
    }
    bodyWaiting_ = false;
    const b2Vec2 at(position().x / PTM_RATIO, position().y / PTM_RATIO);
    // A coin that has not moved skips the call, which would update the broad phase for nothing.
    if (body->GetPosition() != at) body->SetTransform(at, 0);
}

void Coin::goInitialPos()
{
    state = gneCSFree;
    setPosition(homePos);
    // With the flag cleared, followNode cannot return early and really sends the body home.
    bodyWaiting_ = false;
    followNode(false);
    if (body) g_clearForce(body);
    setVisible(false);
    if (skin) {
        skin->stopAllActions();
        skin->stopFrameLoop();
    }
}

void Coin::setCoinXY(int16_t coinKind, float x, float y)
{
    setVisible(true);
    setPosition({x, y});
    // Set before the animation starts, because the kind selects it. The body stays where it is
    // until the next followNode.
    kind = coinKind;
    runInitAnimation();
    state = gneCSInPlay;
}

void Coin::playOn(const char* name, bool loop)
{
    platform::Animation* anim = animation ? animation->getAnimation(name) : nullptr;
    if (!anim) {
        platform::log("Invalid animation [ %s ]", name);
        return;
    }
    if (!skin) return;
    skin->stopAllActions();
    skin->setVisible(true);
    skin->setOpacity(0);
    skin->runAction(platform::fadeTo(0.2, 255));
    // A whole trail spins at once: the loop costs a logic frame nothing but its clock.
    if (loop) {
        skin->loopFrames(anim);
    } else {
        // The frame loop is not an action, so stopAllActions above leaves it running and it must
        // be stopped separately.
        skin->stopFrameLoop();
        skin->runAction(platform::animate(anim));
    }
}

void Coin::runInitAnimation()
{
    playOn(defOf(kind).appear, false);
}

void Coin::runTurnAnimation(bool repeat)
{
    playOn(defOf(kind).spin, repeat);
}

void Coin::dieCoin(bool collected)
{
    if (!collected) {
        state = gneCSDecorative;
        stopAllActions();
        goInitialPos();
        return;
    }
    state = gneCSCollected;
    runTurnAnimation(false);
    HC::PlaySound(collectSound(kind));
    // Drops a hideToBottom still under way, whose end would send the coin home in the middle of
    // the fade. The spin runs on the skin and goes on.
    stopAllActions();
    runAction(platform::sequence({platform::fadeTo(0.2, 0), platform::callFunc([this] { goInitialPos(); })}));
}

void Coin::hideToBottom(float speed)
{
    // At speed 1 the coin sinks 128 points in 0.6 seconds. Other speeds take it off the screen:
    // from y 500 with height 140, speed 2 covers 640 points in 3 / 2 = 1.5 seconds. The speed is a
    // divisor and must be above 0.
    const float distance = speed == 1 ? 128 : position().y + coinSize.height;
    const double time = (distance * 0.6 / 128) / speed;
    stopAllActions();
    runAction(
        platform::sequence({platform::moveBy(time, {0, -distance}), platform::callFunc([this] { goInitialPos(); })}));
}

void Coin::update(float)
{
    // A collected coin is left alone here, since its fade already ends in goInitialPos.
    if (state == gneCSInPlay && position().y < -coinSize.height) dieCoin(false);
}
