/*
 * Builds a coin picture and its digits once, in create(), and centres the pair on the node's
 * origin.
 */
#include "frontend/CoinPrice.h"

#include <string>

#include "play/GNAnimation.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/DigitLabel.h"

namespace {

constexpr float kCoinOverDigits = 1.6f;  // the coin counter's coin (4) over its digits (2.5)
constexpr float kGap = 2;

}  // namespace

platform::RefPtr<CoinPrice> CoinPrice::create(int price, float scale)
{
    platform::RefPtr<CoinPrice> node(new CoinPrice());
    node->init(price, scale);
    return node;
}

void CoinPrice::init(int value, float scale)
{
    price = value;
    platform::RefPtr<platform::Sprite> icon = GNAnimation::sharedAnimation()->spriteFromCache("coin1_0.png");
    if (!icon) icon = platform::Sprite::create();
    icon->setScale(scale * kCoinOverDigits);
    addChild(icon);
    coin = icon.get();

    platform::RefPtr<platform::DigitLabel> label = platform::DigitLabel::create(std::to_string(value), "font_gold.png");
    label->setScale(scale);
    addChild(label);
    digits = label.get();

    const float coinWidth = coin->contentSize().width * coin->scaleX();
    const float digitsWidth = digits->contentSize().width * scale;
    // Half of the whole width lies on each side of the origin. At scale 2, a coin 30 wide and
    // digits 48 wide with a gap of 4 make 82, so left is -41, the coin is centred at -26 and the
    // digits at 17, ending at 41.
    const float left = -(coinWidth + kGap * scale + digitsWidth) / 2;
    coin->setPosition({left + coinWidth / 2, 0});
    digits->setPosition({left + coinWidth + kGap * scale + digitsWidth / 2, 0});
}
