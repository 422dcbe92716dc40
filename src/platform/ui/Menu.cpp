/*
 * Lays out image buttons and turns one touch at a time into a press. A touch that begins on a
 * button is tracked, the highlight follows the finger between buttons, and lifting it over the
 * highlighted one activates it. The handler is registered in onEnter and removed in onExit; a
 * non-zero handler_ means registered. During a tracked touch pressed_ may be null, when the finger
 * is off the buttons.
 */
#include "platform/ui/Menu.h"

#include <cmath>

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

namespace platform {

Menu::Menu()
{
    setIgnoresAnchor(true);
    setAnchor({0.5f, 0.5f});
    setContentSize(Director::get().windowSize());
}

RefPtr<Menu> Menu::create()
{
    return makeRef<Menu>();
}

RefPtr<Menu> Menu::create(std::initializer_list<MenuItemImage*> items)
{
    return create(std::vector<MenuItemImage*>(items));
}

RefPtr<Menu> Menu::create(const std::vector<MenuItemImage*>& items)
{
    RefPtr<Menu> menu = create();
    for (MenuItemImage* item : items)
        if (item) menu->addItem(item);
    return menu;
}

void Menu::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void Menu::setTouchPriority(int priority)
{
    priority_ = priority;
    // The priority is passed only at registration, so a live handler is replaced; otherwise the
    // new value waits for onEnter.
    if (handler_) {
        unregisterHandler();
        registerHandler();
    }
}

std::vector<MenuItemImage*> Menu::items() const
{
    std::vector<MenuItemImage*> out;
    for (const auto& child : children())
        if (auto* item = dynamic_cast<MenuItemImage*>(child.get())) out.push_back(item);
    return out;
}

void Menu::alignItemsInRow(float gap)
{
    const std::vector<MenuItemImage*> row = items();
    // With no items, the unsigned size() - 1 would wrap round.
    if (row.empty()) return;
    float total = gap * float(row.size() - 1);
    for (MenuItemImage* item : row) total += item->contentSize().width * std::fabs(item->scaleX());
    float left = -total / 2;
    // Widths 100 and 60 with gap 10 total 170: left starts at -85, so centre-anchored buttons land
    // at x -35 and 55.
    for (MenuItemImage* item : row) {
        const float width = item->contentSize().width * std::fabs(item->scaleX());
        item->setPosition({left + width * item->anchor().x, 0});
        left += width + gap;
    }
}

void Menu::alignItemsInColumn(float gap)
{
    const std::vector<MenuItemImage*> column = items();
    if (column.empty()) return;
    float total = gap * float(column.size() - 1);
    for (MenuItemImage* item : column) total += item->contentSize().height * std::fabs(item->scaleY());
    float top = total / 2;
    for (MenuItemImage* item : column) {
        const float height = item->contentSize().height * std::fabs(item->scaleY());
        // The anchor counts from the bottom, hence 1 - y: heights 40 and 20 with gap 10 give
        // centres at 15 and -25.
        item->setPosition({0, top - height * (1 - item->anchor().y)});
        top -= height + gap;
    }
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const
{
    const Vec2 local = convertToNodeSpace(worldPoint);
    // Where touch areas overlap, the first in child order wins.
    for (MenuItemImage* item : items())
        if (item->isVisible() && item->isEnabled() && item->touchBox().contains(local)) return item;
    return nullptr;
}

bool Menu::showsOnScreen() const
{
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

void Menu::onEnter()
{
    Node::onEnter();
    registerHandler();
}

void Menu::onExit()
{
    unregisterHandler();
    // With the handler gone no end can arrive, so the highlight and tracking_ are reset here.
    touchCancelled(Touch{});
    Node::onExit();
}

void Menu::registerHandler()
{
    if (handler_) return;
    TargetedTouchHandler handler;
    // The closures hold a bare this, so the handler must be removed before the menu dies.
    handler.began = [this](const Touch& t) { return touchBegan(t); };
    handler.moved = [this](const Touch& t) { touchMoved(t); };
    handler.ended = [this](const Touch& t) { touchEnded(t); };
    handler.cancelled = [this](const Touch& t) { touchCancelled(t); };
    handler_ = Director::get().touches().addTargeted(this, priority_, true, std::move(handler));
}

void Menu::unregisterHandler()
{
    if (!handler_) return;
    Director::get().touches().remove(handler_);
    handler_ = 0;
}

bool Menu::touchBegan(const Touch& touch)
{
    if (tracking_ || !enabled_ || !showsOnScreen()) return false;
    MenuItemImage* item = itemAt(touch.location);
    if (!item) return false;
    tracking_ = true;
    pressed_ = item;
    item->select();
    return true;
}

void Menu::touchMoved(const Touch& touch)
{
    if (!tracking_) return;
    MenuItemImage* item = itemAt(touch.location);
    // Also true when both are null, as the finger moves outside the buttons.
    if (item == pressed_.get()) return;
    if (pressed_) pressed_->unselect();
    pressed_ = item;
    if (item) item->select();
}

void Menu::touchEnded(const Touch& touch)
{
    if (!tracking_) return;
    tracking_ = false;
    // The press is cleared before the call-back runs, since that may take the menu off stage and
    // re-enter touchCancelled.
    RefPtr<MenuItemImage> item = std::move(pressed_);
    pressed_ = nullptr;
    if (!item) return;
    item->unselect();
    if (itemAt(touch.location) != item.get()) return;
    // The call-back may drop the last other reference to this menu.
    RefPtr<Node> keepAlive = hold(this);
    item->activate();
}

void Menu::touchCancelled(const Touch&)
{
    tracking_ = false;
    if (pressed_) pressed_->unselect();
    pressed_ = nullptr;
}

}  // namespace platform
