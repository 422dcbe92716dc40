/*
 * A block is a node with a picture and a Box2D body, and it is reused through a pool. followSprite
 * says which side leads: the node while it is placed or slid by actions, the body while physics
 * drops it, and syncBody() copies one to the other on each update. A block taken from the pool is
 * set up by updateBlockInfo() and setBlockXY(), driven by changeState(), and returned by
 * goInitialPos(), which puts the body to sleep. Untouchable blocks are holes: they fall unseen,
 * show on landing, and turn solid after a delay or once the hero is above them.
 */
#include "play/Block.h"

#include <cmath>
#include <cstdio>

#include "common/Utilities.h"
#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/GNPhysics.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayCore.h"

using platform::ActionPtr;
using platform::Vec2;

// The order is tied to the index runAnimation() takes: its switch treats 1 as falling, 2 as
// landing and 3 as dying.
const char* const __bats[5] = {"Normal", "Down", "Landing", "Die", "Spring"};

namespace {

constexpr float kBlockScale = 4.0f;
constexpr float kSolidDelay = 0.5f;
// A person who has just read the guide needs a look, a reaction and a hop to leave the gap.
constexpr float kTutorialSolidDelay = 1.5f;
// Any negative value stops the count, since update() only advances a timer of 0 or more.
constexpr float kNotCounting = -100;

float solidDelay()
{
    return _gIsInteractTutorial ? kTutorialSolidDelay : kSolidDelay;
}

// The guide holds the scene still while it speaks; a closing gap waits with it.
bool guideSpeaking()
{
    const PlayCore* layer = _gPlayCore;
    return _gIsInteractTutorial && layer && layer->guideSpeaking();
}

float toRadians(float degrees)
{
    return degrees * static_cast<float>(M_PI) / 180.0f;
}
float toDegrees(float radians)
{
    return radians * 180.0f / static_cast<float>(M_PI);
}

// A double block fills two rows, and hideToBottom() takes one off per call, so it needs two
// ordinary slides to leave.
int rowsFor(int16_t type)
{
    return type == gneBTDouble ? 2 : 1;
}

int smashFor(int16_t type)
{
    if (type == gneBTDouble) return 2;
    if (type == gneBTPlain || type == gneBTSpring) return -1;
    return 1;
}

}  // namespace

platform::RefPtr<Block> Block::create(b2World* world, int16_t type)
{
    platform::RefPtr<Block> block(new Block());
    if (!block->initWithWorld(world, type)) return nullptr;
    return block;
}

// The body is given back through the world, so the world must outlive its blocks.
Block::~Block()
{
    if (body && world_) world_->DestroyBody(body);
}

bool Block::initWithWorld(b2World* world, int16_t type)
{
    world_ = world;
    animation = GNAnimation::sharedAnimation();
    // The type and world are stored before initBlock(), which picks the picture, the size and the
    // body from them.
    blockType = type;
    rowsLeft = rowsFor(type);
    smashValue = smashFor(type);
    column = row = -1;
    blockState = gneBSFree;
    followSprite = kBodyFollowsNode;
    initBlock();
    return true;
}

void Block::initBlock()
{
    char frameName[32];
    std::snprintf(frameName, sizeof frameName, "block%d_0.png", blockType);
    platform::RefPtr<platform::Sprite> picture = animation ? animation->spriteFromCache(frameName) : nullptr;
    blockSize = platform::Size(kCell, blockType == gneBTDouble ? 2 * kCell : kCell);
    setContentSize(blockSize);
    if (!picture) {
        // The block stays out of play: the pool never hands out a block without a body.
        picture = platform::Sprite::create();
        // An empty sprite still goes in, because the other methods use `sprite` without testing
        // it.
        addChild(picture.get(), 0);
        sprite = picture.get();
        return;
    }
    picture->setScale(kBlockScale);
    picture->setAnchor({0.5f, 0});
    addChild(picture.get(), 0);
    sprite = picture.get();
    // The picture is anchored at its bottom edge, so lowering it by half its scaled height centres
    // it on the node, where the body's box is centred too.
    sprite->setPosition({0, -sprite->boundingBox().size.height / 2});

    if (!world_) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(position().x / PTM_RATIO, position().y / PTM_RATIO);
    body = world_->CreateBody(&def);

    b2PolygonShape box;
    // Box2D takes half sizes. Dividing the width by 2.1 leaves the box slightly narrower than its
    // cell, so neighbouring columns do not rub: a width of 128 gives about 61 each side instead of
    // 64.
    box.SetAsBox(blockSize.width / 2.1f / PTM_RATIO, blockSize.height / 2 / PTM_RATIO);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 1.0f;
    fixture.restitution = 0;
    // A double block has twice the area, so 0.53 gives it about 1.06 times the mass of a single
    // one.
    fixture.density = blockType == gneBTDouble ? 0.53f : 1.0f;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = kGroupSolid;
    // The pointer is the sprite, not the block, so code reading it from a contact must treat it as
    // a sprite.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    body->CreateFixture(&fixture);
}

// Moves the node and the body together. The angle changes sign because the node and Box2D turn in
// opposite directions, and from degrees to radians.
void Block::setPosition(Vec2 p)
{
    Node::setPosition(p);
    if (body) body->SetTransform(b2Vec2(p.x / PTM_RATIO, p.y / PTM_RATIO), -toRadians(rotation()));
}

void Block::syncBody()
{
    if (!body) return;
    if (followSprite == kBodyFollowsNode) {
        Vec2 p = position();
        // A double block on its way out keeps its body clear of the cell it is leaving.
        if (blockType == gneBTDouble && blockState == gneBSLanded && rowsLeft == 0) p.y -= 200;
        // A parked body sleeps where it was put and is left there.
        g_placeBody(body, b2Vec2(p.x / PTM_RATIO, p.y / PTM_RATIO), -toRadians(rotation()));
        // A parked body stays at rest instead of gathering speed between teleports, which would
        // make the broad phase re-file it twice every frame.
        if (blockState == gneBSFree) g_clearForce(body);
        return;
    }
    // Blocks only fall straight down, and upright: a body pushed out of an overlap (a hole block
    // turning solid around the hero) would otherwise stay tilted into its neighbours.
    const b2Vec2 at(position().x / PTM_RATIO, body->GetPosition().y);
    body->SetTransform(at, 0);
    body->SetAngularVelocity(0);
    // Calls the base version on purpose: the override would write the position straight back into
    // the body.
    Node::setPosition({at.x * PTM_RATIO, at.y * PTM_RATIO});
    setRotation(-toDegrees(body->GetAngle()));
}

void Block::update(float /*dt*/)
{
    // Parked at home and asleep (see goInitialPos): nothing to follow until the pool hands it out.
    if (blockState == gneBSFree && body && !body->IsAwake()) return;
    syncBody();
    // From here on only holes matter: a touchable block has nothing left to become.
    if (touchable || !body) return;
    if (blockState == gneBSLanded && heroWantsSolid()) {
        becomeSolid();
    } else if (solidTimer >= 0 && solidTimer <= solidDelay() && _gTutorialStep != 3) {
        // Counts fixed steps and ignores the dt argument, so even update(0) moves a running timer
        // on.
        if (!guideSpeaking()) solidTimer += kStep;
        if (solidTimer > solidDelay()) becomeSolid();
    }
}

// For a block one cell high, y + kCell / 2 is its top edge, which must lie strictly below the
// hero's feet. With a cell of 128 and the block at y 64 the edge is 128: feet at 130 pass, feet at
// 128 do not.
bool Block::heroWantsSolid() const
{
    const Hero* hero = _gPlayCore ? _gPlayCore->hero : nullptr;
    if (!hero) return false;
    const float heroFeet = hero->position().y - hero->boundingBox().size.height / 2;
    if (position().y + kCell / 2 >= heroFeet) return false;
    return hero->heroState == 2 || hero->neighbourBlocks[2][2] != nullptr;
}

void Block::becomeSolid()
{
    // The animation goes first: markLanded() brings back the opacity only while the block is
    // untouchable. It also sets the timer to 0, which the last line here then stops.
    if (_gIsInteractTutorial && !landShown) runAnimation(2);
    TouchableBody();
    solidTimer = kNotCounting;
}

// Turns a cell into the block's centre across and its height upwards. With a cell of 128, column 2
// and row 3 give x = 64 + 256 = 320 and y = 384, or 448 for a double block, whose centre is half a
// cell higher.
void Block::setBlockXY(int newColumn, int newRow)
{
    setVisible(true);
    isAwake = landShown = isRushBlock = false;
    column = newColumn;
    row = newRow;
    float y = kCell * static_cast<float>(newRow);
    if (blockType == gneBTDouble) y += kCell / 2;
    setPosition({kCell / 2 + kCell * static_cast<float>(newColumn), y});
    const int follow = followSprite;
    // The node leads for this one update, so that the body takes the new place instead of pulling
    // the node back to its old one.
    followSprite = kBodyFollowsNode;
    update(0);
    followSprite = follow;
    // Reset last, because the update above may have advanced a timer left from the block's
    // previous use.
    solidTimer = kNotCounting;
}

void Block::updateBlockInfo(int16_t type)
{
    if (body) g_clearForce(body);
    // Taken from the pool: the parked body slept.
    if (body && blockState == gneBSFree) body->SetAwake(true);
    blockType = type;
    runAnimation(0);
    // Set only after the wake test above, which needs to see the old state. Being set directly, it
    // skips the gravity, filter and opacity work that changeState() does for a ready block.
    blockState = gneBSReady;
}

void Block::changeState(int state)
{
    blockState = state;
    // A dead block still records its state but makes no sound and shows no animation.
    if (isDead) return;
    PlayCore* layer = _gPlayCore;
    switch (state) {
        case gneBSFalling:
            if (isRushBlock) HC::PlaySound("RushBlockDown.mp3");
            runAnimation(1);
            break;
        case gneBSLanded:
            runAnimation(2);
            if (!layer) break;
            // Only the landing that finds the count at 0 is heard, so blocks landing together make
            // one sound until the count is reset.
            if (layer->landedCount == 0) HC::PlaySound(isRushBlock ? "PlayGroundExp1.mp3" : "PlayBlockLanding.mp3");
            layer->landedCount += 1;
            break;
        case gneBSReady:
            setBodyGravityScale(layer ? layer->blockGravityScale : 1.0f);
            if (!touchable) {
                setFilterGroup(kGroupUntouchable);
                // A hole waits fully transparent, while an ordinary block shows faintly.
                sprite->setOpacity(0);
            } else {
                sprite->setOpacity(50);
            }
            break;
        default: break;
    }
}

void Block::TouchableBody()
{
    touchable = true;
    setFilterGroup(kGroupSolid);
}

void Block::UnTouchableBody()
{
    touchable = false;
    setFilterGroup(kGroupUntouchable);
}

void Block::SetBlockPassThrough()
{
    // Changes the filter but leaves `touchable` alone, so the flag still tells what kind of block
    // this was while it slides away.
    setFilterGroup(kGroupPassThrough);
}

void Block::setDummy()
{
    isDead = true;
    sprite->setVisible(false);
    setFilterGroup(kGroupPassThrough);
}

void Block::goInitialPos()
{
    // A slide still under way would carry the parked block back into the field.
    stopAllActions();
    setVisible(false);
    isDead = isAwake = landShown = isRushBlock = isEventBlock = pinned = false;
    blockState = gneBSFree;
    column = row = -1;
    followSprite = kBodyFollowsNode;
    setPosition(homePos);
    SetBlockPassThrough();
    touchable = false;
    // Slides and hits use these counts up, so they are refilled here for the next use.
    rowsLeft = rowsFor(blockType);
    smashValue = smashFor(blockType);
    // Parked off the field and passing through everything, the body has nothing to do until the
    // pool hands the block out again; asleep, the step and the teleport skip it.
    if (body) body->SetAwake(false);
    sprite->setVisible(true);
}

void Block::moveDown(bool floorRaised)
{
    followSprite = kBodyFollowsNode;
    const float distance = floorRaised ? 178.0f : kCell;
    // The longer drop takes 0.4 * 183 / 128, about 0.57 s, against 0.4 s for one cell. When it
    // ends, the callback hands the block back to physics.
    const double time = floorRaised ? 0.4 * 183.0 / 128.0 : 0.4;
    runAction(platform::sequence(
                  {platform::moveBy(time, {0, -distance}), platform::callFunc([this] { MakeBodyMoveSprite(); })})
                  .get());
}

void Block::MakeBodyMoveSprite()
{
    followSprite = kNodeFollowsBody;
    // At y = -halfHeight() the top edge is at 0, so the block is wholly below the field and can be
    // parked.
    if (position().y <= -halfHeight()) goInitialPos();
}

void Block::hideToBottom(bool floorRaised, float speed)
{
    followSprite = kBodyFollowsNode;
    rowsLeft -= 1;
    float distance = kCell;
    // Any speed but 1 sends the whole block out at once, whatever rows it has left. At y 192 with
    // a half height of 64 it travels 256; with a cell of 128 and speed 2 that takes 0.4 * 256 /
    // 128 / 2 = 0.4 s.
    if (speed != 1.0f) {
        distance = position().y + halfHeight();
        rowsLeft = 0;
    }
    if (floorRaised) distance += 55;
    SetBlockPassThrough();
    const double time = 0.4 * distance / kCell / speed;
    // Parks only when no row is left; a double block after its first slide stays in place for the
    // second.
    ActionPtr park = rowsLeft < 1 ? platform::callFunc([this] { goInitialPos(); }) : nullptr;
    runAction(platform::sequence({platform::moveBy(time, {0, -distance}), park}).get());
}

void Block::dieBlock()
{
    runAnimation(3);
    // The wait runs on the block, not on the sprite, whose actions runAnimation() stops. Its 0.3 s
    // outlasts the 0.27 s fade of a block dying in the air.
    runAction(platform::sequence({platform::delay(0.3), platform::callFunc([this] { goInitialPos(); })}).get());
}

void Block::runAnimation(int index)
{
    if (index < 0 || index > 4) {
        platform::log("Invalid animation index [%d]", index);
        return;
    }
    char name[32];
    if (blockType == gneBTPlain) {
        const int band = _gPlayCore ? _gPlayCore->difficulty : 0;
        // Plain blocks have only Normal pictures, chosen by difficulty: 2 gives Normal2, or
        // Normal7 for a rush block. The index still decides the actions below.
        std::snprintf(name, sizeof name, "B%d-%s%d", blockType, __bats[0], band + (isRushBlock ? 5 : 0));
    } else {
        std::snprintf(name, sizeof name, "B%d-%s", blockType, __bats[index]);
    }
    ActionPtr play = animation ? animation->getAnimate(name, 1.0f) : nullptr;
    if (!play) {
        platform::log("Invalid animation [ %s ]", name);
        // A hole block still shows and turns solid without its landing picture.
        if (index == 2) markLanded();
        return;
    }
    sprite->stopAllActions();
    auto settle = [] { return platform::scaleTo(0.2, kBlockScale); };
    switch (index) {
        case 1:
            // Plays the picture three times while the scale returns to normal after 0.2 s. The
            // fade ends at 0 for a hole, which keeps it unseen as it falls.
            sprite->runAction(
                platform::spawn({platform::repeat(play, 3), platform::sequence({platform::delay(0.2), settle()}),
                                 platform::fadeTo(0.05, touchable ? 255 : 0)})
                    .get());
            break;
        case 2:
            if (!markLanded()) return;
            sprite->runAction(platform::spawn({play, settle()}).get());
            break;
        case 3:
            // A landed block goes back to its Normal picture after two rounds, while any other
            // fades out.
            if (blockState == gneBSLanded) {
                char normal[32];
                std::snprintf(normal, sizeof normal, "B%d-%s", blockType, __bats[0]);
                sprite->runAction(
                    platform::sequence({platform::repeat(play, 2), animation->getAnimate(normal, 1.0f)}).get());
                // Each chance is drawn only if those before it failed, so the later figures apply
                // to what remains, not to all cases.
                if (chance(20))
                    HC::PlaySound("PlayBlockAlive1.mp3");
                else if (chance(20))
                    HC::PlaySound("PlayBlockAlive0.mp3");
                else if (chance(5))
                    HC::PlaySound("PlayBlockAlive1.mp3");
                else
                    HC::PlaySound("PlayBlockAlive0.mp3");
            } else {
                sprite->runAction(
                    platform::spawn({platform::repeat(play, 2),
                                     platform::sequence({platform::delay(0.17), platform::fadeTo(0.1, 0)})})
                        .get());
                HC::PlaySound(chance(2) ? "PlayBlockAlive2.mp3" : "PlayBlockAlive0.mp3");
                HC::PlaySound("PlayBossBomb1.mp3");
            }
            break;
        default: sprite->runAction(platform::spawn({play, settle()}).get()); break;
    }
}

// Shows a hole and starts its solid timer; for a touchable block it only notes the landing. In
// tutorial step 3 a hole is refused before landShown is set, so the landing can still be shown
// later.
bool Block::markLanded()
{
    if (!touchable) {
        if (_gTutorialStep == 3) return false;
        sprite->setOpacity(255);
        solidTimer = 0;
    }
    landShown = true;
    return true;
}

void Block::pin()
{
    pinned = true;
    // With the node leading, each update puts the body back at the node, so gravity and pushes
    // cannot move a pinned block.
    followSprite = kBodyFollowsNode;
}

void Block::unpin()
{
    pinned = false;
    followSprite = kNodeFollowsBody;
    // Clears what the body gathered while it was held, so it does not start off with a jerk.
    if (body) g_clearForce(body);
}

void Block::setBodyGravityScale(float scale)
{
    if (body) body->SetGravityScale(scale);
}

void Block::setFilterGroup(int16_t group)
{
    if (body) g_b2SetFixtureFilter(body, group);
}

int16_t Block::filterGroup() const
{
    const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
    // The body is given a single fixture, so the first one speaks for the whole block. A block
    // without a body reports pass-through, the same as a parked one.
    return fixture ? fixture->GetFilterData().groupIndex : kGroupPassThrough;
}
