// The one layer of the play scene: owns the physics world and every play object, builds the
// title and the menus on itself and drives the game from its per-frame callback.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "play/PlayScreens.h"

namespace platform {
class Armature;
class DigitLabel;
class MenuItemImage;
}  // namespace platform

class Boss;
class Item;
class Coin;
class Fire;
class Warp;
class RushEffect;
class RushRing;
class BossSkip;
class Intro;
class Tutorial;
class BoostPannel;
class ContinueLayer;
class FinishLayer;
class ScenePause;
class HowTo;
class CoinPannel;
class ScorePannel;
class MessageBox;
class TitleScreen;
class PauseButton;
class WingMenu;
class GNSelectScroll;
class CertPrint;
class ADBanner;

class PlayLayer : public PlayScreens {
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
    void RunHeroIdleEmotion();
    void BottomPhysicMove(bool up);
    void makeBackStop();
    void upSpeed(bool faster, bool stop);
    void InitLoopStar();
    void frameMove();

    // --- play objects (children of the layer; plain pointers) -------------------------------
    Boss* boss = nullptr;
    Item* items[7] = {};
    std::vector<Coin*> coins;
    Fire* fires[15] = {};
    RushEffect* rushEffects[10] = {};
    RushRing* rushRings[10] = {};
    Warp* warps[7] = {};
    Intro* intro = nullptr;

    // --- background and stars ---------------------------------------------------------------
    platform::Armature* backPieces[3] = {};
    platform::Sprite* loopStars[10] = {};
    float loopStarSpeeds[10] = {};
    bool loopStarsOn = false;
    float backScrollSpeed = 0;
    float stackScrollSpeed = 0;
    float pickupScrollSpeed = 0;
    float backScrollLeft = 0;
    bool startBoostOn = false;  // the start-of-run wing boost keeps the background moving

    void blockGenerate();
    void patternBlockGenerate();
    void MakeAttackBlock(Block* block);
    void blockDrop();
    void clearBlock() override;
    void clearBottomBlock();
    void generateLandingBlock();
    void readyHero();
    void makeBlockAlive(Block* block);
    // Columns of the newest row that hold no block (under a double block, or left short by an
    // empty pool); they count as landed.
    int emptyColumnsOfRow() const override;
    void updateScore(int points);  // scoring (PlayLayerScore.cpp)

    // --- touches, death and scoring, the start of a run (PlayLayerTouch/Score/Start.cpp) ----
    int speedCounter = 0;
    int bossPoints = 0;
    int savedGenerateState = gneGSStopped;
    ContinueLayer* continueLayer = nullptr;  // the open continue offer, if any
    bool boostArmed[4] = {};
    int shownBestScore = 0;  // the best score the score panel shows during this run
    class Incomming* incomming = nullptr;
    class BossRaid* bossRaid = nullptr;
    // Whether the tutorial is finished, by the profile's one test of it.
    bool tutorialFinished() const;
    void touchesBegan(const std::vector<platform::Touch>& touches);
    void touchesMoved(const std::vector<platform::Touch>& touches);
    void touchesEnded(const std::vector<platform::Touch>& touches);
    void touchesCancelled(const std::vector<platform::Touch>& touches);
    void checkGameEnd();
    void heroDie();
    void SaveBank();
    // Credits a collected coin or star of `kind` to the profile in memory, until the next SaveBank.
    void ResvBank(int kind);
    void StartGameCheck();
    void startByIntro();
    void startGameBefore();
    void startGame();
    void StartIncomming();
    void StopIncomming();
    void RealStopIncomming();
    void StartBossRaid();
    void StopBossRaid();

    // --- the hero and contacts (PlayLayerHero.cpp, PlayLayerContacts.cpp) ------------------
    void heroPrepareEvent(Block* block);
    void landingHero();

    // --- screens ----------------------------------------------------------------------------
    platform::Sprite* recordLine = nullptr;
    platform::Sprite* startCurtain = nullptr;
    platform::Sprite* nightCurtain = nullptr;
    static constexpr int kCountSteps = 3;  // the resume count: "3", "2", "1", then play
    platform::DigitLabel* countLabels[kCountSteps] = {};
    bool gamePaused = false;             // set while the pause panel holds the run
    FinishLayer* finishLayer = nullptr;  // the results screen, once made

    // --- continue offer and results (PlayLayerContinue.cpp) -----------------------------------
    void openContinueOffer();
    void ContinueGame();
    void ADContinueGame();
    void ADContinueFailed();
    void FinishGame();
    // The host is back in front (resume or foreground): an advertisement still unanswered gets
    // a short grace period before the offer treats it as failed.
    void hostCameBack();
    // The continue snapshot in the profile's progress record (ContinueSnapshot).
    void ContinueSetting();
    void RecallContinueSetting();
    float storedBackOffset = 0;  // the background offset once every background piece has gone
    // The coin panel over the offer, the pause panel and the results: coins and stars, or stars only.
    void showCoinPanel(bool starsOnly) override;
    // The continue offer's countdown stays at 5 while held (the not-enough-stars box).
    void setContinueCountHeld(bool held);
    // The boss during the offer and after it (PlayLayerContinue.cpp): its animation speeds up
    // with the count, an on-screen boss comes back to its place, and its stage is snapshotted.
    void setBossAnimationSpeed(float speed);
    void bossReturnAfterContinue();
    int bossStage() const;
    void restoreBossStage(int stage);

    // --- pause (PlayLayerPause.cpp) -----------------------------------------------------------
    void pauseRoutine();
    void pauseResumeChildren(platform::Node* node, bool resume, bool immediate);
    void LazyResume(bool immediate);
    void LazyResumeAction();
    // True while the 3-2-1 after a pause is counting.
    bool lazyResumeRunning() const;

    // --- panels and the message box (PlayLayerPanels.cpp) ------------------------------------
    CoinPannel* coinPannel = nullptr;
    ScorePannel* scorePannel = nullptr;
    MessageBox* messageBox = nullptr;
    void createPanels();
    void hideCoinPanel() override;
    void showScorePanel();
    void showScoreOnPanel(int value);
    void UpdateCoinPannel();
    void CoinPannelUpdate() override;
    // Where the coin icon of the coin panel sits on the screen: the reward coins fly there.
    platform::Vec2 coinPanelIconPoint() const;
    // The not-enough-coins box from the boost shop, else the not-enough-stars box.
    void ShowMessageBox(bool fromShop) override;
    void RemoveMessageBox();

    // --- title, menus and the back key (PlayLayerMenus.cpp) ----------------------------------
    TitleScreen* titleScreen = nullptr;
    PauseButton* pauseButton = nullptr;
    WingMenu* wingMenu = nullptr;
    void initMenu();
    void initMenu2();
    void initWingMenu();
    void initTitle();
    void ShowWingMenu();
    void hideWingMenu();
    void slideTitleAway();
    void ShowHideMenu(bool show);
    void popScene();
    void ChangeNightMode();
    // A new hero after the choice changed; a run starts half a second later.
    void SelectChange() override;

    // --- hero selection, recruiting and the free gift (PlayLayerCharacters.cpp) --------------
    void showSelectLayer();
    void openCharacterSelect();
    bool characterSelectOpen() const override;
    // The recruit screen, z 18 at the centre; it joins openPannels.
    void openRecruit() override;
    // The free-gift panel, z 48 at the centre, its entrance at once; it joins openPannels.
    void GachaCoin();
    // What the heroes, recruiting and sharing ask of the screens around them.
    void rebuildScene() override;
    bool resultsShown() const override;
    void decideMenuRibbon() override;
    void showStartPrompt(bool show) override;
    void showUnderBanner(bool under) override;

    // --- the boost shop and the options (PlayLayerShop.cpp) ---------------------------------
    BoostPannel* boostPannel = nullptr;  // the open shop; only one at a time
    void showBoostPannel();
    void showOptionPannel();
    // --- the interactive tutorial and the how-to pages (PlayLayerTutorial.cpp) ---------------
    std::unique_ptr<class Guidance> guidance;  // made first in the build
    void setupTutorial();
    void startRetutorialRun();
    void checkTutorialStep();
    // Pauses or resumes every node under `node` but the guide; the layer's own update runs on.
    void pauseResumeTutorial(platform::Node* node, bool resume) override;
    void TutorialDie();
    void FreeTutorial() override;
    void RestartTutorial() override;
    void openHowTo();
    void RemoveHowTo() override;
    void moveTutorialCoin(float dy, float time);
    bool guideSpeaking() const override;

    // --- steps of construction, the frame and teardown ----------------------------------------
    // construction
    void registerTouches();
    void tapForKey(platform::Vec2 designPoint);
    void resetStackBookkeeping();
    void createBlockPool();
    void choosePatternGroup();
    void createContactListener();
    void createHero(int heroIndex);
    void startIntro();
    // per-frame
    void updateBlocks(float dt);
    void contactCheck();
    void updateHero(float dt);
    void checkBlockGenerate();
    void scrollStackGrid(float speed);
    // hero animation, for RunHeroAnimation
    void applyHeroAnimation(int animation, float speedScale);
    // teardown: destroy bodies (through destroyBody) and detach hero effects
    void releaseHeroBodies();
    void releaseBlockBodies();
    // state report
    int reportScore() const;
    int reportHeroState() const;
    int reportHeroColumn() const;

    // --- effects, emotions and the advertisement reward (PlayLayerEffects.cpp) ---------------
    class EffectPool* effects = nullptr;  // owned
    int rewardAmount = 100;
    void initEffects();
    void playMultiEffect(int kind, int variant, platform::Vec2 at);
    void playSingleEffect(int number, platform::Vec2 at);
    void endSingleEffect(int number);
    bool singleEffectPlaying(int number) const;
    void playBlockRing(int variant, platform::Vec2 at);
    void playTouchRipple(platform::Vec2 at);
    void PlayDustEffectFunc() override;
    void showHeroEmotion(int emotion, float delay);
    // Shows the emotion at once and hides the bubble after `duration` seconds.
    void showHeroEmotionFor(int emotion, float duration);
    void hideHeroEmotion();
    void rewardsEffect();
    void RewardEffectRun(int kind);
    void removeHeroEffects();
    // The hero's emotion bubble, made on first use.
    class Emotion* heroEmotion();

    // --- coins and stars (PlayLayerCoins.cpp) ------------------------------------------------
    int coinsGained = 0;  // coins credited in this layer's life, for the report
    int starsGained = 0;
    void initCoins();
    Coin* getUsableCoin();
    Coin* isCoinBody(b2Body* body);
    void checkCoinGet(b2Body* bodyA, b2Body* bodyB);
    void magneticCoin();
    void generateEventCoin();
    void clearCoins();
    // The trail's magnet and wing, if still up in the air, go with the flight's end.
    void clearTrailItems();
    void MakeDieCoin(Coin* coin);
    void popAwakeningCoin(Block* block);
    void scrollPickups(float speed);
    void releaseCoinBodies();
    // Before each physics step: coin bodies follow their coins near the hero in a flight only.
    void syncCoinBodies();

    // --- items and in-play boosts (PlayLayerItems.cpp) ---------------------------------------
    bool itemActive[7] = {};
    float itemTime[7] = {};
    platform::Sprite* bombSprites[3] = {};
    class BoostIndicator* boostIndicator = nullptr;
    void resetFeatureCounters();
    void initItems();
    bool placeItemOnBlock(int kind, Block* block);
    void checkItemFire(b2Body* bodyA, b2Body* bodyB);
    void itemAction(Item* item);
    void itemActionEnd(int kind);
    void checkItemEnd();
    void updateItems(float dt);
    void DecideItemDrop();
    void makeBombAction(Item* item);
    void makeJustGuardAction();
    void makeGuardAction(Block* block);
    void BoostUseEffect(int boost);
    bool guardItemActive() const;
    void showGuardBoostUse();
    void playGuardItemEffect();
    bool rushBlockedByBoost() const;
    void createBoostIndicator();
    void slideBoostIndicator(bool in);
    void releaseItemBodies();

    // --- spring, wing and boost jumps (PlayLayerJumps.cpp) -----------------------------------
    bool startBoostStarted = false;
    bool springCameoStarted = false;  // the boss cameo of the running spring jump has begun
    platform::Node* springTimer = nullptr;
    platform::Node* boostUpSounds = nullptr;
    platform::Node* boostMusic = nullptr;
    void createWarps();
    void boostItemAction(Item* item);
    void boostJumpStart();
    void boostArea();
    void boostEnd();
    void makeWing2Action(Item* item);
    void endWing2Action();
    void WingBoostScoreUp();
    void startWingBoostIfTaken();
    void makeSpringAction();
    void checkSpringBlock();
    void springJumpBlockAction();
    void springJumpStart();
    void springJumpArea();
    void checkSpringJumpEnd();
    void springJumpEnd();
    // What a boost taken mid-spring leaves of the spring jump's end: the cameo, warp 2, the stream.
    void abandonSpringJump();
    void generateEventBlock();
    void dataResetForEndEvent();

    // --- the boss and its fireballs (PlayLayerBoss.cpp, PlayLayerBossSkip.cpp, PlayLayerFire.cpp)
    bool bossActive = false;       // a fight is on: fireballs fall and hit, no rows are made
    bool bossNeeded = false;       // the next row clear calls the boss
    bool bossSkipOffered = false;  // this appearance offers the skip panel
    bool bossSkipUsed = false;     // a boss has been skipped in this run
    float fireSpeed = 12.0f;       // points per frame, the boss's power at its last attack
    platform::Sprite* aimSprites[5] = {};
    platform::Sprite* bossLine = nullptr;
    platform::Sprite* rushLine = nullptr;
    BossSkip* bossSkip = nullptr;
    void createBoss();
    void updateBoss(float dt);
    bool bossFightActive() const override;
    bool bossIsDue() const;
    int bossPointsNeeded() const;
    void markBossNeeded();
    void checkBossNeed();
    void appearBoss();
    void attackBoss(int kind);
    void spotAttack();
    void wideAttack();
    void initAim();
    void aimRun(int column);
    void endAim(platform::Node* node);
    void RunBossLine();
    void damageBoss();
    void runawayBoss();
    void bossAtDeath();
    void SpringMoveBoss();
    void SpringMoveEndBoss();
    void ContinueMoveEndBoss();
    void HideToTop();
    void ShowBossSkip();
    void BossSkipGranted();
    void BossSkipCancel();
    void initFires();
    void moveFire();
    void checkFireHit(b2Body* bodyA, b2Body* bodyB);
    void releaseFireBodies();
    void clearRunFlags();

    // --- rush and recall events (PlayLayerRush.cpp) --------------------------------------------
    void createRushVisuals();
    void startRushWarning();
    void RunRushLine();
    void attachRushVisuals(Block* block);
    void updateRushVisuals();
    void recallEvent();
    void endRecallEvent();

    // --- sharing, recording and the banner (PlayLayerShare.cpp, src/sharing/) ---------------
    std::unique_ptr<class Sharing> sharing;  // made first in the build
    void initFBMenu();
    void initShareMenuMain();
    void initShareMenu();
    void slideShareMenusAway();
    // Every share button; the recruit panel calls it with no sender.
    void menuShareCallBack(platform::MenuItemImage* sender);
    void startRecord();
    void stopRecord();
    void takeSnapshot();
    void initBanner();
    // A banner that is saying farewell takes no more taps.
    bool bannerExists() const;
    bool bannerIsOpen() const;
    void playBannerAnimation(int index);
    void closeBannerForStart();
    // The recruit panel's share of a newly recruited hero.
    void shareRecruitedHero(int hero) override;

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

    std::unique_ptr<ScenePause> scenePause;  // what the pause routine froze, until it resumes
};

// The live play layer, or null (none built yet, or it is being torn down).
extern PlayLayer* _gPlayLayer;

// The start-of-run wing boost: a 4 s boost flight with a point every 0.2 s.
void runWingBoost(PlayLayer* layer);
