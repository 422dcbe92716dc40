/*
 * Runs one reusable fireball: setFireXY puts it at the top of its fall, fall moves it down frame
 * by frame, and dieFire fades it out and parks it again. The state changes at once on a hit, while
 * the return to the pool waits for the fade. Positions are in points and are divided by PTM_RATIO
 * for the physics body.
 */
#include "features/Fire.h"

#include <cmath>

#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/scene/Animation.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PhysicsScale.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr const char* kSkinFrame = "ef_0.png";
constexpr float kColumnX0 = 64;
constexpr int16_t kGroupFire = -11;

float toRadians(float degrees)
{
    return degrees * static_cast<float>(M_PI) / 180.0f;
}

const char* animationOf(int kind)
{
    return kind == gneFireLarge ? "CEF-FireLarge" : "CEF-Fire";
}

}  // namespace

platform::RefPtr<Fire> Fire::create(b2World* world, int kind)
{
    platform::RefPtr<Fire> fire(new Fire());
    if (!fire->init(world, kind)) return nullptr;
    return fire;
}

Fire::~Fire()
{
    releaseBody();
}

// Clearing the pointer makes a second call do nothing, so the destructor can follow a teardown
// that has already released the body. The release must come while the world still exists.
void Fire::releaseBody()
{
    if (body && world_) world_->DestroyBody(body);
    body = nullptr;
}

// Succeeds without a picture too: the fireball then has no body, and usable() tells callers to
// leave it out.
bool Fire::init(b2World* world, int fireKind)
{
    world_ = world;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    column = 0;
    row = 0;
    kind = fireKind;
    platform::RefPtr<platform::Sprite> picture = animation ? animation->spriteFromCache(kSkinFrame) : nullptr;
    if (picture) {
        picture->setScale(kSkinScale);
        picture->setAnchor({0.5f, 0});
        addChild(picture);
        skin = picture.get();
        skin->setPositionY(skinRestY());
        fireSize = skin->boundingBox().size;
        setContentSize(fireSize);
        buildBody();
    } else {
        platform::log("Fire Skin is nil [%s]", kSkinFrame);
    }
    homePos = {1300, 200.0f * kind};
    // Runs after the body is built, so the body is parked together with the node.
    goInitialPos();
    return true;
}

void Fire::buildBody()
{
    b2CircleShape circle;
    // Slightly less than half the width: a picture 110 points wide gets a radius of 50 points
    // before scaling.
    circle.m_radius = fireSize.width / 2.2f / PTM_RATIO;
    body = g_makeStaticSensor(world_, b2Vec2(position().x / PTM_RATIO, position().y / PTM_RATIO), circle, 0.2f,
                              kGroupFire, skin);
}

// The picture is anchored at its bottom edge, so half its height down puts its middle on the
// node's origin.
float Fire::skinRestY() const
{
    return skin ? -skin->boundingBox().size.height / 2 : 0;
}

void Fire::setPosition(platform::Vec2 p)
{
    Node::setPosition(p);
    if (body) body->SetTransform(b2Vec2(p.x / PTM_RATIO, p.y / PTM_RATIO), -toRadians(rotation()));
}

void Fire::goInitialPos()
{
    state = gneFSFree;
    if (skin) skin->setPositionY(skinRestY());
    setPosition(homePos);
    g_clearForce(body);
    setVisible(false);
    if (skin) {
        skin->stopAllActions();
        skin->stopFrameLoop();
    }
}

// Also clears carriesItem, so a reused fireball does not bring along the mark from its last fall.
void Fire::setFireXY(int atColumn, int atRow, int fireKind)
{
    carriesItem = false;
    column = atColumn;
    row = atRow;
    kind = fireKind;
    state = gneFSFalling;
    setVisible(true);
    setPosition({kColumnX0 + kCell * column, kCell * row});
    runAnimation();
}

void Fire::runAnimation()
{
    const char* name = animationOf(kind);
    platform::Animation* anim = animation ? animation->getAnimation(name) : nullptr;
    if (!anim || anim->frames().empty()) {
        platform::log("Invalid animation [ %s ]", name);
        // Only the picture is affected here; the fireball is already in its falling state and goes
        // down all the same.
        return;
    }
    if (!skin) return;
    skin->stopAllActions();
    skin->loopFrames(anim);
    skin->setOpacity(0);
    skin->runAction(platform::spawn({platform::fadeTo(0.1, 255), platform::scaleTo(0.2, kSkinScale)}));
}

// The new state shows at once that the fireball is spent, but it is not free until the 0.2 second
// fade is over.
void Fire::dieFire(bool onHero)
{
    state = onHero ? gneFSOnHero : gneFSSpent;
    if (skin) skin->runAction(platform::fadeTo(0.2, 0));
    runAction(platform::sequence({platform::delay(0.2), platform::callFunc([this] { goInitialPos(); })}));
}

void Fire::update(float)
{
    if (state == gneFSFree || !body) return;
    const platform::Vec2 p = position();
    g_placeBody(body, b2Vec2(p.x / PTM_RATIO, (p.y - fireSize.height / 3) / PTM_RATIO), -toRadians(rotation()));
}

// A large fireball at speed 10 falls 12 a frame, a small one 10.
float Fire::fallStep(float fireSpeed) const
{
    return kind == gneFireLarge ? kLargeSpeedFactor * fireSpeed : fireSpeed;
}

void Fire::fall(float fireSpeed, bool bodyFollows)
{
    const platform::Vec2 p = position();
    // Goes past this class's own setPosition, which would first place the body at the origin only
    // for update to place it again lower down.
    Node::setPosition({p.x, p.y - fallStep(fireSpeed)});
    if (bodyFollows) update(0);
}
