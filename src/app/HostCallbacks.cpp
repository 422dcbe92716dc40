/*
 * Turns the host's named callbacks into actions on the live play layer, the loop and the sound.
 * registerHostCallbacks puts each one into the platform's bridge under its full name, and a
 * callback logs its call before it acts. Pause and resume work around the pause panel, which keeps
 * the music off while it is up. Results of advertisements pass one common gate first and are then
 * sorted by the global _gShowADType.
 */
#include "app/HostCallbacks.h"

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

namespace {

// Values compared with _gShowADType. Another value, such as 1, is logged by ADWatchFinish and
// passed over by ADWatchFailed.
constexpr int kAdForCoins = 0;
constexpr int kAdForContinue = 2;
constexpr int kAdForBossSkip = 3;

// An advertisement result counts only for the one request outstanding and a live play layer.
PlayLayer* layerForAdResult(const char* callback)
{
    // Tested before the layer, so a result nobody asked for is dropped even when a run could take
    // it.
    if (!HostCalls::takeAdRequest()) {
        platform::log("%s WITHOUT A REQUEST, IGNORED", callback);
        return nullptr;
    }
    if (!_gPlayLayer) platform::log("%s WITHOUT A PLAY LAYER, IGNORED", callback);
    return _gPlayLayer;
}

}  // namespace

void Java_com_velmora_skyvault_Skyvault_PauseEngine()
{
    platform::log("CALLBACK PauseEngine");
    PlayLayer* layer = _gPlayLayer;
    // Each screen has one outcome: a run (a boss fight too) shows the pause panel; the title,
    // the intro and the results go on as they are, since a stopped loop whose buttons still
    // answer would be a silent half-freeze.
    if (layer && layer->gameInfo->isGameOver) {
        platform::log("PauseEngine OUTSIDE A RUN, NO EFFECT");
        return;
    }
    if (layer) {
        // During the 3-2-1 after a pause the pause starts over.
        if (!layer->gamePaused || layer->lazyResumeRunning()) layer->pauseRoutine();
    } else {
        // With no layer there is no pause panel to open, so the whole loop stops instead.
        platform::Director::get().stopLoop();
    }
    // Reached with or without a layer, also when the run was paused already; only the return above
    // leaves the sound on.
    platform::Audio& audio = platform::Director::get().audio();
    audio.pauseMusic();
    audio.pauseAllEffects();
}

void Java_com_velmora_skyvault_Skyvault_ResumeEngine()
{
    platform::log("CALLBACK ResumeEngine");
    // Called even when PauseEngine opened the panel and left the loop alone.
    platform::Director::get().startLoop();
    platform::Audio& audio = platform::Director::get().audio();
    // Under the pause panel the music waits for the panel's own resume.
    if (!(_gPlayLayer && _gPlayLayer->gamePaused)) audio.resumeMusic();
    audio.resumeAllEffects();
    if (_gPlayLayer) _gPlayLayer->hostCameBack();
}

void Java_com_velmora_skyvault_Skyvault_BackKeyPushed()
{
    platform::log("CALLBACK BackKeyPushed");
    if (_gPlayLayer)
        _gPlayLayer->popScene();
    else
        platform::log("BackKeyPushed WITHOUT A PLAY LAYER, IGNORED");
}

void Java_com_velmora_skyvault_Skyvault_EveryPlaySupport()
{
    platform::log("CALLBACK EveryPlaySupport");
    _gIsEPSupport = true;
}

void Java_com_velmora_skyvault_Skyvault_EveryPlayRecordSupport()
{
    platform::log("CALLBACK EveryPlayRecordSupport");
    // Recording support includes plain support, so this call alone sets both flags, whatever order
    // the host calls in.
    _gIsEPSupport = true;
    _gIsEPRSupport = true;
}

void Java_com_velmora_skyvault_Skyvault_ADEnable()
{
    platform::log("CALLBACK ADEnable");
    _gIsAD = true;
}

void Java_com_velmora_skyvault_Skyvault_ADWatchFinish()
{
    platform::log("CALLBACK ADWatchFinish %d", _gShowADType);
    PlayLayer* layer = layerForAdResult("ADWatchFinish");
    if (!layer) return;
    switch (_gShowADType) {
        case kAdForCoins: layer->rewardsEffect(); break;
        case kAdForContinue: layer->ADContinueGame(); break;
        case kAdForBossSkip:
            // The grant waits one second as an action on the layer; the request was already
            // checked above and is not tested again.
            layer->runAction(
                platform::sequence({platform::delay(1.0), platform::callFunc([layer] { layer->BossSkipGranted(); })}));
            break;
        default: platform::log("ADWatchFinish FOR UNKNOWN TYPE %d", _gShowADType);
    }
}

void Java_com_velmora_skyvault_Skyvault_ADWatchFailed()
{
    platform::log("CALLBACK ADWatchFailed %d", _gShowADType);
    PlayLayer* layer = layerForAdResult("ADWatchFailed");
    if (!layer) return;
    // A failed advertisement for coins matches neither test, so no layer method is called for it.
    if (_gShowADType == kAdForContinue)
        layer->ADContinueFailed();
    else if (_gShowADType == kAdForBossSkip)
        layer->BossSkipCancel();
}

void Java_com_velmora_skyvault_Skyvault_TakeSnapShot(const char* path)
{
    platform::log("CALLBACK TakeSnapShot");
    // A null path turns into an empty one, since building a string from null is undefined.
    GNGameInfo::sharedGameInfo()->setThumbnailPath(path ? path : "");
}

void registerHostCallbacks()
{
    using Entry = platform::HostBridge::Entry;
    // Wraps a callback without parameters as a bridge entry and drops the string the bridge
    // passes. The function pointer is copied into the entry, which outlives this function.
    auto plain = [](void (*fn)()) -> Entry { return [fn](const std::string&) { fn(); }; };
    const std::pair<const char*, Entry> entries[] = {
        {"PauseEngine", plain(Java_com_velmora_skyvault_Skyvault_PauseEngine)},
        {"ResumeEngine", plain(Java_com_velmora_skyvault_Skyvault_ResumeEngine)},
        {"BackKeyPushed", plain(Java_com_velmora_skyvault_Skyvault_BackKeyPushed)},
        {"EveryPlaySupport", plain(Java_com_velmora_skyvault_Skyvault_EveryPlaySupport)},
        {"EveryPlayRecordSupport", plain(Java_com_velmora_skyvault_Skyvault_EveryPlayRecordSupport)},
        {"ADEnable", plain(Java_com_velmora_skyvault_Skyvault_ADEnable)},
        {"ADWatchFinish", plain(Java_com_velmora_skyvault_Skyvault_ADWatchFinish)},
        {"ADWatchFailed", plain(Java_com_velmora_skyvault_Skyvault_ADWatchFailed)},
        {"TakeSnapShot",
         [](const std::string& path) { Java_com_velmora_skyvault_Skyvault_TakeSnapShot(path.c_str()); }},
    };
    platform::HostBridge& host = platform::Director::get().host();
    host.setEntryPrefix(kHostEntryPrefix);
    // The table holds short names; the prefix makes "PauseEngine" into
    // "Java_com_velmora_skyvault_Skyvault_PauseEngine".
    for (const auto& [name, entry] : entries) host.registerEntry(std::string(kHostEntryPrefix) + name, entry);
}
