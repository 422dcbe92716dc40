// The printed certificate of a share: a paper card with the run's score, difficulty stamp and
// hero, a newly recruited hero, or the game's own card. It is modal while it exists; its close
// button appears once the share has been sent.
#pragma once

#include <cstdint>

#include "common/TouchPriority.h"
#include "play/BackKeyPannel.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Menu;
class MenuItemImage;
class TextLabel;
}  // namespace platform

class GNGameInfo;
class GNUserInfo;
class Sharing;

class CertPrint : public platform::Layer, public BackKeyPannel {
public:
    static constexpr int kZOrder = 52;
    static constexpr int kTouchPriority = TouchPriority::kCertPrint;
    static constexpr int kMenuPriority = TouchPriority::kCertPrintMenu;
    static constexpr float kBaseScale = 2;

    // What the card carries, decided when it is built.
    enum Kind { kHeroCard = 0, kTitleCard = 1, kScoreCard = 2 };
    static Kind kindFor(int shareHero, bool resultsOpen);

    static platform::RefPtr<CertPrint> create(Sharing* owner);
    ~CertPrint() override;

    void initPannel();
    void initMenu();
    // The share was sent: the close button becomes live and fades in.
    void enableClose();
    // Tells the player on the card that the share picture could not be made.
    void showNotShared();
    void menuCallBack();
    void FreeMe();
    BackKeyAnswer backKeyPressed() override;
    // The card no longer takes touches (it is being removed).
    void stopTouches();

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    Kind kind = kTitleCard;
    platform::Sprite* basePicture = nullptr;
    platform::TextLabel* scoreLabel = nullptr;
    // Hero card only: the new hero's name in the game's language.
    platform::Sprite* heroName = nullptr;
    platform::Node* container = nullptr;
    platform::Menu* closeMenu = nullptr;
    platform::MenuItemImage* closeItem = nullptr;
    platform::TextLabel* notSharedLabel = nullptr;

private:
    CertPrint() = default;
    bool init(Sharing* owner);
    void addHero(int hero, float lift);

    Sharing* owner_ = nullptr;
    uint64_t touchHandler_ = 0;
    bool closing_ = false;
};
