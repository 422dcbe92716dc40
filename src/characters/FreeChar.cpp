/*
 * Runs the recruit panel, in which a touch on the mystery card buys one random hero. The stage and
 * buttons are built first, with the buttons parked outside their places; an accepted touch starts
 * a timed sequence that shakes the card, draws and saves the hero, shows the figure and then
 * slides the buttons in. A button press only records the choice in a flag and starts the hiding;
 * FreeMe reads the flags and opens what comes next. One panel makes at most one draw, so drawing
 * again means opening a new panel.
 */
#include "characters/FreeChar.h"

#include "characters/CharacterGlobals.h"
#include "play/GNAnimation.h"
#include "characters/HeroArt.h"
#include "characters/RecruitDraw.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/CoinPrice.h"
#include "frontend/Fanfare.h"
#include "frontend/ModalTouch.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kButtonScale = 4;
constexpr float kRevealScale = 8;
constexpr float kBigArtRevealScale = 2;
constexpr int kNewBadgeZ = 16;
constexpr int kShareMenuZ = 18;
constexpr int kShareLabelZ = 19;
constexpr int kButtonsZ = 16;
constexpr float kButtonGap = 10;
constexpr float kButtonsOutY = -200;
constexpr float kBackOutX = -200;
constexpr float kDrawPriceScale = 3;
constexpr float kDrawPriceGap = 30;  // over the mystery card
constexpr float kAgainPriceY = -4;   // under the again button's picture, in its own points

}  // namespace

platform::RefPtr<FreeChar> FreeChar::create()
{
    platform::RefPtr<FreeChar> pannel(new FreeChar());
    if (!pannel->init()) return nullptr;
    return pannel;
}

bool FreeChar::init()
{
    // The stage comes first because the parts built below are hung on its nodes; when it fails,
    // create returns null.
    if (!initStage("shadow_1.png")) return false;
    initPannel();
    initMenu();
    if (_gPlayScreens) _gPlayScreens->showCoinPanel(false);
    runAction(after(0.2, [this] { showPannel(true); }));
    return true;
}

void FreeChar::initPannel()
{
    platform::RefPtr<platform::Sprite> burst = animation->spriteFromCache("ef_gift_0.png");
    // An empty sprite stands in for a missing frame, so giftAction can use burstSprite without a
    // null check.
    if (!burst) burst = platform::Sprite::create();
    g_alise(burst.get());
    burst->setScale(4);
    burst->setAnchor({0.5f, 0});
    burst->setPosition({0, -7});
    // Invisible until giftAction flashes it.
    burst->setOpacity(0);
    objectNode->addChild(burst, 2);
    burstSprite = burst.get();

    platform::RefPtr<platform::Sprite> card = platform::Sprite::createPictureOrEmpty("sel_char_100.png");
    g_alise(card.get());
    card->setScale(4);
    card->setAnchor({0.5f, 0});
    objectNode->addChild(card, 1);
    mysteryCard = card.get();

    platform::RefPtr<CoinPrice> price = CoinPrice::create(kPrice, kDrawPriceScale);
    // The card stands on its bottom edge at scale 4, so its top is at four times its content
    // height: a card 20 high puts the price at 20 * 4 + 30 = 110.
    price->setPosition({0, card->contentSize().height * 4 + kDrawPriceGap});
    objectNode->addChild(price, 1);
    drawPrice = price.get();
}

void FreeChar::initMenu()
{
    platform::RefPtr<platform::MenuItemImage> back = makeButton("btn_back_0.png", "btn_back_1.png", kButtonScale);
    if (back) {
        back->setCallback([this](platform::MenuItemImage* item) { menuCallBack(item); });
        platform::RefPtr<platform::Menu> menu = platform::Menu::create({back.get()});
        const platform::Size size = back->boundingBox().size;
        // Sets the button in from the left and top edges by its own scaled size: one of 80 by 60
        // puts the menu at (-240, 420).
        menu->setPosition({size.width - 320, 480 - size.height});
        menu->setTouchPriority(kModalMenuPriority);
        addChild(menu, kButtonsZ);
        backMenu = menu.get();
        backItem = back.get();
        // The resting place is saved before the button is moved out; refuseToOpen and showMenu
        // slide it back there. Until then it is disabled, so the back key finds it not live
        // either.
        backHome = backItem->position();
        backItem->setPositionX(kBackOutX);
        backItem->setEnabled(false);
    }

    platform::RefPtr<platform::MenuItemImage> again =
        makeButton("btn_restart_0.png", "btn_restart_1.png", kButtonScale);
    platform::RefPtr<platform::MenuItemImage> play = makeButton("btn_play_0.png", "btn_play_1.png", kButtonScale);
    platform::RefPtr<platform::Menu> menu = platform::Menu::create();
    for (platform::MenuItemImage* item : {again.get(), play.get()}) {
        // A button that could not be made is left out of the row, and its member stays null; the
        // code below and in showPannel tests for that.
        if (!item) continue;
        item->setCallback([this](platform::MenuItemImage* pressed) { menuCallBack(pressed); });
        menu->addItem(item);
    }
    // The row has to be laid out before the home positions are read, since the layout is what sets
    // them.
    menu->alignItemsInRow(kButtonGap);
    menu->setPosition({0, -380});
    menu->setTouchPriority(kModalMenuPriority);
    addChild(menu, kButtonsZ);
    buttonsMenu = menu.get();
    againItem = again.get();
    playItem = play.get();
    if (againItem) {
        againHome = againItem->position();
        // Only the height changes, so the later slide to againHome is straight up.
        againItem->setPositionY(kButtonsOutY);
        // A child of the button, so it slides with it; the button's scale of 4 is undone.
        platform::RefPtr<CoinPrice> price = CoinPrice::create(kPrice, 2.0f / kButtonScale);
        // Seen on screen, the price has a scale of 0.5 * 4 = 2.
        price->setPosition({againItem->contentSize().width / 2, kAgainPriceY});
        againItem->addChild(price, 1);
        againPrice = price.get();
    }
    if (playItem) {
        playHome = playItem->position();
        playItem->setPositionY(kButtonsOutY);
    }
}

// Showing starts the stage and, 1.1 seconds later, the sound and the endless sparkle. Hiding moves
// the buttons out and fades what belongs to a new hero; what happens after that is decided in
// FreeMe.
void FreeChar::showPannel(bool show)
{
    if (show) {
        showStage();
        runAction(after(1.1, [this] {
            PlayEfSound("GCBling.mp3");
            BlingEffectForever(0.2);
        }));
        return;
    }
    hideStage();
    // These three are made only for a hero recruited for the first time, so they are often null
    // here. The casts give the list one common type.
    for (platform::Node* node : {static_cast<platform::Node*>(newBadge), static_cast<platform::Node*>(shareLabel),
                                 static_cast<platform::Node*>(shareMenu)})
        if (node) node->runAction(platform::fadeTo(0.3, 0));
    // The moves are relative, so a button still parked outside just goes further out.
    if (backItem) backItem->runAction(platform::easeSineInOut(platform::moveBy(0.5, {-200, 0})));
    for (platform::MenuItemImage* item : {againItem, playItem})
        if (item) item->runAction(platform::easeSineInOut(platform::moveBy(0.5, {0, -400})));
}

void FreeChar::BlingEffectAction()
{
    platform::Random& random = platform::Director::get().random();
    for (int i = 0; i < kBlingCount; ++i) {
        // A sparkle still running is left alone, so its animation is not cut short.
        if (blings[i]->numberOfRunningActions() > 0) continue;
        // For a non-negative random number this gives -70 to 69, and the line below gives -170 to
        // -71: 150 % 140 - 70 is -60.
        const float x = float(random.next() % 140 - 70);
        const float y = float(random.next() % 100 - 170);
        flashBling(i, {x, y});
    }
}

void FreeChar::onTouch()
{
    // isStarted is not cleared again in this code, so further touches during or after the draw do
    // nothing.
    if (!isTouchable || isStarted) return;
    // Never charge more than the player has, and never start a draw that cannot end.
    if (userInfo->coin < kPrice) {
        platform::log("recruit: %d coins, %d needed", userInfo->coin, kPrice);
        if (_gPlayScreens) _gPlayScreens->ShowMessageBox(true);
        refuseToOpen();
        return;
    }
    // The arguments are the ones loadload later draws with, so an empty list here means that draw
    // would find no hero.
    if (RecruitDraw::candidates(*userInfo, _gLastGacha).empty()) {
        platform::log("recruit: no hero can be drawn");
        refuseToOpen();
        return;
    }
    // Set only after both checks, so a refused touch can be tried again once the player has the
    // coins.
    isStarted = true;
    drawPrice->setVisible(false);
    giftAction();
}

// After a refused touch no draw will bring the menu in, so the back button is slid in here as the
// way out.
void FreeChar::refuseToOpen()
{
    // An enabled button is in place already; repeated refused touches do not start the slide
    // again.
    if (!backItem || backItem->isEnabled()) return;
    backItem->setEnabled(true);
    slide(backItem, backHome, 0.35);
}

// Plays the opening on one timeline. The delays all count from the touch and do not wait for each
// other: burst at 1.4 seconds, card fading at 1.5, draw at about 1.6, fanfare at 1.8, lights at
// 1.9 and buttons at 2.6. The draw has to stay ahead of the buttons, because showMenu looks at the
// coins left after the charge.
void FreeChar::giftAction()
{
    shakePrize();
    runAction(after(1.4, [this] {
        PlayEfSound("GCBurst.mp3");
        burstSprite->runAction(platform::sequence({
            platform::spawn({platform::fadeTo(0.01, 255), animation->getAnimate("GEF-Burst", 1)}),
            platform::fadeTo(0.3, 0),
        }));
    }));
    runAction(after(1.5, [this] {
        // The draw waits for the end of the fade, so the figure does not appear over a card that
        // is still visible.
        mysteryCard->runAction(platform::sequence({
            platform::fadeTo(0.1, 0),
            platform::callFunc([this] { loadload(); }),
        }));
    }));
    runAction(after(1.8, [this] { showFanfare(); }));
    runAction(after(1.9, [this] {
        PlayEfSound("GCAfter.mp3");
        LightAnimationForever();
        backlight->runAction(platform::fadeTo(0.5, 255));
        dustAnimation();
    }));
    runAction(after(2.6, [this] { reward(); }));
}

// Makes the draw and the payment together. Nothing is charged at the touch, so both early returns
// leave the coins and the unlocked heroes as they were.
void FreeChar::loadload()
{
    isNew = false;
    // Checked again because about 1.6 seconds have passed since onTouch looked at the coins.
    if (userInfo->coin < kPrice) {
        platform::log("recruit: %d coins, %d needed", userInfo->coin, kPrice);
        return;
    }
    const int hero = RecruitDraw::draw(*userInfo, _gLastGacha, platform::Director::get().random());
    if (hero == RecruitDraw::kNoHero) {
        platform::log("recruit: no hero can be drawn");
        return;
    }
    // Stored after the draw, which needs the previous hero, and before the next one, which will be
    // given this hero.
    _gLastGacha = hero;
    // The charge, the unlock and the records land in one write of the save file.
    userInfo->holdWrites();
    // Must be asked before updateCharUnlock below, or each hero would count as owned already. A
    // repeat adds one to recruitMisses and a new hero sets it back to 0, so it counts the repeats
    // since the last new hero.
    if (userInfo->getCharUnlock(hero)) {
        GNUserInfo::credit(userInfo->recruitMisses, 1);
    } else {
        userInfo->recruitMisses = 0;
        isNew = true;
        _gLastNewGacha = hero;
    }
    userInfo->updateENR();
    userInfo->updateCharUnlock(hero);
    userInfo->updateCoin(-kPrice);
    userInfo->UpdateLastGotchad(hero);
    // Ends the hold begun above. A return added between the two would leave the writes held.
    userInfo->releaseWrites();
    platform::log("RECRUITED %d%s", hero, isNew ? " NEW" : "");
    charIndex = hero;
    // Comes after the charge because loadCharacter refreshes the coin display, and after isNew is
    // set because that decides on the badge and the share button.
    loadCharacter(hero);
}

void FreeChar::loadCharacter(int hero)
{
    if (_gPlayScreens) _gPlayScreens->CoinPannelUpdate();
    platform::RefPtr<platform::Armature> figure = HeroArt::loadArmature(hero);
    figure->setPosition({0, 10});
    // One hero has bigger art and is shown at scale 2 instead of 8.
    figure->setScale(hero == HeroArt::kBigArtHero ? kBigArtRevealScale : kRevealScale);
    figure->play("Idle", true);
    // Reports only movements that have finished; animationEvent uses them to pick the next one.
    figure->setMovementListener([this](platform::Armature*, platform::MovementEvent event, const std::string& name) {
        if (event == platform::MovementEvent::Complete) animationEvent(name);
    });
    objectNode->addChild(figure, 3);
    armature = figure.get();
    // The figure idles for 0.3 seconds before its winning movement starts.
    runAction(after(0.3, [this] { WinCharacter(); }));

    // A hero without a name picture is shown without a name.
    if (platform::RefPtr<platform::Sprite> name = HeroArt::namePicture(hero)) {
        name->setScale(4);
        name->setOpacity(0);
        groundNode->addChild(name, 2);
        name->runAction(platform::fadeTo(0.3, 255));
        nameSprite = name.get();
    }
    if (isNew) {
        initShareMenu();
        platform::RefPtr<platform::Sprite> badge = platform::Sprite::createPictureOrEmpty("char_new.png");
        g_alise(badge.get());
        badge->setPosition({0, 150});
        badge->setScale(0);
        addChild(badge, kNewBadgeZ);
        // The badge is gone after 0.2 + 0.2 + 1 + 0.2 = 1.6 seconds, just before the share button
        // starts to appear in the same place at 1.75.
        badge->runAction(platform::sequence({
            platform::delay(0.2),
            platform::easeBackOut(platform::scaleTo(0.2, 8)),
            platform::delay(1),
            platform::easeBackIn(platform::scaleTo(0.2, 0)),
        }));
        newBadge = badge.get();
    }
    HeroArt::releaseArmatureData(hero);
}

void FreeChar::WinCharacter()
{
    if (armature) armature->play("Win", false);
}

// Chains the movements: Win is followed by WinCancel, and that by the looping Idle. The end of any
// other movement, Idle included, changes nothing.
void FreeChar::animationEvent(const std::string& movement)
{
    if (movement == "Win")
        armature->play("WinCancel", false);
    else if (movement == "WinCancel")
        armature->play("Idle", true);
}

void FreeChar::showFanfare()
{
    if (fanfare) fanfare->showPannel(true);
}

void FreeChar::reward()
{
    showMenu();
}

// Brings in the buttons once the reveal is over. The back button comes in either way; which of the
// others join it depends on the coins left after the charge.
void FreeChar::showMenu()
{
    if (backItem) {
        backItem->setEnabled(true);
        slide(backItem, backHome, 0.35);
    }
    // Enough coins for one more draw, so both buttons go to their places in the row.
    if (userInfo->coin >= kPrice) {
        slide(againItem, againHome, 0.5);
        slide(playItem, playHome, 0.5);
        return;
    }
    // Without the coins the again button stays parked and disabled, and the play button takes the
    // middle of the row at x = 0.
    if (againItem) againItem->setEnabled(false);
    playHome.x = 0;
    slide(playItem, playHome, 0.5);
}

// Called only for a new hero. The button and its caption are made at once but kept invisible for
// 1.75 seconds, until the badge has gone.
void FreeChar::initShareMenu()
{
    platform::RefPtr<platform::MenuItemImage> share = makeButton("btn_share_0.png", "", 4);
    if (share) {
        share->setCallback([this](platform::MenuItemImage*) { menuShareCallBack(); });
        platform::RefPtr<platform::Menu> menu = platform::Menu::create({share.get()});
        menu->setPosition({0, 150});
        menu->setTouchPriority(kModalMenuPriority);
        menu->setOpacity(0);
        share->setOpacity(0);
        addChild(menu, kShareMenuZ);
        // The button and its menu both start at opacity 0, so both have to be faded in.
        share->runAction(platform::sequence({platform::delay(1.75), platform::fadeTo(0.3, 255)}));
        menu->runAction(platform::sequence({platform::delay(1.75), platform::fadeTo(0.3, 255)}));
        shareMenu = menu.get();
    }
    const std::string caption = std::string("btn_share_1_") + (_gGameLanguage == 8 ? "kr" : "en") + ".png";
    platform::RefPtr<platform::Sprite> label = platform::Sprite::createPictureOrEmpty(caption);
    g_alise(label.get());
    label->setAnchor({0.5f, 0});
    label->setPosition({0, 220});
    label->setScale(0);
    addChild(label, kShareLabelZ);
    label->runAction(platform::sequence({
        platform::delay(1.75),
        platform::easeBackInOut(platform::scaleTo(0.3, 3)),
        platform::delay(2),
        platform::easeBackIn(platform::scaleTo(0.3, 0)),
    }));
    // Runs alongside the sequence above. The three turns of 0.1 seconds fill the 0.3 seconds in
    // which the caption grows, so it wobbles while it appears; it has shrunk away after 1.75 + 0.3
    // + 2 + 0.3 = 4.35 seconds.
    label->runAction(platform::sequence({
        platform::delay(1.75),
        platform::rotateTo(0.1, 10),
        platform::rotateTo(0.1, -10),
        platform::rotateTo(0.1, 0),
    }));
    shareLabel = label.get();
}

void FreeChar::menuShareCallBack()
{
    if (_gPlayScreens) _gPlayScreens->shareRecruitedHero(charIndex);
}

// Handles all three buttons, and the back key through backKeyPressed. Going back sets no flag,
// which FreeMe takes as nothing more to open.
void FreeChar::menuCallBack(platform::MenuItemImage* item)
{
    // The test also covers calls that do not come from a touch; disabling the button then keeps a
    // second press from running the same choice twice.
    if (!item || !item->isEnabled()) return;
    item->setEnabled(false);
    if (item == backItem) {
        showPannel(false);
        HC::PlaySound("ButtonSub.mp3");
        leaveOpenPannels();
    } else if (item == againItem) {
        // The choice has to be recorded before the panel goes, since FreeMe reads it.
        againChosen = true;
        leaveOpenPannels();
        showPannel(false);
        HC::PlaySound("Button.mp3");
    } else if (item == playItem) {
        leaveOpenPannels();
        playChosen = true;
        showPannel(false);
        HC::PlaySound("Button.mp3");
    }
}

// Makes the key do what the back button does. That button is live only after a refused touch or
// once showMenu has brought it in.
BackKeyAnswer FreeChar::backKeyPressed()
{
    // While the back button is not live the key closes the program: the draw is saved whole
    // by then, so nothing is lost.
    if (!backItem || !backItem->isEnabled()) return BackKeyAnswer::NoRule;
    leaveOpenPannels();
    menuCallBack(backItem);
    return BackKeyAnswer::Closed;
}

// Takes the panel down and carries out the recorded choice. Playing first makes the drawn hero the
// chosen one, so the scene rebuilt or the layer updated afterwards already finds it.
void FreeChar::FreeMe()
{
    // Removing the panel from its parent may drop the last other reference, and the members are
    // still read after that.
    platform::RefPtr<platform::Node> keep = platform::Node::hold(this);
    leaveOpenPannels();
    tellResults();
    PlayScreens* layer = _gPlayScreens;
    // Decided while the panel is still in place: a play choice made with a finish layer present
    // needs a new scene, otherwise SelectChange on the present one is enough.
    const bool rebuild = playChosen && layer && layer->finishLayer;
    if (playChosen) {
        // Choosing this hero clears randomHero before the hero is stored.
        if (userInfo->randomHero == 1) {
            userInfo->randomHero = 0;
            userInfo->updateENR();
        }
        userInfo->UpdateChar(charIndex);
    }
    removeFromParent(true);
    // Without play screens there is nothing to open next, but the chosen hero has been stored
    // above.
    if (!layer) return;
    // The scene is rebuilt last, at the end of the frame, after this panel has gone.
    if (rebuild)
        platform::Director::get().replaceScene(PlayScreens::scene());
    else if (playChosen)
        layer->SelectChange();
    else if (againChosen)
        layer->openRecruit();
}
