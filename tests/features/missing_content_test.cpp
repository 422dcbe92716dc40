// Pickups and effects whose pictures are missing are logged with their fixed lines and stay out
// of play; the run goes on without them.
#include "feature_fixture.h"
#include "features/CoinField.h"
#include "features/EffectPool.h"
#include "features/PlayEffects.h"
#include "features/Warp.h"
#include "platform/director/Director.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using MissingContent = FeatureRun;

TEST_F(MissingContent, CoinWithoutItsSpriteIsNeverHandedOut)
{
    // The frame has to go before Coin::create runs, because the missing picture is noticed and
    // logged while the coin is made.
    platform::Director::get().frames().remove("coin0_0.png");
    platform::RefPtr<Coin> coin = Coin::create(layer->world);
    EXPECT_TRUE(game->logContains("Coin Skin is nil "));
    EXPECT_FALSE(coin->usable());
    coin->setCoinXY(gneCoinGold, 320, 480);  // a use by mistake stays harmless
    coin->goInitialPos();
    // Marking the pooled coins decorative takes them out of the running, so the null answer below
    // shows that the pictureless coin itself was refused.
    for (Coin* pooled : layer->coinField->coins) pooled->state = gneCSDecorative;
    // The pool stores raw pointers, so the coin is popped again before its RefPtr lets go;
    // otherwise the layer would keep a dangling pointer.
    layer->coinField->coins.push_back(coin.get());
    EXPECT_EQ(layer->coinField->getUsableCoin(), nullptr);
    layer->coinField->coins.pop_back();
}

TEST_F(MissingContent, ItemWithoutItsPictureIsNeverPlaced)
{
    platform::Director::get().frames().remove("item_3.png");
    platform::RefPtr<Item> item = Item::create(layer->world, gneItemBoost);
    EXPECT_TRUE(game->logContains("Item Skin is nil [item_3.png]"));
    EXPECT_FALSE(item->usable());
    Item* real = layer->itemBoard->items[gneItemBoost];
    layer->itemBoard->items[gneItemBoost] = item.get();
    EXPECT_FALSE(layer->placeItemOnBlock(gneItemBoost, layer->blockPool->getBlock(gneBTPlain)));
    layer->itemBoard->items[gneItemBoost] = real;
}

TEST_F(MissingContent, EffectsAndWarpsWithoutTheirContentAreLoggedAndSkipped)
{
    // A separate pool leaves the layer's own effects alone. The two play calls log one line
    // apiece, hence the count of 2.
    EffectPool empty;
    empty.build(layer, hero, nullptr);
    empty.playMulti(gneMEFireFlare, 0, {320, 480});
    empty.playSingle(gneSEBoost, {0, 0});
    EXPECT_EQ(game->logCount("Effect is nil: "), 2);
    platform::RefPtr<Warp> warp = Warp::create(9);
    EXPECT_TRUE(game->logContains("WARP KIND IS INVALID [9]"));
    warp->runWarpAnimation(1, 2, 0.1f, 0.2f);
    warp->stopWarpAnimation(0);
    play(60);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
}

TEST_F(MissingContent, ElevenFlaresAtOnceDropTheLastWithTheLogLine)
{
    // No step runs between the calls, so no flare can finish and free its sprite: ten calls take
    // the ten sprites and the eleventh finds none.
    for (int i = 0; i < 11; ++i) layer->playMultiEffect(gneMEFireFlare, 0, {320, 480});
    EXPECT_EQ(game->logCount("Effect is nil: 1"), 1);
    int playing = 0;
    for (platform::Sprite* sprite : layer->playEffects->effects->multi[gneMEFireFlare])
        playing += sprite && sprite->numberOfRunningActions() > 0;
    EXPECT_EQ(playing, 10);
}

}  // namespace
