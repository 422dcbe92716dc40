// The title over the stack between runs: the title picture, the bobbing start prompt, the
// options column and the select, recruit and boost buttons, which slide in once the player knows
// the game and slide away when a run starts.
#pragma once

#include "platform/scene/Sprite.h"

namespace platform {
class Menu;
class MenuItemImage;
}  // namespace platform

class CoinPrice;
class DailyEntry;
class PlayScreens;
class SubOption;

class TitleScreen : public platform::Node {
public:
    static platform::RefPtr<TitleScreen> create(PlayScreens* layer);

    // The select, recruit and boost buttons, off screen.
    void initMenu2();
    // The title picture, the start prompt and the options column; the menus and the daily
    // entry come in for a player past the tutorial. The day's run starts by itself.
    void initTitle();
    void MoveInMainUI();
    void StartUIAction();
    void EndStartUIAction();
    void menuCallBack2(platform::MenuItemImage* item);
    // The carousel's name plate stands where the prompt bobs: the prompt hides while it is open.
    void showStartPrompt(bool shown);
    // The pulled-down banner covers the daily entry and the leaderboard button: they step aside
    // while it is down, so a tap on the banner rolls it up instead of pressing them.
    void showUnderBanner(bool shown);

    platform::Sprite* titlePicture = nullptr;
    platform::Sprite* startPrompt = nullptr;
    SubOption* subOption = nullptr;
    DailyEntry* dailyEntry = nullptr;
    platform::Menu* selectMenu = nullptr;
    platform::Menu* recruitMenu = nullptr;
    platform::Menu* boostMenu = nullptr;
    platform::MenuItemImage* selectButton = nullptr;
    platform::MenuItemImage* recruitButton = nullptr;
    platform::MenuItemImage* recruitDecoration = nullptr;
    CoinPrice* recruitPrice = nullptr;
    platform::MenuItemImage* boostButton = nullptr;

private:
    explicit TitleScreen(PlayScreens* owner) : layer(owner) {}
    platform::Menu* addButtonMenu(platform::MenuItemImage* item, platform::Vec2 at);
    void slide(platform::Node* node, platform::Vec2 to, double delay = 0);
    // Under a panel the dimmed daily entry would read as the panel's (the recruit screen's price
    // lands on it); under the banner it would take the banner's taps. It waits for both to go.
    void keepDailyEntryClear();

    PlayScreens* layer;
    bool underBanner = false;
};
