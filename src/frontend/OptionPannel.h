// The options panel: sound effects, music, video recording and night mode switches, an
// information pop-up and, outside a run, the difficulty. A changed difficulty rebuilds the scene.
#pragma once

#include "common/Globals.h"
#include "play/BackKeyPannel.h"
#include "platform/scene/Node.h"

namespace platform {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace platform

class OptionPannel : public platform::Node, public BackKeyPannel {
public:
    static constexpr int kDifficultyCount = 3;

    static platform::RefPtr<OptionPannel> create();

    void showPannel(bool show);
    void menuCallBack(platform::MenuItemImage* item);
    void affectOption(int index);
    void changeMenuImage(int index);
    void changeDiffMenuImage();
    void ShowInfo();
    void FreeMe();

    // The back key: with the pop-up up it only hides the pop-up; otherwise the panel leaves the
    // open panels and closes through its back button.
    BackKeyAnswer backKeyPressed() override;

    void onEnter() override;

    platform::Node* content = nullptr;
    platform::Sprite* backdrop = nullptr;
    platform::Sprite* optionFrame = nullptr;
    platform::Sprite* difficultyFrame = nullptr;
    platform::Menu* optionMenu = nullptr;
    platform::Menu* infoMenu = nullptr;
    platform::Menu* difficultyMenu = nullptr;
    platform::Menu* backMenu = nullptr;
    platform::MenuItemImage* optionButtons[kOptionCount] = {};
    platform::MenuItemImage* infoButton = nullptr;
    platform::Sprite* infoPopup = nullptr;
    platform::MenuItemImage* difficultyButtons[kDifficultyCount] = {};
    platform::MenuItemImage* backButton = nullptr;
    bool infoShown = false;
    int openingDifficulty = 0;
    bool openedWithoutIntro = false;
    bool pausedRun = false;  // opened over the pause panel: no difficulty, and the music stays down

private:
    OptionPannel() = default;
    void init();
    void buildOptionButtons();
    void buildDifficultyButtons();
    void buildBackButton();
    void toggleInfo();

    bool closing_ = false;
};
