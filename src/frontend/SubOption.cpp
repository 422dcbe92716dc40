/*
 * Builds the column of three buttons and sends their taps to the host or to the play layer. The
 * buttons share one callback, which tells them apart by comparing the pressed item with the
 * pointers kept in init. The play layer is looked up at each tap, so the column holds no reference
 * to it.
 */
#include "frontend/SubOption.h"

#include <string>

#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/PlayScreens.h"

namespace {

constexpr float kButtonScale = 4;
constexpr float kColumnGap = 50;
constexpr int kLeaderboard = 0;

}  // namespace

platform::RefPtr<SubOption> SubOption::create()
{
    platform::RefPtr<SubOption> column(new SubOption());
    if (!column->init()) return nullptr;
    return column;
}

bool SubOption::init()
{
    // The name picks both pictures: "option" gives opt_option_0.png and opt_option_1.png. The item
    // can come back null, hence the test before scaling.
    auto button = [this](const std::string& name) {
        platform::RefPtr<platform::MenuItemImage> item =
            platform::MenuItemImage::create("opt_" + name + "_0.png", "opt_" + name + "_1.png",
                                            [this](platform::MenuItemImage* pressed) { menuCallBack(pressed); });
        if (item) item->setScale(kButtonScale);
        return item;
    };
    platform::RefPtr<platform::MenuItemImage> ranking = button("ranking");
    platform::RefPtr<platform::MenuItemImage> video = button("everyplay");
    platform::RefPtr<platform::MenuItemImage> option = button("option");
    rankingButton = ranking.get();
    videoButton = video.get();
    optionButton = option.get();
    platform::RefPtr<platform::Menu> column = platform::Menu::create({ranking.get(), video.get(), option.get()});
    column->alignItemsInColumn(kColumnGap);
    addChild(column);
    menu = column.get();
    return true;
}

void SubOption::menuCallBack(platform::MenuItemImage* item)
{
    PlayScreens* layer = _gPlayScreens;
    // With no play layer, or with the character select open, the tap is dropped before the sound
    // as well.
    if (!layer || layer->characterSelectOpen()) return;
    if (item == rankingButton)
        HostCalls::ShowGameCenter(kLeaderboard);
    else if (item == videoButton)
        HostCalls::JavaEveryPlayShow();
    else if (item == optionButton)
        layer->showOptionPannel();
    HC::PlaySound("ButtonMinor.mp3");
}
