/*
 * Creates the coin and score panels and the message box, and passes updates on to them. Each is
 * held through a plain pointer beside its place in the child list, and updates made while it is
 * null are ignored. ShowMessageBox and RemoveMessageBox belong together: a second box is refused
 * until the first one is removed.
 */
#include "frontend/CoinPannel.h"
#include "frontend/MessageBox.h"
#include "frontend/ScorePannel.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kCoinPannelZ = 48;
constexpr int kScorePannelZ = 16;
constexpr int kMessageBoxZ = 18;
constexpr platform::Vec2 kCoinPannelAt{640, 925};
constexpr platform::Vec2 kScorePannelAt{0, 925};

}  // namespace

void PlayLayer::createPanels()
{
    if (platform::RefPtr<CoinPannel> coins = CoinPannel::create()) {
        coins->setPosition(kCoinPannelAt);
        addChild(coins, kCoinPannelZ);
        coinPannel = coins.get();
    }
    if (platform::RefPtr<ScorePannel> scores = ScorePannel::create()) {
        scores->setPosition(kScorePannelAt);
        scores->root->setPosition({0, 200});
        scores->root->setVisible(false);
        addChild(scores, kScorePannelZ);
        scorePannel = scores.get();
    }
}

void PlayLayer::hideCoinPanel()
{
    if (coinPannel) coinPannel->showHidePannel(false, false);
}

void PlayLayer::showScorePanel()
{
    if (scorePannel) scorePannel->showHidePannel(true);
}

void PlayLayer::showScoreOnPanel(int value)
{
    if (scorePannel) scorePannel->updateScore(value);
}

void PlayLayer::UpdateCoinPannel()
{
    CoinPannelUpdate();
}

void PlayLayer::CoinPannelUpdate()
{
    if (coinPannel) coinPannel->updateCoin();
}

void PlayLayer::ShowMessageBox(bool fromShop)
{
    if (messageBox) return;
    const int type = fromShop ? gneMBNotEnoughCoins : gneMBNotEnoughStars;
    platform::RefPtr<MessageBox> box = MessageBox::create(type);
    if (!box) return;
    // Only the stars box gives the hold back when it closes, so only it takes the hold.
    if (continueLayer && type == gneMBNotEnoughStars) setContinueCountHeld(true);
    addChild(box, kMessageBoxZ);
    messageBox = box.get();
    messageBox->showPannel(true);
}

void PlayLayer::RemoveMessageBox()
{
    if (!messageBox) return;
    // Matches the hold that ShowMessageBox takes for the same type.
    if (messageBox->type == gneMBNotEnoughStars) setContinueCountHeld(false);
    MessageBox* box = messageBox;
    // Cleared before the removal, which may destroy the box, so nothing can reach it through
    // messageBox meanwhile.
    messageBox = nullptr;
    box->removeFromParent(true);
}

platform::Vec2 PlayLayer::coinPanelIconPoint() const
{
    // Until the panel is laid out, roughly where its coin icon sits at the top right.
    constexpr platform::Vec2 kFallback{560, 925};
    if (!coinPannel || !coinPannel->coinIcon || !coinPannel->coinIcon->parent()) return kFallback;
    const platform::Node* icon = coinPannel->coinIcon;
    // The icon's position is relative to its parent, so it goes through world space to become a
    // point of this layer.
    return convertToNodeSpace(icon->parent()->convertToWorldSpace(icon->position()));
}
