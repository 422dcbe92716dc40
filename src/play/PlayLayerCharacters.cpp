#include "characters/FreeChar.h"
#include "characters/FreeGift.h"
#include "characters/GNSelectScroll.h"
#include "frontend/PannelList.h"
#include "frontend/TitleScreen.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

void PlayLayer::showSelectLayer()
{
    if (selectScroll) return;
    platform::RefPtr<GNSelectScroll> scroll = GNSelectScroll::create();
    if (!scroll) return;
    addChild(scroll, GNSelectScroll::kZOrder);
    scroll->setPosition(gameInfo->screenCenter);
    selectScroll = scroll.get();
    PannelList::add(openPannels, scroll.get());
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
    PannelList::add(openPannels, pannel.get());
}

void PlayLayer::GachaCoin()
{
    platform::RefPtr<FreeGift> pannel = FreeGift::create();
    if (!pannel) return;
    addChild(pannel, FreeGift::kZOrder);
    pannel->setPosition(gameInfo->screenCenter);
    pannel->showPannel(true);
    PannelList::add(openPannels, pannel.get());
}
