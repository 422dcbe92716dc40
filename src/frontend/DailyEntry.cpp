/*
 * Builds the title's button, whose press makes the daily request before PlayScreens::scene()
 * builds the next scene.
 */
#include "frontend/DailyEntry.h"

#include "common/Globals.h"
#include "common/Utilities.h"
#include "platform/director/Director.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "play/RunRecord.h"

namespace {

constexpr float kButtonScale = 3;

}  // namespace

platform::RefPtr<DailyEntry> DailyEntry::create()
{
    platform::RefPtr<DailyEntry> entry(new DailyEntry());
    // The callback holds a raw pointer because the entry owns the button through its menu; a
    // counted one would form a cycle.
    platform::RefPtr<platform::MenuItemImage> item = platform::MenuItemImage::create(
        "btn_daily_0.png", "btn_daily_1.png",
        [raw = entry.get()](platform::MenuItemImage* pressed) { raw->menuCallBack(pressed); });
    if (!item) return nullptr;
    item->setScale(kButtonScale);
    entry->addChild(platform::Menu::create({item.get()}));
    return entry;
}

void DailyEntry::menuCallBack(platform::MenuItemImage*)
{
    PlayScreens* layer = _gPlayScreens;
    // Ignored without a play scene, during character select, or once a start is triggered.
    if (!layer || layer->characterSelectOpen() || GNGameInfo::sharedGameInfo()->startTriggered) return;
    HC::PlaySound("Button.mp3");
    RunRecord::requestDaily();
    platform::Director::get().replaceScene(PlayScreens::scene().get());
}
