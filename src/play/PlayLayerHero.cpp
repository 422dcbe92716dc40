/*
 * Creates the hero, steps and animates it, and gives up its physics bodies; createHero has to
 * succeed first, since the other methods return at once while hero is null.
 */
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

void PlayLayer::createHero(int heroIndex)
{
    platform::RefPtr<Hero> made = Hero::create(world, heroIndex);
    if (!made) return;
    const b2Vec2 start = heroStartPoint();
    made->setPosition({start.x, start.y});
    addChild(made, 7);
    hero = made.get();
    hero->update(0);
    hero->blockPool = blockPool;
}

void PlayLayer::updateHero(float dt)
{
    if (!hero) return;
    hero->update(dt);
    if (hero->position().y < 0) platform::log("HERO POS : %f", hero->position().y);
}

void PlayLayer::applyHeroAnimation(int animation, float speedScale)
{
    if (!hero) return;
    hero->runHeroAnimation(animation, animation == gneHARun);
    if (hero->armature) hero->armature->setSpeedScale(speedScale);
}

void PlayLayer::releaseHeroBodies()
{
    if (!hero) return;
    destroyBody(hero->body);
    // Bound by reference, so destroyBody is given the hero's own slots and not copies of them.
    for (auto& row : hero->probeBodies)
        for (b2Body*& probe : row) destroyBody(probe);
}
