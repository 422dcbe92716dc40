// A holder of image buttons that takes touches: a targeted, swallowing handler (priority -128 by
// default) that takes a touch only when it lands on an enabled, visible button. Its origin is
// its position (anchor ignored); its opacity multiplies into its buttons'.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/scene/Node.h"
#include "platform/ui/MenuItemImage.h"

namespace platform {

class Menu : public Node {
public:
    static constexpr int kDefaultPriority = -128;

    static RefPtr<Menu> create();
    // Null entries are skipped.
    static RefPtr<Menu> create(std::initializer_list<MenuItemImage*> items);
    static RefPtr<Menu> create(const std::vector<MenuItemImage*>& items);
    Menu();

    bool hasColor() const override { return true; }

    void addItem(MenuItemImage* item, int z = 0, int tag = -1) { addChild(item, z, tag); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }

    // Side by side, `gap` points between neighbours' scaled boxes (may be 0 or negative), the row
    // centred on the origin at y 0. Hidden and disabled buttons count.
    void alignItemsInRow(float gap);
    // Top to bottom, `gap` points apart, centred on the origin at x 0.
    void alignItemsInColumn(float gap);

    // The button the touch (world pixels) would press: enabled, visible, its touch area under the point.
    MenuItemImage* itemAt(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;

private:
    void registerHandler();
    void unregisterHandler();
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    bool showsOnScreen() const;

    std::vector<MenuItemImage*> items() const;

    int priority_ = kDefaultPriority;
    bool enabled_ = true;
    uint64_t handler_ = 0;
    RefPtr<MenuItemImage> pressed_;
    bool tracking_ = false;
};

}  // namespace platform
