/*
 * Builds a stage whose parts start invisible or above the view, then animates them in, keeps them
 * alive and takes them out again. initStage has to run first, because the other methods use the
 * pointers it fills without checking them, apart from the fanfare. Board, shadow and lights hang
 * from groundNode and the prize from objectNode, so moving those two containers moves the whole
 * scene. showStage ends by setting isTouchable, while hideStage sets leaving_, which cuts off
 * onTouch, and later calls the panel's FreeMe.
 */
#include "characters/GachaStage.h"

#include "play/GNAnimation.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/Fanfare.h"
#include "frontend/ModalTouch.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kPictureScale = 4;
constexpr platform::Vec2 kAboveTheTop{0, 680};
constexpr uint8_t kDimmed = 178;
constexpr uint8_t kShadowOpacity = 200;
constexpr int kBlingZ = 16;
constexpr double kDustInterval = 0.1;

// The parent keeps the sprite alive; the returned pointer is only a borrowed one and is valid as
// long as the sprite stays attached.
platform::Sprite* addPicture(platform::Node* parent, const std::string& name, int z, platform::Vec2 at,
                             uint8_t opacity = 255)
{
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::createPictureOrEmpty(name);
    g_alise(sprite.get());
    sprite->setScale(kPictureScale);
    sprite->setPosition(at);
    sprite->setOpacity(opacity);
    parent->addChild(sprite, z);
    return sprite.get();
}

// 2 with probability 1/3, else 3 with 1/3, else 4 with 1/3, else 1.
float blingScale(platform::Random& random)
{
    // Each pass draws a new number, so the overall odds are 9/27 for 2, 6/27 for 3, 4/27 for 4 and
    // 8/27 for 1.
    for (float scale : {2.0f, 3.0f, 4.0f})
        if (random.below(3) == 0) return scale;
    return 1;
}

}  // namespace

bool GachaStage::initStage(const char* shadowPicture)
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    swallowTouches(this, [this] {
        if (!leaving_) onTouch();
    });

    platform::RefPtr<Fanfare> banners = Fanfare::create();
    // Without banners the fanfare member stays null, which is why hideStage checks it.
    if (banners) {
        addChild(banners, kBlingZ);
        fanfare = banners.get();
    }
    fadeSprite = addPicture(this, "fadeout.png", 0, {0, 0}, 0);
    // Takes back the enlargement addPicture applied, so the layer size read next matches the
    // backdrop as drawn.
    fadeSprite->setScale(1);
    setContentSize(fadeSprite->contentSize());

    platform::RefPtr<platform::Node> ground = platform::Node::create();
    ground->setPosition(kAboveTheTop);
    addChild(ground, 1);
    groundNode = ground.get();
    platform::RefPtr<platform::Node> object = platform::Node::create();
    object->setPosition(kAboveTheTop);
    addChild(object, 2);
    objectNode = object.get();

    board = addPicture(groundNode, "board_b.png", 0, {0, 0});
    shadow = addPicture(groundNode, shadowPicture, 0, {0, 40}, 0);
    // The lights sit at -1 inside the ground container, behind board and shadow at 0. Their
    // bottom-centre anchor makes scaling grow them upwards from a fixed foot.
    sunlight = addPicture(groundNode, "sunlight.png", -1, {0, 0}, 0);
    sunlight->setAnchor({0.5f, 0});
    sunlight->setAdditive(true);
    backlight = addPicture(groundNode, "backlight_0.png", -1, {0, 50}, 0);
    backlight->setAnchor({0.5f, 0});

    initBlings();
    initPollens();
    return true;
}

void GachaStage::initBlings()
{
    platform::Random& random = platform::Director::get().random();
    for (platform::Sprite*& bling : blings) {
        platform::RefPtr<platform::Sprite> sprite = animation->spriteFromCache("ef_gift_10.png");
        // An empty sprite stands in for a missing frame, so no entry of blings is null when
        // flashBling and hideStage use it.
        if (!sprite) sprite = platform::Sprite::create();
        g_alise(sprite.get());
        sprite->setScale(blingScale(random));
        sprite->setOpacity(0);
        addChild(sprite, kBlingZ);
        bling = sprite.get();
    }
}

void GachaStage::initPollens()
{
    for (int i = 0; i < kPollenCount; ++i) {
        platform::Sprite* pollen = addPicture(this, "pollen_" + std::to_string(i) + ".png", 1, {0, 0}, 0);
        pollen->setAdditive(true);
        pollen->setScale(2);
        pollens[i] = pollen;
    }
}

// Nothing happens until the returned action is run on a node, and stopping that node's actions
// before the time is up cancels fn.
platform::ActionPtr GachaStage::after(double seconds, std::function<void()> fn)
{
    return platform::sequence({platform::delay(seconds), platform::callFunc(std::move(fn))});
}

platform::RefPtr<platform::MenuItemImage> GachaStage::makeButton(const std::string& normal, const std::string& pressed,
                                                                 float scale)
{
    platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(normal, pressed, nullptr);
    if (item) item->setScale(scale);
    return item;
}

void GachaStage::slide(platform::Node* node, platform::Vec2 to, double time)
{
    if (!node) return;
    // Drops any move still under way, so the new one starts from the current position without a
    // rival. Other actions on the node end too.
    node->stopAllActions();
    node->runAction(platform::easeSineInOut(platform::moveTo(time, to)));
}

// The timings interlock: the board lands at 0.5 s and the prize at 0.3 + 0.5 = 0.8 s. The squash
// starts at 0.75 s, just before that landing, and the prize becomes touchable at 0.95 s.
void GachaStage::showStage()
{
    _gTargetVolume = 0;
    fadeSprite->runAction(platform::fadeTo(0.75, kDimmed));
    groundNode->runAction(platform::sequence({
        platform::easeSineIn(platform::moveTo(0.5, groundStop)),
        platform::callFunc([this] { PlayEfSound("GCGround.mp3"); }),
    }));
    // Stretched tall and narrow for the fall; the squash sequence below brings the scale back to
    // 1.
    objectNode->setScaleX(0.8f);
    objectNode->setScaleY(1.2f);
    objectNode->runAction(platform::sequence({
        platform::delay(0.3),
        platform::easeSineIn(platform::moveTo(0.5, objectStop)),
        platform::callFunc([this] { PlayEfSound("GCObject.mp3"); }),
    }));
    objectNode->runAction(platform::sequence({
        platform::delay(0.75),
        platform::scaleTo(0.1, 1.1f, 0.9f),
        platform::scaleTo(0.05, 1, 1.1f),
        platform::scaleTo(0.05, 1),
        platform::callFunc([this] { MakeTouchable(); }),
    }));
    // Same delay and duration as the prize's fall, so the shadow is full just as the prize lands.
    shadow->runAction(
        platform::sequence({platform::delay(0.3), platform::easeSineIn(platform::fadeTo(0.5, kShadowOpacity))}));
}

void GachaStage::shakePrize()
{
    PlayEfSound("GCReady.mp3");
    std::vector<platform::ActionPtr> rock;
    for (int i = 0; i < 10; ++i) rock.push_back(platform::rotateTo(0.05, i % 2 == 0 ? -3.0f : 3.0f));
    rock.push_back(platform::rotateTo(0.05, 0));
    objectNode->runAction(platform::sequence(std::move(rock)));
    objectNode->runAction(platform::sequence({
        platform::easeBounceIn(platform::scaleTo(0.1, 0.95f)),
        platform::easeBackIn(platform::scaleTo(0.1, 0.9f)),
        platform::scaleTo(0.6, 0.8f),
        platform::easeSineOut(platform::scaleTo(0.6, 0.7f)),
    }));
    backlight->runAction(platform::repeatForever(platform::sequence({
        platform::scaleTo(1, 4.1f),
        platform::scaleTo(1, 3.99f),
        platform::scaleTo(1, 4),
    })));
}

void GachaStage::hideStage()
{
    // Must come before the FreeMe action is started at the end, which would otherwise be cancelled
    // with the rest. It also drops pending steps and the sparkle and dust timers.
    stopAllActions();
    unscheduleAllCallbacks();
    // Touches are still swallowed through the exit, until FreeMe removes the panel.
    leaving_ = true;
    _gTargetVolume = 1;
    PlayEfSound("PageOut.mp3");
    fadeSprite->runAction(platform::fadeTo(0.5, 0));
    for (platform::Node* container : {groundNode, objectNode})
        container->runAction(platform::easeSineInOut(platform::moveBy(0.5, {0, -960})));
    if (fanfare) fanfare->showPannel(false);
    for (platform::Sprite* sprite : blings) {
        // A flash still running would go on setting the opacity against this fade.
        sprite->stopAllActions();
        sprite->runAction(platform::fadeTo(0.2, 0));
    }
    for (platform::Sprite* sprite : pollens) {
        sprite->stopAllActions();
        sprite->runAction(platform::fadeTo(0.2, 0));
    }
    // Slightly longer than the 0.5 s fade and slide, so the panel goes only after both have
    // finished.
    runAction(after(0.51, [this] { FreeMe(); }));
}

void GachaStage::BlingEffectForever(double interval)
{
    schedule(
        "bling", [this](float) { BlingEffectAction(); }, interval);
    // Gives the first sparkles at once instead of after one interval.
    BlingEffectAction();
}

// The index must be within blings and also sets the delay: sparkle 3 starts after 0.3 s. Actions
// already running on the sprite are not stopped here.
void GachaStage::flashBling(int index, platform::Vec2 at)
{
    platform::Sprite* bling = blings[index];
    bling->setPosition(at);
    bling->setOpacity(0);
    bling->runAction(platform::sequence({
        platform::delay(index * 0.1),
        platform::spawn({platform::fadeTo(0.1, 255), animation->getAnimate("GEF-Bling", 1)}),
        platform::fadeTo(0.1, 0),
    }));
}

// The first fade rises from the opacity 0 set in initStage; after that the light swings between
// 178 and 100.
void GachaStage::LightAnimationForever()
{
    sunlight->runAction(platform::repeatForever(platform::sequence({
        platform::fadeTo(1.5, 178),
        platform::fadeTo(1.5, 100),
    })));
}

void GachaStage::dustAnimation()
{
    schedule(
        "dust",
        [this](float) {
            platform::Random& random = platform::Director::get().random();
            for (platform::Sprite* pollen : pollens) {
                // A pollen is reused only when its fade, spin and fall have all ended.
                if (pollen->numberOfRunningActions() > 0) continue;
                // Gives 1, 2 and 3 equal odds: level with the board, level with the prize, or in
                // front of both.
                pollen->setZOrder(random.below(3) == 0 ? 3 : 1 + random.below(2));
                pollen->setOpacity(0);
                pollen->setPosition({float(random.next() % 300 - 150), float(random.next() % 70 + 365)});
                const double wait = random.below(10) / 10.0;
                const int turns = random.below(6) + 3;
                // Makes the three sequences end together. With a wait of 0.5 the fall lasts 2.6 s
                // and ends at 3.1 s, as does the fade: 0.5 + 0.3 + 2.0 + 0.3. The 3 to 8 turns
                // share the fall time.
                const double fall = wait + 2.1;
                pollen->runAction(platform::sequence({
                    platform::delay(wait),
                    platform::fadeTo(0.3, 255),
                    platform::delay(wait + 1.5),
                    platform::fadeTo(0.3, 0),
                }));
                pollen->runAction(platform::sequence({
                    platform::delay(wait),
                    platform::repeat(platform::rotateBy(fall / turns, -45, 45), turns),
                }));
                // Between 150 and 400 down, in steps of 50.
                const float drop = -150.0f - 50.0f * float(random.below(6));
                pollen->runAction(platform::sequence({
                    platform::delay(wait),
                    platform::easeSineInOut(platform::moveBy(fall, {0, drop})),
                }));
            }
        },
        kDustInterval);
}

void GachaStage::PlayEfSound(const std::string& file)
{
    HC::PlaySound(file);
}

void GachaStage::MakeTouchable()
{
    isTouchable = true;
}

void GachaStage::leaveOpenPannels()
{
    if (_gPlayScreens) _gPlayScreens->openPannels.remove(this);
}

void GachaStage::tellResults()
{
    if (_gPlayScreens) _gPlayScreens->decideMenuRibbon();
}
