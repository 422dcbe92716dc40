/*
 * Builds and runs the boost shop, a plate that slides in over a dimmed backdrop. All its buttons
 * report to menuCallBack, which acts on their tag. Counts and on/off digits live in the shared
 * user info, and checkAvailable redraws the boxes from them after a change. Leaving runs from
 * close through the exit slide to freeMe, which starts the run if play was chosen.
 */
#include "frontend/BoostPannel.h"

#include <string>

#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/CoinPrice.h"
#include "frontend/DimBackdrop.h"
#include "frontend/MessageBox.h"
#include "frontend/ModalTouch.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "platform/ui/TextLabel.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

// A boost's position here is also its button tag and its index into the user's boostCount and
// boostDigits, so reordering the rows would give saved boosts another meaning.
constexpr BoostPannel::Boost kBoosts[BoostPannel::kBoostCount] = {
    {3, 100, "Activate booster at start,\nMove to elevated height.", "시작시 터보부스트 작동,\n높은위치로 이동"},
    {0, 50, "Hero's basic speed\nincrease 15%.", "용사의 기본 이동속도가\n15% 상승"},
    {1, 150, "Block any damage\nfor once.", "1회의 데미지를 자동방어"},
    {7, 100, "Prevent sudden Block\nrushes", "갑작스럽게 출현하는 못된\n러시블럭 차단"},
};

// Button tags: the boost buttons carry their boost index.
enum ShopButton { kTagBack = 10, kTagBuy = 11, kTagPlay = 12 };

// Where the content waits out of view; showPannel slides it between here and the origin.
constexpr platform::Vec2 kAbove{0, 960};
constexpr float kPictureScale = 2.4f;
constexpr float kPictureRise = 95;  // a boost's picture over its button
constexpr float kDescriptionWidth = 250;
// Beside the buy button (x -92 to 92, its middle 160 points below the centre), right of it.
constexpr platform::Vec2 kPriceAt{182, -160};
constexpr float kPriceScale = 2.5f;
// Slightly longer than the 0.5 s exit slide, so the shop is freed after it has left.
constexpr double kFreeDelay = 0.51;
constexpr uint8_t kDimmed = 178;
constexpr platform::Color3 kGrey{166, 166, 166};
constexpr platform::Color3 kInk{91, 34, 26};

std::string picture(int boost)
{
    return "item_" + std::to_string(kBoosts[boost].pictureNumber) + ".png";
}

platform::RefPtr<platform::DigitLabel> goldDigits(int value)
{
    return platform::DigitLabel::create(std::to_string(value), "font_gold.png");
}

}  // namespace

const BoostPannel::Boost& BoostPannel::boost(int index)
{
    return kBoosts[index];
}

platform::RefPtr<BoostPannel> BoostPannel::create()
{
    platform::RefPtr<BoostPannel> shop(new BoostPannel());
    shop->init();
    return shop;
}

void BoostPannel::onEnter()
{
    platform::Node::onEnter();
    // Paired with releaseTouches in freeMe.
    swallowTouches(this);
}

void BoostPannel::init()
{
    // changeSelect and buy read this copy, so the price shown and the price charged agree.
    for (int i = 0; i < kBoostCount; ++i) prices[i] = kBoosts[i].price;

    platform::RefPtr<platform::Node> holder = platform::Node::create();
    // Whatever slides is a child of this holder; the backdrop belongs to the panel itself and dims
    // in place.
    holder->setPosition(kAbove);
    addChild(holder, 1);
    content = holder.get();

    backdrop = addDimBackdrop(this);

    platform::RefPtr<platform::Sprite> plate = platform::Sprite::createPictureOrEmpty("frame_boost.png");
    plate->setScale(4);
    content->addChild(plate);
    frame = plate.get();
    // contentSize leaves out the scale, so the plate's size on screen is four times it.
    const platform::Size size{frame->contentSize().width * 4, frame->contentSize().height * 4};

    platform::RefPtr<platform::TextLabel> text =
        platform::TextLabel::create("", "Helvetica-Bold", 25, platform::TextAlign::Left);
    text->setAnchor({0, 0.5f});
    text->setPosition({-60, -34});
    text->setColor(kInk);
    content->addChild(text, 3);
    descriptionLabel = text.get();

    // The buttons and pictures have to exist before checkAvailable, which passes over missing ones
    // without a word.
    buildBoostButtons(frame->position().y);
    buildButtons(size);
    checkAvailable();
    // Before any pick the player sees a boost, its words and its price.
    changeSelect(0);
}

void BoostPannel::buildBoostButtons(float frameY)
{
    platform::RefPtr<platform::Menu> menu = platform::Menu::create();
    for (int i = 0; i < kBoostCount; ++i) {
        platform::RefPtr<platform::MenuItemImage> button = platform::MenuItemImage::create(
            "btn_line.png", "btn_line.png", [this](platform::MenuItemImage* item) { menuCallBack(item); });
        // A button that cannot be made leaves a null slot, which later loops test for.
        if (!button) continue;
        button->setScale(4);
        button->setTag(i);
        menu->addItem(button);
        boostButtons[i] = button.get();
        platform::RefPtr<platform::Sprite> tick = platform::Sprite::createPictureOrEmpty("btn_line_tick.png");
        tick->setAnchor({0, 0});
        button->addChild(tick);
        boostTicks[i] = tick.get();
    }
    // Has to run before the pictures are placed below, since they take their positions from the
    // buttons.
    menu->alignItemsInRow(0);
    menu->setPosition({0, frameY + 95});
    raiseMenu(menu.get());
    content->addChild(menu, 16);
    boostMenu = menu.get();

    const GNUserInfo* user = GNUserInfo::sharedUserInfo();
    for (int i = 0; i < kBoostCount; ++i) {
        platform::RefPtr<platform::Sprite> shown = platform::Sprite::createPictureOrEmpty(picture(i));
        shown->setScale(kPictureScale);
        // The pictures are children of content, not of the menu, so the menu's offset is added. A
        // button at (-100, 0) in a menu at (0, 95) puts its picture at (-100, 190).
        const platform::Vec2 at = boostButtons[i] ? boostButtons[i]->position() : platform::Vec2{};
        shown->setPosition({at.x + menu->position().x, at.y + menu->position().y + kPictureRise});
        content->addChild(shown, 1);
        boostPictures[i] = shown.get();

        platform::RefPtr<platform::DigitLabel> count = goldDigits(user->boostCount[i]);
        // Anchored at the right edge, so a longer count grows to the left.
        count->setAnchor({1, 0.5f});
        count->setPosition({i == 3 ? 30.0f : 35.0f, 5});
        shown->addChild(count, 16);
        countLabels[i] = count.get();
    }
    reachPictures();
}

// A boost's button answers from the bottom of its box to the top of its picture.
void BoostPannel::reachPictures()
{
    for (int i = 0; i < kBoostCount; ++i) {
        platform::MenuItemImage* button = boostButtons[i];
        if (!button) continue;
        const platform::Size box = button->contentSize();
        // The top is measured from the button's middle in content units, then divided by the
        // button's scale because the touch area is unscaled. A picture 20 high gives 95 + 24 =
        // 119, or 29.75 at scale 4; with a box 30 high the area becomes 15 + 29.75 = 44.75 high.
        const float pictureTop = kPictureRise + boostPictures[i]->contentSize().height * kPictureScale / 2;
        button->setTouchArea({0, 0, box.width, box.height / 2 + pictureTop / button->scaleY()});
    }
}

void BoostPannel::buildButtons(platform::Size frameSize)
{
    const auto callback = [this](platform::MenuItemImage* item) { menuCallBack(item); };
    struct ButtonPlace {
        const char* stem;
        int tag;
        platform::Vec2 at;
        platform::MenuItemImage** slot;
    };
    // Places are offsets from the plate's edges. On a plate of 400 by 600 the back button lands at
    // (-123, 350), buy at (0, -160) and play at (0, -255).
    const ButtonPlace places[] = {
        {"btn_back", kTagBack, {77 - frameSize.width / 2, 50 + frameSize.height / 2}, &backButton},
        {"btn_buy", kTagBuy, {0, 140 - frameSize.height / 2}, &buyButton},
        {"btn_boostplay", kTagPlay, {0, 45 - frameSize.height / 2}, &playButton},
    };
    platform::RefPtr<platform::Menu> menu = platform::Menu::create();
    for (const ButtonPlace& place : places) {
        const std::string stem = place.stem;
        platform::RefPtr<platform::MenuItemImage> button =
            platform::MenuItemImage::create(stem + "_0.png", stem + "_1.png", callback);
        if (!button) continue;
        button->setScale(4);
        button->setTag(place.tag);
        button->setPosition(place.at);
        menu->addItem(button);
        *place.slot = button.get();
    }
    raiseMenu(menu.get());
    content->addChild(menu, 16);
    buttonMenu = menu.get();
}

void BoostPannel::showPannel(bool show)
{
    // A slide or fade still running would pull against the one started below.
    backdrop->stopAllActions();
    content->stopAllActions();
    if (show) {
        backdrop->runAction(platform::fadeTo(0.75, kDimmed));
        content->runAction(platform::easeBackOut(platform::moveTo(0.75, {0, 0})));
        HC::PlaySound("PageIn.mp3");
        _gTargetVolume = 0;
    } else {
        backdrop->runAction(platform::fadeTo(0.5, 0));
        content->runAction(platform::easeSineInOut(platform::moveTo(0.5, kAbove)));
        HC::PlaySound("PageOut.mp3");
        _gTargetVolume = 1;
    }
}

void BoostPannel::checkAvailable()
{
    const GNUserInfo* user = GNUserInfo::sharedUserInfo();
    for (int i = 0; i < kBoostCount; ++i) {
        platform::MenuItemImage* button = boostButtons[i];
        platform::Sprite* shown = boostPictures[i];
        if (!button || !shown) continue;
        // Any digit but "0" counts as chosen, the same rule that arms a boost at the run start.
        const bool chosen = user->boostDigits[i] != '0';
        // Chosen and owned are separate: a boost switched on with a count of 0 stays grey and
        // unticked.
        const bool owned = user->boostCount[i] >= 1;
        // Every box shows, so every boost can be found; only a boost that takes part is ticked.
        const platform::Color3 look = owned ? platform::Color3::white() : kGrey;
        button->setColor(look);
        button->setOpacity(255);
        shown->setColor(look);
        if (boostTicks[i]) boostTicks[i]->setVisible(chosen && owned);
    }
}

void BoostPannel::changeSelect(int index)
{
    if (index < 0 || index >= kBoostCount) return;
    selectedBoost = index;
    // The preview and price are rebuilt for each pick, so the old ones go first; both are null on
    // the first call from init.
    if (previewPicture) previewPicture->removeFromParent(true);
    if (priceTag) priceTag->removeFromParent(true);

    platform::RefPtr<platform::Sprite> preview = platform::Sprite::createPictureOrEmpty(picture(index));
    preview->setScale(kPictureScale);
    preview->setPosition({-148, -68});
    content->addChild(preview, 1);
    previewPicture = preview.get();

    platform::RefPtr<CoinPrice> price = CoinPrice::create(prices[index], kPriceScale);
    price->setPosition(kPriceAt);
    content->addChild(price, 16);
    priceTag = price.get();
    priceLabel = price->digits;

    descriptionLabel->setText(_gIsKorea ? kBoosts[index].korean : kBoosts[index].english);
    const float width = descriptionLabel->contentSize().width;
    // Squeezes only text that is too wide: 500 becomes scale 0.5, while 200 keeps scale 1.
    descriptionLabel->setScaleX(width > kDescriptionWidth ? kDescriptionWidth / width : 1);
    platform::log("%f,%f SCALE", width, descriptionLabel->scaleX());
}

void BoostPannel::menuCallBack(platform::MenuItemImage* item)
{
    if (closing_ || !item) return;
    // The message box sits over the shop; the shop's own buttons wait until it is gone.
    if (_gPlayScreens && _gPlayScreens->messageBox) return;
    const int tag = item->tag();
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    if (tag >= 0 && tag < kBoostCount) {
        // A press flips the digit whether or not the boost is owned; the tick waits until the
        // count is at least 1.
        user->UpdateBoostOn(tag, user->boostDigits[tag] == '0' ? 1 : 0);
        changeSelect(tag);
        HC::PlaySound("ButtonMinor.mp3");
        checkAvailable();
    } else if (tag == kTagBuy) {
        // The redraw follows the purchase because a first copy turns the box from grey to white
        // and ticks it.
        buy();
        checkAvailable();
        HC::PlaySound("ButtonMinor.mp3");
    } else if (tag == kTagBack) {
        close(false);
        HC::PlaySound("ButtonSub.mp3");
    } else if (tag == kTagPlay) {
        close(true);
        HC::PlaySound("Button.mp3");
    }
}

BackKeyAnswer BoostPannel::backKeyPressed()
{
    // Any answer but NoRule tells BackKey that the press is dealt with, so the game is not closed
    // during the exit.
    if (closing_) return BackKeyAnswer::Busy;
    // The not-enough-coins box over the shop closes with it.
    if (_gPlayScreens && _gPlayScreens->messageBox) _gPlayScreens->messageBox->menuCallBack();
    if (_gPlayScreens) _gPlayScreens->openPannels.remove(this);
    close(false);
    HC::PlaySound("ButtonSub.mp3");
    return BackKeyAnswer::Closed;
}

void BoostPannel::buy()
{
    if (selectedBoost < 0) return;
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    const int price = prices[selectedBoost];
    // The exact price is enough: 100 coins buy a boost of 100, while 99 bring up the message box
    // and change nothing.
    if (user->coin < price) {
        if (_gPlayScreens) _gPlayScreens->ShowMessageBox(true);
        return;
    }
    // Coins and the boost land in one write, so a kill cannot keep one without the other.
    user->holdWrites();
    GNUserInfo::credit(user->boostCount[selectedBoost], 1);
    // A bought boost is switched on at once, even if the player had switched it off.
    user->UpdateBoostOn(selectedBoost, 1);
    user->updateCoin(-price);
    user->updateENR();
    // Ends the hold begun above; a return added between the two would leave the writes held.
    user->releaseWrites();
    if (_gPlayScreens) _gPlayScreens->CoinPannelUpdate();
    countLabels[selectedBoost]->setText(std::to_string(user->boostCount[selectedBoost]));
}

void BoostPannel::close(bool play)
{
    // Closing is final: later presses during the exit would free the shop twice.
    closing_ = true;
    // Kept until freeMe reads it, after the slide.
    playChosen = play;
    if (_gPlayScreens) _gPlayScreens->openPannels.remove(this);
    showPannel(false);
    // Runs on the panel itself, whose actions showPannel does not stop.
    runAction(platform::sequence({platform::delay(kFreeDelay), platform::callFunc([this] { freeMe(); })}));
}

void BoostPannel::freeMe()
{
    // Removal from the parent may drop the last reference, and this is still compared with the
    // layer's pointer afterwards.
    platform::RefPtr<platform::Node> self = platform::Node::hold(this);
    PlayScreens* layer = _gPlayScreens;
    const bool play = playChosen;
    releaseTouches(this);
    stopAllActions();
    removeFromParent(true);
    if (!layer) return;
    // Cleared only if it still names this shop, so a newer one is not forgotten. This comes before
    // SelectChange, which then finds no closed shop in the layer.
    if (layer->boostPannel == this) layer->boostPannel = nullptr;
    // Only the play button starts a run; the back button leaves the title as it was.
    if (play) layer->SelectChange();
}
