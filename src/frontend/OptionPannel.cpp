/*
 * Builds a modal panel of switches, an information pop-up and a back button, and handles their
 * presses. The builders give each button a tag, and menuCallBack sorts presses by that tag into
 * pop-up, option, difficulty or closing. The content starts out of sight above the screen, so
 * showPannel(true) must follow create() before there is anything to see. Closing slides the
 * content out and then runs FreeMe, which detaches the panel and replaces the scene if the chosen
 * difficulty differs from the one at opening. Whether a run was paused is read once in init and
 * steers the layout and music from then on.
 */
#include "frontend/OptionPannel.h"

#include <string>

#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "frontend/DimBackdrop.h"
#include "frontend/ModalTouch.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

// Button tags: option buttons carry their option index, difficulty buttons 20 + the difficulty.
enum OptionButton { kTagInfo = 10, kTagBack = 11, kTagDifficulty = 20 };

constexpr platform::Vec2 kAbove{0, 960};
// Added to the content's resting height over a paused run, where the difficulty frame is hidden
// and the option frame stands alone; being negative, it sets the content 70 lower.
constexpr float kPausedLift = -70;
constexpr float kOptionFrameY = 100;
constexpr float kDifficultyFrameY = -250;
constexpr float kOffScreenY = -2000;
// Just longer than the 0.5 s slide-out in showPannel, so the panel is detached after its content
// has left. Change the two together.
constexpr double kFreeDelay = 0.51;
constexpr uint8_t kDimmed = 178;
// A toggle sets this effects volume; entering a scene sets 1.0 (the two differ on purpose).
constexpr float kToggledEffectsVolume = 0.67f;

// Index 1 with digit '0' and state 1 gives "btn_1_0_1.png". A digit other than '0' counts as on;
// state 0 is the normal picture and 1 the pressed one.
std::string optionPicture(int index, char digit, int state)
{
    return "btn_" + std::to_string(index) + "_" + std::to_string(digit == '0' ? 0 : 1) + "_" + std::to_string(state) +
           ".png";
}

std::string difficultyPicture(int difficulty, int state)
{
    return "btn_dif_" + std::to_string(difficulty) + "_" + std::to_string(state) + ".png";
}

// The chosen difficulty shows its "_1" picture and presses to "_0"; the others the reverse.
void setDifficultyPictures(platform::MenuItemImage* button, int difficulty, bool chosen)
{
    // A difficulty whose button could not be created keeps a null slot in difficultyButtons.
    if (!button) return;
    button->setNormalImage(platform::Sprite::createPictureOrEmpty(difficultyPicture(difficulty, chosen ? 1 : 0)));
    button->setPressedImage(platform::Sprite::createPictureOrEmpty(difficultyPicture(difficulty, chosen ? 0 : 1)));
}

}  // namespace

platform::RefPtr<OptionPannel> OptionPannel::create()
{
    platform::RefPtr<OptionPannel> panel(new OptionPannel());
    panel->init();
    return panel;
}

void OptionPannel::onEnter()
{
    platform::Node::onEnter();
    // A touch that no button takes hides the pop-up if it is up and otherwise does nothing.
    // Presses on buttons reach menuCallBack instead, which has its own pop-up check.
    swallowTouches(this, [this] {
        if (!infoShown) return;
        toggleInfo();
    });
}

void OptionPannel::init()
{
    // FreeMe compares against this value, so switching to another difficulty and back again
    // rebuilds nothing.
    openingDifficulty = GNUserInfo::sharedUserInfo()->selectedDifficulty;
    // Without a play layer this is true as well, and FreeMe then leaves introShown alone.
    openedWithoutIntro = !_gPlayScreens || !_gPlayScreens->introShowing();
    pausedRun = _gPlayScreens && _gPlayScreens->gamePaused;

    platform::RefPtr<platform::Node> holder = platform::Node::create();
    holder->setPosition(kAbove);
    addChild(holder, 1);
    // The raw members such as this one do not own their nodes; they stay valid because the nodes
    // are children of the panel.
    content = holder.get();

    backdrop = addDimBackdrop(this);

    platform::RefPtr<platform::Sprite> options = platform::Sprite::createPictureOrEmpty("frame_option_0.png");
    options->setScale(4);
    options->setPositionY(kOptionFrameY);
    content->addChild(options);
    optionFrame = options.get();

    platform::RefPtr<platform::Sprite> difficulties = platform::Sprite::createPictureOrEmpty("frame_difficulty.png");
    difficulties->setScale(4);
    difficulties->setPositionY(kDifficultyFrameY);
    content->addChild(difficulties);
    difficultyFrame = difficulties.get();

    // The frames must exist by now: the difficulty row takes its position from difficultyFrame and
    // the back button its corner from optionFrame.
    buildOptionButtons();
    buildDifficultyButtons();
    buildBackButton();

    // Comes after the builders because it needs difficultyMenu, and because the row has by then
    // read the frame's position, which is moved away here.
    if (pausedRun) {
        // The difficulty is not changed in the middle of a run.
        for (platform::Node* node :
             {static_cast<platform::Node*>(difficultyFrame), static_cast<platform::Node*>(difficultyMenu)}) {
            node->setVisible(false);
            node->setPositionY(kOffScreenY);
        }
        difficultyMenu->setEnabled(false);
    }
}

void OptionPannel::buildOptionButtons()
{
    const GNUserInfo* user = GNUserInfo::sharedUserInfo();
    const auto callback = [this](platform::MenuItemImage* item) { menuCallBack(item); };
    auto optionButton = [&](int index) {
        platform::RefPtr<platform::MenuItemImage> button =
            platform::MenuItemImage::create(optionPicture(index, user->optionDigits[index], 0),
                                            optionPicture(index, user->optionDigits[index], 1), callback);
        // The caller skips a null button, and its slot in optionButtons stays null;
        // changeMenuImage checks for that.
        if (!button) return button;
        button->setScale(4);
        // menuCallBack uses this tag directly as the index into the option digits and flags, so it
        // must equal the option's index and stay below kTagInfo.
        button->setTag(index);
        optionButtons[index] = button.get();
        return button;
    };

    platform::RefPtr<platform::Menu> row = platform::Menu::create();
    for (int i = kOptionSound; i <= kOptionRecord; ++i)
        if (auto button = optionButton(i)) row->addItem(button);
    row->alignItemsInRow(20);
    row->setPosition({0, kOptionFrameY + 20});
    // The panel swallows touches at its own priority, so a menu left unraised could lose its
    // presses to the panel.
    raiseMenu(row.get());
    content->addChild(row, 16);
    optionMenu = row.get();

    platform::RefPtr<platform::Menu> lower = platform::Menu::create();
    platform::RefPtr<platform::MenuItemImage> info =
        platform::MenuItemImage::create("btn_info0_0.png", "btn_info0_1.png", callback);
    if (info) {
        info->setScale(4);
        info->setTag(kTagInfo);
        lower->addItem(info);
        infoButton = info.get();
    }
    if (auto night = optionButton(kOptionNight)) lower->addItem(night);
    lower->alignItemsInRow(20);
    raiseMenu(lower.get());
    content->addChild(lower, 16);
    infoMenu = lower.get();

    // Its words are in the player's language; a pack without a Korean one shows the English.
    platform::RefPtr<platform::Sprite> popup =
        _gIsKorea ? platform::Sprite::createPicture("info_popup_kr.png") : nullptr;
    if (!popup) popup = platform::Sprite::createPictureOrEmpty("info_popup.png");
    // The anchor is the point the pop-up grows from when ShowInfo scales it: 15% along its width,
    // on its lower edge.
    popup->setAnchor({0.15f, 0});
    popup->setPosition({-100, 50});
    // Starts transparent and at scale 0, the same state the hiding animation ends in, so it can
    // stay attached for the panel's whole life.
    popup->setOpacity(0);
    popup->setScale(0);
    content->addChild(popup, 20);
    infoPopup = popup.get();
}

void OptionPannel::buildDifficultyButtons()
{
    const int chosen = GNUserInfo::sharedUserInfo()->selectedDifficulty;
    platform::RefPtr<platform::Menu> row = platform::Menu::create();
    for (int d = 0; d < kDifficultyCount; ++d) {
        // With difficulty 1 chosen, button 1 shows "btn_dif_1_1.png" and presses to
        // "btn_dif_1_0.png", while button 0 shows "btn_dif_0_0.png". This must agree with
        // setDifficultyPictures, which redraws the row after a choice.
        platform::RefPtr<platform::MenuItemImage> button = platform::MenuItemImage::create(
            difficultyPicture(d, d == chosen ? 1 : 0), difficultyPicture(d, d == chosen ? 0 : 1),
            [this](platform::MenuItemImage* item) { menuCallBack(item); });
        if (!button) continue;
        button->setScale(4);
        button->setTag(kTagDifficulty + d);
        row->addItem(button);
        difficultyButtons[d] = button.get();
    }
    row->alignItemsInRow(5);
    row->setPosition({difficultyFrame->position().x, difficultyFrame->position().y + 15});
    raiseMenu(row.get());
    content->addChild(row, 16);
    difficultyMenu = row.get();
}

void OptionPannel::buildBackButton()
{
    platform::RefPtr<platform::MenuItemImage> back = platform::MenuItemImage::create(
        "btn_back_0.png", "btn_back_1.png", [this](platform::MenuItemImage* item) { menuCallBack(item); });
    platform::RefPtr<platform::Menu> menu = platform::Menu::create();
    if (back) {
        back->setScale(4);
        back->setTag(kTagBack);
        // Just inside the frame's upper left corner.
        const platform::Size frame{optionFrame->contentSize().width * 4, optionFrame->contentSize().height * 4};
        const platform::Size button{back->contentSize().width * 4, back->contentSize().height * 4};
        // Content sizes are unscaled, hence the factor 4 on both. For a 150 by 100 frame picture
        // and a 20 by 20 button, the scaled sizes are 600 by 400 and 80 by 80, giving x = -300 +
        // 40 + 12 = -248 and y = 100 + 200 - 40 - 12 = 248.
        back->setPosition(
            {-frame.width / 2 + button.width / 2 + 12, kOptionFrameY + frame.height / 2 - button.height / 2 - 12});
        menu->addItem(back);
        backButton = back.get();
    }
    raiseMenu(menu.get());
    content->addChild(menu, 16);
    backMenu = menu.get();
}

void OptionPannel::showPannel(bool show)
{
    // A slide or fade still running from the opposite call is dropped first; otherwise two actions
    // would drive the same position and opacity. The new ones start from wherever the old ones
    // stopped.
    backdrop->stopAllActions();
    content->stopAllActions();
    if (show) {
        backdrop->runAction(platform::fadeTo(0.75, kDimmed));
        content->runAction(platform::easeBackOut(platform::moveTo(0.75, {0, pausedRun ? kPausedLift : 0})));
        // Over a paused run the target volume is left alone both on opening and on closing, so
        // closing the options does not raise the music while the pause panel is still up.
        if (!pausedRun) _gTargetVolume = 0;
        HC::PlaySound("PageIn.mp3");
    } else {
        backdrop->runAction(platform::fadeTo(0.5, 0));
        content->runAction(platform::easeSineInOut(platform::moveTo(0.5, kAbove)));
        HC::PlaySound("PageOut.mp3");
        if (!pausedRun) _gTargetVolume = 1;
    }
}

void OptionPannel::toggleInfo()
{
    // The flag flips first because ShowInfo reads it to choose between growing and shrinking.
    infoShown = !infoShown;
    ShowInfo();
    HC::PlaySound("ButtonHard.mp3");
}

void OptionPannel::menuCallBack(platform::MenuItemImage* item)
{
    // During the slide-out the buttons are still on screen; this check keeps a second press from
    // scheduling FreeMe again or changing a setting on the way out.
    if (closing_ || !item) return;
    const int tag = item->tag();
    // While the pop-up is up, a press on whichever button just hides it: tapping the sound switch
    // then does not toggle the sound.
    if (infoShown || tag == kTagInfo) {
        toggleInfo();
        return;
    }
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    if (tag == kTagBack) {
        closing_ = true;
        showPannel(false);
        // The panel runs this delay itself, so it has to stay attached and unpaused until FreeMe
        // is called.
        runAction(platform::sequence({platform::delay(kFreeDelay), platform::callFunc([this] { FreeMe(); })}));
        HC::PlaySound("ButtonSub.mp3");
        // Leaves the list at once rather than in FreeMe, so the back key goes to the panel below
        // during the slide-out.
        if (_gPlayScreens) _gPlayScreens->openPannels.remove(this);
    } else if (tag >= 0 && tag < kOptionCount) {
        // The saved digit and the live flag are separate: affectOption reads the flag and
        // changeMenuImage the digit, so both updates come before those two calls.
        user->UpdateUserOption(tag, user->optionDigits[tag] == '0' ? 1 : 0);
        _gIsOption[tag] = !_gIsOption[tag];
        affectOption(tag);
        changeMenuImage(tag);
        HC::PlaySound("ButtonMinor.mp3");
    } else if (tag >= kTagDifficulty && tag < kTagDifficulty + kDifficultyCount) {
        // Tag 22 gives difficulty 2. The choice is stored right away, but the scene is not rebuilt
        // until the panel closes, so the player can still change their mind.
        user->selectedDifficulty = tag - kTagDifficulty;
        user->updateENV();
        changeDiffMenuImage();
        HC::PlaySound("ButtonMinor.mp3");
    }
}

BackKeyAnswer OptionPannel::backKeyPressed()
{
    // menuCallBack removes the panel again on its closing path, which is harmless because removing
    // an unlisted panel does nothing. With the pop-up up the panel stays open and so must stay
    // listed.
    if (!infoShown && _gPlayScreens) _gPlayScreens->openPannels.remove(this);
    menuCallBack(backButton);
    return BackKeyAnswer::Closed;
}

// Applies the state already held in _gIsOption; it does not toggle or save anything, so callers
// set the flag first.
void OptionPannel::affectOption(int index)
{
    platform::Audio& audio = platform::Director::get().audio();
    const bool on = _gIsOption[index];
    switch (index) {
        case kOptionSound: audio.setEffectsVolume(on ? kToggledEffectsVolume : 0.0f); break;
        case kOptionMusic:
            if (on) {
                audio.resumeMusic();
                audio.setMusicVolume(1.0f);
            } else {
                audio.pauseMusic();
                audio.setMusicVolume(0.0f);
            }
            break;
        case kOptionRecord:
            // Where recording is not supported, the switch still changes its stored value and
            // picture but makes no host call.
            if (!_gIsEPRSupport) break;
            if (on)
                HostCalls::JavaStartRecord();
            else
                HostCalls::JavaStopRecording();
            break;
        case kOptionNight:
            if (_gPlayScreens) _gPlayScreens->ChangeNightMode();
            break;
        default: break;
    }
}

void OptionPannel::changeMenuImage(int index)
{
    platform::MenuItemImage* button = optionButtons[index];
    if (!button) return;
    const char digit = GNUserInfo::sharedUserInfo()->optionDigits[index];
    button->setNormalImage(platform::Sprite::createPictureOrEmpty(optionPicture(index, digit, 0)));
    button->setPressedImage(platform::Sprite::createPictureOrEmpty(optionPicture(index, digit, 1)));
}

void OptionPannel::changeDiffMenuImage()
{
    const int chosen = GNUserInfo::sharedUserInfo()->selectedDifficulty;
    for (int d = 0; d < kDifficultyCount; ++d) setDifficultyPictures(difficultyButtons[d], d, d == chosen);
}

void OptionPannel::ShowInfo()
{
    // Opening restarts from scale 0 even if a hide was half done, while hiding shrinks from the
    // current size. Stopping first keeps the two from competing over scale and opacity.
    infoPopup->stopAllActions();
    if (infoShown) {
        infoPopup->setScale(0);
        infoPopup->runAction(
            platform::spawn({platform::fadeTo(0.3, 255), platform::easeBackOut(platform::scaleTo(0.3, 1))}));
    } else {
        infoPopup->runAction(
            platform::spawn({platform::fadeTo(0.2, 0), platform::easeBackIn(platform::scaleTo(0.2, 0))}));
    }
}

// Final step of closing, run by the delayed action. The panel holds a reference to itself for the
// length of the call, since leaving the list and the parent may drop the last others.
void OptionPannel::FreeMe()
{
    // Everything of the panel is done before the scene is replaced: the replacement frees the
    // old layer and with it anything the panel still held there.
    platform::RefPtr<platform::Node> self = platform::Node::hold(this);
    PlayScreens* layer = _gPlayScreens;
    // Compared before the panel is detached; without a play layer a changed difficulty stays
    // stored and no scene is replaced.
    const bool rebuild = GNUserInfo::sharedUserInfo()->selectedDifficulty != openingDifficulty;
    const bool hadIntro = !openedWithoutIntro;
    if (layer) layer->openPannels.remove(this);
    releaseTouches(this);
    stopAllActions();
    removeFromParent(true);
    if (!rebuild || !layer) return;
    // If the intro was showing when the panel opened, the flag is cleared so that the new scene
    // does not start with the intro marked as shown.
    if (hadIntro) GNGameInfo::sharedGameInfo()->introShown = false;
    // The layer runs this because the panel is detached by now and its own actions are stopped.
    // The lambda captures nothing, so it does not depend on the panel still existing.
    layer->runAction(platform::callFunc([] { platform::Director::get().replaceScene(PlayScreens::scene()); }));
}
