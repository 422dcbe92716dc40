/*
 * Runs the hero carousel: a row of cards slides under a fixed centre marker, and the card that
 * catches the marker becomes the selection. Touches, arrows and keys all end in selectNode(),
 * which styles the chosen card, and layoutContents(), which places the row around it. isReady
 * closes the input while a chosen card settles, and lastTouchX doubles as the sign that a finger
 * is down. update() watches _gIsCharSelect and moves the play button in or out to match. Leaving
 * goes through menuCallBack(), which stores the choice when play was pressed, then leave() and
 * finally FreeMe().
 */
#include "characters/GNSelectScroll.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterGlobals.h"
#include "characters/HeroArt.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayGlobals.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kPictureScale = 4;
constexpr float kSideScale = 0.5f;
// Cards shown on each side of the selection. Three each way and the centre make the seven cells
// that cellWidth() divides the width into, so the two have to change together.
constexpr int kWindowReach = 3;
constexpr float kCatchMargin = 30;
constexpr float kMostMovePerEvent = 3;
constexpr platform::Color3 kDark{0, 0, 0};
constexpr uint8_t kSideTint = 70;
constexpr uint8_t kUnlockedTint = 250;
constexpr uint8_t kLockedTint = 200;
constexpr float kArrowSpread = 2.27f;
constexpr float kButtonAway = 200;
constexpr double kButtonTime = 0.3;
// Selecting pops the card for 0.1 + 0.05 + 0.03 = 0.18 seconds and the release bounce in
// touchEnded() takes 0.175, so the armature loads just as the card comes to rest. Lengthen this if
// either animation grows.
constexpr double kArmatureDelay = 0.18;
constexpr float kHintY = -420;

platform::Color3 grey(uint8_t level)
{
    return {level, level, level};
}

}  // namespace

platform::RefPtr<GNSelectScroll> GNSelectScroll::create()
{
    platform::RefPtr<GNSelectScroll> scroll(new GNSelectScroll());
    if (!scroll->init()) return nullptr;
    return scroll;
}

// Clears the global pointer also when the carousel is destroyed without FreeMe(). The comparison
// spares a newer carousel that may have taken its place.
GNSelectScroll::~GNSelectScroll()
{
    platform::log("Scroll DESTROIED");
    if (_gPlayScreens && _gPlayScreens->selectScroll == this) _gPlayScreens->selectScroll = nullptr;
}

bool GNSelectScroll::init()
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    platform::TargetedTouchHandler handler;
    handler.began = [this](const platform::Touch& touch) { return touchBegan(touch); };
    handler.moved = [this](const platform::Touch& touch) { touchMoved(touch); };
    handler.ended = [this](const platform::Touch& touch) { touchEnded(touch); };
    handler.cancelled = [this](const platform::Touch& touch) { touchCancelled(touch); };
    platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(handler));

    // The order matters. initBack() sets the content size that cellWidth() needs, initName() makes
    // the tag that updateName() writes on, and initContents() already selects a card and so uses
    // both. initMenu() comes later and asks selectedCardLocked() about that selection.
    initBack();
    initName();
    initContents();
    initArrows();
    initMenu();
    initKeys();
    scheduleUpdate([this](float dt) { update(dt); });
    _gTargetVolume = 0;
    return true;
}

void GNSelectScroll::initBack()
{
    platform::RefPtr<platform::Sprite> back = platform::Sprite::createPictureOrEmpty("sel_background.png");
    g_alise(back.get());
    back->setScale(kPictureScale);
    addChild(back, 0);
    background = back.get();
    const platform::Size size = back->contentSize();
    // The node takes the size of the picture as drawn, not as stored: 160 wide at scale 4 gives
    // 640, and so cells of about 91.
    setContentSize({size.width * kPictureScale, size.height * kPictureScale});
    platform::RefPtr<platform::Node> marker = platform::Node::create();
    addChild(marker, 5);
    centreMarker = marker.get();
}

void GNSelectScroll::initName()
{
    platform::RefPtr<platform::Sprite> tag = platform::Sprite::createPictureOrEmpty("name_tag.png");
    g_alise(tag.get());
    tag->setScale(kPictureScale);
    tag->setPosition({0, -150});
    addChild(tag, 16);
    nameTag = tag.get();
}

float GNSelectScroll::cellWidth() const
{
    return contentSize().width / 7;
}

void GNSelectScroll::initContents()
{
    const platform::Size cell{cellWidth(), contentSize().height};
    // Slot 0 is the random card, then come the unlocked heroes and then the locked ones, each
    // group in index order. With heroes 0 and 2 unlocked out of four, the order is random, 0, 2,
    // 1, 3. Slots are therefore not hero numbers; charIndex on the card gives the hero. The list
    // holds kHeroCount + 1 entries, and kCardCount must not exceed that.
    std::vector<int> order{HeroArt::kRandomCard};
    for (bool unlocked : {true, false})
        for (int hero = 0; hero < kHeroCount; ++hero)
            if (userInfo->getCharUnlock(hero) == unlocked) order.push_back(hero);
    for (int slot = 0; slot < kCardCount; ++slot) {
        platform::RefPtr<GNSelectNode> card = GNSelectNode::create(this, cell, order[size_t(slot)]);
        card->setScale(kSideScale);
        card->picture->setColor(kDark);
        addChild(card, GNSelectNode::kSelectedZ);
        cards[slot] = card.get();
        // When no card matches the last hero, initialSlot keeps the value it had.
        if (order[size_t(slot)] == _gLastCharacterIndex) initialSlot = slot;
    }
    layoutContents(initialSlot, 0, false);
    platform::log("%d %d ", _gLastCharacterIndex, initialSlot);
    isReady = true;
}

void GNSelectScroll::initArrows()
{
    const float reach = contentSize().width / kArrowSpread;
    platform::RefPtr<platform::Menu> menu = platform::Menu::create();
    for (int side = 0; side < 2; ++side) {
        platform::RefPtr<platform::MenuItemImage> arrow = platform::MenuItemImage::create(
            "sel_arrow_l.png", "", [this, side](platform::MenuItemImage*) { stepCard(side == 0 ? -1 : 1); });
        if (!arrow) continue;
        g_alise(arrow->normalImage());
        arrow->setScale(kPictureScale);
        arrow->setPosition({side == 0 ? -reach : reach, 0});
        // Both arrows use the same left-pointing picture; the right one is turned half round.
        if (side == 1) arrow->setRotation(180);
        menu->addItem(arrow);
        arrows[side] = arrow.get();
    }
    menu->setPosition({0, 0});
    menu->setTouchPriority(kMenuPriority);
    addChild(menu, 16);
}

void GNSelectScroll::initKeys()
{
    platform::Director::get().keys().add(this, [this](platform::Key key) {
        if (key == platform::Key::Left || key == platform::Key::WheelUp) stepCard(-1);
        if (key == platform::Key::Right || key == platform::Key::WheelDown) stepCard(1);
    });
}

void GNSelectScroll::initMenu()
{
    const auto makeMenu = [this](const char* normal, const char* pressed, bool atTop) -> platform::MenuItemImage* {
        platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(
            normal, pressed, [this](platform::MenuItemImage* button) { menuCallBack(button); });
        if (!item) return nullptr;
        item->setScale(kPictureScale);
        const platform::Size size = item->boundingBox().size;
        platform::RefPtr<platform::Menu> menu = platform::Menu::create({item.get()});
        // The button's scaled size sets the place: one of 100 by 80 puts the menu at (-220, 400)
        // at the top, or at (0, -400) at the bottom.
        menu->setPosition(atTop ? platform::Vec2{size.width - 320, 480 - size.height}
                                : platform::Vec2{0, size.height - 480});
        menu->setTouchPriority(kMenuPriority);
        addChild(menu, 16);
        return item.get();
    };
    backItem = makeMenu("btn_back_0.png", "btn_back_1.png", true);
    playItem = makeMenu("btn_play_0.png", "btn_play_1.png", false);
    if (backItem) backHome = backItem->position();
    if (playItem) playHome = playItem->position();
    // Where the play button stands; it is away whenever the hint shows.
    platform::RefPtr<RecruitHint> hint = RecruitHint::create();
    // playHome is relative to the button's menu, so the menu's own position is added to get the
    // height in the carousel. Without a play button the fixed height is used.
    hint->setPosition({0, playItem ? playHome.y + playItem->parent()->position().y : kHintY});
    addChild(hint, 16);
    recruitHint = hint.get();
    // The first selection was made before the hint existed, so its state is set here once by hand.
    recruitHint->showFor(selectedCardLocked());
}

// Puts the card of the given slot at x and up to three neighbours on each side at whole cells from
// it. Places beyond the ends stay empty: for slot 1 only slots 0 to 4 are in the window. The other
// cards are hidden and parked off to the left. inWindow is rebuilt on every call, and the touch
// handlers move only the cards that have it set.
void GNSelectScroll::layoutContents(int slot, float x, bool animate)
{
    for (GNSelectNode* card : cards) card->inWindow = false;
    for (int j = -kWindowReach; j <= kWindowReach; ++j) {
        const int i = slot + j;
        if (i < 0 || i > kLastSlot) continue;
        GNSelectNode* card = cards[i];
        card->inWindow = true;
        card->setPosition({x + j * cellWidth(), 0});
        if (j != 0)
            MakeOtherNode(card, j, animate);
        else if (slot == initialSlot && selectedSlot != slot)
            selectNode(card, slot, animate);
    }
    for (GNSelectNode* card : cards) {
        card->setVisible(card->inWindow);
        if (!card->inWindow) card->setPositionX(-2 * cellWidth() - 320);
    }
}

void GNSelectScroll::MakeOtherNode(GNSelectNode* card, int, bool animate)
{
    // A side card that is still animating is left to finish. touchMoved() calls this on every move
    // event, and restarting the 0.2 second shrink each time would keep it from ever ending during
    // a drag.
    if (card->zOrder() != GNSelectNode::kSelectedZ && card->numberOfRunningActions() > 0) return;
    card->setZOrder(GNSelectNode::kSideZ);
    card->stopAllActions();
    card->picture->stopAllActions();
    if (animate) {
        card->runAction(platform::scaleTo(0.2, kSideScale));
        card->picture->runAction(platform::tintTo(0.2, grey(kSideTint)));
    } else {
        card->setScale(kSideScale);
        card->picture->setColor(grey(kSideTint));
    }
    card->StopUnlockAction();
}

// Makes the card the selection and pops it to 1.2, back to 0.9 and then to 1; without animation
// the first two steps take no time. It does not move the row or load the armature: the callers do
// that through layoutContents() and selectComplete().
void GNSelectScroll::selectNode(GNSelectNode* card, int slot, bool animate)
{
    card->setZOrder(GNSelectNode::kSelectedZ);
    card->stopAllActions();
    card->picture->stopAllActions();
    card->runAction(platform::sequence({
        platform::scaleTo(animate ? 0.1 : 0, 1.2f),
        platform::scaleTo(animate ? 0.05 : 0, 0.9f),
        platform::scaleTo(animate ? 0.03 : 0.01, 1),
    }));
    uint8_t level = kUnlockedTint;
    if (card->isUnlocked() || card->charIndex == HeroArt::kRandomCard) {
        // update() reads this flag on the next frame and brings in the play button.
        _gIsCharSelect = true;
    } else {
        card->RunUnlockAction();
        level = kLockedTint;
    }
    if (animate)
        card->picture->runAction(platform::tintTo(0.1, grey(level)));
    else
        card->picture->setColor(grey(level));
    selectedSlot = slot;
    updateName();
    // Still null during the first selection, which happens in initContents() before initMenu() has
    // made the hint.
    if (recruitHint) recruitHint->showFor(selectedCardLocked());
    if (!muteScrollSound) HC::PlaySound("ScrollMove.mp3");
    // The mute covers a single selection; the next one sounds again.
    muteScrollSound = false;
}

// The old name is removed first, and nameSprite stays null if the hero has no name picture. With
// no valid selection the random card's name is shown.
void GNSelectScroll::updateName()
{
    if (nameSprite) {
        nameSprite->removeFromParent(true);
        nameSprite = nullptr;
    }
    const bool valid = selectedSlot >= 0 && selectedSlot <= kLastSlot;
    const int hero = valid ? cards[selectedSlot]->charIndex : HeroArt::kRandomCard;
    platform::RefPtr<platform::Sprite> name = HeroArt::namePicture(hero);
    if (!name) return;
    const platform::Size plate = nameTag->contentSize();
    name->setPosition({plate.width / 2, plate.height / 2});
    nameTag->addChild(name);
    nameSprite = name.get();
}

// Moves the selection by one card for arrows, keys and the wheel. It is refused while a card is
// settling or a finger is down, so it cannot pull the row away from a drag.
void GNSelectScroll::stepCard(int step)
{
    if (!isReady || lastTouchX != kNoTouch || selectedSlot < 0 || selectedSlot > kLastSlot) return;
    // Once its exit has begun the carousel has left the open panels and keeps its choice.
    if (!_gPlayScreens || !_gPlayScreens->openPannels.contains(this)) return;
    // At either end the clamp gives back the same slot, and the step is dropped without a sound or
    // an animation.
    const int slot = std::clamp(selectedSlot + step, 0, kLastSlot);
    if (slot == selectedSlot) return;
    cards[selectedSlot]->unloadArmature();
    selectNode(cards[slot], slot, true);
    layoutContents(slot, 0, true);
    platform::log("STEPPED NODE : %d [%d]", slot, cards[slot]->charIndex);
    // Blocks further steps and touches until the card has settled and selectComplete() has run.
    isReady = false;
    runAction(platform::sequence({platform::delay(kArmatureDelay), platform::callFunc([this] { selectComplete(); })}));
}

// The random card, and having no selection at all, count as not locked.
bool GNSelectScroll::selectedCardLocked() const
{
    if (selectedSlot < 0 || selectedSlot > kLastSlot) return false;
    const GNSelectNode* card = cards[selectedSlot];
    return card->charIndex != HeroArt::kRandomCard && !card->isUnlocked();
}

// Sets isReady itself only when no card is selected; otherwise it hands over to the card's
// loadArmature().
void GNSelectScroll::selectComplete()
{
    if (selectedSlot >= 0 && selectedSlot <= kLastSlot)
        cards[selectedSlot]->loadArmature();
    else
        isReady = true;
}

// Converts a screen position to the carousel's units: 300 at a scale of 1.5 is 200. A scale of
// zero or less is treated as 1 to avoid dividing by it.
float GNSelectScroll::designX(const platform::Touch& touch) const
{
    return touch.location.x / (gameInfo->scaleX > 0 ? gameInfo->scaleX : 1);
}

// The catch area reaches 30 past each side of the cell, so those of neighbouring cards overlap.
// With cells of 100 the half width is 80, and a neighbour standing at 100 catches the marker once
// it has moved more than 20, well before it reaches the centre.
bool GNSelectScroll::catchesMarker(const GNSelectNode* card) const
{
    const float halfWidth = cellWidth() / 2 + kCatchMargin;
    const float halfHeight = card->cardSize.height / 2;
    const platform::Vec2 at = card->position();
    const platform::Vec2 marker = centreMarker->position();
    return marker.x > at.x - halfWidth && marker.x < at.x + halfWidth && marker.y > at.y - halfHeight &&
           marker.y < at.y + halfHeight;
}

bool GNSelectScroll::touchBegan(const platform::Touch& touch)
{
    platform::log("TOUCHBEGAN+________________");
    // A second finger is refused while the first is down, since lastTouchX can follow only one.
    if (!isReady || lastTouchX != kNoTouch) return false;
    lastTouchX = designX(touch);
    return true;
}

// Shifts the visible cards with the finger and hands the selection to a neighbour once it catches
// the marker. The new card is snapped to the centre at once, so a long drag goes through the row
// card by card.
void GNSelectScroll::touchMoved(const platform::Touch& touch)
{
    if (!isReady) return;
    const float x = designX(touch);
    // The row moves at most 3 units per event. lastTouchX still takes the finger's real place
    // afterwards, so the excess is dropped: a jump of 20 moves the cards by 3 and leaves nothing
    // for the next event.
    const float delta = std::clamp(x - lastTouchX, -kMostMovePerEvent, kMostMovePerEvent);
    const bool hasSelection = selectedSlot >= 0 && selectedSlot <= kLastSlot;
    platform::log("PREV NODE : %d [%d]", selectedSlot, hasSelection ? cards[selectedSlot]->charIndex : -1);
    bool changed = false;
    for (int i = 0; i < kCardCount; ++i) {
        GNSelectNode* card = cards[i];
        if (!card->inWindow) continue;
        card->setPositionX(card->position().x + delta);
        // Dragging the first card right or the last one left has no neighbour to reach, so the row
        // is put back at the centre.
        const bool pastAnEnd =
            (i == 0 && selectedSlot == 0 && delta > 0) || (i == kLastSlot && selectedSlot == kLastSlot && delta < 0);
        if (pastAnEnd) {
            layoutContents(i, 0, true);
            changed = true;
        } else if (catchesMarker(card) && i != selectedSlot) {
            selectNode(card, i, true);
            layoutContents(i, 0, true);
            platform::log("NODE : %d [%d] move : %f >>>>> SELECTED <<<<<", i, card->charIndex, double(delta));
            changed = true;
        } else if (!catchesMarker(card)) {
            MakeOtherNode(card, i - selectedSlot, true);
            platform::log("NODE : %d [%d] move : %f UNSELECTED", i, card->charIndex, double(delta));
        }
    }
    if (changed && selectedSlot >= 0 && selectedSlot <= kLastSlot) {
        // A layout made inside the loop is followed by the shift of the cards still to come, which
        // leaves them off by delta. Laying out once more lines the whole row up again.
        layoutContents(selectedSlot, 0, true);
        platform::log("SELECTED NODE : %d [%d]", selectedSlot, cards[selectedSlot]->charIndex);
    }
    lastTouchX = x;
}

// Lets go of the row: each visible card slides by the distance that brings the selected one onto
// the marker. The other cards give up their armatures, and the selected one loads its own once the
// bounce is over.
void GNSelectScroll::touchEnded(const platform::Touch&)
{
    if (!isReady) return;
    if (selectedSlot >= 0 && selectedSlot <= kLastSlot) {
        const float d = centreMarker->position().x - cards[selectedSlot]->position().x;
        const float reach = std::fabs(d);
        for (int i = 0; i < kCardCount; ++i) {
            GNSelectNode* card = cards[i];
            if (!card->inWindow) continue;
            const platform::Vec2 target{card->position().x + d, card->position().y};
            card->runAction(platform::sequence({
                platform::moveTo(0.1, {target.x + reach / 2, target.y}),
                platform::moveTo(0.05, {target.x - reach / 4, target.y}),
                platform::moveTo(0.025, target),
            }));
            if (i == selectedSlot) {
                isReady = false;
                runAction(platform::sequence(
                    {platform::delay(kArmatureDelay), platform::callFunc([this] { selectComplete(); })}));
            } else {
                card->unloadArmature();
            }
        }
    }
    lastTouchX = kNoTouch;
}

void GNSelectScroll::touchCancelled(const platform::Touch&)
{
    lastTouchX = kNoTouch;
}

// The button's enabled state remembers which way it was last sent, so each change of
// _gIsCharSelect starts one slide instead of a new one every frame. The targets are absolute, so a
// slide stopped halfway still ends in the right place.
void GNSelectScroll::update(float)
{
    if (!playItem) return;
    if (!_gIsCharSelect && playItem->isEnabled()) {
        playItem->stopAllActions();
        playItem->setEnabled(false);
        playItem->runAction(
            platform::easeSineInOut(platform::moveTo(kButtonTime, playHome - platform::Vec2{0, kButtonAway})));
    } else if (_gIsCharSelect && !playItem->isEnabled()) {
        playItem->stopAllActions();
        playItem->setEnabled(true);
        playItem->runAction(platform::easeSineInOut(platform::moveTo(kButtonTime, playHome)));
    }
}

void GNSelectScroll::leave(platform::MenuItemImage* item, platform::Vec2 away)
{
    // Must stop before the button is disabled: update() would otherwise see a disabled play button
    // with a hero selected, enable it and slide it back in.
    unscheduleUpdate();
    // Queued before the check for a missing item, so the carousel closes in either case. The delay
    // equals the button's slide, which lets it finish first.
    runAction(platform::sequence({platform::delay(kButtonTime), platform::callFunc([this] { FreeMe(); })}));
    if (!item) return;
    item->setEnabled(false);
    item->stopAllActions();
    item->runAction(platform::easeSineInOut(platform::moveTo(kButtonTime, away)));
}

void GNSelectScroll::menuCallBack(platform::MenuItemImage* item)
{
    if (!item || !item->isEnabled() || !_gPlayScreens) return;
    // Leaving the open panels at once also stops stepCard(), so the choice cannot change during
    // the exit.
    _gPlayScreens->openPannels.remove(this);
    if (item == backItem) {
        leave(backItem, backHome - platform::Vec2{kButtonAway, 0});
        HC::PlaySound("ButtonSub.mp3");
        _gTargetVolume = 1;
        return;
    }
    leave(playItem, playHome - platform::Vec2{0, kButtonAway});
    // Slot 0 only turns on the random hero and leaves the stored character alone; other slots
    // store their hero and turn it off. This is done before SelectChange() so that the new choice
    // is already in place when it runs.
    if (selectedSlot >= 1 && selectedSlot <= kLastSlot) {
        userInfo->UpdateChar(cards[selectedSlot]->charIndex);
        userInfo->randomHero = 0;
    } else if (selectedSlot == 0) {
        userInfo->randomHero = 1;
    }
    userInfo->updateENR();
    _gPlayScreens->SelectChange();
    HC::PlaySound("Button.mp3");
    _gTargetVolume = 1;
}

// Takes the same path as a tap on the back button, so no choice is stored. Once that button is
// disabled, further presses answer Busy.
BackKeyAnswer GNSelectScroll::backKeyPressed()
{
    if (!backItem || !backItem->isEnabled()) return BackKeyAnswer::Busy;
    menuCallBack(backItem);
    return BackKeyAnswer::Closed;
}

// The held reference keeps the object alive until the last line. The start prompt returns only if
// this is still the current carousel, and the global pointer is cleared before that call.
void GNSelectScroll::FreeMe()
{
    platform::RefPtr<platform::Node> keep = platform::Node::hold(this);
    if (_gPlayScreens && _gPlayScreens->selectScroll == this) {
        _gPlayScreens->selectScroll = nullptr;
        _gPlayScreens->showStartPrompt(true);
    }
    if (_gPlayScreens) _gPlayScreens->openPannels.remove(this);
    platform::Director::get().touches().removeAll(this);
    if (nameTag) nameTag->removeAllChildren(true);
    removeAllChildren(true);
    removeFromParent(true);
}
