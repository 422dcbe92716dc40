// The hero carousel over the title: the random card, then the unlocked heroes, then the locked
// ones, 57 cards dragged left and right, or stepped one card at a time by the side arrows, the
// Left and Right keys and the mouse wheel. The card over the centre is selected; its play button
// makes it the hero of the next run. A locked card shows where heroes are recruited.
#pragma once

#include "common/TouchPriority.h"
#include "characters/GNSelectNode.h"
#include "characters/RecruitHint.h"
#include "play/BackKeyPannel.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"

class GNSelectScroll : public platform::Layer, public BackKeyPannel {
public:
    static constexpr int kCardCount = 57;
    static constexpr int kLastSlot = kCardCount - 1;
    static constexpr int kZOrder = 17;
    static constexpr int kTouchPriority = TouchPriority::kSelectScroll;
    static constexpr int kMenuPriority = TouchPriority::kSelectScrollMenu;
    // Sentinel in lastTouchX for no finger down; touchBegan() refuses a second touch while the
    // value differs.
    static constexpr float kNoTouch = -100;
    static constexpr int kNoSlot = -1;

    static platform::RefPtr<GNSelectScroll> create();
    ~GNSelectScroll() override;

    void layoutContents(int slot, float x, bool animate);
    void MakeOtherNode(GNSelectNode* card, int offset, bool animate);
    void selectNode(GNSelectNode* card, int slot, bool animate);
    void updateName();
    void selectComplete();
    // One card left (-1) or right (+1), as a drag and release would; nothing at either end, while
    // a finger is down, while the last move settles or once the carousel is closing.
    void stepCard(int step);
    void menuCallBack(platform::MenuItemImage* item);
    void FreeMe();
    void update(float dt);
    BackKeyAnswer backKeyPressed() override;

    bool touchBegan(const platform::Touch& touch);
    void touchMoved(const platform::Touch& touch);
    void touchEnded(const platform::Touch& touch);
    void touchCancelled(const platform::Touch& touch);

    GNUserInfo* userInfo = nullptr;
    GNSelectNode* cards[kCardCount] = {};
    GNGameInfo* gameInfo = nullptr;
    platform::MenuItemImage* backItem = nullptr;
    platform::MenuItemImage* playItem = nullptr;
    platform::Vec2 backHome;
    platform::Vec2 playHome;
    platform::Sprite* background = nullptr;
    platform::Sprite* nameTag = nullptr;
    platform::Sprite* nameSprite = nullptr;
    platform::MenuItemImage* arrows[2] = {};  // left, right
    RecruitHint* recruitHint = nullptr;
    platform::Node* centreMarker = nullptr;
    // Gate for the touch handlers: true once the cards are built, false from the release of a
    // finger until the selected card's armature is in place.
    bool isReady = false;
    float lastTouchX = kNoTouch;
    // Index into cards, not a hero number; the hero is cards[selectedSlot]->charIndex.
    int selectedSlot = kNoSlot;
    // Slot of the hero in _gLastCharacterIndex, or 0 when no card carries it.
    int initialSlot = 0;
    // Swallows the sound of the first selection, then stays false.
    bool muteScrollSound = true;

private:
    GNSelectScroll() = default;
    bool init();
    void initBack();
    void initName();
    void initContents();
    void initArrows();
    void initMenu();
    void initKeys();
    float cellWidth() const;
    float designX(const platform::Touch& touch) const;
    bool catchesMarker(const GNSelectNode* card) const;
    bool selectedCardLocked() const;
    void leave(platform::MenuItemImage* item, platform::Vec2 away);
};
