/*
 * Builds the title's pictures and buttons, moves them in and out, and passes taps on to the play
 * layer. The menus are created off screen and brought in by MoveInMainUI, which gives one spot on
 * the left to either the recruit or the boost button. Moves of the menus and the options column go
 * through slide, which replaces whatever move was running. When a run starts, StartUIAction sends
 * everything away and EndStartUIAction then removes the nodes and clears their pointers. For a
 * player past the tutorial, initMenu2 has to run before initTitle, since initTitle already slides
 * the menus in.
 */
#include "frontend/TitleScreen.h"

#include <initializer_list>

#include "characters/CharacterGlobals.h"
#include "characters/FreeChar.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "frontend/CoinPrice.h"
#include "frontend/DailyEntry.h"
#include "frontend/SubOption.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kButtonScale = 4;
constexpr double kSlideTime = 0.3;
constexpr double kMoveInDelay = 0.1;
constexpr int kRecruitShareOfThree = 1;
constexpr int kRecruitStaysCoins = 2 * FreeChar::kPrice;
constexpr float kRecruitPriceScale = 2;
constexpr float kRecruitPriceY = -50;  // over the button's lower edge, like a price tag

// Places on screen and off it.
constexpr platform::Vec2 kSubOptionIn{570, 280}, kSubOptionOut{710, 280};
// The menus differ in where they wait, but the In places of recruit and boost lie almost on top of
// each other, so only one of the two may be in at a time.
constexpr platform::Vec2 kSelectIn{120, 150}, kSelectOut{-120, 150};
constexpr platform::Vec2 kRecruitIn{108, 300}, kRecruitOut{-100, 300}, kRecruitAside{-200, 300};
constexpr platform::Vec2 kBoostIn{120, 300}, kBoostOut{-200, 300}, kBoostStart{-100, 300};
constexpr platform::Vec2 kStartPromptAt{320, 280};
constexpr float kTitleTopMargin = 50;
constexpr float kBob = 20;
// The daily entry sits in the open sky between the start prompt and the title picture.
constexpr platform::Vec2 kDailyEntryAt{320, 430};
constexpr double kDailyStartDelay = 0.5;

// The pressed look of the recruit pictures: a little smaller, kept centred, tinted.
platform::RefPtr<platform::MenuItemImage> shrinkingButton(const char* picture, platform::MenuItemImage::Callback cb)
{
    platform::RefPtr<platform::Sprite> normal = platform::Sprite::createPicture(picture);
    platform::RefPtr<platform::Sprite> pressed = platform::Sprite::createPicture(picture);
    platform::RefPtr<platform::MenuItemImage> item =
        platform::MenuItemImage::createWithSprites(normal.get(), pressed.get(), nullptr, std::move(cb));
    if (item && pressed) {
        // At 0.95 a picture 200 wide loses 10, and the offset of 0.025 moves it by half of that,
        // 5, so the margin is shared by both sides.
        const platform::Size size = pressed->contentSize();
        pressed->setScale(0.95f);
        pressed->setPosition({size.width * 0.025f, size.height * 0.025f});
        pressed->setColor({166, 166, 166});
    }
    return item;
}

}  // namespace

platform::RefPtr<TitleScreen> TitleScreen::create(PlayScreens* layer)
{
    // The constructor only stores the layer. The owner calls initMenu2 and initTitle itself, and
    // the title is empty until then.
    return platform::RefPtr<TitleScreen>(new TitleScreen(layer));
}

// Gives a button a menu of its own, so that slide can move it without touching the others. The
// returned pointer is borrowed: the menu lives as long as it stays a child of the title.
platform::Menu* TitleScreen::addButtonMenu(platform::MenuItemImage* item, platform::Vec2 at)
{
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({item});
    menu->setPosition(at);
    addChild(menu);
    return menu.get();
}

void TitleScreen::initMenu2()
{
    auto pressed = [this](platform::MenuItemImage* item) { menuCallBack2(item); };

    platform::RefPtr<platform::MenuItemImage> select =
        platform::MenuItemImage::create("btn_select_0.png", "btn_select_1.png", pressed);
    if (select) select->setScale(kButtonScale);
    selectButton = select.get();
    selectMenu = addButtonMenu(selectButton, kSelectOut);

    // Without the coins for one recruit nothing is built and recruitMenu stays null, which is why
    // the code further down tests it. The choice is made once for this title; coins gained later
    // do not add the button.
    if (layer->userInfo->coin >= FreeChar::kPrice) {
        platform::RefPtr<platform::MenuItemImage> recruit = shrinkingButton("btn_recruit_0.png", pressed);
        if (recruit) recruit->setScale(kButtonScale);
        recruitButton = recruit.get();
        recruitMenu = addButtonMenu(recruitButton, kRecruitOut);
        platform::RefPtr<platform::MenuItemImage> decoration = shrinkingButton("btn_recruit_1.png", nullptr);
        if (decoration) {
            decoration->setScale(2.5f);
            decoration->setAnchor({0.5f, 0.1f});
            decoration->setPositionY(-20);
            // The decoration has no callback and is disabled, so it is only a picture. As an item
            // of the recruit menu it slides along with the button.
            decoration->setEnabled(false);
            recruitMenu->addItem(decoration.get(), -1);
            recruitDecoration = decoration.get();
        }
        platform::RefPtr<CoinPrice> price = CoinPrice::create(FreeChar::kPrice, kRecruitPriceScale);
        price->setPosition({0, kRecruitPriceY});
        // The price tag is a child of the menu for the same reason: it needs no slide of its own.
        recruitMenu->addChild(price, 1);
        recruitPrice = price.get();
    }

    platform::RefPtr<platform::MenuItemImage> boost =
        platform::MenuItemImage::create("btn_boost_1.png", "btn_boost_0.png", pressed);
    if (boost) boost->setScale(kButtonScale);
    boostButton = boost.get();
    boostMenu = addButtonMenu(boostButton, kBoostStart);
}

void TitleScreen::initTitle()
{
    platform::RefPtr<platform::Sprite> title =
        platform::Sprite::createPictureOrEmpty(_gIsKorea ? "title_1_kr.png" : "title_0.png");
    title->setScale(kButtonScale);
    // The height is unscaled, so it is multiplied by the button scale before halving. A picture 60
    // high is drawn 240 high, its half is 120, and its centre goes to 960 - 120 - 50 = 790, which
    // leaves its top edge at 910.
    const float halfHeight = title->contentSize().height * kButtonScale / 2;
    title->setPosition({320, 960 - halfHeight - kTitleTopMargin});
    addChild(title);
    titlePicture = title.get();

    platform::RefPtr<platform::Sprite> prompt = platform::Sprite::createPictureOrEmpty("btn_start_0.png");
    prompt->setScale(3);
    prompt->setPosition(kStartPromptAt);
    // The four moves add up to zero, so the prompt does not drift however long it bobs: from 280
    // to 300, back through 280 to 260, and to 280 again, in four seconds.
    prompt->runAction(platform::repeatForever(platform::sequence({
        platform::moveBy(1, {0, kBob}),
        platform::moveBy(1, {0, -kBob}),
        platform::moveBy(1, {0, -kBob}),
        platform::moveBy(1, {0, kBob}),
    })));
    addChild(prompt);
    startPrompt = prompt.get();

    if (platform::RefPtr<SubOption> column = SubOption::create()) {
        column->setPosition(kSubOptionOut);
        addChild(column);
        subOption = column.get();
    }

    // Before the tutorial is finished the menus and the options column stay at their off-screen
    // places.
    if (layer->tutorialFinished()) MoveInMainUI();
    // A daily run gets no daily entry, as it starts without a tap. The half second lets the
    // buttons arrive first: their slide ends after 0.1 + 0.3 = 0.4 seconds.
    if (RunRecord::isDaily()) {
        runAction(platform::sequence(
            {platform::delay(kDailyStartDelay), platform::callFunc([this] { layer->StartGameCheck(); })}));
    } else if (layer->tutorialFinished()) {
        if (platform::RefPtr<DailyEntry> entry = DailyEntry::create()) {
            entry->setPosition(kDailyEntryAt);
            addChild(entry);
            dailyEntry = entry.get();
            // Panels open and runs start in the play layer without word to the title, so the
            // entry's visibility is checked each frame.
            scheduleUpdate([this](float) { keepDailyEntryClear(); });
        }
    }
}

// A null node is skipped, so callers can pass menus that were not built. Running actions are
// stopped first so that the latest target wins, and as the move goes to a fixed place, a slide cut
// off halfway still ends where it should.
void TitleScreen::slide(platform::Node* node, platform::Vec2 to, double delay)
{
    if (!node) return;
    node->stopAllActions();
    platform::ActionPtr move = platform::easeSineInOut(platform::moveTo(kSlideTime, to));
    node->runAction(delay > 0 ? platform::sequence({platform::delay(delay), move}) : move);
}

void TitleScreen::MoveInMainUI()
{
    slide(subOption, kSubOptionIn, kMoveInDelay);
    slide(selectMenu, kSelectIn, kMoveInDelay);
    // One title in three by chance, and never two in a row without it, so the recruit screen is
    // found within two visits.
    const bool drawn = recruitMenu && platform::Director::get().random().below(3) < kRecruitShareOfThree;
    const bool recruitTakesTheSpot = recruitMenu && (drawn || _gRecruitPassedOver);
    // Passing the recruit button over sets the flag, so the next title that has one shows it
    // whatever the draw says, and that clears the flag. A title without a recruit menu leaves the
    // flag as it was. The flag is a global because it must outlast this title.
    if (recruitMenu) _gRecruitPassedOver = !recruitTakesTheSpot;
    if (recruitTakesTheSpot)
        slide(recruitMenu, kRecruitIn, kMoveInDelay);
    else
        slide(boostMenu, kBoostIn, kMoveInDelay);
}

void TitleScreen::menuCallBack2(platform::MenuItemImage* item)
{
    // Once a run is starting or the character select is open, a tap does nothing and makes no
    // sound.
    if (layer->gameInfo->startTriggered || layer->characterSelectOpen()) return;
    // Copied before any panel opens, so the tests below go by the coins held at the moment of the
    // tap.
    const int coin = layer->userInfo->coin;
    if (item == recruitButton) {
        if (coin < kRecruitStaysCoins) slide(recruitMenu, kRecruitOut);
        layer->openRecruit();
        slide(recruitMenu, kRecruitAside, kMoveInDelay);
        // Boost takes the spot the recruit button leaves, and a tap on boost can hand it back
        // below.
        slide(boostMenu, kBoostIn, kMoveInDelay);
    } else if (item == selectButton) {
        layer->openCharacterSelect();
    } else if (item == boostButton) {
        layer->showBoostPannel();
        // The recruit button returns only while the coins still cover the price; otherwise boost
        // keeps the spot.
        if (coin >= FreeChar::kPrice && recruitMenu) {
            slide(recruitMenu, kRecruitIn, kMoveInDelay);
            slide(boostMenu, kBoostOut, kMoveInDelay);
        }
    }
    HC::PlaySound("Button.mp3");
}

void TitleScreen::showStartPrompt(bool shown)
{
    if (startPrompt) startPrompt->setVisible(shown);
}

void TitleScreen::showUnderBanner(bool shown)
{
    // The parameter says whether the covered things are shown, so false means the banner is down.
    // The entry is updated at once instead of on the next frame.
    underBanner = !shown;
    keepDailyEntryClear();
    if (subOption && subOption->rankingButton) subOption->rankingButton->setVisible(shown);
}

void TitleScreen::keepDailyEntryClear()
{
    if (dailyEntry)
        dailyEntry->setVisible(!layer->gameInfo->startTriggered && layer->openPannels.empty() && !underBanner);
}

// Starts the exit. The title picture moves by a distance, unlike the menus, so its old actions are
// stopped to keep them from adding to it. The prompt goes on bobbing while it fades.
void TitleScreen::StartUIAction()
{
    if (titlePicture) {
        titlePicture->stopAllActions();
        titlePicture->runAction(platform::easeSineInOut(platform::moveBy(0.5, {0, 500})));
    }
    if (startPrompt) startPrompt->runAction(platform::fadeTo(0.5, 0));
    // The frame check still runs during the exit, so the entry stays hidden only if startTriggered
    // is set or one of the check's other conditions holds.
    if (dailyEntry) dailyEntry->setVisible(false);
    slide(subOption, kSubOptionOut);
    slide(recruitMenu, kRecruitOut);
    slide(selectMenu, kSelectOut);
    slide(boostMenu, kBoostOut);
    layer->slideShareMenusAway();
    // Just longer than the longest exit moves of 0.5 seconds, so no node is removed while still in
    // motion.
    runAction(platform::sequence({platform::delay(0.51), platform::callFunc([this] { EndStartUIAction(); })}));
}

void TitleScreen::EndStartUIAction()
{
    for (platform::Node* node : std::initializer_list<platform::Node*>{titlePicture, startPrompt, subOption,
                                                                       recruitMenu, selectMenu, boostMenu, dailyEntry})
        if (node) node->removeFromParent(true);
    // The pointers are borrowed and the nodes may be gone now. Clearing them makes the frame
    // check, which goes on running, and later calls such as showStartPrompt skip them.
    dailyEntry = nullptr;
    titlePicture = startPrompt = nullptr;
    subOption = nullptr;
    recruitMenu = selectMenu = boostMenu = nullptr;
    selectButton = recruitButton = recruitDecoration = boostButton = nullptr;
}
