/*
 * Keeps up to three pictures for a button and picks one at draw time from the enabled and selected
 * flags. The pictures are not added as child nodes: draw paints the picked one itself, multiplying
 * its colour and opacity with the button's and, under a Menu, the menu's. The create functions all
 * end in createWithSprites, which refuses a null normal picture before the constructor runs.
 */
#include "platform/ui/MenuItemImage.h"

#include "platform/core/Log.h"
#include "platform/ui/Menu.h"

namespace platform {
namespace {

constexpr Color3 kPressedTint{166, 166, 166};

// Treats 255 as one and rounds down: 128 with 128 gives 16384 / 255 = 64, while 255 leaves the
// other value unchanged.
uint8_t times(uint8_t a, uint8_t b)
{
    return uint8_t(unsigned(a) * b / 255);
}

Color3 times(Color3 a, Color3 b)
{
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

RefPtr<Sprite> optionalPicture(const std::string& name)
{
    return name.empty() ? nullptr : Sprite::createPicture(name);
}

}  // namespace

MenuItemImage::MenuItemImage(Sprite* normal, Sprite* pressed, Sprite* disabled, Callback callback)
    : callback_(std::move(callback))
{
    setAnchor({0.5f, 0.5f});
    setNormalImage(normal);
    setPressedImage(pressed);
    setDisabledImage(disabled);
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                            const std::string& disabled, Callback callback)
{
    RefPtr<Sprite> normalImage = Sprite::createPicture(normal);
    if (!normalImage) return nullptr;  // the picture lookup logged it
    RefPtr<Sprite> pressedImage = optionalPicture(pressed);
    RefPtr<Sprite> disabledImage = optionalPicture(disabled);
    return createWithSprites(normalImage, pressedImage, disabledImage, std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled,
                                                       Callback callback)
{
    if (!normal) {
        log("MenuItemImage: no normal picture");
        return nullptr;
    }
    return RefPtr<MenuItemImage>(new MenuItemImage(normal, pressed, disabled, std::move(callback)));
}

void MenuItemImage::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Forgets a press under way, so enabling the button again does not bring it back looking
    // pressed.
    if (!enabled) selected_ = false;
}

void MenuItemImage::activate()
{
    if (!enabled_ || !callback_) return;
    // The call-back may drop the last other reference to this button; this one keeps it alive
    // until the call returns.
    RefPtr<Node> keepAlive = hold(this);
    Callback callback = callback_;  // the call-back may replace itself
    callback(this);
}

Sprite* MenuItemImage::currentImage() const
{
    if (!enabled_) return disabled_ ? disabled_.get() : normal_.get();
    // Without a pressed picture a selected button falls through to the normal one, which draw then
    // tints.
    if (selected_ && pressed_) return pressed_.get();
    return normal_.get();
}

// Pictures are laid out from the button's lower-left corner.
void MenuItemImage::setNormalImage(Sprite* image)
{
    if (!image) return;
    normal_ = image;
    image->setAnchor({0, 0});
    image->setPosition({0, 0});
    setContentSize(image->contentSize());
}

void MenuItemImage::setPressedImage(Sprite* image)
{
    pressed_ = image;
    if (!image) return;
    image->setAnchor({0, 0});
    image->setPosition({0, 0});
}

void MenuItemImage::setDisabledImage(Sprite* image)
{
    disabled_ = image;
    if (!image) return;
    image->setAnchor({0, 0});
    image->setPosition({0, 0});
}

void MenuItemImage::draw(Renderer& renderer, const Affine& nodeToWorld)
{
    Sprite* image = currentImage();
    // The picture is painted directly, so its own visible flag has to be checked here.
    if (!image || !image->isVisible()) return;
    Color3 color = times(image->color(), this->color());
    uint8_t alpha = times(image->opacity(), opacity());
    if (selected_ && enabled_ && !pressed_) color = times(color, kPressedTint);
    // Only a direct parent that is a Menu counts; a menu further up the tree adds nothing here.
    if (auto* menu = dynamic_cast<Menu*>(parent())) {
        color = times(color, menu->color());
        alpha = times(alpha, menu->opacity());
    }
    image->drawPicture(renderer, nodeToWorld * image->nodeToParentTransform(), Color4(color, alpha));
}

}  // namespace platform
