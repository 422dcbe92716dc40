/*
 * Shows the left part of one picture. setPercentage stores a value within 0..100, and draw hands
 * it to the picture as a fraction, so 25 becomes 0.25.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// Needs a non-null picture, which both create functions check first. The sprite's anchor and
// position are reset, so its lower-left corner meets the bar's.
ProgressBar::ProgressBar(Sprite* picture) : picture_(picture)
{
    setAnchor({0.5f, 0.5f});
    picture_->setAnchor({0, 0});
    picture_->setPosition({0, 0});
    setContentSize(picture_->contentSize());
}

RefPtr<ProgressBar> ProgressBar::create(const std::string& pictureName)
{
    RefPtr<Sprite> picture = Sprite::createPicture(pictureName);
    return picture ? create(picture) : nullptr;  // the lookup logged the miss
}

RefPtr<ProgressBar> ProgressBar::create(Sprite* picture)
{
    if (!picture) {
        log("ProgressBar: no picture");
        return nullptr;
    }
    return RefPtr<ProgressBar>(new ProgressBar(picture));
}

void ProgressBar::setPercentage(float percentage)
{
    // NaN fails both comparisons of clamp; treat it as empty.
    percentage_ = percentage == percentage ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressBar::draw(Renderer& renderer, const Affine& nodeToWorld)
{
    if (percentage_ <= 0) return;
    const Color3 c = color(), p = picture_->color();
    // Channels multiply with 255 as one, rounding down: 200 with 128 gives 25600 / 255 = 100.
    const Color4 tint(uint8_t(unsigned(c.r) * p.r / 255), uint8_t(unsigned(c.g) * p.g / 255),
                      uint8_t(unsigned(c.b) * p.b / 255), uint8_t(unsigned(opacity()) * picture_->opacity() / 255));
    picture_->drawPicture(renderer, nodeToWorld * picture_->nodeToParentTransform(), tint, percentage_ / 100);
}

}  // namespace platform
