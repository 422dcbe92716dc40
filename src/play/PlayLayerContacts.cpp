#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/Background.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNContactListner.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

namespace {

GNContactListner* listnerOf(b2ContactListener* listener)
{
    // The layer only ever installs a GNContactListner.
    return static_cast<GNContactListner*>(listener);
}

// A falling block touching a landed block or the floor lands.
void landIfResting(Block* falling, const Block* partner, const b2Body* partnerBody, const b2Body* floor)
{
    if (!falling || falling->blockState != gneBSFalling) return;
    // Two falling blocks that touch both keep falling; a stack lands from the bottom up, as each
    // block meets one already landed.
    if ((partner && partner->blockState == gneBSLanded) || partnerBody == floor) falling->changeState(gneBSLanded);
}

bool isStaticSensor(const b2Fixture& fixture)
{
    return fixture.IsSensor() && fixture.GetBody()->GetType() == b2_staticBody;
}

void handlePair(PlayLayer& layer, const GNContact& pair)
{
    if (!pair.fixtureA || !pair.fixtureB) {
        platform::log("FIXTURE IS NIL");
        return;
    }
    b2Body* bodyA = pair.fixtureA->GetBody();
    b2Body* bodyB = pair.fixtureB->GetBody();
    Block* blockA = layer.blockPool->IsBlock(bodyA);
    Block* blockB = layer.blockPool->IsBlock(bodyB);
    // Contact order says nothing about which body is which, so the test is made both ways round.
    landIfResting(blockA, blockB, bodyB, layer.floorBody);
    landIfResting(blockB, blockA, bodyA, layer.floorBody);

    // Blocks still land after game over, but smashing and pickups stop here.
    if (layer.gameInfo->isGameOver) return;
    const Hero* hero = layer.hero;
    if (hero && isEventState(hero->heroState) && (bodyA == hero->body || bodyB == hero->body)) {
        for (Block* block : {blockA, blockB}) {
            if (!block || block->smashValue == 0) continue;
            // Cleared before the block dies, so another pair with the same block, such as one from
            // a second hero fixture, scores nothing more.
            block->smashValue = 0;
            block->dieBlock();
            layer.playBlockRing(block->blockType, block->position());
            layer.updateScore(1);
        }
    }
    // Items, coins and fireballs are static sensors; most pairs (blocks, the floor, the hero's
    // probes) have none and need no search for them.
    if (!isStaticSensor(*pair.fixtureA) && !isStaticSensor(*pair.fixtureB)) return;
    layer.checkItemFire(bodyA, bodyB);
    layer.checkCoinGet(bodyA, bodyB);
    layer.checkFireHit(bodyA, bodyB);
}

}  // namespace

void PlayLayer::createContactListener()
{
    contactListener = new GNContactListner();
}

void PlayLayer::contactCheck()
{
    GNContactListner* listed = listnerOf(contactListener);
    // The hooks may move the floor or end contacts while the pairs are walked.
    if (listed && blockPool) listed->forEachPair([this](const GNContact& pair) { handlePair(*this, pair); });

    if (hero) {
        // The neighbours are rebuilt on each call from falling and landed blocks only. In an event
        // state nothing is filled in after the clearing.
        hero->clearNeighbourBlocks();
        if (!isEventState(hero->heroState) && blockPool) {
            blockPool->forEachBlock([this](Block* block) {
                if (block && (block->blockState == gneBSFalling || block->blockState == gneBSLanded))
                    hero->checkHeroBlock(block);
            });
        }
        if (Block* under = hero->neighbourBlocks[2][2]) makeBlockAlive(under);
    }
    checkGameEnd();
    checkSpringBlock();
    // The state is read afresh, so a change made by the two checks above counts.
    if (hero && !isEventState(hero->heroState)) hero->decideMoveLock();
}

void PlayLayer::heroPrepareEvent(Block* block)
{
    if (!hero) return;
    hero->heroState = gneHSPrepareEvent;
    // From now on the body is placed by the node, so leftover actions on the hero and its two
    // holders must stop or they would keep moving it.
    hero->followSprite = kBodyFollowsNode;
    hero->animHolder->stopAllActions();
    hero->moveHolder->stopAllActions();
    hero->stopAllActions();
    // A missing block or a column outside 0 to 4 falls back to the middle column, 2. Current and
    // target are set alike, so no lane change is left pending.
    const int column = block && block->column >= 0 && block->column <= 4 ? block->column : 2;
    hero->currentColumn = hero->targetColumn = column;
    if (block) hero->setPositionX(block->position().x);
    upSpeed(false, true);
}

void PlayLayer::landingHero()
{
    if (!hero) return;
    hero->followSprite = kNodeFollowsBody;
    hero->runHeroAnimation(gneHALanding, false);
    g_b2SetFixtureFilter(hero->body, kGroupHero);
    hero->heroState = gneHSIdle;
    if (bossFightActive()) {
        for (platform::Armature* piece : background->backPieces) {
            if (!piece) continue;
            piece->stop();
            piece->setVisible(false);
        }
    }
    // The boss drum belongs to a fight, and only a fleeing boss stops it: a recall with no boss
    // would leave it beating through the climb.
    if (holders.empty() || !bossFightActive()) return;
    // The boss drum: four beats, then round again, for as long as the holder is left running.
    std::vector<platform::ActionPtr> beats;
    for (int beat = 0; beat < 4; ++beat) {
        const std::string sound = "BossMusic" + std::to_string(beat) + ".mp3";
        beats.push_back(platform::callFunc([this, sound] { PlayEfSound(sound); }));
        beats.push_back(platform::delay(beat == 3 ? 2.0 : 1.0));
    }
    holders.front()->runAction(platform::repeatForever(platform::sequence(std::move(beats))));
}
