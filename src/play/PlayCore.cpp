/*
 * Works out the hero's start and destroys bodies, clearing the caller's pointer.
 */
#include "play/PlayCore.h"

#include "play/PlayScreens.h"

PlayCore* _gPlayCore = nullptr;
PlayScreens* _gPlayScreens = nullptr;

b2Vec2 PlayCore::heroStartPoint() const
{
    // Points, not metres: without a floor body, the default floorHighPos gives 55 + 64 = 119.
    float floorY = floorBody ? floorBody->GetPosition().y * PTM_RATIO : floorHighPos.y * PTM_RATIO;
    return {320, floorY + 64};
}

void PlayCore::destroyBody(b2Body*& body)
{
    if (body && world) world->DestroyBody(body);
    body = nullptr;
}
