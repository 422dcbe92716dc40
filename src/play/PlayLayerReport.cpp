/*
 * Reports the score and the hero's state and column, with defaults without a hero.
 */
#include "play/Hero.h"
#include "play/PlayLayer.h"

int PlayLayer::reportScore() const
{
    return score;
}

int PlayLayer::reportHeroState() const
{
    return hero ? hero->heroState : gneHSCreated;
}

int PlayLayer::reportHeroColumn() const
{
    return hero ? hero->currentColumn : 2;
}
