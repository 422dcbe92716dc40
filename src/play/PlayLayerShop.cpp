/*
 * Opens the shop and the options as centred children of the layer and enters each in openPannels.
 */
#include "frontend/BoostPannel.h"
#include "frontend/OptionPannel.h"
#include "play/PanelStack.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kPanelZ = 18;

}  // namespace

void PlayLayer::showBoostPannel()
{
    // While the pointer is set a second call does nothing, so closing the shop has to clear it.
    if (boostPannel) return;
    platform::RefPtr<BoostPannel> shop = BoostPannel::create();
    shop->setPosition(gameInfo->screenCenter);
    addChild(shop, kPanelZ);
    shop->showPannel(true);
    openPannels.add(shop.get());
    boostPannel = shop.get();
}

void PlayLayer::showOptionPannel()
{
    platform::RefPtr<OptionPannel> panel = OptionPannel::create();
    panel->setPosition(gameInfo->screenCenter);
    addChild(panel, kPanelZ);
    panel->showPannel(true);
    openPannels.add(panel.get());
}
