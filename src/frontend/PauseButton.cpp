/*
 * Holds one menu button that starts below its place, slides in or out on ShowHideMenu, and hands a
 * press to the play layer's pause routine.
 */
#include "frontend/PauseButton.h"

#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/PlayScreens.h"

namespace {

constexpr platform::Vec2 kMenuAt{320, 30};
constexpr float kOutOfSightY = -100;
constexpr float kHiddenDrop = 200;
constexpr double kSlideTime = 0.3;

}  // namespace

platform::RefPtr<PauseButton> PauseButton::create()
{
    platform::RefPtr<PauseButton> button(new PauseButton());
    if (!button->init()) return nullptr;
    return button;
}

bool PauseButton::init()
{
    platform::RefPtr<platform::MenuItemImage> pause = platform::MenuItemImage::create(
        "btn_pause_0.png", "btn_pause_1.png", [this](platform::MenuItemImage*) { menuCallBack(); });
    platform::RefPtr<platform::Menu> holder = platform::Menu::create({pause.get()});
    holder->setPosition(kMenuAt);
    addChild(holder);
    menu = holder.get();
    item = pause.get();
    if (item) {
        item->setScale(2);
        // Must be read before the next line moves the button away; both slides in ShowHideMenu are
        // measured from it.
        home = item->position();
        item->setPositionY(kOutOfSightY);
    }
    return true;
}

void PauseButton::ShowHideMenu(bool show)
{
    if (!item) return;
    item->setEnabled(show);
    // Drops a slide in progress, so a quick show and hide ends at the later target.
    item->stopAllActions();
    const platform::Vec2 to = show ? home : platform::Vec2{home.x, home.y - kHiddenDrop};
    item->runAction(platform::easeSineInOut(platform::moveTo(kSlideTime, to)));
}

void PauseButton::menuCallBack()
{
    PlayScreens* layer = _gPlayScreens;
    // gamePaused stays set through the 3-2-1 count too, so a press then is ignored.
    if (!layer || layer->gamePaused) return;
    layer->pauseRoutine();
    HC::PlaySound("ButtonMinor.mp3");
}
