/*
 * Builds one card of the carousel and swaps its still picture for an animated figure. init() reads
 * the unlock state once, so a card keeps it for its whole life. Afterwards GNSelectScroll drives
 * the card: loadArmature() when a drag has settled on it, unloadArmature() when it is a visible
 * side card at that moment. RunUnlockAction() reports through the global _gIsCharSelect, which the
 * scroll's update() turns into the state of the play button.
 */
#include "characters/GNSelectNode.h"

#include "characters/CharacterGlobals.h"
#include "characters/GNSelectScroll.h"
#include "characters/HeroArt.h"
#include "platform/actions/Actions.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayGlobals.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kPictureScale = 4;
constexpr float kArmatureScale = 4;
constexpr platform::Color3 kLockedBoard{166, 166, 166};

}  // namespace

platform::RefPtr<GNSelectNode> GNSelectNode::create(GNSelectScroll* owner, platform::Size cell, int hero)
{
    platform::RefPtr<GNSelectNode> card(new GNSelectNode());
    if (!card->init(owner, cell, hero)) return nullptr;
    return card;
}

bool GNSelectNode::init(GNSelectScroll* owner, platform::Size cell, int hero)
{
    owner_ = owner;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    charIndex = hero;
    unlocked_ = userInfo->getCharUnlock(hero);
    // Holds back the isReady signal while loadArmature() runs from here, because the scroll is
    // still building its cards.
    isIniting = true;
    cardSize = cell;
    setContentSize(cell);

    platform::RefPtr<platform::Sprite> card = platform::Sprite::createPictureOrEmpty(HeroArt::cardPicture(hero));
    g_alise(card.get());
    card->setScale(kPictureScale);
    card->setAnchor({0.5f, 0});
    addChild(card, 7);
    picture = card.get();
    if (hero == _gLastCharacterIndex) loadArmature();

    platform::RefPtr<platform::Sprite> plate = platform::Sprite::createPictureOrEmpty("sel_board.png");
    g_alise(plate.get());
    plate->setScale(kPictureScale);
    plate->setPosition({0, -10});
    addChild(plate, 0);
    board = plate.get();

    if (hero == _gLastNewGacha && hero > 0 && hero < kHeroCount) {
        platform::RefPtr<platform::Sprite> badge = platform::Sprite::createPictureOrEmpty("char_new.png");
        g_alise(badge.get());
        badge->setScale(kPictureScale);
        badge->setPosition({0, -10});
        addChild(badge, 8);
    }
    isIniting = false;
    return true;
}

bool GNSelectNode::isUnlocked() const
{
    return unlocked_;
}

void GNSelectNode::loadArmature()
{
    if (charIndex != HeroArt::kRandomCard && charIndex >= 0 && charIndex < kHeroCount) {
        // Only hidden, not removed: the picture still supplies the colour for the armature and
        // comes back in unloadArmature().
        picture->setOpacity(0);
        if (!armature) {
            platform::RefPtr<platform::Armature> figure = HeroArt::loadArmature(charIndex);
            addChild(figure, 7);
            figure->setPosition({0, 10});
            figure->setScale(charIndex == HeroArt::kBigArtHero ? 1.0f : kArmatureScale);
            figure->play("Win", false);
            figure->setColor(picture->color());
            figure->setMovementListener([this](platform::Armature*, platform::MovementEvent event,
                                               const std::string& movement) { animationEvent(event, movement); });
            armature = figure.get();
            HeroArt::releaseArmatureData(charIndex);
        }
    }
    // Runs for the random card too, which has no armature; without it touchEnded() would leave the
    // scroll blocked after settling there.
    if (!isIniting && owner_) owner_->isReady = true;
}

// Chains the movements on completion: Win once, then WinCancel once, then Idle looped. The
// completion of any other movement starts nothing.
void GNSelectNode::animationEvent(platform::MovementEvent event, const std::string& movement)
{
    if (event != platform::MovementEvent::Complete || !armature) return;
    if (movement == "Win")
        armature->play("WinCancel", false);
    else if (movement == "WinCancel")
        armature->play("Idle", true);
}

void GNSelectNode::unloadArmature()
{
    picture->setOpacity(255);
    if (!armature) return;
    // The node tree holds the figure, so the raw pointer is cleared along with the removal; a null
    // armature makes the next loadArmature() build a new one.
    armature->removeFromParent(true);
    armature = nullptr;
}

void GNSelectNode::RunUnlockAction()
{
    if (unlocked_) {
        _gIsCharSelect = true;
        return;
    }
    _gIsCharSelect = false;
    board->runAction(platform::fadeTo(0.3, 255));
}

void GNSelectNode::StopUnlockAction()
{
    if (unlocked_) return;
    board->stopAllActions();
    board->setColor(kLockedBoard);
}
