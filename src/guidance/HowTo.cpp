/*
 * Shows the how-to pages on a container that slides in over a dimmed background, and turns them by
 * touch. All pages are built up front on the same spot, and layoutPannel fades in the one at
 * pageIndex and fades out the others. Touches are claimed from the moment the panel is made but
 * turn pages only while isReady is set, between the end of the slide in and the start of the slide
 * out. After the slide out FreeMe unhooks the touch handler and has the play layer drop the panel.
 */
#include "guidance/HowTo.h"

#include <string>

#include "common/Globals.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Texture.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kBaseScale = 4;
constexpr float kPageScale = 2;
constexpr float kContainerScale = 1.3f;
constexpr platform::Vec2 kPageAt{0, -20};
constexpr platform::Vec2 kContainerIn{0, 0};
constexpr platform::Vec2 kContainerOut{0, 960};
constexpr float kStarY = -300;
constexpr float kStarSpacing = 25;
constexpr uint8_t kDimmed = 178;
constexpr platform::Color3 kStarLit{180, 130, 130};
constexpr platform::Color3 kStarDark{0, 0, 0};

platform::RefPtr<platform::Sprite> pixelPicture(const std::string& name)
{
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::createPictureOrEmpty(name);
    if (platform::Texture* texture = sprite->texture()) texture->setAliased();
    return sprite;
}

}  // namespace

platform::RefPtr<HowTo> HowTo::create()
{
    platform::RefPtr<HowTo> panel(new HowTo());
    if (!panel->init()) return nullptr;
    return panel;
}

bool HowTo::init()
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    platform::TargetedTouchHandler handler;
    handler.began = [this](const platform::Touch& touch) { return touchBegan(touch); };
    handler.ended = [this](const platform::Touch& touch) { touchEnded(touch); };
    // The handlers hold a bare pointer to this panel, so the id is kept for FreeMe to remove them
    // before the panel goes.
    touchHandler = platform::Director::get().touches().addTargeted(this, kTouchPriority, true, std::move(handler));
    initPannel();
    layoutPannel();
    return true;
}

void HowTo::initPannel()
{
    platform::RefPtr<platform::Sprite> dim = pixelPicture("fadeout.png");
    dim->setOpacity(0);
    addChild(dim, 0);
    fadeSprite = dim.get();

    platform::RefPtr<platform::Node> container = platform::Node::create();
    container->setScale(kContainerScale);
    container->setPosition(kContainerOut);
    addChild(container, 1);
    pageNode = container.get();

    platform::RefPtr<platform::Sprite> base = pixelPicture("howto_base.png");
    base->setScale(kBaseScale);
    pageNode->addChild(base);
    pageBase = base.get();
    setContentSize(pageBase->boundingBox().size);

    const char* language = _gIsKorea ? "kr" : "en";
    for (int i = 0; i < kPageCount; ++i) {
        // Page 0 is howto_kr_0.png or howto_en_0.png, depending on the language flag.
        platform::RefPtr<platform::Sprite> page =
            pixelPicture(std::string("howto_") + language + "_" + std::to_string(i) + ".png");
        page->setScale(kPageScale);
        page->setPosition(kPageAt);
        page->setOpacity(0);
        pageNode->addChild(page);
        pages[i] = page.get();

        platform::RefPtr<platform::Sprite> star = pixelPicture("star_2.png");
        star->setScale(kPageScale);
        // i - 1 puts the three stars at -25, 0 and 25, centred under the page. The 1 fits a count
        // of three and has to change with kPageCount.
        star->setPosition({(i - 1) * kStarSpacing, kStarY});
        pageNode->addChild(star);
        pageStars[i] = star.get();
    }
}

void HowTo::showPannel(bool show)
{
    using namespace platform;
    // Stops an earlier slide together with the callback at its end, so that MakeAppear or FreeMe
    // cannot fire for a move that was replaced.
    stopAllActions();
    fadeSprite->stopAllActions();
    pageNode->stopAllActions();
    if (show) {
        fadeSprite->runAction(fadeTo(0.75, kDimmed));
        pageNode->runAction(sequence({easeBackOut(moveTo(0.75, kContainerIn)), callFunc([this] { MakeAppear(); })}));
    } else {
        fadeSprite->runAction(fadeTo(0.5, 0));
        pageNode->runAction(sequence({easeSineInOut(moveTo(0.5, kContainerOut)), callFunc([this] { FreeMe(); })}));
    }
}

void HowTo::layoutPannel()
{
    for (int i = 0; i < kPageCount; ++i) {
        const bool shown = i == pageIndex;
        // Quick turns can come before the last fades end; stopping them keeps an old fade from
        // working against the new one.
        pages[i]->stopAllActions();
        pageStars[i]->stopAllActions();
        pages[i]->runAction(platform::fadeTo(shown ? 0.2 : 0.1, shown ? 255 : 0));
        pageStars[i]->runAction(platform::tintTo(shown ? 0.2 : 0.1, shown ? kStarLit : kStarDark));
    }
}

bool HowTo::touchBegan(const platform::Touch& touch)
{
    // Dividing by the screen scale makes kSwipeBack mean the same distance on all screens: at a
    // scale of 2, a touch at 200 counts as 100.
    touchStart = {touch.location.x / gameInfo->scaleX, touch.location.y / gameInfo->scaleY};
    return true;
}

void HowTo::touchEnded(const platform::Touch& touch)
{
    if (!isReady) return;
    const float x = touch.location.x / gameInfo->scaleX;
    // From a start at 100, lifting at 171 turns back, while 170, a tap or a move to the left turns
    // forward.
    pageIndex += touchStart.x < x - kSwipeBack ? -1 : 1;
    // Turning back on the first page stays there.
    if (pageIndex < 0) pageIndex = 0;
    if (pageIndex < kPageCount) {
        layoutPannel();
        return;
    }
    // Going forward from page 2 gives 3, which is past the arrays, so the index is put back before
    // the panel leaves.
    pageIndex = kPageCount - 1;
    // Sliding out turns no more pages.
    isReady = false;
    showPannel(false);
}

void HowTo::FreeMe()
{
    // The handler goes first and the play layer is called last, since the panel may be destroyed
    // by that call and no member may be used after it.
    platform::Director::get().touches().remove(touchHandler);
    if (_gPlayScreens) _gPlayScreens->RemoveHowTo();
}
