// What the play scene's sharing, recording and banner hold: the share buttons, the printed
// card with its curtain and printer, and the title's banner. The play layer owns one for its
// life and calls in; the pieces it builds are children of the layer.
#pragma once

namespace platform {
class MenuItemImage;
class Sprite;
}  // namespace platform

class ADBanner;
class CertPrint;
class PlayScreens;

class Sharing {
public:
    explicit Sharing(PlayScreens& layer) : layer(layer) {}

    void initFBMenu();
    void initShareMenuMain();
    void initShareMenu();
    void slideShareMenusAway();
    void menuFBCallBack();
    // Every share button; the recruit panel calls it with no sender.
    void menuShareCallBack(platform::MenuItemImage* sender);
    // The recruit panel's share of a newly recruited hero.
    void shareRecruitedHero(int hero);
    void shareGame();
    void FreeCert();
    void takeSnapshot();
    void initBanner();
    void ShowBanner();
    // A banner that is saying farewell takes no more taps.
    bool bannerExists() const;
    bool bannerIsOpen() const;
    void playBannerAnimation(int index);
    void closeBannerForStart();

    PlayScreens& layer;
    int shareKind = 0;   // passed to the host: 0 the game, 1 a result, 2 a recruited hero
    int shareHero = -1;  // the recruited hero being shared, or -1
    platform::MenuItemImage* pageButton = nullptr;
    platform::MenuItemImage* titleShareItem = nullptr;
    platform::MenuItemImage* resultShareItem = nullptr;
    CertPrint* certificate = nullptr;
    platform::Sprite* shareCurtain = nullptr;
    platform::Sprite* printerFront = nullptr;
    platform::Sprite* printerBack = nullptr;
    ADBanner* banner = nullptr;
};
