/*
 * Builds the map scenery and the star field behind a run and moves them a frame at a time.
 * initBackground() stacks three armatures whose anchor bones fix their place, and scrollPieces()
 * lowers them and removes those that have left the screen. moveStars() watches the last piece and
 * starts the stars once its top drops below 960, then keeps them falling and wrapping. The layer
 * owns the nodes; the arrays here hold plain pointers, so a slot must be cleared when its node is
 * removed.
 */
#include "play/Background.h"

#include <string>

#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

namespace {

constexpr float kPieceScale = 4.0f;
constexpr float kStarScale = 3.0f;

// Whether the top of a background piece, as the scroll measures it (its y plus its box height),
// is below the line. A box is never less than 0 high, so a piece whose y is not below the line
// needs no box, which an armature measures bone by bone.
bool topBelow(const platform::Node* node, float line)
{
    return node->position().y < line && node->position().y + node->boundingBox().size.height < line;
}

}  // namespace

void Background::initBackground()
{
    platform::Director& director = platform::Director::get();
    for (int i = 0; i < 3; ++i) {
        std::string name = "Map_" + std::to_string(i);
        director.armatureData().load(name + ".ExportJson");
        if (platform::Texture* texture = director.textures().find(name + "0.png")) texture->setNearest(true);

        platform::RefPtr<platform::Armature> piece = platform::Armature::create(name);
        director.armatureData().release(name + ".ExportJson");
        layer_.addChild(piece);
        piece->setScale(kPieceScale);
        piece->setAnchor({0.5f, 0});
        piece->setPosition({320, 0});
        // Comes after the scale and position are set, because the shift is measured from where the
        // bone then stands in the layer.
        shiftToAnchorBone(piece);
        if (piece->hasMovement("Idle"))
            piece->play("Idle", true);
        else
            platform::log("NO ANIMATION FOUND [%s]", "Idle");
        backPieces[i] = piece.get();
    }
    platform::Armature* top = backPieces[2];
    // With the top piece's upper edge at 3000 this is 1060 - 3000 = -1940.
    backScrollLeft = 1060 - (top->position().y + top->boundingBox().size.height);
}

void Background::shiftToAnchorBone(platform::Armature* armature)
{
    platform::Bone* anchor = armature->bone("anchor");
    if (!anchor) {
        platform::log("BONE IS NIL [%s][%s]", armature->armatureName().c_str(), "anchor");
        return;
    }
    platform::Vec2 at = anchor->originIn(&layer_);
    platform::Vec2 p = armature->position();
    // Moves the armature by the bone's error: a bone found at (300, 40) with the armature at (320,
    // 0) puts the armature at (340, -40) and the bone at (320, 0).
    armature->setPosition({p.x + 320 - at.x, p.y - at.y});
}

void Background::InitLoopStar()
{
    // The draws come from the director's shared generator, so adding, dropping or reordering one
    // changes what later callers draw.
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < 10; ++i) {
        std::string name = "star_" + std::to_string(random.below(6)) + ".png";
        platform::RefPtr<platform::Sprite> star = platform::Sprite::createPictureOrEmpty(name);
        if (platform::Texture* texture = star->texture()) texture->setNearest(true);
        star->setScale(kStarScale);
        // Stars start at 960 or higher, above the screen, and drift in at different times.
        star->setPosition({float(random.below(640)), float(960 + random.below(960))});
        layer_.addChild(star, 0);

        platform::RefPtr<platform::Sprite> glow = platform::Sprite::createPictureOrEmpty("star_10.png");
        platform::Size size = star->contentSize();
        glow->setPosition({size.width / 2, size.height / 2});
        glow->setAdditive(true);
        // As a child of the star, the glow moves and scales with it and needs no slot of its own.
        star->addChild(glow);
        glow->runAction(
            platform::repeatForever(platform::sequence({platform::fadeTo(1.5, 160), platform::fadeTo(1.5, 0)})));

        loopStars[i] = star.get();
        // A draw of 0 gives a speed of 2 points a frame, and a draw of 9 gives 9 / 3 + 2 = 5.
        loopStarSpeeds[i] = float(random.below(10)) / 3 + 2;
    }
    loopStarsOn = true;
}

void Background::scrollPieces(float speed)
{
    for (int i = 0; i < 3; ++i) {
        // A reference to the slot, so that setting it to null below empties the array entry and
        // later frames skip the piece.
        platform::Armature*& piece = backPieces[i];
        if (!piece) continue;
        if (speed != 0) piece->setPositionY(piece->position().y - speed);
        if (piece->isVisible() && topBelow(piece, 0)) {
            // Kept for the continue snapshot once no piece is left to measure.
            storedBackOffset = piece->position().y - float(i) * piece->boundingBox().size.height;
            piece->stop();
            piece->setVisible(false);
            piece->removeFromParent(true);
            piece = nullptr;
        }
    }
}

void Background::moveStars()
{
    // The limit here is 960, not the 0 at which a piece is removed, so the stars normally start
    // while the last piece is still on screen. Once that piece is gone this test cannot start
    // them.
    if (!loopStarsOn && backPieces[2] && topBelow(backPieces[2], 960)) InitLoopStar();

    if (loopStarsOn) {
        platform::Random& random = platform::Director::get().random();
        for (int i = 0; i < 10; ++i) {
            platform::Sprite* star = loopStars[i];
            if (!star) continue;
            star->setPositionY(star->position().y - loopStarSpeeds[i]);
            if (star->position().y <= -30) {
                // A wrapped star gets a new column and speed, so the ten do not repeat a pattern.
                star->setPosition({float(random.below(640)), 990});
                loopStarSpeeds[i] = float(random.below(10)) / 3 + 2;
            }
        }
    }
}
