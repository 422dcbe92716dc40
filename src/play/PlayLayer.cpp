/*
 * Builds the play scene and tears it down again. scene() asks create() for a layer, and create()
 * runs init() before it publishes the layer through setLive(). init() makes the feature owners
 * first, then the world, the block pool, the hero and last the menus, so a step that uses an owner
 * must stay below the line that makes it. The destructor runs teardown(), which goes from the live
 * pointers and the callbacks through the bodies and the nodes to the world.
 */
#include "play/PlayLayer.h"

#include "common/GameSettings.h"
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "features/BossFight.h"
#include "features/CoinField.h"
#include "features/Flights.h"
#include "features/ItemBoard.h"
#include "features/PlayEffects.h"
#include "features/RushEvents.h"
#include "frontend/RunPause.h"
#include "play/Background.h"
#include "play/GNAnimation.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "guidance/Guidance.h"
#include "platform/scene/Texture.h"
#include "play/GNGameInfo.h"
#include "play/PlayGlobals.h"
#include "play/RunRecord.h"
#include "profile/GNUserInfo.h"
#include "sharing/Sharing.h"

PlayLayer* _gPlayLayer = nullptr;

void PlayLayer::setLive(PlayLayer* layer)
{
    _gPlayLayer = layer;
    _gPlayCore = layer;
    _gPlayScreens = layer;
}

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr int kHolderCount = 4;

}  // namespace

platform::RefPtr<platform::Scene> PlayLayer::scene()
{
    platform::RefPtr<platform::Scene> scene = platform::Scene::create();
    platform::RefPtr<PlayLayer> layer = create();
    // Without a layer the caller still gets a scene, just an empty one.
    if (!layer) return scene;
    // Scaled only now: the build places bones and nodes in unscaled design points.
    platform::Size window = platform::Director::get().windowSize();
    // The axes scale separately: a 1280 by 1920 window gives 2 and 2, while 960 by 960 gives 1.5
    // across and 1 down and so stretches the picture.
    layer->setScaleX(window.width / kDesignWidth);
    layer->setScaleY(window.height / kDesignHeight);
    scene->addChild(layer);
    return scene;
}

platform::RefPtr<PlayLayer> PlayLayer::create()
{
    platform::RefPtr<PlayLayer> layer(new PlayLayer());
    if (!layer->init()) return nullptr;
    // Reached only once init() has succeeded, so steps of the build can't count on _gPlayLayer
    // being this layer.
    setLive(layer.get());
    return layer;
}

bool PlayLayer::init()
{
    bossFight = std::make_unique<BossFight>(*this);
    itemBoard = std::make_unique<ItemBoard>(*this);
    flights = std::make_unique<Flights>(*this, *itemBoard);
    // Flights is built from the board, so the board comes first and gets its plain pointer back
    // here; it doesn't own the flights.
    itemBoard->flights = flights.get();
    sharing = std::make_unique<Sharing>(*this);
    guidance = std::make_unique<Guidance>(*this);
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    runPause = std::make_unique<RunPause>(*this);
    // Before the first draw of the scene: a run's record starts from here.
    RunRecord::begin();
    animation = GNAnimation::sharedAnimation();
    // Only the owners: their nodes are made by the steps below, in the build's order.
    coinField = std::make_unique<CoinField>(*this);
    playEffects = std::make_unique<PlayEffects>(*this, *coinField);
    // Three holders now and the fourth after the options are copied. The list keeps plain
    // pointers, so the nodes live only as long as they are children of the layer.
    for (int i = 0; i < kHolderCount - 1; ++i) {
        platform::RefPtr<platform::Node> holder = platform::Node::create();
        addChild(holder);
        holders.push_back(holder.get());
    }

    chooseHero();

    gameInfo->initVariable(true);
    registerTouches();
    gameInfo->startTriggered = false;

    copyOptions();

    platform::RefPtr<platform::Node> holder = platform::Node::create();
    addChild(holder);
    holders.push_back(holder.get());
    resetFeatureCounters();
    _gContinueCount = 0;
    _gADContinueCount = 0;
    // An advertisement asked for by the scene this one replaces can no longer be answered.
    HostCalls::resetAdRequest();

    initWorld();

    if (!tutorialFinished()) {
        // An unfinished tutorial forces mode and difficulty 0 on the profile. This has to precede
        // the read of selectedDifficulty below, or the pattern group would follow an older choice.
        userInfo->gameMode = 0;
        userInfo->selectedDifficulty = 0;
        _gTutorialStep = 0;
        _gIsInteractTutorial = true;
        setupTutorial();
    } else {
        _gIsInteractTutorial = false;
        _gTutorialStep = 0;
    }

    resetStackBookkeeping();
    for (auto& column : stackGrid)
        for (Block*& slot : column) slot = nullptr;

    createBlockPool();
    rushEvents = std::make_unique<RushEvents>(*this);
    rushEvents->createRushVisuals();

    difficulty = userInfo->selectedDifficulty;
    choosePatternGroup();

    initCurtains();

    rowDelay = 2.1f;
    blockGravityScale = 1.0f;
    bossPower = 12.0f;
    backScrollSpeed = 0;
    stackScrollSpeed = 0;
    pickupScrollSpeed = 0;

    runStarted = false;
    bossFight->clearRunFlags();

    createHero(_gLastCharacterIndex);
    bossFight->createBoss();

    // The callback captures the layer as a plain pointer, so teardown() unschedules it before the
    // bodies and the world go.
    scheduleUpdate([this](float dt) { update(dt); });

    bool continueWaiting = userInfo->continuePending == 1;
    if (!_gIsInteractTutorial && !gameInfo->introShown && !continueWaiting)
        startIntro();
    else if (!_gIsInteractTutorial)
        RunHeroIdleEmotion();
    // Set whether or not the intro played: a build that skipped it for a waiting continue also
    // uses it up for as long as the flag stays set.
    gameInfo->introShown = true;

    initBackground();
    playEffects->initEffects();
    initItems();
    coinField->initCoins();
    bossFight->initFires();
    bossFight->initAim();
    rushEvents->createRushLine();
    initMenu();
    initMenu2();
    initWingMenu();
    initCount();
    initBanner();

    initRecordLine();
    createPanels();

    if (_gIsReTutorial) {
        // The request is good for one build, so it is cleared as it is taken. The tutorial then
        // runs even if the profile counts it as finished, overriding the false set earlier.
        _gIsReTutorial = false;
        _gIsInteractTutorial = true;
        _gTutorialStep = 0;
        startRetutorialRun();
    } else {
        initTitle();
        ChangeNightMode();
    }

    if (!intro && !_gIsInteractTutorial) {
        // With no page to visit (no address set) the title offers its share button at once.
        if (userInfo->pageLiked || GameSettings::socialPageAddress().empty())
            initShareMenuMain();
        else
            initFBMenu();
    }
    return true;
}

void PlayLayer::chooseHero()
{
    // One draw serves both the stored index and the hero built, so the two always agree.
    _gLastCharacterIndex = userInfo->heroForRun();
}

void PlayLayer::copyOptions()
{
    // Any character but '0' turns an option on. optionDigits must reach at least kOptionCount
    // entries.
    for (int i = 0; i < kOptionCount; ++i) _gIsOption[i] = userInfo->optionDigits[i] != '0';
}

void PlayLayer::initCurtains()
{
    // Looping over the addresses of the two fields lets one body fill both, and the address picks
    // the z: 16 for the start curtain, 68 for the night one. At opacity 0 they cover nothing until
    // faded in.
    for (platform::Sprite** curtain : {&startCurtain, &nightCurtain}) {
        platform::RefPtr<platform::Sprite> sprite = platform::Sprite::createPictureOrEmpty("fadeout.png");
        sprite->setPosition(gameInfo->screenCenter);
        sprite->setOpacity(0);
        addChild(sprite, curtain == &startCurtain ? 16 : 68);
        *curtain = sprite.get();
    }
}

void PlayLayer::initRecordLine()
{
    platform::RefPtr<platform::Sprite> line = platform::Sprite::createPictureOrEmpty("line.png");
    // Hidden and transparent at once, so showing the line takes both a visible flag and an
    // opacity.
    line->setVisible(false);
    line->setOpacity(0);
    line->setPositionX(320);
    line->setAnchor({0.5f, 0.1f});
    addChild(line, 6);
    recordLine = line.get();
}

PlayLayer::~PlayLayer()
{
    teardown();
}

void PlayLayer::teardown()
{
    // Another layer may already be live when this one goes; the test keeps its pointers from being
    // cleared.
    if (_gPlayLayer == this) setLive(nullptr);
    // Frozen nodes are held by the pause; they must go with the world, not after it.
    if (runPause) runPause->release();
    unscheduleAllCallbacks();
    // Releasing bodies needs the play objects and the world still in place, so these calls stay
    // above removeAllChildren() and the deletion of the world.
    releaseHeroBodies();
    releaseBlockBodies();
    coinField->releaseCoinBodies();
    bossFight->releaseFireBodies();
    releaseItemBodies();
    for (platform::Sprite* star : background->loopStars)
        if (star) star->removeAllChildren(true);
    playEffects->removeHeroEffects();
    removeAllChildren(true);
    // Emptied right after the children go, so neither list keeps naming removed nodes.
    coinField->coins.clear();
    openPannels.clear();
    // A b2World keeps only a pointer to its listener, so it is unhooked before the listener is
    // deleted.
    if (world) world->SetContactListener(nullptr);
    delete contactListener;
    contactListener = nullptr;
    // The walls and the floor go with the world.
    leftWall = rightWall = floorBody = nullptr;
    delete world;
    world = nullptr;
}
