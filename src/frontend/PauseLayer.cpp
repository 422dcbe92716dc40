/*
 * Puts a dimmed, touch-swallowing panel over the run and routes its buttons by comparing the
 * pressed item with the stored pointers. Creating it also shows the coin panel and plays the
 * opening sound; resuming hides the coin panel again. The resume button and the back key share
 * resume(), which takes the panel off the open list and hands over to the owner for the thaw.
 * closing_ is set once and never cleared, so each pause needs a new panel.
 */
#include "frontend/PauseLayer.h"

#include <cassert>
#include <vector>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/DimBackdrop.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "play/PlayScreens.h"

namespace {

constexpr uint8_t kDimOpacity = 120;
constexpr double kDimTime = 0.3;
constexpr float kResumeScale = 8;
constexpr float kRowScale = 4;
// Everything stands in the upper half, clear of the hero on the stack below.
constexpr float kTitleY = 300;
constexpr float kResumeY = 130;
constexpr float kRowY = -50;
constexpr float kRowGap = -30;
constexpr float kTitleSize = 64;
constexpr const char* kTitleEnglish = "PAUSED";
constexpr const char* kTitleKorean = "일시 정지";

// The name "home" gives "btn_home_0.png" for normal and "btn_home_1.png" for pressed. The result
// may be null, which the callers have to allow for.
platform::RefPtr<platform::MenuItemImage> button(const std::string& name, float scale,
                                                 platform::MenuItemImage::Callback callback)
{
    platform::RefPtr<platform::MenuItemImage> item =
        platform::MenuItemImage::create("btn_" + name + "_0.png", "btn_" + name + "_1.png", std::move(callback));
    if (item) item->setScale(scale);
    return item;
}

}  // namespace

platform::RefPtr<PauseLayer> PauseLayer::create(PlayScreens* owner)
{
    platform::RefPtr<PauseLayer> layer(new PauseLayer());
    if (!layer->init(owner)) return nullptr;
    return layer;
}

// The owner must not be null: it is used here without a check.
bool PauseLayer::init(PlayScreens* owner)
{
    owner_ = owner;
    platform::TargetedTouchHandler swallowAll;
    // Returning true claims the touch, and the handler is registered as swallowing, so nothing at
    // a lower priority sees it. The menus get kMenuPriority so that their buttons are asked first.
    swallowAll.began = [](const platform::Touch&) { return true; };
    platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(swallowAll));
    initPannel();
    initMenu();
    owner_->showCoinPanel(false);
    HC::PlaySound("PageIn.mp3");
    return true;
}

void PauseLayer::initPannel()
{
    backdrop_ = addDimBackdrop(this);
    platform::RefPtr<platform::TextLabel> title = platform::TextLabel::create(
        _gIsKorea ? kTitleKorean : kTitleEnglish, "Helvetica-Bold", kTitleSize, platform::TextAlign::Center);
    title->setAnchor({0.5f, 0.5f});
    title->setPosition({0, kTitleY});
    title->enableShadow({3, -3}, 200, 0.5f);
    addChild(title, 1);
    titleLabel = title.get();
}

void PauseLayer::initMenu()
{
    auto callback = [this](platform::MenuItemImage* item) { menuCallBack(item); };
    platform::RefPtr<platform::MenuItemImage> resumeButton = button("resume", kResumeScale, callback);
    platform::RefPtr<platform::Menu> resumeMenu = platform::Menu::create({resumeButton.get()});
    resumeMenu->setTouchPriority(kMenuPriority);
    resumeMenu->setPosition({0, kResumeY});
    addChild(resumeMenu, 1);
    resumeItem = resumeButton.get();

    platform::RefPtr<platform::MenuItemImage> home = button("home", kRowScale, callback);
    // A second home button placed between home and setting in the row. It is disabled and
    // invisible, and its pointer is not kept because menuCallBack has no case for it.
    platform::RefPtr<platform::MenuItemImage> spare = button("home", kRowScale, callback);
    platform::RefPtr<platform::MenuItemImage> setting = button("setting", kRowScale, callback);
    if (spare) {
        spare->setEnabled(false);
        spare->setVisible(false);
    }
    platform::RefPtr<platform::Menu> row = platform::Menu::create({home.get(), spare.get(), setting.get()});
    row->setTouchPriority(kMenuPriority);
    row->alignItemsInRow(kRowGap);
    row->setPosition({0, kRowY});
    addChild(row, 1);
    homeItem = home.get();
    settingItem = setting.get();
}

void PauseLayer::onEnter()
{
    platform::Layer::onEnter();
    // The fade starts on entering rather than in init, so it begins once the panel is part of the
    // scene.
    if (backdrop_) backdrop_->runAction(platform::fadeTo(kDimTime, kDimOpacity));
}

void PauseLayer::menuCallBack(platform::MenuItemImage* item)
{
    if (closing_ || !owner_) return;
    // A press in the same frame as the one that opened the options over this panel is late: a
    // resume then would leave the options open over the running game.
    if (owner_->openPannels.top() != this) return;
    if (item == resumeItem) {
        HC::PlaySound("ButtonSub.mp3");
        resume();
    } else if (item == homeItem) {
        HC::PlaySound("Button.mp3");
        // Set before the scene is replaced, so neither another press nor the back key can start a
        // resume while the replacement is under way.
        closing_ = true;
        platform::Director::get().replaceScene(PlayScreens::scene());
    } else if (item == settingItem) {
        HC::PlaySound("Button.mp3");
        // closing_ stays false here: this panel remains open beneath the options and answers again
        // once it is back on top of the list.
        owner_->showOptionPannel();
    }
}

BackKeyAnswer PauseLayer::backKeyPressed()
{
    // Busy tells the caller that the panel is already on its way out and that this key press did
    // nothing.
    if (closing_ || !owner_) return BackKeyAnswer::Busy;
    HC::PlaySound("ButtonSub.mp3");
    resume();
    return BackKeyAnswer::Closed;
}

// Callers check closing_ first; a second call would fail the assertion below.
void PauseLayer::resume()
{
    closing_ = true;
    PlayScreens* owner = owner_;
    // Leaving the list drops one reference and pauseResumeChildren then detaches the panel from
    // its parent. This one keeps the object alive until the function returns.
    platform::RefPtr<platform::Node> keep = platform::Node::hold(this);
    assert(owner->openPannels.contains(this) && "a pause panel resumes once, from the list");
    owner->openPannels.remove(this);
    owner->hideCoinPanel();
    HC::PlaySound("PageOut.mp3");
    // Comes last because it removes this panel. The arguments ask for a resume that is not
    // immediate, so the 3-2-1 count runs unless the game is over.
    owner->pauseResumeChildren(owner, true, false);
}
