// The recruit screen: for 500 coins a mystery card drops onto the stage, bursts on a tap, and a
// hero drawn by RecruitDraw stands in its place with its name (and, when new, a NEW badge and a
// share button). Then again (with 500 coins left), play with the hero, or back.
#pragma once

#include "characters/GachaStage.h"

class CoinPrice;

namespace platform {
class Armature;
}

class FreeChar : public GachaStage {
public:
    static constexpr int kPrice = 500;
    static constexpr int kZOrder = 18;

    static platform::RefPtr<FreeChar> create();

    void showPannel(bool show);
    void giftAction();
    void loadload();
    void loadCharacter(int hero);
    void WinCharacter();
    void showFanfare();
    void reward();
    void showMenu();
    void initShareMenu();
    void menuShareCallBack();
    void menuCallBack(platform::MenuItemImage* item);
    BackKeyAnswer backKeyPressed() override;

    platform::Armature* armature = nullptr;
    platform::Sprite* nameSprite = nullptr;
    platform::Sprite* burstSprite = nullptr;
    platform::Sprite* mysteryCard = nullptr;
    platform::Menu* buttonsMenu = nullptr;
    platform::MenuItemImage* againItem = nullptr;
    platform::MenuItemImage* playItem = nullptr;
    // What the draw costs, over the mystery card until it is paid, and on the again button.
    CoinPrice* drawPrice = nullptr;
    CoinPrice* againPrice = nullptr;
    platform::Vec2 againHome;
    platform::Vec2 playHome;
    bool playChosen = false;
    bool againChosen = false;
    bool isNew = false;
    int charIndex = 0;
    platform::Menu* shareMenu = nullptr;
    platform::Sprite* newBadge = nullptr;
    platform::Sprite* shareLabel = nullptr;

private:
    FreeChar() = default;
    bool init();
    void initPannel();
    void initMenu();
    void BlingEffectAction() override;
    void onTouch() override;
    void FreeMe() override;
    void animationEvent(const std::string& movement);
    // The back button comes in and the mystery card stays shut: nothing can be drawn now.
    void refuseToOpen();
};
