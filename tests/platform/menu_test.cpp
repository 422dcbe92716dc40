/*
 * Checks menus by sending touches straight to the director's touch dispatcher, with no frame in
 * between. A button's callback adds its tag to pressedTags, while a handler below the menu counts
 * in reachedBelow what the menu let through, so a tap shows up in one or the other. The remaining
 * tests cover the layout of rows and columns, the drawing of pressed and faded buttons, and
 * missing pictures.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/Menu.h"

using namespace platform;

namespace {

class MenuTest : public PictureTest {
protected:
    void SetUp() override
    {
        // The base set-up resets the director, so it has to run before pictures and a handler are
        // registered there.
        PictureTest::SetUp();
        Director::get().textures().add("btn_0.png", solid(40, 20, {255, 255, 255, 255}));
        Director::get().textures().add("btn_1.png", solid(40, 20, {0, 255, 0, 255}));
        // A handler below the menu that records what reaches it.
        TargetedTouchHandler below;
        below.began = [this](const Touch&) {
            ++reachedBelow;
            return true;
        };
        // Priority 0 comes after the menu's -128, so this handler sees just the touches that the
        // menu does not swallow.
        Director::get().touches().addTargeted(nullptr, 0, true, below);
    }

    // The tag is read when the button is pressed, not when it is made, so setting it after create
    // is early enough.
    RefPtr<MenuItemImage> button(int tag, std::string pressed = "")
    {
        RefPtr<MenuItemImage> item =
            MenuItemImage::create("btn_0.png", pressed, [this](MenuItemImage* i) { pressedTags.push_back(i->tag()); });
        item->setTag(tag);
        return item;
    }

    // A menu at (100, 100) with two buttons 10 points apart: x 55..95 and 105..145 in the world.
    RefPtr<Menu> twoButtons()
    {
        RefPtr<Menu> menu = Menu::create({button(1), button(2)});
        // The row is 40 + 10 + 40 = 90 wide and centred on the menu, so the buttons' centres lie
        // 25 to either side of x 100, at 75 and 125.
        menu->setPosition({100, 100});
        menu->alignItemsInRow(10);
        scene->addChild(menu);
        return menu;
    }

    // Both phases carry id 0 and the same point, so the press ends where it began.
    static void tap(Vec2 at)
    {
        Director::get().touches().dispatch(TouchPhase::Began, {Touch{0, at, {}, {}}});
        Director::get().touches().dispatch(TouchPhase::Ended, {Touch{0, at, {}, {}}});
    }

    int reachedBelow = 0;
    std::vector<int> pressedTags;
};

TEST_F(MenuTest, TapOnAButtonCallsItAndSwallows)
{
    RefPtr<Menu> menu = twoButtons();
    EXPECT_EQ(menu->touchPriority(), -128);
    tap({60, 100});
    tap({140, 105});
    EXPECT_EQ(pressedTags, (std::vector<int>{1, 2}));
    EXPECT_EQ(reachedBelow, 0);
    // The buttons end at x 95 and start again at x 105, and they reach from y 90 to 110, so both
    // of these taps miss and go below.
    tap({100, 100});  // the gap between them
    tap({60, 200});
    EXPECT_EQ(pressedTags.size(), 2u);
    EXPECT_EQ(reachedBelow, 2);
}

TEST_F(MenuTest, DisabledHiddenOrMovedOffDoesNotCall)
{
    RefPtr<Menu> menu = twoButtons();
    auto* first = static_cast<MenuItemImage*>(menu->childByTag(1));
    // A button that cannot be pressed does not swallow either: each of the three taps, with the
    // button disabled, the menu disabled and the scene hidden, goes on to the handler below.
    first->setEnabled(false);
    tap({60, 100});
    EXPECT_FALSE(first->isEnabled());
    first->setEnabled(true);
    menu->setEnabled(false);
    tap({60, 100});
    menu->setEnabled(true);
    scene->setVisible(false);  // an ancestor hidden
    tap({60, 100});
    scene->setVisible(true);
    EXPECT_TRUE(pressedTags.empty());
    EXPECT_EQ(reachedBelow, 3);

    TouchDispatcher& touches = Director::get().touches();
    // The first press slides off the button, which drops the selection, and ends outside without a
    // call. The second stays on the button but is cancelled, which also deselects it without a
    // call.
    touches.dispatch(TouchPhase::Began, {Touch{0, {60, 100}, {}, {}}});
    EXPECT_TRUE(first->isSelected());
    touches.dispatch(TouchPhase::Moved, {Touch{0, {60, 300}, {}, {}}});
    EXPECT_FALSE(first->isSelected());
    touches.dispatch(TouchPhase::Ended, {Touch{0, {60, 300}, {}, {}}});
    touches.dispatch(TouchPhase::Began, {Touch{0, {60, 100}, {}, {}}});
    touches.dispatch(TouchPhase::Cancelled, {Touch{0, {60, 100}, {}, {}}});
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(pressedTags.empty());
}

// A touch area, in the button's own points and scaled with it, answers where the picture does not.
TEST_F(MenuTest, ATouchAreaAnswersBeyondThePictureAndNoFurther)
{
    RefPtr<Menu> menu = twoButtons();
    auto* first = static_cast<MenuItemImage*>(menu->childByTag(1));
    first->setScale(2);                   // x 35..115, y 80..120 in the world
    first->setTouchArea({0, 0, 40, 30});  // and 20 points higher, to y 140
    tap({60, 135});
    EXPECT_EQ(pressedTags, (std::vector<int>{1}));
    // One tap is above the area's top at 140, the other below its bottom at 80; both go to the
    // handler below.
    tap({60, 145});
    tap({60, 75});
    EXPECT_EQ(pressedTags.size(), 1u);
    EXPECT_EQ(reachedBelow, 2);
}

TEST_F(MenuTest, CallbackMayRemoveItsMenu)
{
    RefPtr<Menu> menu = twoButtons();
    auto* first = static_cast<MenuItemImage*>(menu->childByTag(1));
    // A plain pointer, since the RefPtr is cleared before the tap and a second RefPtr would keep
    // the menu alive.
    Menu* raw = menu.get();
    // The callback belongs to the item that it takes out of the scene, so menu and item must live
    // until it returns. Adding 99 after the removal still goes through what the lambda captured.
    first->setCallback([&](MenuItemImage* item) {
        item->setEnabled(false);
        raw->removeFromParent();
        pressedTags.push_back(99);
    });
    menu = nullptr;  // the scene held the only other reference
    tap({60, 100});
    EXPECT_EQ(pressedTags, (std::vector<int>{99}));
    tap({60, 100});  // the menu is gone: the touch goes below
    EXPECT_EQ(reachedBelow, 1);
}

TEST_F(MenuTest, RowsAndColumnsAreCentredWithGaps)
{
    // With the second button doubled, the row is 40 + 10 + 80 + 10 + 40 = 180 wide and runs from
    // -90 to 90, which puts the centres at -70, 0 and 70. A gap of -30 shortens it to 100 and the
    // outer centres move to -30 and 30. The column is 20 + 50 + 40 + 50 + 20 = 180 high, with the
    // first button on top at 80.
    struct Case {
        const char* what;
        bool row;
        float gap;
        std::vector<Vec2> positions;
    };
    // Buttons 40 x 20; the second is scaled by 2.
    const Case cases[] = {
        {"row", true, 10, {{-70, 0}, {0, 0}, {70, 0}}},
        {"row overlapping", true, -30, {{-30, 0}, {0, 0}, {30, 0}}},
        {"column", false, 50, {{0, 80}, {0, 0}, {0, -80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Menu> menu = Menu::create({button(1), button(2), button(3)});
        menu->childByTag(2)->setScale(2);
        menu->childByTag(3)->setVisible(false);  // hidden buttons keep their place
        c.row ? menu->alignItemsInRow(c.gap) : menu->alignItemsInColumn(c.gap);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->childByTag(i + 1)->position(), c.positions[size_t(i)]) << i;
    }
}

TEST_F(MenuTest, PressedAndFadedPicturesAreDrawn)
{
    RefPtr<Menu> tinted = Menu::create({button(1)});
    RefPtr<Menu> own = Menu::create({button(2, "btn_1.png")});
    tinted->setPosition({20, 10});
    own->setPosition({60, 10});
    scene->addChild(tinted);
    scene->addChild(own);
    // Without a pressed picture the white button is darkened to 166; with one, that picture is
    // drawn in its own colours.
    static_cast<MenuItemImage*>(tinted->childByTag(1))->select();
    static_cast<MenuItemImage*>(own->childByTag(2))->select();
    auto r = target(80, 20);
    r->drawScene(scene);
    EXPECT_EQ(r->pixelAt(20, 10), Color4(166, 166, 166, 255));
    EXPECT_EQ(r->pixelAt(60, 10), Color4(0, 255, 0, 255));

    own->setOpacity(0);  // the menu's opacity multiplies into its button
    r->drawScene(scene);
    EXPECT_EQ(r->pixelAt(60, 10), Color4(0, 0, 0, 255));
}

TEST_F(MenuTest, MissingNormalPictureGivesNull)
{
    LogCapture log;
    EXPECT_EQ(MenuItemImage::create("nothing.png", "", nullptr), nullptr);
    // Read before the second create, so the count speaks for the missing normal picture alone.
    EXPECT_EQ(log.lines().size(), 1u);
    RefPtr<MenuItemImage> fallback = MenuItemImage::create("btn_0.png", "nothing_1.png", nullptr);
    ASSERT_TRUE(fallback);  // a missing pressed picture falls back to the tint
    EXPECT_EQ(fallback->pressedImage(), nullptr);
}

}  // namespace
