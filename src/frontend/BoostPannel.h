// The boost shop: coins buy boosts, and the player picks which owned boosts take part in the
// next run. Each boost answers on its picture and on its box, which is ticked while the boost
// takes part. The first boost is shown with its price from the start. Its play button closes it
// and starts a run.
#pragma once

#include <string>

#include "play/BackKeyPannel.h"
#include "platform/scene/Node.h"

namespace platform {
class DigitLabel;
class Menu;
class MenuItemImage;
class Sprite;
class TextLabel;
}  // namespace platform

class CoinPrice;

class BoostPannel : public platform::Node, public BackKeyPannel {
public:
    static constexpr int kBoostCount = 4;

    struct Boost {
        int pictureNumber;  // of "item_%d.png"
        int price;          // in coins
        const char* english;
        const char* korean;
    };
    static const Boost& boost(int index);

    static platform::RefPtr<BoostPannel> create();

    void showPannel(bool show);
    void changeSelect(int index);
    void checkAvailable();
    void menuCallBack(platform::MenuItemImage* item);
    void freeMe();
    // The back key performs the back button, unless the message box is over the shop.
    BackKeyAnswer backKeyPressed() override;

    void onEnter() override;

    int selectedBoost = -1;
    int prices[kBoostCount] = {};
    bool playChosen = false;

    platform::Node* content = nullptr;
    platform::Sprite* backdrop = nullptr;
    platform::Sprite* frame = nullptr;
    platform::TextLabel* descriptionLabel = nullptr;
    platform::Menu* boostMenu = nullptr;
    platform::Menu* buttonMenu = nullptr;
    platform::MenuItemImage* boostButtons[kBoostCount] = {};
    platform::Sprite* boostTicks[kBoostCount] = {};
    platform::Sprite* boostPictures[kBoostCount] = {};
    platform::DigitLabel* countLabels[kBoostCount] = {};
    platform::Sprite* previewPicture = nullptr;
    // The shown boost's price: a coin and its digits, between the description and the buy button.
    CoinPrice* priceTag = nullptr;
    platform::DigitLabel* priceLabel = nullptr;
    platform::MenuItemImage* backButton = nullptr;
    platform::MenuItemImage* buyButton = nullptr;
    platform::MenuItemImage* playButton = nullptr;

private:
    BoostPannel() = default;
    void init();
    void buildBoostButtons(float frameY);
    void reachPictures();
    void buildButtons(platform::Size frameSize);
    void buy();
    void close(bool play);

    bool closing_ = false;
};
