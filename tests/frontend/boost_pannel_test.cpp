// The boost shop: buying with coins in one save, the chosen boosts, the picture states of the
// buttons, closing by back or play, and the boosts acting in the next run.
#include <string>

#include "frontend/BoostPannel.h"
#include "frontend/CoinPrice.h"
#include "frontend/MessageBox.h"
#include "platform/ui/DigitLabel.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TextLabel.h"
#include "play/Hero.h"
#include "shop_fixture.h"

namespace {

// These are indexes into the shop's buttons, pictures, ticks and labels and into the user's
// boostCount and boostDigits alike. Index 0 is the wing boost, written as a plain 0 in the tests.
constexpr int kSpeedBoost = 1;
constexpr int kGuardBoost = 2;
constexpr int kNoRushBoost = 3;

}  // namespace

class BoostPannelTest : public ShopTest {
protected:
    // Builds the game with the given profile, shows the shop and lets its entrance finish, so that
    // presses reach the buttons where they come to rest. The result is the layer's own pointer,
    // which goes null after the shop has closed.
    BoostPannel* open(const Profile& profile = {}, GameHarness::Options options = {})
    {
        build(profile, options);
        layer->showBoostPannel();
        game->step(kShownFrames);
        return layer->boostPannel;
    }
};

TEST_F(BoostPannelTest, BuyingChargesTheCoinsAndAddsTheBoostInOneSave)
{
    // The default profile holds 300 coins and no boosts, so one speed boost at 50 leaves 250.
    BoostPannel* shop = open();
    ASSERT_NE(shop, nullptr);
    press(shop->boostButtons[kSpeedBoost]);
    EXPECT_EQ(shop->selectedBoost, kSpeedBoost);

    // The mark is set after the boost was picked, so that just the writes made by the purchase are
    // counted.
    const size_t before = game->logLines().size();
    press(shop->buyButton);
    EXPECT_EQ(user->coin, 250);
    EXPECT_EQ(user->boostCount[kSpeedBoost], 1);
    EXPECT_EQ(user->boostDigits[kSpeedBoost], '1');
    EXPECT_EQ(shop->countLabels[kSpeedBoost]->text(), "1");
    EXPECT_EQ(savesSince(before), 1u) << "coins and boost must land in the same write";

    // What is on disk is what a fresh start reads.
    GNUserInfo::destroySharedUserInfo();
    // From here the values are read through the new object, because user was obtained before the
    // old one was destroyed.
    GNUserInfo* reloaded = GNUserInfo::sharedUserInfo();
    EXPECT_EQ(reloaded->coin, 250);
    EXPECT_EQ(reloaded->boostCount[kSpeedBoost], 1);
    EXPECT_EQ(reloaded->boostDigits[kSpeedBoost], '1');
}

TEST_F(BoostPannelTest, TooFewCoinsChargeNothing)
{
    Profile poor;
    // One coin short of the guard's price of 150, the closest a purchase can come and still be
    // refused.
    poor.coin = 149;
    BoostPannel* shop = open(poor);
    press(shop->boostButtons[kGuardBoost]);
    const size_t before = game->logLines().size();
    press(shop->buyButton);
    EXPECT_EQ(user->coin, 149);
    EXPECT_EQ(user->boostCount[kGuardBoost], 0);
    EXPECT_EQ(savesSince(before), 0u);
    // The refusal must leave coins, count and disk untouched and show itself through the message
    // box alone.
    ASSERT_NE(layer->messageBox, nullptr);
    EXPECT_EQ(layer->messageBox->type, gneMBNotEnoughCoins);

    // The shop under the box takes no presses until the box is closed, and the box's own
    // button, over the shop's, takes its tap.
    press(shop->playButton, 40);
    EXPECT_FALSE(layer->runStarted);
    ASSERT_FALSE(layer->messageBox->menu->children().empty());
    // The box's first menu item closes it, and the 20 steps let it disappear before the pointer is
    // checked.
    press(dynamic_cast<platform::MenuItemImage*>(layer->messageBox->menu->children().front().get()), 20);
    EXPECT_EQ(layer->messageBox, nullptr);
    EXPECT_EQ(layer->openPannels.size(), 1u) << "the shop stays open";
}

// The back key closes the shop, the not-enough-coins box over it too.
TEST_F(BoostPannelTest, TheBackKeyUnderTheMessageBoxClosesTheShopAndTheBox)
{
    Profile poor;
    poor.coin = 149;
    BoostPannel* shop = open(poor);
    press(shop->boostButtons[kGuardBoost]);
    press(shop->buyButton);
    ASSERT_NE(layer->messageBox, nullptr);
    // The box gets time to come in, so the back key meets a settled box and not one still opening.
    game->step(20);
    layer->popScene();
    // The open list empties at once, while the shop and box nodes stay until their exit has run.
    // That is why the pointers are checked only after kClosedFrames.
    EXPECT_TRUE(layer->openPannels.empty());
    for (const HostCallRecord& call : game->hostCalls()) EXPECT_NE(call.method, "JavaCloseGame");
    game->step(kClosedFrames);
    EXPECT_EQ(layer->boostPannel, nullptr);
    EXPECT_EQ(layer->messageBox, nullptr);
    EXPECT_FALSE(layer->runStarted) << "back is no play";
}

// A node's box in world points.
platform::Rect worldBox(const platform::Node* node)
{
    // boundingBox is given in the parent's points, so both corners go through the parent and not
    // the node itself. Converting two corners also carries the scale of the ancestors into the
    // size; it would not be enough for a rotated node.
    const platform::Rect box = node->boundingBox();
    const platform::Vec2 low = node->parent()->convertToWorldSpace(box.origin);
    const platform::Vec2 high = node->parent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(const platform::Rect& a, const platform::Rect& b)
{
    // The comparisons are strict, so boxes that merely touch do not overlap: spans 0 to 10 and 10
    // to 20 fail on 10 < 10.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The price is a coin and its digits, whole, inside the shop: the buy button covers neither, for
// any boost.
TEST_F(BoostPannelTest, ThePriceShowsItsCoinAndDigitsClearOfTheBuyButton)
{
    BoostPannel* shop = open();
    const platform::Rect frame = worldBox(shop->frame);
    for (int boost = 0; boost < BoostPannel::kBoostCount; ++boost) {
        SCOPED_TRACE(boost);
        // Picking a boost can change the price tag, so the tag and its parts are read again in
        // each round instead of once before the loop.
        press(shop->boostButtons[boost]);
        ASSERT_NE(shop->priceTag, nullptr);
        ASSERT_NE(shop->priceTag->coin, nullptr);
        EXPECT_EQ(shop->priceTag->price, BoostPannel::boost(boost).price);
        const platform::Rect button = worldBox(shop->buyButton);
        // The coin and the digits have different types, and a braced list needs a single one,
        // hence the casts to Node.
        for (const platform::Node* part : {static_cast<const platform::Node*>(shop->priceTag->coin),
                                           static_cast<const platform::Node*>(shop->priceTag->digits)}) {
            const platform::Rect box = worldBox(part);
            EXPECT_FALSE(overlap(box, button)) << box.minX() << "," << box.minY() << " under the button";
            EXPECT_GE(box.minX(), frame.minX());
            EXPECT_LE(box.maxX(), frame.maxX() - 24) << "within the frame's rim";
        }
    }
}

TEST_F(BoostPannelTest, BeforeAnyPickTheFirstBoostShowsWithItsPriceAndBuyBuysIt)
{
    BoostPannel* shop = open();
    // Selected and chosen are separate: selectedBoost is what the preview shows and what the buy
    // button buys, while boostDigits marks what goes into the next run. Opening the shop sets the
    // first and leaves the second at '0'.
    EXPECT_EQ(shop->selectedBoost, 0);
    ASSERT_NE(shop->previewPicture, nullptr);
    ASSERT_NE(shop->priceLabel, nullptr);
    EXPECT_EQ(shop->priceLabel->text(), std::to_string(BoostPannel::boost(0).price));
    EXPECT_EQ(shop->descriptionLabel->text(), BoostPannel::boost(0).english);
    EXPECT_EQ(user->boostDigits[0], '0') << "showing a boost does not choose it";
    press(shop->buyButton);
    EXPECT_EQ(user->coin, 300 - BoostPannel::boost(0).price);
    EXPECT_EQ(user->boostCount[0], 1);
}

TEST_F(BoostPannelTest, BuyingWithNothingSelectedChangesNothing)
{
    BoostPannel* shop = open();
    // The shop opens with boost 0 selected, so the empty selection is set by hand. Buying must
    // then return before -1 is used as an index.
    shop->selectedBoost = -1;
    press(shop->buyButton);
    EXPECT_EQ(user->coin, 300);
    for (int count : user->boostCount) EXPECT_EQ(count, 0);
}

// Each boost answers where it is drawn: on its picture (and the count beside it) and on its box.
TEST_F(BoostPannelTest, ATapOnABoostsPictureOrBoxPicksThatBoost)
{
    BoostPannel* shop = open();
    for (int boost = 0; boost < BoostPannel::kBoostCount; ++boost) {
        SCOPED_TRACE(boost);
        const platform::Node* picture = shop->boostPictures[boost];
        const platform::Vec2 middle = picture->parent()->convertToWorldSpace(picture->position());
        const platform::DigitLabel* label = shop->countLabels[boost];
        const platform::Rect digits = label->boundingBox();  // in the picture's points
        const platform::Vec2 count = label->parent()->convertToWorldSpace(
            {digits.origin.x + digits.size.width / 2, digits.origin.y + digits.size.height / 2});
        // Each tap flips the digit, so the checks compare with the value before the first one:
        // from '0', the picture makes it '1' and the count beside it makes it '0' again. The
        // selection stays on the boost through both.
        const char before = user->boostDigits[boost];
        game->tap(middle);
        game->step(2);
        EXPECT_EQ(shop->selectedBoost, boost) << "its picture";
        EXPECT_NE(user->boostDigits[boost], before);
        game->tap(count);
        game->step(2);
        EXPECT_EQ(user->boostDigits[boost], before) << "the count beside it";
        press(shop->boostButtons[boost]);
        EXPECT_EQ(shop->selectedBoost, boost) << "its box";
    }
}

TEST_F(BoostPannelTest, BuyingChoosesTheBoostEvenWhenItWasDeselected)
{
    BoostPannel* shop = open();
    // The first press chooses the boost and the second drops it, yet it stays selected. Buying
    // then sets the digit to '1' and takes 100 of the 300 coins.
    press(shop->boostButtons[0]);
    press(shop->boostButtons[0]);
    EXPECT_EQ(user->boostDigits[0], '0');
    press(shop->buyButton);
    EXPECT_EQ(user->boostDigits[0], '1');
    EXPECT_EQ(user->coin, 200);
}

TEST_F(BoostPannelTest, SelectingShowsPreviewPriceAndDescription)
{
    BoostPannel* shop = open();
    press(shop->boostButtons[kGuardBoost]);
    ASSERT_NE(shop->priceLabel, nullptr);
    EXPECT_EQ(shop->priceLabel->text(), "150");
    EXPECT_EQ(shop->descriptionLabel->text(), "Block any damage\nfor once.");
    // contentSize ignores the node's own scale, so the drawn width is the product of the two. The
    // half point above 250 allows for rounding.
    EXPECT_LE(shop->descriptionLabel->contentSize().width * shop->descriptionLabel->scaleX(), 250.5f);
    press(shop->boostButtons[kNoRushBoost]);
    EXPECT_EQ(shop->priceLabel->text(), "100");
    EXPECT_EQ(shop->previewPicture->parent(), shop->content);
    // Counting the children that are the preview shows that it was added to the content exactly
    // once after two selections.
    int previews = 0;
    for (const auto& child : shop->content->children()) previews += child.get() == shop->previewPicture;
    EXPECT_EQ(previews, 1);
}

TEST_F(BoostPannelTest, KoreanDescriptions)
{
    GameHarness::Options korean;
    // Language 8 selects the Korean texts; the line break is part of the expected description.
    korean.language = 8;
    BoostPannel* shop = open({}, korean);
    press(shop->boostButtons[kSpeedBoost]);
    EXPECT_EQ(shop->descriptionLabel->text(), "용사의 기본 이동속도가\n15% 상승");
}

TEST_F(BoostPannelTest, ButtonAndPictureStatesFollowTheChoiceAndTheCount)
{
    // The tick needs both a chosen digit and a count above zero, while grey depends on the count
    // alone. So '1' with 0 is grey and unticked, '0' with 1 is neither grey nor ticked, and a
    // count of -1 is treated like 0.
    struct Case {
        char digit;
        int count;
        bool ticked;
        bool grey;  // the box and the picture
    };
    // Every box shows; only a boost that takes part in the next run is ticked.
    const Case cases[] = {
        {'1', 2, true, false},
        {'1', 0, false, true},
        {'0', 1, false, false},
        {'0', 0, false, true},
        // A digit the game never writes still counts as chosen, as it does when the run arms it.
        {'2', 1, true, false},
        {'1', -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("digit ") + c.digit + " count " + std::to_string(c.count));
        Profile profile;
        std::string digits = "0000000000";
        // The digit is written before c_str is taken, and digits stays alive until open has built
        // the game from the profile.
        digits[0] = c.digit;
        profile.boostDigits = digits.c_str();
        profile.boostCount[0] = c.count;
        BoostPannel* shop = open(profile);
        // An unavailable boost is shown by the grey tint and not by transparency, so the box stays
        // fully opaque in each case.
        EXPECT_EQ(shop->boostButtons[0]->opacity(), 255);
        EXPECT_EQ(shop->boostTicks[0]->isVisible(), c.ticked);
        EXPECT_EQ(shop->boostButtons[0]->color() == platform::Color3(166, 166, 166), c.grey);
        EXPECT_EQ(shop->boostPictures[0]->color() == platform::Color3(166, 166, 166), c.grey);
    }
}

TEST_F(BoostPannelTest, BuyingTicksTheBoxOfTheBoughtBoost)
{
    BoostPannel* shop = open();
    // Three states in a row: chosen with count 0 gives no tick, buying raises the count to 1 and
    // ticks it, and the next press drops the choice while the count stays, so the tick goes.
    press(shop->boostButtons[kGuardBoost]);
    EXPECT_FALSE(shop->boostTicks[kGuardBoost]->isVisible()) << "chosen but not owned";
    press(shop->buyButton);
    EXPECT_TRUE(shop->boostTicks[kGuardBoost]->isVisible());
    press(shop->boostButtons[kGuardBoost]);
    EXPECT_FALSE(shop->boostTicks[kGuardBoost]->isVisible()) << "owned but left out";
}

TEST_F(BoostPannelTest, BackClosesWithoutARunAndPlayStartsOne)
{
    BoostPannel* shop = open();
    press(shop->backButton);
    EXPECT_TRUE(layer->openPannels.empty());
    // The 60 steps beyond the exit leave time for a run started by mistake to show up before
    // startTriggered is checked.
    game->step(kClosedFrames + 60);
    EXPECT_EQ(layer->boostPannel, nullptr);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->startTriggered);

    layer->showBoostPannel();
    game->step(kShownFrames);
    platform::RefPtr<platform::Node> heroBefore(layer->hero);  // kept, so a new one cannot reuse its address
    press(layer->boostPannel->playButton);
    EXPECT_TRUE(layer->openPannels.empty());
    game->step(kClosedFrames + 35);
    EXPECT_EQ(layer->boostPannel, nullptr);
    // Play replaces the hero instead of reusing it, so code that holds the layer's hero across
    // this press would be left with a node outside the scene.
    EXPECT_NE(layer->hero, heroBefore.get()) << "the hero is built anew";
    EXPECT_EQ(heroBefore->parent(), nullptr);
    EXPECT_TRUE(GNGameInfo::sharedGameInfo()->startTriggered);
}

TEST_F(BoostPannelTest, PressesDuringTheExitAreIgnored)
{
    BoostPannel* shop = open();
    // The handler is called directly, without touches and without a step in between, so it has to
    // ignore the later calls by itself; a disabled menu would not help here.
    shop->menuCallBack(shop->playButton);
    shop->menuCallBack(shop->backButton);
    shop->menuCallBack(shop->buyButton);
    game->step(kClosedFrames + 35);
    EXPECT_EQ(layer->boostPannel, nullptr);
    EXPECT_TRUE(GNGameInfo::sharedGameInfo()->startTriggered) << "the first press, play, wins";
}

TEST_F(BoostPannelTest, OnlyOneShopAtATime)
{
    open();
    // The second call comes while the first shop is open and must not add another entry to the
    // open list, or the back key would have two to close.
    layer->showBoostPannel();
    EXPECT_EQ(layer->openPannels.size(), 1u);
}

TEST_F(BoostPannelTest, BoughtBoostsActInTheNextRunAndAreUsedUp)
{
    Profile rich;
    // Exactly the price of one of each: 400 less 100, 50, 150 and 100 is 0, so a wrong price
    // anywhere shows in the final coins.
    rich.coin = 400;
    BoostPannel* shop = open(rich);
    for (int boost = 0; boost < BoostPannel::kBoostCount; ++boost) {
        // Picking comes before buying because the buy button acts on the selected boost. Buying
        // also chooses it, so all four take part in the next run.
        press(shop->boostButtons[boost]);
        press(shop->buyButton);
    }
    EXPECT_EQ(user->coin, 0);
    press(shop->playButton);
    game->step(kClosedFrames + 35);
    ASSERT_TRUE(GNGameInfo::sharedGameInfo()->startTriggered);
    EXPECT_TRUE(layer->boostArmed[0]) << "the start-booster button offers it";
    EXPECT_TRUE(layer->boostArmed[kSpeedBoost]);
    EXPECT_TRUE(layer->boostArmed[kGuardBoost]);
    EXPECT_TRUE(layer->boostArmed[kNoRushBoost]);
    // Being armed only says that the boost is available to the run; the hero's own flag shows that
    // the speed boost is really acting.
    EXPECT_TRUE(layer->hero->speedBoostOn);
    EXPECT_EQ(user->boostCount[kSpeedBoost], 0);
    EXPECT_EQ(user->boostCount[kNoRushBoost], 0);
    EXPECT_EQ(user->boostCount[kGuardBoost], 1) << "the guard is spent only when it saves the hero";
    EXPECT_EQ(user->boostCount[0], 1) << "the wing boost is spent only by its button";

    // The next run finds no speed or no-rush boost left, although both stay chosen.
    GNUserInfo::destroySharedUserInfo();
    // Reading through a newly made user object shows that the spending was saved and not just
    // changed in memory.
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->boostCount[kSpeedBoost], 0);
}

TEST_F(BoostPannelTest, PicturesInBothLanguages)
{
    for (int language : {0, 8}) {
        GameHarness::Options options;
        options.offscreenRenderer = true;
        options.language = language;
        Profile profile;
        // Boost 1 is owned and chosen while the others have no stock, so one picture holds a
        // ticked box next to grey ones.
        profile.boostCount[1] = 2;
        profile.boostDigits = "0100000000";
        BoostPannel* shop = open(profile, options);
        press(shop->boostButtons[kNoRushBoost], 30);
        keepPicture(std::string("boost_shop_") + (language == 8 ? "kr" : "en") + ".png");
    }
}
