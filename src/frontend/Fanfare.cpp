/*
 * Builds two halves from one picture and moves them between a start point off to the side and a
 * rest point. showPannel picks the direction and stops what was running, so it may be called in
 * the middle of a swing.
 */
#include "frontend/Fanfare.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

namespace {

constexpr double kSwingTime = 0.3;
constexpr float kLeft = 1;
constexpr float kMirrored = -1;

}  // namespace

platform::RefPtr<Fanfare> Fanfare::create()
{
    platform::RefPtr<Fanfare> fanfare(new Fanfare());
    fanfare->leftHalf = fanfare->makeHalf(kLeft, fanfare->leftStart);
    fanfare->rightHalf = fanfare->makeHalf(kMirrored, fanfare->rightStart);
    return fanfare;
}

platform::Node* Fanfare::makeHalf(float mirror, platform::Vec2 start)
{
    platform::RefPtr<platform::Node> half = platform::Node::create();
    half->setPosition(start);
    // The mirror sits on the wrapper node, apart from the picture's own scale of 4.
    half->setScaleX(mirror);
    platform::RefPtr<platform::Sprite> picture = platform::Sprite::createPictureOrEmpty("fanfare.png");
    picture->setScale(4);
    picture->setAnchor({0, 0.5f});
    half->addChild(picture);
    addChild(half);
    return half.get();
}

// The move and the delayed wobble run together, the wobble starting as the move ends. Each
// horizontal scale is multiplied by mirror: the right half goes -1.1, -0.9, -1, and without the
// sign it would flip over.
void Fanfare::swing(platform::Node* half, platform::Vec2 rest, float mirror)
{
    half->stopAllActions();
    half->runAction(platform::easeSineIn(platform::moveTo(kSwingTime, rest)));
    half->runAction(platform::sequence({
        platform::delay(kSwingTime),
        platform::easeSineInOut(platform::sequence({
            platform::scaleTo(0.3, 1.1f * mirror, 0.9f),
            platform::scaleTo(0.2, 0.9f * mirror, 1.1f),
            platform::scaleTo(0.1, mirror, 1),
        })),
    }));
}

void Fanfare::showPannel(bool show)
{
    if (show) {
        swing(leftHalf, leftRest, kLeft);
        swing(rightHalf, rightRest, kMirrored);
        return;
    }
    leftHalf->stopAllActions();
    rightHalf->stopAllActions();
    leftHalf->runAction(platform::easeSineIn(platform::moveTo(kSwingTime, leftStart)));
    rightHalf->runAction(platform::easeSineIn(platform::moveTo(kSwingTime, rightStart)));
}
