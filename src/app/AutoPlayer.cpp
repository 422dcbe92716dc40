#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/DeathCause.h"
#include "app/SkyvaultEntry.h"
#include "characters/FreeChar.h"
#include "characters/FreeGift.h"
#include "characters/GNSelectScroll.h"
#include "common/Globals.h"
#include "features/CoinField.h"
#include "frontend/BoostPannel.h"
#include "frontend/ContinueLayer.h"
#include "frontend/FinishLayer.h"
#include "frontend/MessageBox.h"
#include "frontend/OptionPannel.h"
#include "frontend/SubOption.h"
#include "frontend/TitleScreen.h"
#include "guidance/Guidance.h"
#include "guidance/Tutorial.h"
#include "features/Coin.h"
#include "features/BossFight.h"
#include "features/Fire.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/runner/InputRouter.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// A finger id of its own, above the ones scripts use first.
constexpr int kTouchId = 30;
// Frames a person takes to look before acting on a new screen, and between taps during play.
constexpr int kLookFrames = 40;
constexpr int kTapSpacing = 6;
constexpr int kPanelLookFrames = 90;
// Moves of 3 points that bring the carousel's next card over its centre.
constexpr int kDragMovesPerCard = 6;
// Taps land well inside the move zones and away from the title's mode box.
constexpr platform::Vec2 kLeftTap{100, 300};
constexpr platform::Vec2 kRightTap{540, 300};
constexpr platform::Vec2 kStartTap{320, 300};
// Of every hundred titles, this many visit the shop and this many the options before the run.
constexpr int kShopVisits = 25;
constexpr int kOptionVisits = 12;

bool visibleUpTo(const platform::Node* node)
{
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// The first button a person could press in this tree, in drawing order.
platform::MenuItemImage* firstLiveButton(platform::Node* node)
{
    auto* menu = dynamic_cast<platform::Menu*>(node);
    if (menu && !menu->isEnabled()) return nullptr;
    for (const platform::RefPtr<platform::Node>& child : node->children()) {
        auto* item = dynamic_cast<platform::MenuItemImage*>(child.get());
        if (menu && item && item->isEnabled() && visibleUpTo(item)) return item;
        if (platform::MenuItemImage* found = firstLiveButton(child.get())) return found;
    }
    return nullptr;
}

// The row has landed around the hero: a block beside it at its own level.
bool inPit(const Hero& hero)
{
    return hero.heroState != gneHSJump && hero.targetColumn == hero.currentColumn &&
           (hero.neighbourBlocks[1][1] || hero.neighbourBlocks[1][3]);
}

// A block beside the hero at its own level with nothing on it, to hop up onto.
bool canHopTo(const Hero& hero, int side)
{
    const int column = 2 + side;
    return hero.neighbourBlocks[1][column] && !hero.neighbourBlocks[0][column];
}

// A cell the newest row leaves open: its hole, or a column already filled by a double block below.
bool isGap(const int* types, int column)
{
    return column >= 0 && column < 5 && (types[column] == gneBTHole || types[column] == gneBTNone);
}

// A neighbour the hero can hop out onto once the row has landed: a single block (a double's
// upper half would be over the hero's head).
bool isExit(const int* types, int column)
{
    return column >= 0 && column < 5 && types[column] != gneBTHole && types[column] != gneBTDouble;
}

// The newest row's gap nearest to `from`, passing over holes with no block beside them to climb
// out by unless there is no other. Over a double block the hero stands a row higher, so every
// neighbour is at its feet or can be hopped onto.
int nearestGap(const PlayLayer& layer, int from)
{
    const int* types = layer.curRowTypes;
    constexpr int kTrapPenalty = 10;
    int best = from;
    int bestCost = 99;
    for (int c = 0; c < 5; ++c) {
        if (!isGap(types, c)) continue;
        const bool trap = types[c] == gneBTHole && !isExit(types, c - 1) && !isExit(types, c + 1);
        const int cost = std::abs(c - from) + (trap ? kTrapPenalty : 0);
        if (cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

// The side (-1 or 1) whose neighbour block carries an item the hero can hop onto, or 0.
int itemSide(const PlayLayer& layer, const Hero& hero)
{
    for (int side : {-1, 1}) {
        Block* block = hero.neighbourBlocks[1][2 + side];
        if (!block || !canHopTo(hero, side)) continue;
        for (const Item* item : layer.itemBoard->items)
            if (item && item->state == gneISInPlay && item->attachedBlock == block) return side;
    }
    return 0;
}

// Frames the hero needs to run one column, taps included.
constexpr float kFramesPerColumn = 14;
// Heights around the hero's origin where a fireball burns it.
constexpr float kBurnAbove = 110;
constexpr float kBurnBelow = 90;
// How long a column should stay clear once reached, from the safest wish down to none.
constexpr float kStayFrames[] = {60, 25, 0};

// Whether no fireball of the column is at the hero's height between frames `from` and `to`.
bool columnClear(const PlayLayer& layer, int column, float from, float to)
{
    const float heroY = layer.hero->position().y;
    const BossFight& fight = *layer.bossFight;
    for (const Fire* fire : fight.fires) {
        if (!fire || fire->state != gneFSFalling || fire->column != column) continue;
        const float speed = fire->fallStep(fight.fireSpeed);
        if (speed <= 0) continue;
        const float y = fire->position().y;
        const float arrives = (y - (heroY + kBurnAbove)) / speed;
        const float leaves = (y - (heroY - kBurnBelow)) / speed;
        if (arrives < to && leaves > from) return false;
    }
    return true;
}

// The hero can run from `from` to `to` (each column while it passes) and stay `stay` frames.
bool safeRun(const PlayLayer& layer, int from, int to, float stay)
{
    const int step = to < from ? -1 : 1;
    for (int k = from; k != to; k += step) {
        const float at = std::abs(k - from) * kFramesPerColumn;
        if (!columnClear(layer, k, at - kFramesPerColumn / 2, at + kFramesPerColumn / 2)) return false;
    }
    const float arrive = std::abs(to - from) * kFramesPerColumn;
    return columnClear(layer, to, arrive - kFramesPerColumn / 2, arrive + stay);
}

// The column of an item lying on a block at the hero's level (a bomb first), or -1.
int itemColumn(const PlayLayer& layer)
{
    for (int kind : {gneItemBomb, gneItemGuard}) {
        const Item* item = layer.itemBoard->items[kind];
        if (item && item->state == gneISInPlay && item->attachedBlock) return item->attachedBlock->column;
    }
    return -1;
}

// During a fight: to a bomb (or a guard) on the row when the way there is safe, else to the
// nearest column the fireballs on their way leave alone long enough to get there and stay a
// while, reading their columns and heights; the hero stays put when none is.
int fightColumn(const PlayLayer& layer, int from)
{
    const int item = itemColumn(layer);
    if (item >= 0 && item < 5 && safeRun(layer, from, item, kStayFrames[1])) return item;
    for (float stay : kStayFrames) {
        for (int distance = 0; distance < 5; ++distance) {
            for (int c : {from - distance, from + distance}) {
                if (c >= 0 && c < 5 && safeRun(layer, from, c, stay)) return c;
            }
        }
    }
    return from;
}

}  // namespace

int AutoPlayer::flightColumn(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero) return 2;
    // The lowest coin still ahead of the hero (the trail comes down to meet it).
    const Coin* next = nullptr;
    for (const Coin* coin : layer.coinField->coins) {
        if (coin->state != gneCSInPlay || coin->position().y < hero->position().y - 32) continue;
        if (!next || coin->position().y < next->position().y) next = coin;
    }
    if (!next) return hero->targetColumn;
    return std::clamp(static_cast<int>(next->position().x / 128), 0, 4);
}

int AutoPlayer::targetColumn(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero) return 2;
    const int from = hero->targetColumn;
    if (layer.bossFightActive()) return fightColumn(layer, from);
    const bool rowFalling = layer.generateState == gneGSFalling;
    if (inPit(*hero)) {
        // The hole under the hero turns solid in half a second: out now, toward the next gap
        // if it is already falling, else toward the middle where every gap is close.
        const int toward = rowFalling ? nearestGap(layer, from) : 2;
        if (const int side = itemSide(layer, *hero)) return from + side;
        const bool left = canHopTo(*hero, -1), right = canHopTo(*hero, 1);
        if (left && (!right || toward < from || (toward == from && from > 2))) return from - 1;
        if (right) return from + 1;
        return from;
    }
    return rowFalling ? nearestGap(layer, from) : from;
}

namespace {

const std::pair<const char*, AutoPlayer::Model> kModels[] = {
    {"tour", AutoPlayer::Model::Tour}, {"best", AutoPlayer::Model::Best}, {"human", AutoPlayer::Model::Human}};

}  // namespace

std::optional<AutoPlayer::Model> AutoPlayer::modelNamed(const std::string& name)
{
    for (const auto& [known, model] : kModels)
        if (name == known) return model;
    return std::nullopt;
}

std::vector<std::string> AutoPlayer::modelNames()
{
    std::vector<std::string> names;
    for (const auto& entry : kModels) names.emplace_back(entry.first);
    return names;
}

void AutoPlayer::setModel(Model model)
{
    model_ = model;
    tires_ = model == Model::Tour;
}

void AutoPlayer::tick()
{
    platform::TouchDispatcher& touches = platform::Director::get().touches();
    ++frame_;
    if (continueDrag()) return;
    if (touchDown_) {
        touchDown_ = false;
        platform::Touch up;
        up.id = kTouchId;
        up.location = touchAt_;
        touches.queueTouches(platform::TouchPhase::Ended, {up});
        return;
    }
    if (_gPlayLayer != layer_) restartFor(_gPlayLayer);
    if (!layer_) return;
    if (layer_->runStarted && layer_->gameInfo && !layer_->gameInfo->isGameOver) {
        score_ = layer_->score;
        runCoins_ = layer_->coinField->coinsGained;
        deathNoted_ = false;
    }
    noteDeath(*layer_);
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }

    PlayLayer& layer = *layer_;
    const GNGameInfo* info = layer.gameInfo;
    if (!choicesSeeded_) {
        platform::Random copy = platform::Director::get().random();
        choices_.seed(copy.next32());
        if (model_ == Model::Human) human_.seed(copy.next32());
        choicesSeeded_ = true;
    }
    if (model_ == Model::Human && playAsHuman(layer)) return;
    if (_gIsInteractTutorial && playTutorial(layer)) return;
    if (layer.messageBox) {
        // The notice is read, then closed.
        if (pressButton(firstLiveButton(layer.messageBox))) waitFrames_ = kPanelLookFrames;
        return;
    }
    if (!layer.openPannels.empty()) {
        if (model_ != Model::Human && (answerCharacterPanels(layer) || takeCharacterRibbon(layer))) return;
        if (answerEndOfRun(layer)) return;
        if (tapShopOrOptions(layer) || tapOpenPanel(layer)) waitFrames_ = kPanelLookFrames;
        return;
    }
    if (!info) return;
    if (!layer.runStarted) {
        const bool visits = model_ != Model::Human;
        if (visits && !info->startTriggered && visitCharacterScreens(layer)) return;
        if (!info->startTriggered) {
            if (visits && visitTitleMenus(layer)) {
                waitFrames_ = kPanelLookFrames;
                return;
            }
            tap(kStartTap);
            waitFrames_ = kLookFrames;
        }
        return;
    }
    if (info->isGameOver) return;
    playRun(layer);
}

void AutoPlayer::restartFor(PlayLayer* layer)
{
    layer_ = layer;
    answeredAfterContinues_ = -1;
    giveUpScore_ = kNotDecided;
    continuesSeen_ = 0;
    waitFrames_ = kLookFrames;
    menusVisited_ = false;
    runOverNoted_ = false;
    charactersVisited_ = false;
    ribbonTaken_ = false;
    deathNoted_ = false;
    human_.forget();
}

bool AutoPlayer::playAsHuman(const PlayLayer& layer)
{
    if (!layer.openPannels.empty() || layer.messageBox || !layer.gameInfo) return false;
    const bool guideUp = layer.guidance->tutorialPanel && layer.guidance->tutorialPanel->isShown;
    const bool running = layer.runStarted && !layer.gameInfo->isGameOver;
    if (!layer.guidance->howToPanel && !guideUp && !running) return false;
    switch (human_.play(layer, frame_)) {
        case HumanPlayer::Act::None: break;
        case HumanPlayer::Act::Left: tap(kLeftTap); break;
        case HumanPlayer::Act::Right: tap(kRightTap); break;
        case HumanPlayer::Act::Centre: tap(kStartTap); break;
    }
    return true;
}

void AutoPlayer::noteDeath(const PlayLayer& layer)
{
    if (deathNoted_ || !layer.runStarted || !layer.gameInfo || !layer.gameInfo->isGameOver) return;
    if (_gIsInteractTutorial && layer.guidance->tutorialPanel && layer.guidance->tutorialPanel->talkIndex == gneTKDone)
        return;
    deathNoted_ = true;
    platform::log("AUTOPLAY death%s in run %d at score %d: %s", _gIsInteractTutorial ? " in the tutorial" : "",
                  runsPlayed_ + 1, layer.score, deathCause(layer));
}

void AutoPlayer::playRun(PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (hero && !hero->isDown && hero->heroState == gneHSEvent) {
        steerFlight(layer);
        return;
    }
    if (!hero || hero->isDown || hero->heroState > gneHSJump) return;
    if (_gContinueCount != continuesSeen_) {
        // A continue bought some more will to climb.
        continuesSeen_ = _gContinueCount;
        giveUpScore_ = layer.score + kStaminaAfterContinue;
    }
    // Decided once the first row has fallen, so the rows the seed drew play a part.
    if (giveUpScore_ == kNotDecided && layer.score > 0)
        giveUpScore_ = staminaFor(runsPlayed_ + GNUserInfo::sharedUserInfo()->playCount + seedTrace(layer));
    if (tires_ && giveUpScore_ != kNotDecided && layer.score >= giveUpScore_) return;
    // A hop or jump is let land before the next tap; runs are chained tap by tap.
    if (hero->heroState == gneHSJump) return;
    const int target = targetColumn(layer);
    if (target == hero->targetColumn) return;
    tap(target < hero->targetColumn ? kLeftTap : kRightTap);
    waitFrames_ = kTapSpacing;
}

int AutoPlayer::seedTrace(const PlayCore& layer)
{
    int trace = layer.awakenedCount;
    for (int c = 0; c < 5; ++c) trace += (c + 1) * (layer.curRowTypes[c] + 2);
    return trace;
}

int AutoPlayer::staminaFor(int run)
{
    return kLeastStamina + (run * 37) % kStaminaSpread;
}

void AutoPlayer::steerFlight(PlayLayer& layer)
{
    // Moves are locked until the flight has left its launch.
    const Hero* hero = layer.hero;
    if (hero->lockBits == kLockAll || hero->moving) return;
    const int target = flightColumn(layer);
    if (target == hero->targetColumn) return;
    tap(target < hero->targetColumn ? kLeftTap : kRightTap);
    waitFrames_ = kTapSpacing;
}

void AutoPlayer::noteRunOver(const PlayLayer& layer)
{
    if (runOverNoted_) return;
    runOverNoted_ = true;
    score_ = layer.score;
    coinsGained_ += layer.coinField->coinsGained;
    runCoins_ = 0;
    if (score_ > bestScore_) bestScore_ = score_;
    ++runsPlayed_;
    platform::log("AUTOPLAY run %d over: score %d (best %d)", runsPlayed_, score_, bestScore_);
}

void AutoPlayer::printScore() const
{
    // Runs already over were counted when they ended; the one under way counts now.
    const int current = runOverNoted_ ? 0 : runCoins_;
    platform::log("AUTOPLAY score %d (best %d, %d runs over), coins gained %d", score_,
                  bestScore_ > score_ ? bestScore_ : score_, runsPlayed_, coinsGained_ + current);
}

bool AutoPlayer::tapShopOrOptions(PlayLayer& layer)
{
    platform::Node* top = layer.openPannels.top();
    if (!planPanel_.is(top)) {
        planPanel_.see(top);
        planStep_ = 0;
    }
    const int step = planStep_++;
    if (auto* shop = dynamic_cast<BoostPannel*>(top)) {
        if (step == 0) tapButton(shop->boostButtons[choices_.below(BoostPannel::kBoostCount)]);
        if (step == 1) tapButton(shop->buyButton);
        if (step >= 2) tapButton(choices_.below(2) == 0 ? shop->playButton : shop->backButton);
        return true;
    }
    if (auto* options = dynamic_cast<OptionPannel*>(top)) {
        if (step == 0) tapButton(options->optionButtons[choices_.below(kOptionCount)]);
        if (step >= 1) tapButton(options->backButton);
        return true;
    }
    return false;
}

bool AutoPlayer::visitTitleMenus(PlayLayer& layer)
{
    if (menusVisited_ || !layer.titleScreen) return false;
    menusVisited_ = true;
    const TitleScreen& title = *layer.titleScreen;
    const int draw = choices_.below(100);
    // Only buttons that have slid in and stand still, as a person would wait for them.
    const auto settled = [](const platform::Node* node) { return node && node->numberOfRunningActions() == 0; };
    if (draw < kShopVisits && settled(title.boostMenu) && title.boostMenu->position().x > 0) {
        tapButton(title.boostButton);
        return true;
    }
    if (draw >= 100 - kOptionVisits && settled(title.subOption) && title.subOption->position().x < 640) {
        tapButton(title.subOption->optionButton);
        return true;
    }
    return false;
}

void AutoPlayer::tapButton(const platform::Node* button)
{
    if (!button || !button->parent()) return;
    const platform::Rect box = button->boundingBox();
    touchAtWindow(
        button->parent()->convertToWorldSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}));
}

bool AutoPlayer::answerEndOfRun(PlayLayer& layer)
{
    platform::Node* top = layer.openPannels.top();
    if (auto* offer = dynamic_cast<ContinueLayer*>(top)) {
        answerContinueOffer(*offer);
        return true;
    }
    if (auto* results = dynamic_cast<FinishLayer*>(top)) {
        noteRunOver(layer);
        if (pressButton(results->playItem)) waitFrames_ = kPanelLookFrames;
        return true;
    }
    return false;
}

AutoPlayer::OfferChoice AutoPlayer::choiceFor(int run, int score, int continuesTaken)
{
    if (continuesTaken >= kMostContinuesPerRun) return OfferChoice::LetItRunOut;
    switch ((run * 7 + score * 3 + continuesTaken) % 4) {
        case 1: return OfferChoice::PayStars;
        case 2: return OfferChoice::WatchAd;
        default: return OfferChoice::LetItRunOut;
    }
}

void AutoPlayer::answerContinueOffer(ContinueLayer& offer)
{
    // One answer per offer: a scene offers again only after a continue was taken.
    if (_gContinueCount == answeredAfterContinues_) return;
    // A person reads the offer once its buttons have come up.
    platform::MenuItemImage* star = offer.starItem;
    if (!offer.countStarted || (star && star->numberOfRunningActions() > 0)) return;
    answeredAfterContinues_ = _gContinueCount;
    OfferChoice choice = choiceFor(runsPlayed_ + seedTrace(*offer.owner()), offer.owner()->score, _gContinueCount);
    if (model_ == Model::Best) choice = OfferChoice::PayStars;
    if (model_ == Model::Human) choice = OfferChoice::LetItRunOut;
    platform::MenuItemImage* ad = offer.adItem && offer.adItem->isEnabled() ? offer.adItem : nullptr;
    if (choice == OfferChoice::WatchAd && ad) {
        platform::log("AUTOPLAY continue by advertisement");
        pressButton(ad);
    } else if (choice != OfferChoice::LetItRunOut && star && star->isEnabled()) {
        platform::log("AUTOPLAY continue by stars");
        pressButton(star);
    } else {
        platform::log("AUTOPLAY lets the countdown run out");
    }
    waitFrames_ = kPanelLookFrames;
}

bool AutoPlayer::pressButton(platform::MenuItemImage* button)
{
    if (!button || !button->parent() || !button->isEnabled()) return false;
    tapButton(button);
    return true;
}

bool AutoPlayer::tapOpenPanel(PlayLayer& layer)
{
    platform::Node* panel = layer.openPannels.top();
    return pressButton(panel ? firstLiveButton(panel) : nullptr);
}

void AutoPlayer::tap(platform::Vec2 designPoint)
{
    touchAtWindow(platform::InputRouter::toWindowPixels({designPoint.x, designPoint.y}, kDesignSize,
                                                        platform::Director::get().windowSize()));
}

void AutoPlayer::touchAtWindow(platform::Vec2 pixel)
{
    touchAt_ = pixel;
    platform::Touch down;
    down.id = kTouchId;
    down.location = touchAt_;
    platform::Director::get().touches().queueTouches(platform::TouchPhase::Began, {down});
    touchDown_ = true;
}

bool AutoPlayer::visitCharacterScreens(PlayLayer& layer)
{
    if (charactersVisited_ || !layer.titleScreen) return false;
    charactersVisited_ = true;
    const TitleScreen& title = *layer.titleScreen;
    const auto settled = [](const platform::Node* node) {
        return node && node->numberOfRunningActions() == 0 && node->position().x > 0;
    };
    const int draw = std::abs(seedTrace(layer) + runsPlayed_ * 13) % 3;
    recruitsInARow_ = 0;
    if (draw != 1 && settled(title.recruitMenu) && layer.userInfo->coin >= FreeChar::kPrice)
        return pressButton(title.recruitButton);
    if (draw == 1 && settled(title.selectMenu)) return pressButton(title.selectButton);
    return false;
}

bool AutoPlayer::takeCharacterRibbon(PlayLayer& layer)
{
    auto* results = dynamic_cast<FinishLayer*>(layer.openPannels.top());
    if (!results || ribbonTaken_) return false;
    for (int ribbon : {FinishLayer::kRibbonFreeGift, FinishLayer::kRibbonRecruit}) {
        platform::MenuItemImage* item = results->ribbons[ribbon];
        if (!item || !item->isEnabled()) continue;
        if (item->numberOfRunningActions() > 0) return true;  // read it once it has slid in
        ribbonTaken_ = true;
        recruitsInARow_ = 0;
        if (pressButton(item)) waitFrames_ = kPanelLookFrames;
        return true;
    }
    return false;
}

bool AutoPlayer::answerCharacterPanels(PlayLayer& layer)
{
    platform::Node* top = layer.openPannels.top();
    const auto pressLive = [this](platform::MenuItemImage* item) {
        if (!item || !item->isEnabled() || item->numberOfRunningActions() > 0) return false;
        if (pressButton(item)) waitFrames_ = kPanelLookFrames;
        return true;
    };
    if (auto* recruit = dynamic_cast<FreeChar*>(top)) {
        if (recruit->isTouchable && !recruit->isStarted && !recruit->backItem->isEnabled()) {
            tap({320, 300});
            waitFrames_ = kPanelLookFrames;
            platform::log("AUTOPLAY recruits");
            return true;
        }
        if (!recruit->backItem->isEnabled()) return true;
        if (!recruit->isStarted) {
            pressLive(recruit->backItem);  // the card would not open: nothing to draw or too few coins
            return true;
        }
        // Again while coins last, up to three in a row; then play with the hero or go back.
        if (++recruitsInARow_ < 3 && pressLive(recruit->againItem)) return true;
        if (recruit->charIndex > 0 && pressLive(recruit->playItem)) return true;
        pressLive(recruit->backItem);
        return true;
    }
    if (auto* gift = dynamic_cast<FreeGift*>(top)) {
        if (gift->isTouchable && !gift->isStarted) {
            tap({320, 300});
            waitFrames_ = kPanelLookFrames;
            return true;
        }
        pressLive(gift->backItem);
        return true;
    }
    if (auto* scroll = dynamic_cast<GNSelectScroll*>(top)) {
        if (!scroll->isReady) return true;
        if (!draggedScroll_.is(scroll)) {
            draggedScroll_.see(scroll);
            // A drag of one to three cards either way, then play with what it shows.
            const int trace = seedTrace(layer) + runsPlayed_;
            dragStep_ = trace % 2 == 0 ? -3.0f : 3.0f;
            dragMovesLeft_ = kDragMovesPerCard * (1 + trace % 3);
            dragAt_ = {320, 520};
            touchAt_ = platform::InputRouter::toWindowPixels({dragAt_.x, dragAt_.y}, kDesignSize,
                                                             platform::Director::get().windowSize());
            platform::Touch down;
            down.id = kTouchId;
            down.location = touchAt_;
            platform::Director::get().touches().queueTouches(platform::TouchPhase::Began, {down});
            return true;
        }
        if (!pressLive(scroll->playItem)) pressLive(scroll->backItem);
        return true;
    }
    return false;
}

bool AutoPlayer::continueDrag()
{
    if (dragMovesLeft_ <= 0) return false;
    platform::Touch touch;
    touch.id = kTouchId;
    dragAt_.x += dragStep_;
    touchAt_ = platform::InputRouter::toWindowPixels({dragAt_.x, dragAt_.y}, kDesignSize,
                                                     platform::Director::get().windowSize());
    touch.location = touchAt_;
    const bool last = --dragMovesLeft_ == 0;
    platform::Director::get().touches().queueTouches(last ? platform::TouchPhase::Ended : platform::TouchPhase::Moved,
                                                     {touch});
    if (last) waitFrames_ = kPanelLookFrames;
    return true;
}
