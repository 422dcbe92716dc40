// The share buttons: the title's social-page button (once per profile, it rewards a visit; only
// when the page's address is set, GameSettings) or its share button, and the results' share button with its bobbing
// caption.
#pragma once

#include "common/TouchPriority.h"

class Sharing;

class ShareMenus {
public:
    static constexpr int kPageRewardCoins = 500;
    static constexpr int kPageRewardStars = 10;
    static constexpr int kResultMenuPriority = TouchPriority::kFinishShareMenu;

    static void initFBMenu(Sharing& share);
    static void initShareMenuMain(Sharing& share);
    static void initShareMenu(Sharing& share);
    static void menuFBCallBack(Sharing& share);
    // When a run starts, the title's two buttons slide below the screen.
    static void slideShareMenusAway(Sharing& share);
};
