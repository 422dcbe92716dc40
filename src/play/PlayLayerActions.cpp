/*
 * Small helpers of the play layer for delayed sounds and hero animations, and for hiding or
 * removing nodes. Delayed work runs as an action on the layer itself, so stopping the layer's
 * actions also drops whatever is still waiting.
 */
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/director/Director.h"
#include "play/PlayLayer.h"

void PlayLayer::RunHeroAnimation(int animation, float delay, float speed)
{
    // One decimal of the speed survives, as the armature's speed scale always had.
    float speedScale = float(int(speed * 10)) / 10;
    // A speed of 1.27 becomes int(12.7) = 12 and then 1.2; a positive speed below 0.1 becomes 0.
    runAction(platform::sequence({platform::delay(delay), platform::callFunc([this, animation, speedScale] {
                                      applyHeroAnimation(animation, speedScale);
                                  })}));
}

void PlayLayer::PlaySound(const std::string& file, float delay)
{
    // The name is captured by copy, since the caller's string may be gone when the delay ends.
    runAction(platform::sequence({platform::delay(delay), platform::callFunc([this, file] { PlayEfSound(file); })}));
}

void PlayLayer::PlayEfSound(const std::string& file)
{
    HC::PlaySound(file);
}

void PlayLayer::UnvisibleSprite(platform::Node* node)
{
    if (!node) return;
    node->setVisible(false);
    node->stopAllActions();
}

void PlayLayer::UnloadSprite(platform::Node* node)
{
    if (!node) return;
    // Unlike UnvisibleSprite, this gives up the parent's hold on the node, so a raw pointer to it
    // must not be used afterwards unless something else owns it.
    node->stopAllActions();
    node->removeFromParent(true);
}

void PlayLayer::RunHeroIdleEmotion()
{
    platform::Random& random = platform::Director::get().random();
    static constexpr int kEmotions[] = {3, 2, 5};
    for (int emotion : kEmotions) {
        // The draws are made in turn: emotion 3 shows in 1/3 of calls, 2 in 2/9, 5 in 4/27, and
        // none in the remaining 8/27.
        if (random.below(3) == 0) {
            showHeroEmotion(emotion, 0.2f);
            return;
        }
    }
}

void PlayLayer::makeBackStop()
{
    if (!startBoostOn) backScrollSpeed = 0;
}
