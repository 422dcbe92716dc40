// The rush and recall events and the banners that open a run: the warning line, the flames and
// guide marks that ride the rush blocks, the hero's jump back into a continued run, and the
// start banner of a climb or of a boss raid.
#pragma once

namespace platform {
class Sprite;
}

class PlayCore;
class Block;
class RushEffect;
class RushRing;
class Incomming;
class BossRaid;

class RushEvents {
public:
    explicit RushEvents(PlayCore& core) : core_(core) {}

    // The flames (z 15) and guide marks (z 45), ten each, parked until a rush block takes one.
    void createRushVisuals();
    // The warning line (z 16), hidden until a rush comes.
    void createRushLine();
    void startRushWarning();
    void RunRushLine();
    void attachRushVisuals(Block* block);
    void updateRushVisuals();
    void recallEvent();
    void endRecallEvent();

    // The start banners, z 16, until their stop takes them off.
    void addIncomming();
    void addBossRaid();
    void StartIncomming();
    void StopIncomming();
    void RealStopIncomming();
    void StartBossRaid();
    void StopBossRaid();

    RushEffect* rushEffects[10] = {};
    RushRing* rushRings[10] = {};
    platform::Sprite* rushLine = nullptr;
    Incomming* incomming = nullptr;
    BossRaid* bossRaid = nullptr;

private:
    PlayCore& core_;
};
