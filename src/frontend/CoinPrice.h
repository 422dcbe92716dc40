// A price in coins as the coin counter shows coins: the coin and the gold digits, centred on the
// node's origin. Buttons that spend coins wear one, so the price is seen before it is paid.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class DigitLabel;
class Sprite;
}  // namespace platform

class CoinPrice : public platform::Node {
public:
    // scale: of the digits; the coin is drawn a little larger, as on the counter.
    static platform::RefPtr<CoinPrice> create(int price, float scale);

    int price = 0;
    platform::Sprite* coin = nullptr;
    platform::DigitLabel* digits = nullptr;

private:
    CoinPrice() = default;
    void init(int value, float scale);
};
