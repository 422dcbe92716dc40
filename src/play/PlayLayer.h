// The one layer of the play scene: owns the physics world and every play object, builds the
// title and the menus on itself and drives the game from its per-frame callback.
#pragma once

#include <functional>
#include <vector>

#include <box2d/box2d.h>

#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Armature;
class DigitLabel;
}  // namespace platform

class GNGameInfo;
class GNUserInfo;
class GNAnimation;
class Hero;
class Boss;
class Block;
class BlockPool;
class Item;
class Coin;
class Fire;
class Warp;
class RushEffect;
class RushRing;
class Intro;
class Tutorial;

// Points per metre of the physics world, everywhere in the game.
inline constexpr float PTM_RATIO = 32.0f;
// The fixed step of the physics world and of every gameplay timer, whatever the frame time.
inline constexpr float kStep = 1.0f / 60.0f;

class PlayLayer : public platform::Layer {
public:
    // A fresh scene holding a fully built layer, stretched to the window.
    static platform::RefPtr<platform::Scene> scene();
    static platform::RefPtr<PlayLayer> create();
    ~PlayLayer() override;

    // Tests turn this on to get one "LOOP <step>" log line per step of the per-frame callback.
    static void setLoopTrace(bool on);

    // --- the layer's own operations ---------------------------------------------------------
    void update(float dt);
    void onEnterTransitionDidFinish() override;
    void RunHeroAnimation(int animation, float delay, float speed);
    void PlaySound(const std::string& file, float delay);
    void PlayEfSound(const std::string& file);
    void UnvisibleSprite(platform::Node* node);
    void UnloadSprite(platform::Node* node);
    void PlayDustEffectFunc();
    void RunHeroIdleEmotion();
    void BottomPhysicMove(bool up);
    void makeBackStop();
    void upSpeed(bool faster, bool stop);
    void InitLoopStar();
    void frameMove();

    // Destroys the body in this layer's world once and forgets it; null is ignored. Every
    // teardown of a pooled object goes through here so no body is destroyed twice.
    void destroyBody(b2Body*& body);
    // Where the hero stands when the layer is built: above the floor's centre.
    b2Vec2 heroStartPoint() const;

    // --- physics ----------------------------------------------------------------------------
    b2World* world = nullptr;
    b2ContactListener* contactListener = nullptr;  // owned; made by the contacts code
    b2Body* leftWall = nullptr;
    b2Body* rightWall = nullptr;
    b2Body* floorBody = nullptr;
    b2Vec2 floorLowPos{320 / PTM_RATIO, -15 / PTM_RATIO};
    b2Vec2 floorHighPos{320 / PTM_RATIO, 55 / PTM_RATIO};
    bool floorRaised = false;

    // --- handles ----------------------------------------------------------------------------
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;
    std::vector<platform::Node*> holders;  // empty nodes that only hold timed actions

    // --- play objects (children of the layer; plain pointers) -------------------------------
    Hero* hero = nullptr;
    Boss* boss = nullptr;
    BlockPool* blockPool = nullptr;
    Item* items[7] = {};
    std::vector<Coin*> coins;
    Fire* fires[15] = {};
    RushEffect* rushEffects[10] = {};
    RushRing* rushRings[10] = {};
    Warp* warps[7] = {};
    Intro* intro = nullptr;
    Tutorial* tutorialPanel = nullptr;
    Coin* tutorialCoin = nullptr;

    // --- background and stars ---------------------------------------------------------------
    platform::Armature* backPieces[3] = {};
    platform::Sprite* loopStars[10] = {};
    float loopStarSpeeds[10] = {};
    bool loopStarsOn = false;
    float backScrollSpeed = 0;
    Block* stackGrid[5][10] = {};
    float stackScrollSpeed = 0;
    float pickupScrollSpeed = 0;
    float backScrollLeft = 0;
    bool startBoostOn = false;  // the start-of-run wing boost keeps the background moving

    // --- row cycle and speed ----------------------------------------------------------------
    float rowDelay = 2.1f;
    float blockGravityScale = 1.0f;
    float rowTimer = 0;
    int landedCount = 0;
    int generateState = 0;
    int difficulty = 0;
    float bossPower = 12.0f;
    float rushTimer = 0;
    float itemTimer = 0;
    bool runStarted = false;

    // --- rows and the stack (PlayLayerRows.cpp) ---------------------------------------------
    int curRowTypes[5] = {-1, -1, -1, -1, -1};
    int prevRowTypes[5] = {-1, -1, -1, -1, -1};
    int patternGroup = 0;
    int patternStep = 0;
    Block* lastRowBlocks[5] = {};
    int score = 0;
    bool rushMode = false;
    int rushRowCount = 0;
    int rushLength = 3;
    int awakenedCount = 0;
    int lastItemKind = -1;
    void blockGenerate();
    void patternBlockGenerate();
    void MakeAttackBlock(Block* block);
    void blockDrop();
    void clearBlock();
    void clearBottomBlock();
    void generateLandingBlock();
    void readyHero();
    void makeBlockAlive(Block* block);
    // Columns of the newest row that hold no block (under a double block, or left short by an
    // empty pool); they count as landed.
    int emptyColumnsOfRow() const;
    // row hooks of features built later (empty in PlayLayerRows.cpp until their Parts land)
    bool rushBlockedByBoost() const;                  // boostArmed[3]
    bool bossFightActive() const;                     // bossActive
    bool placeItemOnBlock(int kind, Block* block);    // item free and not active: setItemXY
    void startRushWarning();                          // the rush warning line
    void attachRushVisuals(Block* block);             // first idle RushEffect and RushRing
    void popAwakeningCoin(Block* block);              // getUsableCoin, none: no coin, no bank
    void playBlockRing(int variant, platform::Vec2 at);  // multi effect 0 (ring)
    void moveTutorialCoin(float dy, float time);
    void checkBossNeed();
    void updateScore(int points);  // scoring (PlayLayerScore.cpp)

    // --- touches, death and scoring, the start of a run (PlayLayerTouch/Score/Start.cpp) ----
    int speedCounter = 0;
    int bossPoints = 0;
    int savedGenerateState = 0;
    platform::Node* continueLayer = nullptr;  // the continue offer, once made
    bool boostArmed[4] = {};
    int shownBestScore = 0;     // the best score the score panel shows during this run
    bool restartReady = false;  // until the results screen exists, a tap after death rebuilds
    class Incomming* incomming = nullptr;
    class BossRaid* bossRaid = nullptr;
    // The one test of a finished tutorial: a profile value above 1.
    bool tutorialFinished() const;
    void touchesBegan(const std::vector<platform::Touch>& touches);
    void touchesMoved(const std::vector<platform::Touch>& touches);
    void touchesEnded(const std::vector<platform::Touch>& touches);
    void touchesCancelled(const std::vector<platform::Touch>& touches);
    void checkGameEnd();
    void heroDie();
    void SaveBank();
    void StartGameCheck();
    void startByIntro();
    void startGameBefore();
    void startGame();
    void StartIncomming();
    void StopIncomming();
    void RealStopIncomming();
    void StartBossRaid();
    void StopBossRaid();
    // run hooks of features built later (empty in PlayLayerRunHooks.cpp until their Parts land)
    bool bannerExists() const;                   // the animated banner
    bool bannerIsOpen() const;
    void playBannerAnimation(int index);
    void closeBannerForStart();                  // isClosing, movement 5 or removal
    bool characterSelectOpen() const;
    void openHowTo();                            // HowTo at the screen centre, z 60
    void playTouchRipple(platform::Vec2 at);     // effect 7, variant 5
    bool guardItemActive() const;                // itemActive[1]
    void makeGuardAction(Block* block);
    void showGuardBoostUse();                    // use effect, indicator display, single effect 4
    void playGuardItemEffect();                  // multi effect 2, variant 0 at the hero
    void DecideItemDrop();
    void ShowHideMenu(bool show);
    void openContinueOffer();                    // ContinueLayer z 18 and the coin panel
    void bossAtDeath();                          // gloat when hidden, else leave fading
    void takeSnapshot();
    void TutorialDie();
    int bossPointsNeeded() const;                // 20, more once the boss has grown
    void markBossNeeded();                       // bossNeeded, unless a fight is on
    void showScoreOnPanel(int value);
    void createBoostIndicator();
    void slideBoostIndicator(bool in);
    void ShowWingMenu();
    void hideWingMenu();
    void stopRecord();
    void startRecord();
    void hideCoinPanel();
    void showScorePanel();
    void hideHeroEmotion();
    void slideTitleAway();                       // StartUIAction and EndStartUIAction
    bool bossIsDue() const;                      // bossNeeded
    void RecallContinueSetting();
    void recallEvent();
    void startWingBoostIfTaken();                // runWingBoost once

    // --- the hero and contacts (PlayLayerHero.cpp, PlayLayerContacts.cpp) ------------------
    void heroPrepareEvent(Block* block);
    void landingHero();
    // contact hooks of features built later (empty in PlayHooks.cpp until their Parts land)
    void checkItemFire(b2Body* bodyA, b2Body* bodyB);
    void checkCoinGet(b2Body* bodyA, b2Body* bodyB);
    void checkFireHit(b2Body* bodyA, b2Body* bodyB);
    void checkSpringBlock();

    // --- screens ----------------------------------------------------------------------------
    std::vector<platform::RefPtr<platform::Node>> openPannels;
    platform::Sprite* recordLine = nullptr;
    platform::Sprite* startCurtain = nullptr;
    platform::Sprite* nightCurtain = nullptr;
    platform::DigitLabel* countLabels[4] = {};
    bool gamePaused = false;  // set while the pause panel holds the run

    // --- hooks filled by the parts built on this layer (PlayHooks.cpp keeps the empty ones) -
    // construction
    void registerTouches();
    void tapForKey(platform::Vec2 designPoint);
    void resetFeatureCounters();
    void setupTutorial();
    // False until the interactive tutorial and the how-to pages are in the game: a new player
    // then starts with a normal run instead of waiting on screens that do not exist. Tests of the
    // tutorial decision itself switch it on.
    static inline bool tutorialScreensPresent = false;
    bool tutorialAvailable() const { return tutorialScreensPresent; }
    void resetStackBookkeeping();
    void createBlockPool();
    void createRushVisuals();
    void choosePatternGroup();
    void clearRunFlags();
    void createContactListener();
    void createHero(int heroIndex);
    void createBoss();
    void startIntro();
    void showHeroEmotion(int emotion, float delay);
    void initEffects();
    void initItems();
    void initCoins();
    void initFires();
    void initAim();
    void initMenu();
    void initMenu2();
    void initWingMenu();
    void initBanner();
    void createWarps();
    void createPanels();
    void startRetutorialRun();
    void initTitle();
    void ChangeNightMode();
    void initShareMenuMain();
    void initFBMenu();
    // per-frame
    void checkTutorialStep();
    void updateBlocks(float dt);
    void contactCheck();
    void magneticCoin();
    void checkItemEnd();
    void moveFire();
    void updateHero(float dt);
    void updateBoss(float dt);
    void updateItems(float dt);
    void checkBlockGenerate();
    void updateRushVisuals();
    void scrollStackGrid(float speed);
    void scrollPickups(float speed);
    // hero animation, for RunHeroAnimation
    void applyHeroAnimation(int animation, float speedScale);
    // teardown: destroy bodies (through destroyBody) and detach hero effects
    void releaseHeroBodies();
    void releaseBlockBodies();
    void releaseCoinBodies();
    void releaseFireBodies();
    void releaseItemBodies();
    void removeHeroEffects();
    // host callbacks that act on later screens
    bool isBossOnScreen() const;
    void pauseRoutine();
    void popScene();
    void rewardsEffect();
    void ADContinueGame();
    void ADContinueFailed();
    void BossSkipGranted();
    void BossSkipCancel();
    // state report
    int reportScore() const;
    int reportHeroState() const;
    int reportHeroColumn() const;

private:
    PlayLayer() = default;
    bool init();
    void chooseHero();
    void copyOptions();
    void initWorld();
    b2Body* makeStaticBox(b2Vec2 centre, b2Vec2 halfSize);
    void initBackground();
    void shiftToAnchorBone(platform::Armature* armature);
    void initCount();
    void initCurtains();
    void initRecordLine();
    void musicFade();
    void teardown();
    void trace(const char* step) const;
};

// The live play layer, or null (none built yet, or it is being torn down).
extern PlayLayer* _gPlayLayer;
