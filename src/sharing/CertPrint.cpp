/*
 * Builds the card shown during a share and runs its closing. init settles the kind from the
 * owner's state, claims the touches, and then lays out the picture and a close menu that starts
 * disabled and invisible. Only after enableClose can the button or the back key get through to
 * menuCallBack, which flies the card out and then has the owner free it through FreeMe. Positions
 * are offsets from the card's centre, and the content size set in initPannel is what later
 * placements rely on.
 */
#include "sharing/CertPrint.h"

#include <string>

#include "characters/HeroArt.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "platform/ui/TextLabel.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"
#include "sharing/Sharing.h"

namespace {

constexpr float kHeroScale = 3;
// On the band the hero card's base draws for it, above "joins the climb!".
constexpr platform::Vec2 kHeroNameAt{0, 88};
constexpr float kCloseScale = 6;
constexpr platform::Vec2 kCloseMenuAt{0, -300};
constexpr platform::Color3 kInk{91, 34, 26};
constexpr platform::Vec2 kFlyOutTo{320, 1440};
// Slightly longer than the 0.5 second flight, so the card is freed after it has arrived.
constexpr double kFreeDelay = 0.51;
constexpr int kDifficultyCount = 3;

// Takes a null sprite or one without a texture and does nothing then, so callers need not check
// their pictures.
void alias(platform::Sprite* sprite)
{
    if (platform::Texture* texture = sprite ? sprite->texture() : nullptr) texture->setNearest(true);
}

}  // namespace

// A shared hero wins over open results. Hero 0 does not count as one, so (0, true) gives the score
// card and (0, false) the title card.
CertPrint::Kind CertPrint::kindFor(int shareHero, bool resultsOpen)
{
    if (shareHero >= 1 && shareHero < kHeroCount) return kHeroCard;
    return resultsOpen ? kScoreCard : kTitleCard;
}

platform::RefPtr<CertPrint> CertPrint::create(Sharing* owner)
{
    platform::RefPtr<CertPrint> card(new CertPrint());
    if (!owner || !card->init(owner)) return nullptr;
    return card;
}

// The handler was registered for this object, so it must be gone before the object is.
CertPrint::~CertPrint()
{
    stopTouches();
}

bool CertPrint::init(Sharing* owner)
{
    owner_ = owner;
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    // Fixed before initPannel runs, which picks the base picture and the contents by it.
    kind = kindFor(owner->shareHero, owner->layer.finishLayer != nullptr);
    // Modal: nothing under the card can start a second share.
    platform::TargetedTouchHandler swallowAll;
    // Answering true claims every touch that reaches the card, wherever it lands.
    swallowAll.began = [](const platform::Touch&) { return true; };
    touchHandler_ = platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(swallowAll));
    initPannel();
    initMenu();
    return true;
}

void CertPrint::initPannel()
{
    // Indexed by Kind, so the order must follow its values: hero, title, score.
    static const char* const kBases[] = {"cer_base_char.png", "cer_base_1.png", "cer_base.png"};
    platform::RefPtr<platform::Sprite> base = platform::Sprite::createPictureOrEmpty(kBases[kind]);
    // The title card's words are smooth; the others are pixel art.
    if (platform::Texture* texture = base->texture()) texture->setNearest(kind != kTitleCard);
    base->setScale(kBaseScale);
    addChild(base);
    basePicture = base.get();
    // Taken after scaling, so the size is the one on screen and the offsets below need no scale
    // factor.
    const platform::Rect box = base->boundingBox();
    setContentSize(box.size);
    const float w = box.size.width, h = box.size.height;

    if (kind == kHeroCard) {
        addHero(owner_->shareHero, 70);
        if (platform::RefPtr<platform::Sprite> name = HeroArt::namePicture(owner_->shareHero)) {
            name->setScale(kBaseScale);
            name->setPosition(kHeroNameAt);
            addChild(name, 5);
            heroName = name.get();
        }
    } else if (kind == kScoreCard) {
        platform::RefPtr<platform::TextLabel> label =
            platform::TextLabel::create(MakeStringCurrency(owner_->layer.score), "Helvetica-Bold", 35);
        label->setColor(kInk);
        // Anchored at its right edge, 95 inside the card's, so a longer score grows to the left.
        label->setAnchor({1, 0});
        label->setPosition({w / 2 - 95, -100});
        addChild(label, 3);
        scoreLabel = label.get();

        const int difficulty = userInfo->selectedDifficulty;
        // A difficulty outside 0 to 2 has no stamp, and the card is then shown without one.
        if (difficulty >= 0 && difficulty < kDifficultyCount) {
            if (platform::RefPtr<platform::Sprite> stamp =
                    platform::Sprite::createPicture("cer_" + std::to_string(difficulty) + ".png")) {
                alias(stamp.get());
                stamp->setScale(kBaseScale);
                stamp->setAnchor({1, 1});
                stamp->setPosition({w / 2 - 50, h / 2 - 50});
                addChild(stamp, 4);
            }
        }
        // Without a hero on the layer the last used index stands in; addHero ignores it if it is
        // out of range.
        addHero(owner_->layer.hero ? owner_->layer.hero->heroIndex : _gLastCharacterIndex, 50);
    }
}

void CertPrint::addHero(int hero, float lift)
{
    if (hero < 0 || hero >= kHeroCount) return;
    platform::RefPtr<platform::Sprite> picture =
        platform::Sprite::createPicture("sel_char_" + std::to_string(hero) + ".png");
    if (!picture) return;
    alias(picture.get());
    picture->setScale(kHeroScale);
    picture->setAnchor({0.5f, 0});
    // The lift counts from the card's lower edge to the bottom of the picture: on a card 800 high
    // a lift of 70 gives y = -330. The content size must therefore be set before this call.
    picture->setPosition({0, lift - contentSize().height / 2});
    addChild(picture, 5);
}

void CertPrint::initMenu()
{
    platform::RefPtr<platform::Node> holder = platform::Node::create();
    addChild(holder, 1);
    container = holder.get();
    platform::RefPtr<platform::MenuItemImage> close = platform::MenuItemImage::create(
        "btn_back_0.png", "btn_back_1.png", [this](platform::MenuItemImage*) { menuCallBack(); });
    // If the button pictures fail to load, an empty menu is made, so closeMenu is set either way
    // while closeItem may be null.
    platform::RefPtr<platform::Menu> menu = close ? platform::Menu::create({close.get()}) : platform::Menu::create();
    menu->setTouchPriority(kMenuPriority);
    menu->setPosition(kCloseMenuAt);
    // Disabled as well as transparent: menuCallBack and backKeyPressed both read this flag to
    // learn whether closing is allowed yet.
    menu->setEnabled(false);
    menu->setOpacity(0);
    if (close) {
        close->setScale(kCloseScale);
        alias(close->normalImage());
        alias(close->pressedImage());
    }
    container->addChild(menu, 16);
    closeMenu = menu.get();
    closeItem = close.get();
}

// The button takes taps at once, while the 0.3 second fade is still running.
void CertPrint::enableClose()
{
    closeMenu->setEnabled(true);
    closeMenu->runAction(platform::fadeTo(0.3, 255));
}

void CertPrint::showNotShared()
{
    // One message per card; a repeated call would stack a second label on the first.
    if (notSharedLabel) return;
    platform::RefPtr<platform::TextLabel> label =
        platform::TextLabel::create(_gIsKorea ? "공유하지 못했어요" : "Could not share", "Helvetica-Bold", 30);
    label->setColor({200, 30, 30});
    label->setPosition({0, -contentSize().height / 2 - 40});
    label->enableShadow({1.5f, -1}, 200);
    container->addChild(label, 17);
    notSharedLabel = label.get();
}

void CertPrint::menuCallBack()
{
    // closing_ lets the flight start once, so a second tap cannot have the card freed twice.
    if (closing_ || !closeMenu->isEnabled()) return;
    closing_ = true;
    closeMenu->setEnabled(false);
    if (owner_) owner_->layer.openPannels.remove(this);
    // Has to come before the two new actions, which it would otherwise cancel; it also ends a move
    // still in progress that would pull against the flight.
    stopAllActions();
    runAction(platform::easeSineInOut(platform::moveTo(0.5, kFlyOutTo)));
    runAction(platform::sequence({platform::delay(kFreeDelay), platform::callFunc([this] { FreeMe(); })}));
    HC::PlaySound("ButtonSub.mp3");
}

void CertPrint::FreeMe()
{
    if (owner_) owner_->FreeCert();
}

// Stricter than the button, which does not look at running actions. Busy means the card stays;
// Closed is returned as soon as the flight starts, before the card is freed.
BackKeyAnswer CertPrint::backKeyPressed()
{
    // Like its close button: nothing while the card moves or before the share was sent.
    if (closing_ || numberOfRunningActions() > 0 || !closeMenu->isEnabled()) return BackKeyAnswer::Busy;
    menuCallBack();
    return BackKeyAnswer::Closed;
}

void CertPrint::stopTouches()
{
    if (touchHandler_) platform::Director::get().touches().remove(touchHandler_);
    // Zero marks that no handler is registered, so the destructor can call this again after an
    // earlier stop without removing anything twice.
    touchHandler_ = 0;
}
