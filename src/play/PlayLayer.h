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
class MenuItemImage;
}  // namespace platform

class Item;
class Warp;
class Intro;
class ScorePannel;
class PauseButton;

class PlayLayer : public PlayScreens {
public:
    // A fresh scene holding a fully built layer, stretched to the window.
    static platform::RefPtr<platform::Scene> scene();
    static platform::RefPtr<PlayLayer> create();
    ~PlayLayer() override;

    // Tests turn this on to get one "LOOP <step>" log line per step of the per-frame callback.
    static void setLoopTrace(bool on);
    // The live play layer, or null: the one pointer that the app, the panels and the features
    // each see as their own door (_gPlayLayer, _gPlayScreens, _gPlayCore).
    static void setLive(PlayLayer* layer);

    // --- the layer's own operations ---------------------------------------------------------
    void update(float dt);
    void onEnterTransitionDidFinish() override;
    void RunHeroAnimation(int animation, float delay, float speed);
    void PlaySound(const std::string& file, float delay) override;
    void PlayEfSound(const std::string& file);
    void UnvisibleSprite(platform::Node* node);
    void UnloadSprite(platform::Node* node);
    void RunHeroIdleEmotion();
    void BottomPhysicMove(bool up);
    void makeBackStop() override;
    void upSpeed(bool faster, bool stop) override;
    void frameMove();

    // --- play objects (children of the layer; plain pointers) -------------------------------
    Intro* intro = nullptr;

    // --- background and stars (play/Background.h) ---------------------------------------------
    std::unique_ptr<class Background> background;

    void blockGenerate();
    void patternBlockGenerate();
    void MakeAttackBlock(Block* block);
    void blockDrop();
    void clearBlock() override;
    void clearBottomBlock() override;
    void generateLandingBlock() override;
    void readyHero() override;
    void makeBlockAlive(Block* block);
    // Columns of the newest row that hold no block (under a double block, or left short by an
    // empty pool); they count as landed.
    int emptyColumnsOfRow() const override;
    void updateScore(int points) override;  // scoring (PlayLayerScore.cpp)

    // --- touches, death and scoring, the start of a run (PlayLayerTouch/Score/Start.cpp) ----
    int speedCounter = 0;
    int bossPoints = 0;
    int savedGenerateState = gneGSStopped;
    // Whether the tutorial is finished, by the profile's one test of it.
    bool tutorialFinished() const override;
    void touchesBegan(const std::vector<platform::Touch>& touches);
    void touchesMoved(const std::vector<platform::Touch>& touches);
    void touchesEnded(const std::vector<platform::Touch>& touches);
    void touchesCancelled(const std::vector<platform::Touch>& touches);
    void checkGameEnd();
    void heroDie() override;
    void SaveBank();
    // Credits a collected coin or star of `kind` to the profile in memory, until the next SaveBank.
    void ResvBank(int kind);
    void StartGameCheck() override;
    void startByIntro();
    void startGameBefore();
    void startGame();

    // --- the hero and contacts (PlayLayerHero.cpp, PlayLayerContacts.cpp) ------------------
    void heroPrepareEvent(Block* block) override;
    void landingHero() override;

    // --- screens ----------------------------------------------------------------------------
    platform::Sprite* recordLine = nullptr;
    platform::Sprite* startCurtain = nullptr;
    platform::Sprite* nightCurtain = nullptr;

    // --- continue offer and results (PlayLayerContinue.cpp) -----------------------------------
    void openContinueOffer();
    void ContinueGame() override;
    void ADContinueGame();
    void ADContinueFailed();
    void FinishGame() override;
    // The host is back in front (resume or foreground): an advertisement still unanswered gets
    // a short grace period before the offer treats it as failed.
    void hostCameBack();
    // The continue snapshot in the profile's progress record (ContinueSnapshot).
    void ContinueSetting() override;
    void RecallContinueSetting();
    // The first background piece still there, measured from where piece 0 would stand.
    float backgroundOffset() const;
    // The coin panel over the offer, the pause panel and the results: coins and stars, or stars only.
    void showCoinPanel(bool starsOnly) override;
    // The continue offer's countdown stays at 5 while held (the not-enough-stars box).
    void setContinueCountHeld(bool held);
    // The boss during the offer and after it (PlayLayerContinue.cpp): its animation speeds up
    // with the count, an on-screen boss comes back to its place, and its stage is snapshotted.
    void setBossAnimationSpeed(float speed) override;
    void bossReturnAfterContinue();
    int bossStage() const;
    void restoreBossStage(int stage);

    // --- pause (PlayLayerPause.cpp) -----------------------------------------------------------
    std::unique_ptr<class RunPause> runPause;  // the pause, its freeze and its 3-2-1
    void pauseRoutine() override;
    void pauseResumeChildren(platform::Node* node, bool resume, bool immediate) override;
    // True while the 3-2-1 after a pause is counting.
    bool lazyResumeRunning() const;

    // --- panels and the message box (PlayLayerPanels.cpp) ------------------------------------
    ScorePannel* scorePannel = nullptr;
    void createPanels();
    void hideCoinPanel() override;
    void showScorePanel();
    void showScoreOnPanel(int value);
    void UpdateCoinPannel() override;
    void CoinPannelUpdate() override;
    // Where the coin icon of the coin panel sits on the screen: the reward coins fly there.
    platform::Vec2 coinPanelIconPoint() const override;
    // The not-enough-coins box from the boost shop, else the not-enough-stars box.
    void ShowMessageBox(bool fromShop) override;
    void RemoveMessageBox() override;

    // --- title, menus and the back key (PlayLayerMenus.cpp) ----------------------------------
    PauseButton* pauseButton = nullptr;
    void initMenu();
    void initMenu2();
    void initWingMenu();
    void initTitle();
    void ShowWingMenu();
    void hideWingMenu();
    void slideTitleAway();
    void ShowHideMenu(bool show);
    void popScene();
    void ChangeNightMode() override;
    // A new hero after the choice changed; a run starts half a second later.
    void SelectChange() override;
    bool introShowing() const override;
    void takeStartBoost() override;

    // --- hero selection, recruiting and the free gift (PlayLayerCharacters.cpp) --------------
    void showSelectLayer();
    void openCharacterSelect() override;
    bool characterSelectOpen() const override;
    // The recruit screen, z 18 at the centre; it joins openPannels.
    void openRecruit() override;
    // The free-gift panel, z 48 at the centre, its entrance at once; it joins openPannels.
    void GachaCoin() override;
    // What the heroes, recruiting and sharing ask of the screens around them.
    void decideMenuRibbon() override;
    void showStartPrompt(bool show) override;
    void showUnderBanner(bool under) override;

    // --- the boost shop and the options (PlayLayerShop.cpp) ---------------------------------
    void showBoostPannel() override;
    void showOptionPannel() override;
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

    // --- effects, emotions and the advertisement reward (features/PlayEffects.cpp) ------------
    std::unique_ptr<class PlayEffects> playEffects;
    void playMultiEffect(int kind, int variant, platform::Vec2 at) override;
    void playSingleEffect(int number, platform::Vec2 at) override;
    void endSingleEffect(int number) override;
    bool singleEffectPlaying(int number) const override;
    void playBlockRing(int variant, platform::Vec2 at);
    void playTouchRipple(platform::Vec2 at);
    void PlayDustEffectFunc() override;
    void showHeroEmotion(int emotion, float delay);
    void showHeroEmotionFor(int emotion, float duration);
    void hideHeroEmotion();
    void rewardsEffect();

    // --- coins and stars (features/CoinField.cpp) ---------------------------------------------
    std::unique_ptr<class CoinField> coinField;
    void checkCoinGet(b2Body* bodyA, b2Body* bodyB);
    void magneticCoin();
    void generateEventCoin() override;
    void clearCoins() override;
    void clearTrailItems();
    void popAwakeningCoin(Block* block);
    void scrollPickups(float speed);
    void syncCoinBodies();
    // The flight's wing and magnet, handed to the coins that take them along.
    struct TrailItems trailItems() const;

    // --- items and in-play boosts (features/ItemBoard.h) ------------------------------------
    std::unique_ptr<class ItemBoard> itemBoard;
    void resetFeatureCounters();
    void initItems();
    bool placeItemOnBlock(int kind, Block* block) override;
    void checkItemFire(b2Body* bodyA, b2Body* bodyB);
    void checkItemEnd();
    void updateItems(float dt);
    void DecideItemDrop();
    void makeJustGuardAction() override;
    void makeGuardAction(Block* block);
    bool guardItemActive() const override;
    void showGuardBoostUse();
    void playGuardItemEffect();
    bool rushBlockedByBoost() const;
    void createBoostIndicator();
    void slideBoostIndicator(bool in);
    void releaseItemBodies();

    // --- spring, wing and boost jumps (features/Flights.h) -----------------------------------
    std::unique_ptr<class Flights> flights;
    void createWarps();
    void startWingBoostIfTaken();
    void checkSpringBlock();

    // --- the boss and its fireballs (features/BossFight.h; PlayLayerBoss.cpp) --------------
    std::unique_ptr<class BossFight> bossFight;  // made first in the build
    // The run turned into a fight when one is due, and out of it when the boss has fled.
    void checkBossNeed();
    void appearBoss();
    void runawayBoss() override;
    void updateBoss(float dt);
    bool bossFightActive() const override;
    bool bossIsDue() const;
    int bossPointsNeeded() const;
    void markBossNeeded();
    void damageBoss() override;
    void bossAtDeath();
    void SpringMoveBoss() override;
    void SpringMoveEndBoss() override;
    void ContinueMoveEndBoss();
    void HideToTop();
    void BossSkipGranted();
    void BossSkipCancel();
    void moveFire();
    void checkFireHit(b2Body* bodyA, b2Body* bodyB);
    class Warp* warp(int kind) const override;
    class Item* item(int kind) const override;
    bool takeGuardBoost() override;
    bool isGamePaused() const override;

    // --- rush and recall events, the start banners (features/RushEvents.h, PlayLayerRush.cpp) --
    std::unique_ptr<class RushEvents> rushEvents;
    void updateRushVisuals();
    void setBossFightActive(bool active) override;

    // --- sharing, recording and the banner (PlayLayerShare.cpp, src/sharing/) ---------------
    std::unique_ptr<class Sharing> sharing;  // made first in the build
    void initFBMenu();
    void initShareMenuMain();
    void initShareMenu();
    void slideShareMenusAway() override;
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
    void initCount();
    void initCurtains();
    void initRecordLine();
    void musicFade();
    void teardown();
    void trace(const char* step) const;
};

// The live play layer, or null (none built yet, or it is being torn down).
extern PlayLayer* _gPlayLayer;
