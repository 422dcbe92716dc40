/*
 * Builds the results panel for a finished run, counts the run, submits its scores and offers
 * follow-ups. The backdrop and the play button wait hidden until showMe() runs 0.2 s later; it
 * also brings in the score and, once that has shrunk, starts the spoken remark. The ribbons go
 * round a loop of their own: flags feed chooseOffers(), decideMenuRibbon() moves the chosen ones
 * into two slots, and a press acts on its offer and decides again. The owner is kept as a raw
 * pointer and used by these later callbacks, so it has to outlive the layer.
 */
#include "frontend/FinishLayer.h"

#include <algorithm>

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "data/FinishSpeech.h"
#include "frontend/DimBackdrop.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"
#include "profile/GNUtil.h"

namespace {

constexpr int kAdForCoins = 0;
// Compared with a strict "greater than", so a count of 5 is the first that brings the rate offer
// for certain.
constexpr int kRateAfterPlays = 4;
// Low enough that the score panel's best, top left, stays in sight above the plate.
constexpr platform::Vec2 kPlatePoint{320, 660};
constexpr float kCrownRise = 100;
constexpr float kScale = 4;
constexpr float kMeterScale = 3;
constexpr float kScoreDrop = 50;
constexpr float kRibbonScale = 3.6f;
// Relative to the ribbon menu: with the menu at x 320 a waiting ribbon stands at x -680, left of
// the screen.
constexpr float kRibbonAway = -1000;
constexpr float kFirstSlotY = 50;
constexpr float kSecondSlotY = -80;
constexpr double kSlide = 0.3;
constexpr double kShowDelay = 0.2;
constexpr uint8_t kDimOpacity = 120;
constexpr float kPlayButtonX = 490;
constexpr float kPlayButtonDrop = 300;
constexpr float kSpeechRise = 60;
constexpr float kSpeechDrop = 70;
// Once shown, the score rests smaller in the plate's upper half, under the crown, for good.
constexpr float kScoreRestRise = 30;
constexpr float kScoreRestScale = 0.75f;
constexpr double kScoreShown = 1.5;
// Has to match the size of speechLabels in the header, which the loops index up to this count.
constexpr int kSpeechLines = 3;
constexpr double kKoreanLineTime = 0.87;
constexpr double kEnglishLineTime = 1.78;
// Holds one line's slide out and the next one's slide in, 0.3 s each, and leaves 0.1 s between
// them.
constexpr double kLineGap = 0.7;
constexpr int kScoreEffect = 4;
constexpr platform::Color3 kSpeechColour{91, 34, 26};
constexpr float kVideoFrameScale = 3;

// Indexed by the Ribbon enum, so both must keep the same order; "prize" is the picture of the
// recruit ribbon.
const char* const kRibbonNames[FinishLayer::kRibbonCount] = {"adgift", "freegift", "prize", "rate"};
const float kSlotY[2] = {kFirstSlotY, kSecondSlotY};

const char* yesNo(bool b)
{
    return b ? "YES" : "NO";
}

platform::ActionPtr ease(platform::ActionPtr action)
{
    return platform::easeSineInOut(std::move(action));
}

// Fits a picture into a box, turned by `degrees` (a quarter turn swaps its sides).
void fitInto(platform::Sprite* picture, platform::Size box, float degrees)
{
    const platform::Size size = picture->contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // The remainder keeps its sign in C++: -90 gives -90 and counts as a quarter turn, -180 gives
    // 0 and does not.
    const bool quarter = int(degrees) % 180 != 0;
    const float w = quarter ? size.height : size.width, h = quarter ? size.width : size.height;
    picture->setRotation(degrees);
    // The smaller ratio keeps the whole picture inside. A 200 x 100 picture turned by -90 for a 50
    // x 50 box has w 100 and h 200, so the scale is min(0.5, 0.25) = 0.25.
    picture->setScale(std::min(box.width / w, box.height / h));
}

}  // namespace

// Rate comes first whenever it is offered, followed by the best of free gift, advertisement gift
// and recruit. Without rate, recruit appears only when neither gift is available, and then alone:
// advertisement gift and recruit both true give the advertisement gift and an empty second slot.
FinishLayer::Offers FinishLayer::chooseOffers(bool rate, bool freeGift, bool adGift, bool recruit)
{
    if (rate) {
        if (freeGift) return {kRibbonRate, kRibbonFreeGift};
        if (adGift) return {kRibbonRate, kRibbonAdGift};
        if (recruit) return {kRibbonRate, kRibbonRecruit};
        return {kRibbonRate, kRibbonNone};
    }
    if (freeGift) return {kRibbonFreeGift, adGift ? kRibbonAdGift : kRibbonNone};
    if (adGift) return {kRibbonAdGift, kRibbonNone};
    if (recruit) return {kRibbonRecruit, kRibbonNone};
    return {};
}

std::string FinishLayer::chooseSpeech(int score, bool newBest, bool korean)
{
    platform::Random& random = platform::Director::get().random();
    // Drawn before the score is looked at, so a score of 0 uses up a random number too.
    const int r = random.below(7);
    const SpeechEntry* entry;
    // Entry 0 of the sorry table is kept for a score of 0. The last branch picks from 1 to
    // kSorrySpeechCount - 1, which needs at least two entries in that table.
    if (score == 0)
        entry = &__sorrySpeech[0];
    else if (r == 0)
        entry = &__randomSpeech[random.below(kRandomSpeechCount)];
    else if (newBest)
        entry = &__praiseSpeech[random.below(kPraiseSpeechCount)];
    else
        entry = &__sorrySpeech[1 + random.below(kSorrySpeechCount - 1)];
    return korean ? entry->korean : entry->english;
}

platform::RefPtr<FinishLayer> FinishLayer::create(PlayScreens* owner)
{
    platform::RefPtr<FinishLayer> layer(new FinishLayer());
    if (!owner || !layer->init(owner)) return nullptr;
    return layer;
}

// The order matters: the ribbons and the video frame must exist before decideMenuRibbon() places
// anything, and the remark must be chosen before showMe() leads to decideLabelAction().
bool FinishLayer::init(PlayScreens* owner)
{
    owner_ = owner;
    score_ = owner->score;
    GNUserInfo* user = GNUserInfo::sharedUserInfo();

    _gTargetVolume = 0;
    // Strictly greater: equalling the shown best is no new best, and gets the plain crown and no
    // BEST mark.
    isNewBest = owner->score > owner->shownBestScore;
    canAdGift = _gIsAD;
    canFreeGift = user->isBonusTimePassed();
    canRecruit = user->coin >= kRecruitPrice;

    platform::Random& random = platform::Director::get().random();
    // The one-in-ten draw happens only while the count is 4 or less, since || stops at the first
    // true side. Once hasRated is set the offer never comes up here.
    if ((_gContinuePlayCount > kRateAfterPlays || random.below(10) == 0) && user->hasRated == 0) {
        offerRate = true;
        _gContinuePlayCount = 0;
    }

    platform::TargetedTouchHandler swallowAll;
    // Claiming each touch keeps it from what lies below the results; the layer's own menus
    // register under kMenuPriority instead.
    swallowAll.began = [](const platform::Touch&) { return true; };
    platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(swallowAll));

    initPannel();
    initMenu();
    initVideoPanel();
    initMenuRibbon();
    speechText = chooseSpeech(score_, isNewBest, _gIsKorea);
    initSpeech();

    runAction(platform::sequence({platform::delay(kShowDelay), platform::callFunc([this] { showMe(); })}));
    decideMenuRibbon();

    // Counted before submitLeaderboards(), which sends playCount, so the submitted number includes
    // this run.
    GNUserInfo::credit(user->playCount, 1);
    user->updateENR();
    submitLeaderboards();
    platform::Director::get().audio().stopMusic();
    HC::PlaySound("PageIn.mp3");
    platform::log("RESULTS score %d%s", score_, isNewBest ? " NEW BEST" : "");
    return true;
}

// Stacks the backdrop, the plate at z 1 and the crown at z 2, whose picture depends on isNewBest;
// that flag must therefore be set first.
void FinishLayer::initPannel()
{
    const GNGameInfo* info = GNGameInfo::sharedGameInfo();
    backdrop_ = addDimBackdrop(this, info->screenCenter);

    platform::RefPtr<platform::Sprite> platePicture = platform::Sprite::createPictureOrEmpty("result.png");
    platePicture->setScale(kScale);
    platePicture->setPosition(kPlatePoint);
    addChild(platePicture, 1);
    plate = platePicture.get();

    platform::RefPtr<platform::Sprite> crownPicture =
        platform::Sprite::createPictureOrEmpty(isNewBest ? "crown_1.png" : "crown_0.png");
    crownPicture->setScale(kScale);
    crownPicture->setPosition({kPlatePoint.x, kPlatePoint.y + kCrownRise});
    addChild(crownPicture, 2);
    crown = crownPicture.get();
}

void FinishLayer::initMenu()
{
    platform::RefPtr<platform::MenuItemImage> play = platform::MenuItemImage::create(
        "btn_play_0.png", "btn_play_1.png", [this](platform::MenuItemImage* item) { menuCallBack(item); });
    if (!play) return;
    play->setScale(kScale);
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({play.get()});
    menu->setTouchPriority(kMenuPriority);
    // The bounding box includes the scale, so setScale() has to come first. A picture 60 high
    // becomes 240 at scale 4, which puts the button's home at y 160.
    playHome_ = {kPlayButtonX, play->boundingBox().size.height / 1.5f};
    menu->setPosition({0, 0});
    // Waits 300 below its home until showMe() slides it up. The menu stands at the origin, so item
    // positions are also positions in the layer.
    play->setPosition({playHome_.x, playHome_.y - kPlayButtonDrop});
    addChild(menu, 16);
    playItem = play.get();
}

// Shows nothing unless recording is both switched on and supported. The frame may also stay
// without a preview or without its button, so videoFrame being set does not mean that videoItem
// is.
void FinishLayer::initVideoPanel()
{
    if (!_gIsOption[kOptionRecord] || !_gIsEPRSupport) return;
    platform::RefPtr<platform::Sprite> frame = platform::Sprite::createPicture("btn_everyplay_1.png");
    if (!frame) return;
    frame->setScale(kVideoFrameScale);
    frame->setAnchor({0, 0});
    frame->setPosition({30, 20});
    addChild(frame, 16);
    videoFrame = frame.get();
    // The unscaled size is the right one here: the preview and the button are children of the
    // frame and are enlarged by its scale of 3 with it.
    const platform::Size box = frame->contentSize();

    GNGameInfo* info = GNGameInfo::sharedGameInfo();
    platform::RefPtr<platform::Sprite> preview;
    // The half turn is for the game's own snapshot; a thumbnail that loads changes it to a quarter
    // turn.
    float turn = -180;
    // The host's path only ever names a picture to read.
    if (!info->thumbnailPath.empty()) {
        preview = platform::Sprite::createWithFile(info->thumbnailPath);
        if (preview)
            turn = -90;
        else
            platform::log("THUMBNAIL NOT LOADED [%s]", info->thumbnailPath.c_str());
    }
    // The fallback when no thumbnail could be loaded. A snapshot that already has a parent is left
    // alone, because a node can hang under only one.
    if (!preview && info->snapshotSprite && !info->snapshotSprite->parent()) preview = info->snapshotSprite;
    if (preview) {
        fitInto(preview.get(), box, turn);
        preview->setPosition({box.width / 2, box.height / 2});
        frame->addChild(preview, 0);
    }

    platform::RefPtr<platform::MenuItemImage> video = platform::MenuItemImage::create(
        "btn_everyplay_0.png", "", [this](platform::MenuItemImage* item) { menuCallBack(item); });
    if (!video) return;
    platform::RefPtr<platform::Menu> menu = platform::Menu::create({video.get()});
    menu->setTouchPriority(kMenuPriority);
    menu->setPosition({0, 0});
    video->setPosition({10 + box.width / 2, 4 + box.height / 2});
    frame->addChild(menu, 1);
    videoItem = video.get();
}

void FinishLayer::initMenuRibbon()
{
    // Keeps the new items alive until the menu is built, as the items list holds only raw
    // pointers.
    std::vector<platform::RefPtr<platform::MenuItemImage>> made;
    std::vector<platform::MenuItemImage*> items;
    for (int i = 0; i < kRibbonCount; ++i) {
        const std::string name = std::string("btn_") + kRibbonNames[i] + (_gIsKorea ? "_kr.png" : ".png");
        platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(
            name, "", [this](platform::MenuItemImage* pressed) { menuCallBackRibbon(pressed); });
        // A ribbon without its picture leaves a null in ribbons, which is why the users of that
        // array test each entry.
        if (!item) continue;
        item->setScale(kRibbonScale);
        item->setPosition({kRibbonAway, 0});
        // Disabled here means "not on screen"; placeRibbon() and decideMenuRibbon() read the flag
        // that way.
        item->setEnabled(false);
        ribbons[i] = item.get();
        items.push_back(item.get());
        made.push_back(item);
    }
    platform::RefPtr<platform::Menu> menu = platform::Menu::create(items);
    menu->setTouchPriority(kMenuPriority);
    menu->setPosition({kRibbonMenuX, kRibbonMenuHighY});
    addChild(menu, 16);
    ribbonMenu = menu.get();
    // Checked on every update, because other panels can open or close over the results at any
    // time.
    scheduleUpdate([this](float) { showRibbonsOnTop(); });
}

void FinishLayer::showRibbonsOnTop()
{
    if (!ribbonMenu || !owner_) return;
    const platform::Node* top = owner_->openPannels.top();
    // With no panel open at all the ribbons stay visible too.
    ribbonMenu->setVisible(!top || top == this);
}

void FinishLayer::initSpeech()
{
    for (int i = 0; i < kSpeechLines; ++i) {
        platform::RefPtr<platform::TextLabel> label = platform::TextLabel::create("", "Helvetica", 35);
        label->setAnchor({0.5f, 0.5f});
        label->setColor(kSpeechColour);
        label->enableShadow({1.5f, -1}, 200, 0.5f);
        label->setPosition({kPlatePoint.x, kPlatePoint.y + kSpeechRise * i});
        // Hidden and empty until decideLabelAction() gives the label its text and its final place.
        label->setVisible(false);
        addChild(label, 3);
        speechLabels[i] = label.get();
    }
}

void FinishLayer::submitLeaderboards()
{
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    // A stored difficulty outside 0 to 2 counts as 0, so the sum below cannot run into another
    // group of boards.
    const int difficulty =
        user->selectedDifficulty >= 0 && user->selectedDifficulty <= 2 ? user->selectedDifficulty : 0;
    const int board = (user->gameMode == 1 ? kBoardRaid : kBoardNormal) + difficulty;
    HostCalls::SetHighScore(__leaderboardIds[board], score_);
    HostCalls::SetHighScore(__leaderboardIds[kBoardAliveBlocks], owner_->awakenedCount);
    HostCalls::SetHighScore(__leaderboardIds[kBoardPlayCount], user->playCount);
    RunRecord::finish(score_, user->gameMode);
}

// Runs once, from the delayed action in init(). The score appears at y 610, its effect follows
// after 0.4 s, and at 1.8 s the whole group moves up to y 690 while shrinking to 0.75. The remark
// starts when that ends, at 2.1 s.
void FinishLayer::showMe()
{
    owner_->showCoinPanel(false);
    if (backdrop_) backdrop_->runAction(platform::fadeTo(kSlide, kDimOpacity));
    if (playItem) playItem->runAction(ease(platform::moveTo(kSlide, playHome_)));

    const float y = kPlatePoint.y - kScoreDrop;
    platform::RefPtr<platform::Node> group = platform::Node::create();
    group->setPosition({kPlatePoint.x, y});
    addChild(group, 16);
    scoreGroup = group.get();
    platform::RefPtr<platform::DigitLabel> label =
        platform::DigitLabel::create(std::to_string(score_), "font_score.png", 11, 15, '0');
    label->setScale(kScale);
    // A new best is anchored at its left edge, so that the BEST mark, anchored at its right edge,
    // meets it at the group's origin. Any other score is centred.
    label->setAnchor(isNewBest ? platform::Vec2{0, 0.5f} : platform::Vec2{0.5f, 0.5f});
    label->setOpacity(0);
    group->addChild(label);
    scoreLabel = label.get();
    label->runAction(platform::fadeTo(kSlide, 255));
    runAction(platform::sequence({platform::delay(0.4), platform::callFunc([this] { ScoreEffect(); })}));

    // Taken after the scale and the anchor are set, since both shift the right edge where the
    // meter mark is attached.
    const platform::Rect box = label->boundingBox();
    platform::RefPtr<platform::Sprite> meter = platform::Sprite::createPictureOrEmpty("font_meter.png");
    meter->setScale(kMeterScale);
    meter->setAnchor({0, 0.5f});
    meter->setPosition({box.origin.x + box.size.width, 0});
    meter->setOpacity(0);
    group->addChild(meter);
    meter->runAction(platform::fadeTo(kSlide, 255));
    // The score makes room for the speech and stays: the plate keeps saying what the run made.
    group->runAction(platform::sequence({
        platform::delay(kSlide + kScoreShown),
        platform::spawn({ease(platform::moveTo(kSlide, {kPlatePoint.x, kPlatePoint.y + kScoreRestRise})),
                         ease(platform::scaleTo(kSlide, kScoreRestScale))}),
        platform::callFunc([this] { decideLabelAction(); }),
    }));

    if (isNewBest) {
        platform::RefPtr<platform::Sprite> top = platform::Sprite::createPictureOrEmpty("meter_top.png");
        top->setScale(kScale);
        top->setAnchor({1, 0.5f});
        top->setOpacity(0);
        group->addChild(top);
        top->runAction(platform::fadeTo(kSlide, 255));
    }
}

void FinishLayer::ScoreEffect()
{
    HC::PlaySound("FinishScore.mp3");
    owner_->playSingleEffect(kScoreEffect, kPlatePoint);
}

platform::Vec2 FinishLayer::speechPoint() const
{
    return {kPlatePoint.x, kPlatePoint.y - kSpeechDrop};
}

// Splits the remark at ";" and shows up to three lines in turn at one spot. Each label runs its
// own endless sequence, and they stay in step because every sequence lasts equally long.
void FinishLayer::decideLabelAction()
{
    for (platform::TextLabel* label : speechLabels)
        if (label) label->setVisible(false);
    std::vector<std::string> lines = GNUtil::StringToArray(speechText, ";");
    // An empty remark (the hero says nothing) shows no line at all.
    if (lines.empty()) return;
    // Lines beyond the third are dropped.
    const int count = std::min<int>(int(lines.size()), kSpeechLines);
    const platform::Vec2 at = speechPoint();
    const platform::Vec2 up{at.x, at.y + kSpeechRise}, down{at.x, at.y - kSpeechRise};
    const double show = _gIsKorea ? kKoreanLineTime : kEnglishLineTime;
    // The time from one line's entry to the next: 0.87 + 0.7 = 1.57 s in Korean, 1.78 + 0.7 = 2.48
    // s in English.
    const double period = show + kLineGap;

    for (int i = 0; i < count; ++i) {
        platform::TextLabel* label = speechLabels[i];
        if (!label) continue;
        label->stopAllActions();
        label->setText(lines[i]);
        label->setVisible(true);
        if (i == 0) {
            label->setPosition(at);
            label->setScale(1);
            label->setOpacity(255);
        } else {
            // Later lines start flat and clear below the spot, grow into it, then flatten again on
            // their way up.
            label->setPosition(down);
            label->setScaleX(1);
            label->setScaleY(0);
            label->setOpacity(0);
        }
        // A single line just stays in place.
        if (count == 1) continue;
        // The first and last delays add up to (count - 0.5) periods whatever i is, which gives all
        // labels the same cycle. Three English lines enter at 0, 2.48 and 4.96 s, and each cycle
        // takes 6.2 + 1.78 + 0.61 = 8.59 s.
        label->runAction(platform::repeatForever(platform::sequence({
            platform::delay(i * period),
            platform::spawn({ease(platform::scaleTo(kSlide, 1, 1)), ease(platform::moveTo(kSlide, at)),
                             ease(platform::fadeTo(kSlide, 255))}),
            platform::delay(show),
            platform::spawn({ease(platform::scaleTo(kSlide, 1, 0)), ease(platform::moveTo(kSlide, up)),
                             ease(platform::fadeTo(kSlide, 0))}),
            platform::moveTo(0.01, down),
            platform::delay((count - i - 0.5) * period),
        })));
    }
}

void FinishLayer::placeRibbon(int ribbon, float slotY)
{
    // kRibbonNone is -1 and must not reach the array, so an empty slot ends here.
    platform::MenuItemImage* item = ribbon >= 0 ? ribbons[ribbon] : nullptr;
    if (!item) return;
    // A ribbon that was away enters from the left at its slot's height; one already out slides
    // over from where it stands.
    if (!item->isEnabled()) {
        item->setEnabled(true);
        item->setPosition({kRibbonAway, slotY});
    }
    item->stopAllActions();
    item->runAction(ease(platform::moveTo(kSlide, {0, slotY})));
}

void FinishLayer::dismissRibbon(int ribbon)
{
    platform::MenuItemImage* item = ribbons[ribbon];
    if (!item) return;
    // Disabling comes first, so the ribbon takes no press while leaving and already counts as away
    // for decideMenuRibbon().
    item->setEnabled(false);
    item->stopAllActions();
    item->runAction(ease(platform::moveBy(kSlide, {kRibbonAway, 0})));
}

// Can be run again whenever a flag changes: it sends off ribbons no longer offered, then fills the
// two slots from the top.
void FinishLayer::decideMenuRibbon()
{
    // Read afresh, as the coins may have changed since init().
    canRecruit = GNUserInfo::sharedUserInfo()->coin >= kRecruitPrice;
    platform::log("Rate : %s FreeGift : %s ADGift : %s Gocha :%s", yesNo(offerRate), yesNo(canFreeGift),
                  yesNo(canAdGift), yesNo(canRecruit));
    const Offers offers = chooseOffers(offerRate, canFreeGift, canAdGift, canRecruit);

    for (int i = 0; i < kRibbonCount; ++i)
        if (ribbons[i] && ribbons[i]->isEnabled() && i != offers.first && i != offers.second) dismissRibbon(i);

    auto enabled = [this](int ribbon) { return ribbon >= 0 && ribbons[ribbon] && ribbons[ribbon]->isEnabled(); };
    // Two offers that are both out keep their places. With a single offer the second test is
    // false, so a ribbon left in the lower slot moves up to the first.
    if (!(enabled(offers.first) && enabled(offers.second))) {
        placeRibbon(offers.first, kSlotY[0]);
        placeRibbon(offers.second, kSlotY[1]);
    }

    const bool two = offers.second != kRibbonNone;
    // Two ribbons beside a video frame lift the menu to 430, which puts the lower one at 430 - 80
    // = 350 instead of 280.
    const float y = two && videoFrame ? kRibbonMenuHighY : kRibbonMenuLowY;
    if (ribbonMenu) ribbonMenu->runAction(ease(platform::moveTo(kSlide, {kRibbonMenuX, y})));
}

// Finds the ribbon by its pointer, carries out its offer and lets the next one take the free slot.
void FinishLayer::menuCallBackRibbon(platform::MenuItemImage* item)
{
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    int pressed = kRibbonNone;
    for (int i = 0; i < kRibbonCount; ++i)
        if (ribbons[i] == item) pressed = i;
    switch (pressed) {
        case kRibbonRate:
            offerRate = false;
            _gContinuePlayCount = 0;
            user->hasRated = 1;
            user->updateENV();
            HostCalls::RateThisApp();
            break;
        case kRibbonFreeGift:
            canFreeGift = false;
            user->updateBonusTime();
            owner_->GachaCoin();
            break;
        case kRibbonAdGift:
            canAdGift = false;
            // Set before the call, so the type is in place when the advertisement is requested.
            _gShowADType = kAdForCoins;
            HostCalls::JavaADShow();
            break;
        case kRibbonRecruit:
            canRecruit = false;
            owner_->openRecruit();
            break;
        default: return;
    }
    // Must come before the new decision, which would otherwise still find the pressed ribbon on
    // screen.
    dismissRibbon(pressed);
    decideMenuRibbon();
    HC::PlaySound("ButtonMinor.mp3");
}

void FinishLayer::menuCallBack(platform::MenuItemImage* item)
{
    if (item == playItem) {
        // Stops a second press from replacing the scene twice.
        playItem->setEnabled(false);
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        // Cleared before the new play scene is built, so that scene does not find a continue still
        // pending.
        user->continuePending = 0;
        user->updateENV();
        platform::Director::get().replaceScene(PlayScreens::scene());
        HC::PlaySound("Button.mp3");
    } else if (item == videoItem) {
        if (_gIsEPRSupport) HostCalls::JavaPlayLast();
        HC::PlaySound("ButtonHard.mp3");
    }
}
