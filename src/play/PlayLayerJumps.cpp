// The layer's calls into its jumps and flights.
#include "features/Flights.h"
#include "play/PlayLayer.h"

void PlayLayer::createWarps()
{
    flights->createWarps();
}

void PlayLayer::startWingBoostIfTaken()
{
    flights->startWingBoostIfTaken();
}

void PlayLayer::checkSpringBlock()
{
    flights->checkSpringBlock();
}
