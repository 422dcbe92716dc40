#include <string>

#include "frontend/RunPause.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/DigitLabel.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

constexpr float kPieceScale = 4.0f;
constexpr float kStarScale = 3.0f;

}  // namespace

void PlayLayer::initBackground()
{
    platform::Director& director = platform::Director::get();
    for (int i = 0; i < 3; ++i) {
        std::string name = "Map_" + std::to_string(i);
        director.armatureData().load(name + ".ExportJson");
        if (platform::Texture* texture = director.textures().find(name + "0.png")) texture->setNearest(true);

        platform::RefPtr<platform::Armature> piece = platform::Armature::create(name);
        director.armatureData().release(name + ".ExportJson");
        addChild(piece);
        piece->setScale(kPieceScale);
        piece->setAnchor({0.5f, 0});
        piece->setPosition({320, 0});
        shiftToAnchorBone(piece);
        if (piece->hasMovement("Idle"))
            piece->play("Idle", true);
        else
            platform::log("NO ANIMATION FOUND [%s]", "Idle");
        backPieces[i] = piece.get();
    }
    platform::Armature* top = backPieces[2];
    backScrollLeft = 1060 - (top->position().y + top->boundingBox().size.height);
    createWarps();
}

void PlayLayer::shiftToAnchorBone(platform::Armature* armature)
{
    platform::Bone* anchor = armature->bone("anchor");
    if (!anchor) {
        platform::log("BONE IS NIL [%s][%s]", armature->armatureName().c_str(), "anchor");
        return;
    }
    platform::Vec2 at = anchor->originIn(this);
    platform::Vec2 p = armature->position();
    armature->setPosition({p.x + 320 - at.x, p.y - at.y});
}

void PlayLayer::InitLoopStar()
{
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < 10; ++i) {
        std::string name = "star_" + std::to_string(random.below(6)) + ".png";
        platform::RefPtr<platform::Sprite> star = platform::Sprite::createPictureOrEmpty(name);
        if (platform::Texture* texture = star->texture()) texture->setNearest(true);
        star->setScale(kStarScale);
        star->setPosition({float(random.below(640)), float(960 + random.below(960))});
        addChild(star, 0);

        platform::RefPtr<platform::Sprite> glow = platform::Sprite::createPictureOrEmpty("star_10.png");
        platform::Size size = star->contentSize();
        glow->setPosition({size.width / 2, size.height / 2});
        glow->setAdditive(true);
        star->addChild(glow);
        glow->runAction(
            platform::repeatForever(platform::sequence({platform::fadeTo(1.5, 160), platform::fadeTo(1.5, 0)})));

        loopStars[i] = star.get();
        loopStarSpeeds[i] = float(random.below(10)) / 3 + 2;
    }
    loopStarsOn = true;
}

void PlayLayer::initCount()
{
    // High on the screen, where the hero never stands, so the count is never drawn over it.
    constexpr float kCountRise = 300;
    for (int i = 0; i < RunPause::kCountSteps; ++i) {
        const std::string text = std::to_string(RunPause::kCountSteps - i);
        platform::RefPtr<platform::DigitLabel> label =
            platform::DigitLabel::create(text, "font_score.png", 11, 15, '0');
        label->setAnchor({0.5f, 0.5f});
        label->setPosition({gameInfo->screenCenter.x, gameInfo->screenCenter.y + kCountRise});
        label->setVisible(false);
        addChild(label, 15);
        runPause->countLabels[i] = label.get();
    }
}
