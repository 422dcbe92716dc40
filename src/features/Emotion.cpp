/*
 * Shows a bubble that scales in, loops one icon animation and scales out again. runAnimation opens
 * the bubble when it is hidden and otherwise only swaps the icon. Delays and the closing run as
 * actions on the node itself, while the icon's fade and loop run on the icon, so each can be
 * stopped alone.
 */
#include "features/Emotion.h"

#include "play/GNAnimation.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "profile/GNUserInfo.h"

namespace {

// Indexed by emotion kind; the order must follow the enum.
constexpr const char* kEmotionAnimations[gneEmotionKinds] = {"CEF-EAngry", "CEF-EWeird1", "CEF-EWeird2",
                                                             "CEF-EHard",  "CEF-EScare",  "CEF-EWhat"};
constexpr platform::Vec2 kIconAt{40, 45};
constexpr float kIconScale = 2.0f;

}  // namespace

platform::RefPtr<Emotion> Emotion::create()
{
    platform::RefPtr<Emotion> emotion(new Emotion());
    emotion->build();
    return emotion;
}

const char* Emotion::animationName(int kind)
{
    return kind >= 0 && kind < gneEmotionKinds ? kEmotionAnimations[kind] : "";
}

void Emotion::build()
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    animation = GNAnimation::sharedAnimation();
    platform::RefPtr<platform::Sprite> picture = platform::Sprite::createPictureOrEmpty("ef_imo_base.png");
    if (platform::Texture* texture = picture->texture()) texture->setNearest(true);
    picture->setAnchor({0.33f, 0.03f});
    addChild(picture.get());
    back = picture.get();
    setContentSize(back->contentSize());

    platform::RefPtr<platform::Sprite> face = animation ? animation->spriteFromCache("ef_170.png") : nullptr;
    // An empty sprite stands in for the missing picture, so the other methods can use `icon`
    // without a null check.
    if (!face) face = platform::Sprite::create();
    face->setScale(kIconScale);
    face->setPosition(kIconAt);
    back->addChild(face.get());
    icon = face.get();
    setScale(0);
    setVisible(false);
}

// A kind out of range gives an empty name. When the library has no animation for the name, the
// bubble stays as it was.
void Emotion::runAnimation(int kind)
{
    const char* name = animationName(kind);
    platform::Animation* anim = animation ? animation->getAnimation(name) : nullptr;
    if (!anim) {
        platform::log("Invalid animation [ %s ]", name);
        return;
    }
    // Comes before the icon's actions are set, because showMe stops them and would end the new
    // loop.
    if (!isVisible()) showMe();
    icon->stopAllActions();
    icon->setOpacity(0);
    icon->runAction(platform::fadeTo(0.2, 255));
    icon->runAction(platform::repeatForever(platform::animate(anim)));
}

void Emotion::showMe()
{
    icon->stopAllActions();
    setVisible(true);
    icon->setOpacity(0);
    icon->runAction(platform::fadeTo(0.3, 255));
    runAction(platform::easeBackOut(platform::scaleTo(0.3, 1.0f)));
}

// The wait is an action of this node, so hiding the bubble in the meantime cancels it.
void Emotion::runAnimationDly(int kind, float delay)
{
    runAction(platform::sequence({platform::delay(delay), platform::callFunc([this, kind] { runAnimation(kind); })}));
}

void Emotion::runAnimationWithStop(int kind, float duration)
{
    runAnimation(kind);
    runAction(platform::sequence({platform::delay(duration), platform::callFunc([this] { hideMe(); })}));
}

void Emotion::hideMe()
{
    icon->runAction(platform::fadeTo(0.3, 0));
    runAction(platform::sequence(
        {platform::easeBackOut(platform::scaleTo(0.3, 0.0f)), platform::callFunc([this] { UnvisibleMe(); })}));
}

// Stops the icon's endless loop, which would otherwise run on unseen, and drops shows or hides
// still waiting on the node.
void Emotion::UnvisibleMe()
{
    icon->stopAllActions();
    stopAllActions();
    setVisible(false);
}
