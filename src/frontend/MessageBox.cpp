/*
 * Builds a modal notice, animates it in and out, and removes it once it has closed. The owner adds
 * the box and calls showPannel(true); the button then leads through menuCallBack() to
 * stopTouches() and showPannel(false), whose last action calls FreeMe(). Closing therefore ends in
 * the box's removal, and its raw child pointers must not be used after that.
 */
#include "frontend/MessageBox.h"

#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/DimBackdrop.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "platform/ui/TextLabel.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"

namespace {

constexpr uint8_t kDimmed = 178;
constexpr platform::Color3 kTextColour{91, 34, 26};

const char* messageText(int type)
{
    // Any type other than stars gets the coin text, matching the way init() settles the type.
    const bool stars = type == gneMBNotEnoughStars;
    if (_gIsKorea) return stars ? "스타가 부족합니다" : "코인이 부족합니다";
    return stars ? "Not enough Stars" : "Not enough Coins";
}

}  // namespace

platform::RefPtr<MessageBox> MessageBox::create(int type)
{
    platform::RefPtr<MessageBox> box(new MessageBox());
    if (!box->init(type)) return nullptr;
    return box;
}

bool MessageBox::init(int boxType)
{
    // An unknown number becomes the coin notice, so the type field holds one of the two enum
    // values.
    type = boxType == gneMBNotEnoughStars ? gneMBNotEnoughStars : gneMBNotEnoughCoins;
    takeTouches();
    const platform::Vec2 centre = GNGameInfo::sharedGameInfo()->screenCenter;

    backdrop = addDimBackdrop(this, centre);

    platform::RefPtr<platform::Node> holder = platform::Node::create();
    holder->setPosition(centre);
    addChild(holder, 1);
    content = holder.get();

    platform::RefPtr<platform::Sprite> framePicture = platform::Sprite::createPictureOrEmpty("frame_popup.png");
    framePicture->setScale(4);
    content->addChild(framePicture);
    frame = framePicture.get();
    // contentSize() leaves out the scale, so the factor 4 is applied by hand: a 100 x 50 picture
    // gives the box 400 x 200.
    setContentSize({framePicture->contentSize().width * 4, framePicture->contentSize().height * 4});

    platform::RefPtr<platform::TextLabel> text =
        platform::TextLabel::create(messageText(type), "Helvetica-Bold", 35, platform::TextAlign::Left);
    text->setAnchor({0.5f, 0.5f});
    text->setPosition({0, 40});
    text->enableShadow({1.5f, -1}, 200, 0.5f);
    text->setColor(kTextColour);
    content->addChild(text, 3);
    label = text.get();

    platform::RefPtr<platform::MenuItemImage> check = platform::MenuItemImage::create(
        "check_0_0.png", "check_0_1.png", [this](platform::MenuItemImage*) { menuCallBack(); });
    platform::RefPtr<platform::Menu> buttons = platform::Menu::create({check.get()});
    buttons->setTouchPriority(kMenuPriority);
    buttons->setPosition({0, -85});
    if (check) check->setScale(3.4f);
    content->addChild(buttons, 16);
    menu = buttons.get();
    return true;
}

void MessageBox::takeTouches()
{
    platform::TargetedTouchHandler handler;
    handler.began = [](const platform::Touch&) { return true; };
    // The handle is kept because stopTouches() needs it to take this handler off again.
    touchHandler = platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(handler));
}

void MessageBox::stopTouches()
{
    // Done before the closing animation: from here the box no longer holds touches back, and its
    // disabled button cannot start a second close.
    platform::Director::get().touches().remove(touchHandler);
    menu->setEnabled(false);
}

void MessageBox::showPannel(bool show)
{
    // An opening still under way would otherwise go on scaling against the closing.
    content->stopAllActions();
    backdrop->stopAllActions();
    if (show) {
        content->setScale(0);
        content->runAction(platform::sequence({
            platform::scaleTo(0.1, 1.05f),
            platform::scaleTo(0.05, 0.95f),
            platform::scaleTo(0.05, 1),
        }));
        backdrop->runAction(platform::fadeTo(0.3, kDimmed));
        HC::PlaySound("PageIn.mp3");
    } else {
        backdrop->runAction(platform::fadeTo(0.15, 0));
        // The box shrinks in the same 0.15 s in which the backdrop clears, and only then is it
        // freed.
        content->runAction(platform::sequence({
            platform::easeBackIn(platform::scaleTo(0.15, 0)),
            platform::callFunc([this] { FreeMe(); }),
        }));
        HC::PlaySound("PageOut.mp3");
    }
}

void MessageBox::menuCallBack()
{
    stopTouches();
    showPannel(false);
}

void MessageBox::FreeMe()
{
    // When the play scene still points at this box, the removal goes through the scene; any other
    // box just leaves its parent.
    if (_gPlayScreens && _gPlayScreens->messageBox == this)
        _gPlayScreens->RemoveMessageBox();
    else
        removeFromParent(true);
}
