/*
 * Draws the coin and star totals as one right-aligned row and animates them when they change.
 * create() builds the row from the shared profile, and updateCoin() then compares the profile with
 * shownCoin and shownStar, the totals last drawn, to choose pops, spins and the sound.
 * showHidePannel() refreshes the totals before a slide in. It moves root, not the node itself, so
 * the place the owner gives the node is left alone.
 */
#include "frontend/CoinPannel.h"

#include <string>

#include "play/GNAnimation.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/ui/DigitLabel.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

// Also the scale at which popLabel() has to end, or the digits would stay stretched after a pop.
constexpr float kLabelScale = 3;
constexpr float kCoinIconScale = 4;
constexpr float kStarIconScale = 2.5f;
constexpr float kGroupGap = 20;
constexpr int kSpinTimes = 3;
constexpr float kHiddenRise = 200;
constexpr double kSlideTime = 0.5;

platform::RefPtr<platform::DigitLabel> makeCountLabel(int value)
{
    platform::RefPtr<platform::DigitLabel> label = platform::DigitLabel::create(std::to_string(value), "font_gold.png");
    label->setAnchor({1, 0.5f});
    label->setScale(kLabelScale);
    return label;
}

float scaledWidth(const platform::Node* node)
{
    return node->contentSize().width * node->scaleX();
}

}  // namespace

platform::RefPtr<CoinPannel> CoinPannel::create()
{
    platform::RefPtr<CoinPannel> pannel(new CoinPannel());
    if (!pannel->init()) return nullptr;
    return pannel;
}

bool CoinPannel::init()
{
    userInfo = GNUserInfo::sharedUserInfo();
    platform::RefPtr<platform::Sprite> dot = platform::Sprite::createPictureOrEmpty("Dot.png");
    dot->setOpacity(0);
    addChild(dot);
    root = dot.get();

    GNAnimation* animation = GNAnimation::sharedAnimation();
    platform::RefPtr<platform::Sprite> coin = animation->spriteFromCache("coin1_0.png");
    // An empty sprite stands in for a missing picture, so the layout can measure the icon without
    // a null check.
    if (!coin) coin = platform::Sprite::create();
    coin->setScale(kCoinIconScale);
    root->addChild(coin);
    coinIcon = coin.get();

    platform::RefPtr<platform::Sprite> star = animation->spriteFromCache("coin3_0.png");
    if (!star) star = platform::Sprite::create();
    star->setScale(kStarIconScale);
    root->addChild(star);
    starIcon = star.get();

    shownCoin = userInfo->coin;
    shownStar = userInfo->star;
    platform::RefPtr<platform::DigitLabel> coins = makeCountLabel(shownCoin);
    root->addChild(coins, 16);
    coinLabel = coins.get();
    platform::RefPtr<platform::DigitLabel> stars = makeCountLabel(shownStar);
    root->addChild(stars, 16);
    starLabel = stars.get();

    // Built on screen: the title shows both counts.
    coinsShown = true;
    starsShown = true;
    layoutPannel();
    return true;
}

// Works from right to left, starting at the stars' right edge at 0. With scaled widths of 60 for
// the star digits, 50 for the star, 90 for the coin digits and 80 for the coin, the star is
// centred at -85, the coin digits end at -130 and the coin is centred at -260.
void CoinPannel::layoutPannel()
{
    starLabel->setPosition({0, 0});
    const float starLeft = -scaledWidth(starLabel);
    const float starIconWidth = scaledWidth(starIcon);
    starIcon->setPosition({starLeft - starIconWidth / 2, 0});
    const float coinRight = starLeft - starIconWidth - kGroupGap;
    coinLabel->setPosition({coinRight, 0});
    const float coinLeft = coinRight - scaledWidth(coinLabel);
    coinIcon->setPosition({coinLeft - scaledWidth(coinIcon) / 2, 0});
}

// Only the height swings, from 3 through 5, 2, 3.5 and 2.75 back to 3 in 1.4 seconds. The width
// stays at 3, so the row keeps its layout during a pop. A pop already running is stopped and its
// scale reset first.
void CoinPannel::popLabel(platform::DigitLabel* label)
{
    label->stopAllActions();
    label->setScale(kLabelScale);
    label->runAction(platform::sequence({
        platform::scaleTo(0.7, 3, 5),
        platform::scaleTo(0.3, 3, 2),
        platform::scaleTo(0.2, 3, 3.5f),
        platform::scaleTo(0.1, 3, 2.75f),
        platform::scaleTo(0.1, 3, 3),
    }));
}

void CoinPannel::spinIcon(platform::Sprite* icon, const char* animationName)
{
    platform::ActionPtr spin = GNAnimation::sharedAnimation()->getAnimate(animationName, 1.0f);
    if (spin) icon->runAction(platform::repeat(spin, kSpinTimes));
}

void CoinPannel::updateCoin()
{
    const int coin = userInfo->coin;
    const int star = userInfo->star;
    coinLabel->setText(std::to_string(coin));
    starLabel->setText(std::to_string(star));

    // A gain pops and spins, while a loss only spins.
    const bool coinChanged = coin != shownCoin;
    if (coinChanged && coinsShown) {
        if (coin > shownCoin) popLabel(coinLabel);
        spinIcon(coinIcon, "CEF-CoinGold");
    }
    if (star != shownStar && starsShown) {
        if (star > shownStar) popLabel(starLabel);
        spinIcon(starIcon, "CEF-StarGold");
    }
    const bool continueOfferOpen = _gPlayScreens && _gPlayScreens->continueLayer;
    // The sound depends on the coins changing, not on the row being shown. Going from 100 to 150
    // coins with the stars unchanged plays the gain sound; if a star is lost in the same update,
    // the spending sound plays instead.
    if (coinChanged && !continueOfferOpen) {
        const bool onlyGained = coin > shownCoin && star >= shownStar;
        HC::PlaySound(onlyGained ? "PlayUpdateCoin.mp3" : "PlayUseCoin.mp3");
    }

    shownCoin = coin;
    shownStar = star;
    layoutPannel();
}

void CoinPannel::showHidePannel(bool show, bool starsOnly)
{
    // Cleared before updateCoin(), so that changes made while the row was away appear without a
    // pop or spin.
    coinsShown = false;
    starsShown = false;
    if (show) {
        updateCoin();
        root->setVisible(true);
        coinsShown = true;
        starsShown = true;
    }
    if (starsOnly) {
        coinIcon->setVisible(false);
        coinLabel->setVisible(false);
        coinsShown = false;
    } else if (show) {
        coinIcon->setVisible(true);
        coinLabel->setVisible(true);
        coinsShown = true;
    }
    // Also drops the Unvisible() call waiting at the end of an earlier slide out, which would
    // otherwise hide a row that has just been shown again.
    root->stopAllActions();
    if (show) {
        root->runAction(platform::easeSineInOut(platform::moveTo(kSlideTime, {0, 0})));
    } else {
        root->runAction(platform::sequence({
            platform::easeSineInOut(platform::moveTo(kSlideTime, {0, kHiddenRise})),
            platform::callFunc([this] { Unvisible(); }),
        }));
    }
}

void CoinPannel::settle()
{
    if (!root->isVisible()) return;
    root->stopAllActions();
    root->setPosition({0, 0});
}

void CoinPannel::Unvisible()
{
    root->setVisible(false);
}
