// An image button: normal, pressed and disabled pictures and a call-back receiving the button.
// Its colour and opacity (and its menu's opacity) apply to the picture it shows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace platform {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* item)>;

    // Pictures by name (frame cache, then file). An empty pressed name shows the normal picture
    // tinted (166, 166, 166); an empty disabled name shows the normal picture. Null with a log
    // line when the normal picture is missing; a missing pressed or disabled picture is logged
    // and replaced as for an empty name.
    static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& pressed,
                                        const std::string& disabled, Callback callback);
    static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& pressed, Callback callback)
    {
        return create(normal, pressed, "", std::move(callback));
    }
    // Sprites made by the caller (pressed/disabled may be null, as for empty names). Null when
    // the normal sprite is null.
    static RefPtr<MenuItemImage> createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled,
                                                   Callback callback);

    bool hasColor() const override { return true; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void select() { selected_ = true; }
    void unselect() { selected_ = false; }
    // Runs the call-back (if enabled); the call-back may remove the button or its menu.
    void activate();

    Sprite* normalImage() const { return normal_.get(); }
    Sprite* pressedImage() const { return pressed_.get(); }
    Sprite* disabledImage() const { return disabled_.get(); }
    // The picture the current state shows.
    Sprite* currentImage() const;
    // Null pressed: tinted normal; null disabled: the normal picture. Sizes follow the normal one.
    void setNormalImage(Sprite* image);
    void setPressedImage(Sprite* image);
    void setDisabledImage(Sprite* image);

    // The part that answers a touch, in the button's own points from its lower-left corner: by
    // default its picture. A button may answer on more, such as the icon beside it that it stands for.
    void setTouchArea(const Rect& area) { touchArea_ = area; }
    // The touch area in the parent's points.
    Rect touchBox() const { return touchArea_ ? nodeToParentTransform().apply(*touchArea_) : boundingBox(); }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    MenuItemImage(Sprite* normal, Sprite* pressed, Sprite* disabled, Callback callback);

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> pressed_;
    RefPtr<Sprite> disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    std::optional<Rect> touchArea_;
};

}  // namespace platform
