/*
 * Puts the character scroll, the recruit panel and the free-gift panel up over the play layer, and
 * passes prompt, ribbon and banner calls on to the title or results screen when there is one. Each
 * opener creates its panel, gives up if that fails, adds it at the screen centre and lists it in
 * openPannels.
 */
#include "characters/FreeChar.h"
#include "characters/FreeGift.h"
#include "characters/GNSelectScroll.h"
#include "frontend/FinishLayer.h"
#include "frontend/TitleScreen.h"
#include "play/PanelStack.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

void PlayLayer::showSelectLayer()
{
    // selectScroll doubles as the open flag that characterSelectOpen reads, so a second call adds
    // no second scroll.
    if (selectScroll) return;
    platform::RefPtr<GNSelectScroll> scroll = GNSelectScroll::create();
    if (!scroll) return;
    addChild(scroll, GNSelectScroll::kZOrder);
    scroll->setPosition(gameInfo->screenCenter);
    selectScroll = scroll.get();
    openPannels.add(scroll.get());
    // Hidden last, so a failed create leaves the title's prompt showing.
    if (titleScreen) titleScreen->showStartPrompt(false);
}

void PlayLayer::openCharacterSelect()
{
    showSelectLayer();
}

bool PlayLayer::characterSelectOpen() const
{
    return selectScroll != nullptr;
}

void PlayLayer::openRecruit()
{
    platform::RefPtr<FreeChar> pannel = FreeChar::create();
    if (!pannel) return;
    addChild(pannel, FreeChar::kZOrder);
    pannel->setPosition(gameInfo->screenCenter);
    openPannels.add(pannel.get());
}

void PlayLayer::GachaCoin()
{
    platform::RefPtr<FreeGift> pannel = FreeGift::create();
    if (!pannel) return;
    addChild(pannel, FreeGift::kZOrder);
    pannel->setPosition(gameInfo->screenCenter);
    pannel->showPannel(true);
    openPannels.add(pannel.get());
}

void PlayLayer::decideMenuRibbon()
{
    if (finishLayer) finishLayer->decideMenuRibbon();
}

void PlayLayer::showStartPrompt(bool show)
{
    if (titleScreen) titleScreen->showStartPrompt(show);
}

void PlayLayer::showUnderBanner(bool under)
{
    if (titleScreen) titleScreen->showUnderBanner(under);
}
