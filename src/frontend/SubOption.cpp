#include "frontend/SubOption.h"

#include <string>

#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/PlayLayer.h"

platform::RefPtr<SubOption> SubOption::create()
{
    platform::RefPtr<SubOption> column(new SubOption());
    column->init();
    return column;
}

void SubOption::init()
{
    platform::RefPtr<platform::Menu> buttons = platform::Menu::create();
    platform::MenuItemImage** slots[] = {&rankingButton, &videoButton, &optionButton};
    const char* names[] = {"ranking", "everyplay", "option"};
    for (int i = 0; i < 3; ++i) {
        const std::string stem = std::string("opt_") + names[i];
        platform::RefPtr<platform::MenuItemImage> button = platform::MenuItemImage::create(
            stem + "_0.png", stem + "_1.png", [this](platform::MenuItemImage* item) { menuCallBack(item); });
        if (!button) continue;
        button->setScale(4);
        buttons->addItem(button);
        *slots[i] = button.get();
    }
    buttons->alignItemsInColumn(50);
    addChild(buttons);
    menu = buttons.get();
}

void SubOption::menuCallBack(platform::MenuItemImage* item)
{
    PlayLayer* layer = _gPlayLayer;
    if (layer && layer->characterSelectOpen()) return;
    if (item == rankingButton)
        HostCalls::ShowGameCenter(0);
    else if (item == videoButton)
        HostCalls::JavaEveryPlayShow();
    else if (item == optionButton && layer)
        layer->showOptionPannel();
    HC::PlaySound("ButtonMinor.mp3");
}
