// Who takes a touch first: every targeted touch handler and menu of the game, ordered from the
// bottom of the screen's stack to its top. A lower number gets the touch earlier, so a panel
// that can open over another sits below it here, and no two owners share a number.
#pragma once

#include <cstddef>
#include <iterator>

namespace TouchPriority {

// The play layer's own taps (multi-touch, after every targeted handler).
inline constexpr int kPlayLayer = 0;
// The title's menus, the pause button, the wing menu: the engine's default menu priority.
inline constexpr int kScreenMenu = -128;
// The hero carousel, over the title.
inline constexpr int kSelectScroll = -129;
inline constexpr int kSelectScrollMenu = -130;
// The continue offer, over the run.
inline constexpr int kContinue = -131;
inline constexpr int kContinueMenu = -132;
// The results screen, and the share and ribbon menus laid over it.
inline constexpr int kFinish = -133;
inline constexpr int kFinishMenu = -134;
inline constexpr int kFinishShareMenu = -135;
// The boss-skip offer's buttons, over the run; the pause panel may open over it.
inline constexpr int kBossSkipMenu = -136;
// The pause panel, over the run and the boss-skip offer.
inline constexpr int kPause = -137;
inline constexpr int kPauseMenu = -138;
// Modal panels: the boost shop, the options (over the pause panel too), recruiting, the free gift.
inline constexpr int kModalPanel = -139;
inline constexpr int kModalMenu = -140;
// The not-enough-coins or -stars box, over the shop or the continue offer.
inline constexpr int kMessageBox = -141;
inline constexpr int kMessageBoxMenu = -142;
// The how-to pages, opened from the options.
inline constexpr int kHowTo = -143;
// The interactive tutorial's guide takes every touch of the tutorial run.
inline constexpr int kTutorial = -144;
// The printed certificate, over the results screen.
inline constexpr int kCertPrint = -145;
inline constexpr int kCertPrintMenu = -146;

// Bottom to top; each owner comes strictly before the ones under it.
inline constexpr int kOrder[] = {kPlayLayer,      kScreenMenu, kSelectScroll, kSelectScrollMenu, kContinue,
                                 kContinueMenu,   kFinish,     kFinishMenu,   kFinishShareMenu,  kBossSkipMenu,
                                 kPause,          kPauseMenu,  kModalPanel,   kModalMenu,        kMessageBox,
                                 kMessageBoxMenu, kHowTo,      kTutorial,     kCertPrint,        kCertPrintMenu};
static_assert(
    [] {
        for (size_t i = 1; i < std::size(kOrder); ++i)
            if (kOrder[i] >= kOrder[i - 1]) return false;
        return true;
    }(),
    "touch priorities must be distinct and ordered");

}  // namespace TouchPriority
