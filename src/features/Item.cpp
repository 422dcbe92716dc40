/*
 * Gives one item kind its picture, glow and static sensor body, and moves it between a hidden
 * parking place and play. Placing an item on a block or at a point shows it and starts its idle
 * look; dying fades it out, then parks it again for reuse. The state field tracks this cycle, and
 * the body is moved along with the node.
 */
#include "features/Item.h"

#include <cmath>
#include <cstdio>

#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PhysicsScale.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kSkinScale = 3.4f;
constexpr float kGlowScale = 3.0f;
constexpr float kItemSize = 128;
constexpr float kBodyHalf = 128 / 2.5f;
constexpr float kAboveBlock = 64;
constexpr float kBob = 10;

float glowDivisor(int kind)
{
    if (kind == gneItemSpeed) return 1.8f;
    if (kind == gneItemGuard) return 1.7f;
    return 2.0f;
}

// Up 10, down 20, up 10 sums to zero in one second, so endless repeats do not drift from the rest
// height.
platform::ActionPtr bobForever()
{
    return platform::repeatForever(platform::sequence(
        {platform::moveBy(0.25, {0, kBob}), platform::moveBy(0.5, {0, -2 * kBob}), platform::moveBy(0.25, {0, kBob})}));
}

}  // namespace

platform::RefPtr<Item> Item::create(b2World* world, int kind)
{
    platform::RefPtr<Item> item(new Item());
    item->initWithWorld(world, kind);
    return item;
}

Item::~Item()
{
    releaseBody();
}

// Nulling body makes a second call, such as the destructor's, do nothing. The world must still
// exist at the first.
void Item::releaseBody()
{
    if (body && world_) world_->DestroyBody(body);
    body = nullptr;
}

bool Item::initWithWorld(b2World* world, int itemKind)
{
    world_ = world;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    kind = static_cast<int16_t>(itemKind);
    attachedBlock = nullptr;
    setContentSize({kItemSize, kItemSize});
    // The skin comes first, since buildBody gives up without one.
    buildSkin();
    buildBody();
    // Each kind parks at its own height: kind 3 at (1000, 600).
    homePos = {1000, 200.0f * kind};
    goInitialPos();
    return true;
}

void Item::buildSkin()
{
    char frameName[32];
    std::snprintf(frameName, sizeof frameName, "item_%d.png", kind);
    platform::RefPtr<platform::Sprite> picture = animation ? animation->spriteFromCache(frameName) : nullptr;
    // Without a picture there is no skin, glow or body, so usable() stays false.
    if (!picture) {
        platform::log("Item Skin is nil [%s]", frameName);
        return;
    }
    // Set before skinRestY is called, which reads the scaled height.
    picture->setScale(kSkinScale);
    picture->setAnchor({0.5f, 0});
    addChild(picture.get(), 0);
    skin = picture.get();
    if (kind == gneItemSpring) skin->setAnchor({0.5f, -0.15f});
    if (kind == gneItemMagnet) skin->setAnchor({0.5f, -0.18f});
    skin->setPositionY(skinRestY());

    glowOffset = -skin->boundingBox().size.height / glowDivisor(kind);
    platform::RefPtr<platform::Sprite> shine = animation->spriteFromCache("ef_140.png");
    if (!shine) shine = platform::Sprite::create();
    shine->setScale(kGlowScale);
    shine->setAnchor({0.5f, 0});
    shine->setPositionY(glowOffset);
    addChild(shine.get(), 1);
    glow = shine.get();
}

float Item::skinRestY() const
{
    return skin ? -skin->boundingBox().size.height / 2 : 0;
}

void Item::buildBody()
{
    if (!skin || !world_) return;
    b2PolygonShape box;
    box.SetAsBox(kBodyHalf / PTM_RATIO, kBodyHalf / PTM_RATIO);
    body = g_makeStaticSensor(world_, b2Vec2(position().x / PTM_RATIO, position().y / PTM_RATIO), box, 1.0f, 0, skin);
}

void Item::setPosition(platform::Vec2 p)
{
    Node::setPosition(p);
    if (body) g_placeBody(body, b2Vec2(p.x / PTM_RATIO, p.y / PTM_RATIO), body->GetAngle());
}

// Stopping a bob midway leaves an offset, so both parts are put back at their rest heights.
void Item::goInitialPos()
{
    state = gneISFree;
    if (skin) {
        skin->stopAllActions();
        skin->setPositionY(skinRestY());
    }
    if (glow) {
        glow->stopAllActions();
        glow->setPositionY(glowOffset);
    }
    stopAllActions();
    attachedBlock = nullptr;
    setPosition(homePos);
    if (body) g_clearForce(body);
    setVisible(false);
}

void Item::setItemXY(Block* block)
{
    attachedBlock = block;
    state = gneISInPlay;
    placeOnBlock();
    setVisible(true);
    startIdleLook();
}

void Item::setItemXYPos(platform::Vec2 point)
{
    attachedBlock = nullptr;
    state = gneISInPlay;
    setPosition(point);
    setVisible(true);
    startIdleLook();
}

// For a block at y 200 and 128 high, the item sits at 200 + 64 + 64 = 328.
void Item::placeOnBlock()
{
    if (!attachedBlock) return;
    const platform::Vec2 at = attachedBlock->position();
    setPosition({at.x, at.y + attachedBlock->contentSize().height / 2 + kAboveBlock});
}

void Item::startIdleLook()
{
    for (platform::Sprite* part : {skin, glow}) {
        if (!part) continue;
        part->stopAllActions();
        part->setOpacity(0);
        part->runAction(bobForever());
        part->runAction(platform::fadeTo(0.2, 255));
    }
    if (glow && animation) {
        if (platform::Animation* bling = animation->getAnimation("CEF-ItemBling"))
            glow->runAction(platform::repeatForever(platform::animate(bling)));
        else
            platform::log("Invalid animation [ %s ]", "CEF-ItemBling");
    }
}

// The state leaves gneISInPlay at once, so checkItemFire ignores the fading item, yet it is not
// free until goInitialPos runs 0.2 s later. Until then it keeps its position, which ItemBoard
// still reads to place effects.
void Item::dieItem(bool taken)
{
    attachedBlock = nullptr;
    state = taken ? gneISTaken : gneISDestroyed;
    if (skin) skin->runAction(platform::fadeTo(0.2, 0));
    runAction(platform::sequence({platform::delay(0.2), platform::callFunc([this] { goInitialPos(); })}));
}

void Item::update(float)
{
    if (state == gneISFree) return;
    if (attachedBlock) placeOnBlock();
    // Node rotation is in clockwise degrees, Box2D angles in counter-clockwise radians: 90 becomes
    // about -1.57.
    g_placeBody(body, b2Vec2(position().x / PTM_RATIO, position().y / PTM_RATIO),
                -rotation() * static_cast<float>(M_PI) / 180.0f);
}
