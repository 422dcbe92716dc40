/*
 * Registers, drops and ranks touch handling for a panel, using the panel node itself as the key
 * that ties a handler to its later removal.
 */
#include "frontend/ModalTouch.h"

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/ui/Menu.h"

void swallowTouches(platform::Node* panel, std::function<void()> onBegan)
{
    platform::TargetedTouchHandler handler;
    handler.began = [onBegan = std::move(onBegan)](const platform::Touch&) {
        // An empty std::function throws when called, hence the test.
        if (onBegan) onBegan();
        return true;
    };
    platform::Director::get().touches().addTargeted(panel, kModalPanelPriority, true, std::move(handler));
}

void releaseTouches(platform::Node* panel)
{
    platform::Director::get().touches().removeAll(panel);
}

void raiseMenu(platform::Menu* menu)
{
    if (menu) menu->setTouchPriority(kModalMenuPriority);
}
