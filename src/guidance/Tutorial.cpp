/*
 * Builds the guide's pictures once and afterwards just shows, moves and hides them. A caller sets
 * talkIndex and calls appear(), which pauses the play scene and queues the speech, the
 * demonstrated taps and the moment a touch may dismiss the guide. These delayed calls are actions
 * on the panel itself, so stopAllActions() on the panel cancels them together. touchBegan() leads
 * to disappear(), which hands play back through makeTouchPass() and, after the done or died
 * speech, goes on to FreeMe() or RestartMe(). isShown decides whether touches are claimed,
 * isPassable whether one dismisses the guide.
 */
#include "guidance/Tutorial.h"

#include <string>
#include <vector>

#include "play/GNAnimation.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Texture.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kPixelScale = 4;
// The words are children of the bubble, which speak() scales to kPixelScale, so 0.25 * 4 = 1 shows
// them at their own size.
constexpr float kSpeechScale = 0.25f;
// Out of sight, the body's centre lies 320 + 80 = 400 right of the panel, past the half width of
// 320 that the tap centres at 160 imply.
constexpr platform::Vec2 kGuideOut{320, 0};
constexpr platform::Vec2 kGuideIn{0, 0};
constexpr platform::Vec2 kBodyAt{80, -10};
constexpr platform::Vec2 kBubbleAt{140, 30};
// The centres of the lower quarters of the screen, from the panel at the screen centre.
constexpr platform::Vec2 kLeftTapAt{-160, -240};
constexpr platform::Vec2 kRightTapAt{160, -240};
constexpr int kKorean = 8;

// The demonstrated taps of one speech: side and time after the guide was asked to appear.
struct DemoTap {
    bool left;
    double at;
};
const std::vector<DemoTap>& demoTaps(int talkIndex)
{
    // Rows follow the order of TutorialSpeech. The guide speaks 0.7 s after appear(), so a first
    // tap at 0.8 comes just after. The right tap at 1.8 cuts short the left one of 1.6, which
    // would last until 2.16, because both use the same hand pictures.
    static const std::vector<DemoTap> kByTalk[gneTKSpeechCount] = {
        {{true, 0.8}, {true, 1.6}, {false, 1.8}, {false, 2.6}},
        // One hop takes the hero out of the gap.
        {{true, 1.0}},
        {{false, 1.0}, {false, 1.7}},
        {{true, 1.0}, {true, 1.7}, {true, 2.4}},
        {},
        {},
    };
    // An index outside the speeches gets the empty list of gneTKDone, so no tap is shown.
    return kByTalk[talkIndex >= 0 && talkIndex < gneTKSpeechCount ? talkIndex : gneTKDone];
}

// A picture shown pixel for pixel: nearest sampling, however far it is scaled.
platform::RefPtr<platform::Sprite> pixelPicture(platform::RefPtr<platform::Sprite> sprite)
{
    // The sprite must not be null, but it may lack a texture.
    if (platform::Texture* texture = sprite->texture()) texture->setAliased();
    return sprite;
}

platform::RefPtr<platform::Sprite> filePicture(const std::string& name)
{
    return pixelPicture(platform::Sprite::createPictureOrEmpty(name));
}

// A missing animation cache or frame yields a blank sprite, so touchLeft() can use hands and
// ripples without null checks.
platform::RefPtr<platform::Sprite> framePicture(const std::string& name)
{
    GNAnimation* animation = GNAnimation::sharedAnimation();
    platform::RefPtr<platform::Sprite> sprite = animation ? animation->spriteFromCache(name) : nullptr;
    return pixelPicture(sprite ? sprite : platform::Sprite::create());
}

// Measured in the node's own unscaled units, the space its children are placed in, so the body's
// scale of 4 does not enter.
platform::Vec2 centreOf(const platform::Node* node)
{
    return {node->contentSize().width / 2, node->contentSize().height / 2};
}

}  // namespace

platform::RefPtr<Tutorial> Tutorial::create()
{
    platform::RefPtr<Tutorial> panel(new Tutorial());
    if (!panel->init()) return nullptr;
    return panel;
}

bool Tutorial::init()
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    // The pictures must exist before startIdle(), which runs actions on the body, eyes and wings.
    initGuide();
    initTapPictures();
    startIdle();

    platform::TargetedTouchHandler handler;
    handler.began = [this](const platform::Touch& touch) { return touchBegan(touch); };
    // The handler captures this, so it has to be removed before the panel goes; FreeMe() does that
    // with the id kept here.
    touchHandler = platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(handler));
    return true;
}

void Tutorial::initGuide()
{
    platform::RefPtr<platform::Node> node = platform::Node::create();
    node->setPosition(kGuideOut);
    addChild(node, 1);
    // The parent holds the reference; the raw member is good for as long as the node stays a
    // child.
    guideNode = node.get();

    platform::RefPtr<platform::Sprite> body = filePicture("zip_base.png");
    body->setScale(kPixelScale);
    body->setPosition(kBodyAt);
    guideNode->addChild(body);
    guideBody = body.get();
    const platform::Vec2 middle = centreOf(guideBody);
    for (int i = 0; i < 2; ++i) {
        platform::RefPtr<platform::Sprite> eye = filePicture("zip_e_" + std::to_string(i) + ".png");
        eye->setPosition({middle.x, middle.y - 1});
        // The open eyes lie over the closed ones and blink away from them.
        guideBody->addChild(eye, 2 - i);
        eyes[i] = eye.get();
        platform::RefPtr<platform::Sprite> wing = filePicture("zip_wing_" + std::to_string(i) + ".png");
        wing->setPosition({middle.x, middle.y + 11});
        guideBody->addChild(wing, -1);
        wings[i] = wing.get();
    }
    // Starts hidden as the opposite of wings[0], so one wing picture fades in while the other
    // fades out.
    wings[1]->setOpacity(0);

    platform::RefPtr<platform::Sprite> bubble = filePicture("zip_talk.png");
    // The bubble grows and swings about this point, on its bottom edge and four fifths of the way
    // across.
    bubble->setAnchor({0.8f, 0});
    bubble->setPosition(kBubbleAt);
    bubble->setScale(0);
    guideNode->addChild(bubble, 0);
    speechBubble = bubble.get();
    const platform::Vec2 bubbleMiddle = centreOf(speechBubble);
    const char* language = _gGameLanguage == kKorean ? "kr" : "en";
    for (int i = 0; i < gneTKSpeechCount; ++i) {
        platform::RefPtr<platform::Sprite> words =
            filePicture("zip_talk_" + std::to_string(i) + "_" + language + ".png");
        words->setPosition({bubbleMiddle.x, bubbleMiddle.y + 3});
        words->setScale(kSpeechScale);
        words->setOpacity(0);
        speechBubble->addChild(words);
        talkPictures[i] = words.get();
    }
}

void Tutorial::initTapPictures()
{
    for (int i = 0; i < kHandFrames; ++i) {
        platform::RefPtr<platform::Sprite> hand = framePicture("click_hn_" + std::to_string(i) + ".png");
        hand->setScale(kPixelScale);
        hand->setOpacity(0);
        // Hands at 3 lie over the ripples at 2, and both over the guide at 1.
        addChild(hand, 3);
        hands[i] = hand.get();
    }
    for (int i = 0; i < kRippleFrames; ++i) {
        platform::RefPtr<platform::Sprite> ripple = framePicture("click_ef_" + std::to_string(i) + ".png");
        ripple->setScale(kPixelScale);
        ripple->setOpacity(0);
        addChild(ripple, 2);
        ripples[i] = ripple.get();
    }
}

// Started once, from init(). The loops run on the body, eyes and wings, so the stopAllActions()
// calls in appear() and disappear() leave them going.
void Tutorial::startIdle()
{
    using namespace platform;
    auto bob = [] {
        // The moves add up to 3 - 3 - 2 + 2 = 0, so endless repeats do not carry the body away
        // from kBodyAt.
        return sequence({moveBy(0.15, {0, 3}), moveBy(0.15, {0, -3}), moveBy(0.15, {0, -2}), moveBy(0.15, {0, 2})});
    };
    guideBody->runAction(repeatForever(sequence({rotateTo(0.6, 15), rotateTo(0.6, 0)})));
    guideBody->runAction(repeatForever(bob()));
    eyes[0]->runAction(repeatForever(sequence({delay(2), fadeOut(0.05), delay(0.05), fadeIn(0.05)})));
    wings[0]->runAction(repeatForever(sequence({fadeOut(0.07), delay(0.05), fadeIn(0.07)})));
    wings[1]->runAction(repeatForever(sequence({fadeIn(0.07), delay(0.05), fadeOut(0.07)})));
}

void Tutorial::after(double seconds, std::function<void()> call)
{
    runAction(platform::sequence({platform::delay(seconds), platform::callFunc(std::move(call))}));
}

// talkIndex must be set first: it is read here for the said bit and the taps, and again by speak()
// 0.7 s later.
void Tutorial::appear()
{
    // What an earlier appearance or exit left pending would act on this one: an exit's
    // makeTouchPass would let taps through while the guide waits to be sent away.
    stopAllActions();
    guideNode->stopAllActions();

    isShown = true;
    isPassable = false;
    // Marked on the call rather than when the words show, so hasSaid() is already true in the next
    // frame. Speech 3 sets bit value 8.
    if (talkIndex >= 0 && talkIndex < gneTKSpeechCount) saidSpeeches |= 1u << talkIndex;
    if (_gPlayScreens) _gPlayScreens->pauseResumeTutorial(_gPlayScreens, false);

    speechBubble->stopAllActions();
    speechBubble->setScale(0);
    HC::PlaySound("CF_JPMove.mp3");
    guideNode->runAction(
        platform::sequence({platform::delay(0.05), platform::easeBackInOut(platform::moveTo(0.5, kGuideIn))}));
    // The slide ends after 0.05 + 0.5 = 0.55 s, so the guide is in place before it speaks. Touches
    // before 1.2 s are claimed but do nothing.
    after(0.7, [this] { speak(); });
    after(1.2, [this] { makePassable(); });
    scheduleTaps();
}

void Tutorial::scheduleTaps()
{
    for (const DemoTap& tap : demoTaps(talkIndex)) {
        if (tap.left)
            after(tap.at, [this] { TL(); });
        else
            after(tap.at, [this] { TR(); });
    }
}

void Tutorial::speak()
{
    if (talkIndex < 0 || talkIndex >= gneTKSpeechCount) return;
    HC::PlaySound("ZarizSpeak.mp3");
    for (platform::Sprite* words : talkPictures) words->setOpacity(0);
    talkPictures[talkIndex]->setOpacity(255);
    speechBubble->stopAllActions();
    speechBubble->setScale(0);
    speechBubble->setRotation(0);
    // The pop and swing take 0.1 + 3 * 0.05 = 0.25 s and end 0.95 s after appear(), before a touch
    // can make disappear() scale the same bubble.
    speechBubble->runAction(platform::sequence({
        platform::easeBackInOut(platform::scaleTo(0.1, kPixelScale)),
        platform::rotateTo(0.05, 10),
        platform::rotateTo(0.05, -10),
        platform::rotateTo(0.05, 0),
    }));
}

void Tutorial::touchLeft(bool left)
{
    using namespace platform;
    const Vec2 at = left ? kLeftTapAt : kRightTapAt;
    for (Sprite* hand : hands) {
        hand->stopAllActions();
        hand->setPosition(at);
        hand->setFlipX(left);
        // The anchor mirrors with the flip, so the same spot of the hand picture lands on the tap
        // point on either side.
        hand->setAnchor(left ? Vec2{0.8f, 0.8f} : Vec2{0.2f, 0.8f});
        hand->setOpacity(0);
    }
    hands[0]->setOpacity(255);
    // The three frames cross-fade: the first is gone at 0.2 s, the second shows from 0.08 to 0.28,
    // the third from 0.16 to 0.56.
    hands[0]->runAction(sequence({delay(0.1), fadeOut(0.1)}));
    hands[1]->runAction(sequence({delay(0.08), fadeIn(0.05), delay(0.1), fadeOut(0.05)}));
    hands[2]->runAction(sequence({delay(0.16), fadeIn(0.05), delay(0.3), fadeOut(0.05)}));
    for (int i = 0; i < kRippleFrames; ++i) {
        Sprite* ripple = ripples[i];
        ripple->stopAllActions();
        ripple->setPosition(at);
        ripple->setOpacity(0);
        // A ripple lasts 0.08 s and the next starts 0.045 s later, so neighbours overlap; the
        // fifth starts at 0.33 s.
        ripple->runAction(sequence({delay(0.15 + 0.045 * i), fadeIn(0.05), fadeOut(0.03)}));
    }
}

bool Tutorial::touchBegan(const platform::Touch&)
{
    if (isPassable && isShown) {
        // Cleared first, so a second tap during the exit does not start another one.
        isPassable = false;
        disappear();
    }
    // Still true for the dismissing tap, because makeTouchPass() clears it 0.2 s later; that tap
    // is claimed too.
    return isShown;
}

void Tutorial::disappear()
{
    // Has to precede the after() calls below, which it would cancel. It drops demonstrated taps
    // still to come, while a hand already in mid-tap finishes on its own actions.
    stopAllActions();
    HC::PlaySound("CF_JPMove.mp3");
    speechBubble->runAction(platform::easeBackInOut(platform::scaleTo(0.1, 0)));
    guideNode->runAction(platform::sequence({platform::delay(0.2), platform::moveTo(0.2, kGuideOut)}));
    after(0.2, [this] { makeTouchPass(); });
    // The slide out ends at 0.2 + 0.2 = 0.4 s, so at 0.5 s the guide is already off screen.
    if (talkIndex == gneTKDone) after(0.5, [this] { FreeMe(); });
    if (talkIndex == gneTKDied) after(0.5, [this] { RestartMe(); });
}

void Tutorial::makeTouchPass()
{
    isShown = false;
    resumeParent();
}

void Tutorial::resumeParent()
{
    if (_gPlayScreens) _gPlayScreens->pauseResumeTutorial(_gPlayScreens, true);
}

void Tutorial::FreeMe()
{
    // The handler goes first, and nothing of the panel is used after FreeTutorial().
    platform::Director::get().touches().remove(touchHandler);
    if (_gPlayScreens) _gPlayScreens->FreeTutorial();
}

void Tutorial::RestartMe()
{
    // The guide stays for the rest of the try.
    if (_gPlayScreens) _gPlayScreens->RestartTutorial();
}
