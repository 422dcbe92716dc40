// The sprite-sheet animation library: loads "Animations.plist" and its sheets once, registers
// every frame animation in the engine's animation cache and serves sprites and animate actions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/files/Plist.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatch.h"
#include "platform/scene/SpriteFrame.h"

class GNAnimation {
public:
    static GNAnimation*& animation;  // the one in the game state; null until first use

    // Created and loaded on the first call.
    static GNAnimation* sharedAnimation();
    // Drops the singleton so the next sharedAnimation() loads afresh (tests).
    static void purgeSharedAnimation();

    platform::RefPtr<platform::Sprite> spriteFromCache(const std::string& frameName);
    platform::RefPtr<platform::Sprite> spriteFromAnimation(const std::string& name);
    // Empty when the animation has no first frame or was never defined.
    std::string getFirstFrame(const std::string& name) const;
    platform::Animation* getAnimation(const std::string& name) const;
    // 0 for a name never defined.
    float getAnimationDelay(const std::string& name) const;
    // One play of the animation; null (logged) for an unknown name or an animation without frames.
    platform::ActionPtr getAnimate(const std::string& name, float factor);
    platform::ActionPtr getAnimateSeq(const std::string& name, int opacity, float scaleX, float scaleY, float factor,
                                      float fadeTime, float outTime);
    platform::SpriteBatch* getBatchNode();

    // Splits at any of the delimiters, drops empty pieces and expands "a-b" ranges of decimals.
    static std::vector<std::string> componentsSeparatedByCharactersInSet(const std::string& text,
                                                                         const std::string& delimiters);
    // The frames of every token but the last (the delay); missing frames are logged and skipped.
    std::vector<platform::RefPtr<platform::SpriteFrame>> getAniFrame(const std::vector<std::string>& tokens,
                                                                     const std::string& prefix);

    platform::PlistDict aniPlist;
    std::map<std::string, platform::RefPtr<platform::SpriteBatch>> sheetBatches;
    std::map<std::string, float> aniDelays;
    std::map<std::string, std::string> aniFirstFrames;
    platform::RefPtr<platform::SpriteBatch> lastBatchNode;
    platform::AnimationCache* animationCache = nullptr;

private:
    GNAnimation() = default;
    void load();
    void loadGroup(const std::string& label, const platform::PlistDict& group);
    void loadSheet(const std::string& sheetName);
    void applyFactor(platform::Animation* anim, const std::string& name, float factor);
};
