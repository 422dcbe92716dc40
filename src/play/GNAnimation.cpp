/*
 * Turns Animations.plist into ready-made frame animations and hands out sprites and play actions
 * by name. Loading runs on the first sharedAnimation() call: each group loads its sheet, then each
 * frame list is split into frame numbers and a trailing delay, and the result goes into the
 * director's animation cache under "Name-key". Delays and first-frame names are kept beside it in
 * maps with the same keys. Bad entries are logged and skipped, so one broken group does not stop
 * the rest.
 */
#include "play/GNAnimation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/GameState.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/SpriteFrameCache.h"

using namespace platform;

// A reference to the slot inside the game state, not a copy, so it follows each creation and purge
// by itself.
GNAnimation*& GNAnimation::animation = gameState().animation.object;

namespace {

constexpr size_t kMaxFrameListLength = 1023;
// Nine digits stay below 2^31, so std::stol cannot throw out of range even where long has 32 bits.
constexpr size_t kMaxBoundDigits = 9;
// Far above any real sheet; stops a damaged range from expanding into millions of names.
constexpr long kMaxRangeFrames = 1024;

bool isDecimal(const std::string& s)
{
    // isdigit needs a non-negative value, hence unsigned char for bytes above 127.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The whole token, spaces around it aside (other tools write "0.1 "), must be a finite,
// non-negative number.
bool parseDelay(const std::string& token, float& delay)
{
    const char* begin = token.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    const char* rest = end;
    while (std::isspace(static_cast<unsigned char>(*rest))) ++rest;
    // end == begin means strtod read nothing; the finite test is needed because strtod also
    // accepts "inf" and "nan".
    if (end == begin || *rest != '\0' || !std::isfinite(value) || value < 0 || value > 1e6) return false;
    delay = static_cast<float>(value);
    return true;
}

void expandRange(const std::string& piece, std::vector<std::string>& out)
{
    // "3-5" gives 3, 4, 5 and "01-03" gives 1, 2, 3, as leading zeros are lost in the conversion.
    // A reversed range such as "5-3" adds nothing. With two dashes, "1-2-3" splits into "1" and
    // "2-3", which is no decimal, so the piece stays a name.
    const size_t dash = piece.find('-');
    const std::string low = piece.substr(0, dash), high = piece.substr(dash + 1);
    if (!isDecimal(low) || !isDecimal(high)) {
        out.push_back(piece);  // a name that merely contains "-"
        return;
    }
    if (low.size() > kMaxBoundDigits || high.size() > kMaxBoundDigits) {
        log("Frame range skipped, bound over %zu digits [%s]", kMaxBoundDigits, piece.c_str());
        return;
    }
    const long from = std::stol(low), to = std::stol(high);
    // Both ends count: 1-1024 is exactly 1024 frames and passes, 0-1024 is one too many.
    if (to - from + 1 > kMaxRangeFrames) {
        log("Frame range skipped, over %ld frames [%s]", kMaxRangeFrames, piece.c_str());
        return;
    }
    for (long i = from; i <= to; ++i) out.push_back(std::to_string(i));
}

const PlistDict* dictAt(const PlistDict& d, const char* key)
{
    const PlistValue* v = d.find(key);
    return v ? v->dict() : nullptr;
}

const std::string* stringAt(const PlistDict& d, const char* key)
{
    const PlistValue* v = d.find(key);
    return v ? v->string() : nullptr;
}

}  // namespace

GNAnimation* GNAnimation::sharedAnimation()
{
    StatePart<GNAnimation>& part = gameState().animation;
    if (!part.object) {
        // The deleter also nulls the slot, which the test above relies on to build a new library
        // after a purge.
        part = {new GNAnimation(), [](GNAnimation*& library) { delete std::exchange(library, nullptr); }};
        part.object->load();
    }
    return part.object;
}

void GNAnimation::purgeSharedAnimation()
{
    gameState().animation.reset();
}

void GNAnimation::load()
{
    animationCache = &Director::get().animations();
    std::optional<PlistValue> root = readPlistResource("Animations.plist");
    if (!root) return;  // the reader has logged; the library stays empty
    if (!root->dict()) {
        log("Animations.plist is not a dictionary; no animations loaded");
        return;
    }
    aniPlist = *root->dict();
    const PlistDict* groups = dictAt(aniPlist, "Animation");
    if (!groups) {
        log("Animations.plist has no \"Animation\" dictionary; no animations loaded");
        return;
    }
    for (const auto& [label, value] : groups->entries()) {
        if (const PlistDict* group = value.dict())
            loadGroup(label, *group);
        else
            log("Animation group %s skipped: not a dictionary", label.c_str());
    }
}

void GNAnimation::loadGroup(const std::string& label, const PlistDict& group)
{
    const std::string* sheetName = stringAt(group, "SheetName");
    const std::string* imageName = stringAt(group, "ImageName");
    const PlistDict* aniInfo = dictAt(group, "AniInfo");
    const std::string* name = aniInfo ? stringAt(*aniInfo, "Name") : nullptr;
    const PlistDict* data = aniInfo ? dictAt(*aniInfo, "Data") : nullptr;
    const char* missing = !sheetName   ? "SheetName"
                          : !imageName ? "ImageName"
                          : !aniInfo   ? "AniInfo"
                          : !name      ? "AniInfo/Name"
                          : !data      ? "AniInfo/Data"
                                       : nullptr;
    if (missing) {
        log("Animation group %s skipped: no valid %s", label.c_str(), missing);
        return;
    }
    // The sheet must be in the frame cache before getAniFrame looks its frames up by name.
    loadSheet(*sheetName);

    for (const auto& [key, value] : data->entries()) {
        // With Name "hero", key "Run", ImageName "char" and list "1-3;0.1", this registers
        // "hero-Run" with frames char_1.png to char_3.png, a delay of 0.1 and char_1.png as first
        // frame.
        const std::string aniName = *name + "-" + key;
        const std::string* frameList = value.string();
        std::vector<std::string> tokens =
            frameList ? componentsSeparatedByCharactersInSet(*frameList, ";") : std::vector<std::string>{};
        float delay = 0;
        if (tokens.empty() || !parseDelay(tokens.back(), delay)) {
            log("Animation %s skipped: its frame list does not end with a delay", aniName.c_str());
            continue;
        }
        std::vector<RefPtr<SpriteFrame>> frames = getAniFrame(tokens, *imageName);
        log("Animation : %s Frames : %d , delay : %f", aniName.c_str(), static_cast<int>(frames.size()), delay);
        // The last token is the delay, so a list of one token names no frame.
        if (tokens.size() > 1)
            aniFirstFrames[aniName] = *imageName + "_" + tokens.front() + ".png";
        else
            aniFirstFrames.erase(aniName);
        aniDelays[aniName] = delay;
        // Added even when no frame was found; getAnimate rejects such an empty animation later.
        animationCache->add(aniName, Animation::create(std::move(frames), delay));
        log("ANIMATION NAME : %s", aniName.c_str());
    }
}

void GNAnimation::loadSheet(const std::string& sheetName)
{
    // A sheet whose batch failed is stored as null, and count still finds it, so it is not tried
    // again.
    if (sheetBatches.count(sheetName)) return;
    Director::get().frames().addSheet(sheetName + ".plist");
    RefPtr<SpriteBatch> batch = SpriteBatch::create(sheetName + ".png", 21);
    if (batch) {
        batch->texture()->setAliased();
        lastBatchNode = batch;
    }
    sheetBatches[sheetName] = batch;
}

std::vector<std::string> GNAnimation::componentsSeparatedByCharactersInSet(const std::string& text,
                                                                           const std::string& delimiters)
{
    std::string buffer = text;
    if (buffer.size() > kMaxFrameListLength) {
        log("Frame list cut at %zu characters [%.32s...]", kMaxFrameListLength, text.c_str());
        buffer.resize(kMaxFrameListLength);
    }
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= buffer.size()) {
        size_t end = buffer.find_first_of(delimiters, start);
        if (end == std::string::npos) end = buffer.size();
        std::string piece = buffer.substr(start, end - start);
        if (!piece.empty()) {
            if (piece.find('-') == std::string::npos)
                out.push_back(piece);
            else
                expandRange(piece, out);
        }
        // When the last piece reaches the end of the text, start becomes size + 1 and ends the
        // loop.
        start = end + 1;
    }
    return out;
}

std::vector<RefPtr<SpriteFrame>> GNAnimation::getAniFrame(const std::vector<std::string>& tokens,
                                                          const std::string& prefix)
{
    std::vector<RefPtr<SpriteFrame>> frames;
    // i + 1 < size leaves out the delay and, unlike size() - 1, does not wrap around for an empty
    // list.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string frameName = prefix + "_" + tokens[i] + ".png";
        if (SpriteFrame* frame = Director::get().frames().find(frameName))
            frames.emplace_back(frame);
        else
            log("Frame is nil [%s]", frameName.c_str());
    }
    return frames;
}

RefPtr<Sprite> GNAnimation::spriteFromCache(const std::string& frameName)
{
    return Sprite::createWithFrameName(frameName);
}

RefPtr<Sprite> GNAnimation::spriteFromAnimation(const std::string& name)
{
    std::string first = getFirstFrame(name);
    if (first.empty()) {
        log("Animation has no first frame [%s]", name.c_str());
        return nullptr;
    }
    return spriteFromCache(first);
}

std::string GNAnimation::getFirstFrame(const std::string& name) const
{
    auto it = aniFirstFrames.find(name);
    return it == aniFirstFrames.end() ? std::string() : it->second;
}

Animation* GNAnimation::getAnimation(const std::string& name) const
{
    return animationCache ? animationCache->find(name) : nullptr;
}

float GNAnimation::getAnimationDelay(const std::string& name) const
{
    auto it = aniDelays.find(name);
    return it == aniDelays.end() ? 0.0f : it->second;
}

void GNAnimation::applyFactor(Animation* anim, const std::string& name, float factor)
{
    if (factor == 1) return;
    auto base = aniDelays.find(name);
    // Scales the loaded delay where one is recorded, not the current one, so factors do not pile
    // up: 0.5 asked twice on a 0.1 delay gives 0.05 both times. The change lands on the Animation
    // shared through the cache.
    anim->setDelayPerUnit((base == aniDelays.end() ? anim->delayPerUnit() : base->second) * factor);
}

ActionPtr GNAnimation::getAnimate(const std::string& name, float factor)
{
    Animation* anim = getAnimation(name);
    if (!anim) {
        log("animation is nil %p", static_cast<void*>(anim));
        return nullptr;
    }
    applyFactor(anim, name, factor);
    if (anim->frames().empty()) {
        log("animation has no frames [%s]", name.c_str());
        return nullptr;
    }
    return animate(anim);
}

ActionPtr GNAnimation::getAnimateSeq(const std::string& name, int opacity, float scaleX, float scaleY, float factor,
                                     float fadeTime, float outTime)
{
    // getAnimate comes first because it applies the factor, and the duration read below must be
    // the scaled one.
    ActionPtr play = getAnimate(name, factor);
    Animation* anim = getAnimation(name);
    const double duration = anim ? anim->duration() : 0;
    // The fade-out starts half its length before the frames end: 0.8 s of frames with outTime 0.4
    // wait 0.6 s and are gone at 1.0 s. When the frames are too short for that, 0.1 s giving -0.1,
    // the wait is outTime itself.
    double wait = duration - outTime / 2;
    if (wait <= 0) wait = outTime;
    const auto target = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    return spawn({spawn({fadeTo(fadeTime, target), play}),
                  sequence({delay(wait), spawn({scaleTo(outTime, scaleX, scaleY), fadeTo(outTime, 0)})})});
}

SpriteBatch* GNAnimation::getBatchNode()
{
    // Emptied and detached so the caller can add it to another parent; the RefPtr keeps it alive
    // once its parent lets go. The batch is that of the last sheet whose batch could be created,
    // or null.
    if (lastBatchNode && lastBatchNode->parent()) {
        lastBatchNode->removeAllChildren(true);
        lastBatchNode->removeFromParent(true);
    }
    return lastBatchNode.get();
}
