// Feeds arbitrary slots and difficulties to the continue snapshot's restore on a built play
// layer, as a damaged or edited save file would hand them over at the next start. A snapshot
// it takes must land in the layer as stored; one it refuses must leave the layer untouched.
// The layer is built once and put back after each input, so a million inputs fit in minutes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "app/Launch.h"
#include "frontend/ContinueSnapshot.h"
#include "platform/armature/Armature.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// What restore may change, to compare against and to put back.
struct LayerProgress {
    float backY[3] = {};
    float storedBackOffset = 0;
    int patternGroup = 0, patternStep = 0, score = 0, bossPoints = 0, bossStage = 0;
    float rowDelay = 0, blockGravityScale = 0, bossPower = 0;
    bool bossNeeded = false;

    static LayerProgress of(const PlayLayer& layer)
    {
        LayerProgress p;
        for (int i = 0; i < 3; ++i)
            if (layer.backPieces[i]) p.backY[i] = layer.backPieces[i]->position().y;
        p.storedBackOffset = layer.storedBackOffset;
        p.patternGroup = layer.patternGroup;
        p.patternStep = layer.patternStep;
        p.score = layer.score;
        p.bossPoints = layer.bossPoints;
        p.bossStage = layer.bossStage();
        p.rowDelay = layer.rowDelay;
        p.blockGravityScale = layer.blockGravityScale;
        p.bossPower = layer.bossPower;
        p.bossNeeded = layer.bossIsDue();
        return p;
    }
    void putBack(PlayLayer& layer) const
    {
        for (int i = 0; i < 3; ++i)
            if (layer.backPieces[i]) layer.backPieces[i]->setPositionY(backY[i]);
        layer.storedBackOffset = storedBackOffset;
        layer.patternGroup = patternGroup;
        layer.patternStep = patternStep;
        layer.score = score;
        layer.bossPoints = bossPoints;
        layer.restoreBossStage(bossStage);
        layer.rowDelay = rowDelay;
        layer.blockGravityScale = blockGravityScale;
        layer.bossPower = bossPower;
        layer.bossNeeded = bossNeeded;
        layer.showScoreOnPanel(score);
    }
    bool operator==(const LayerProgress&) const = default;
};

PlayLayer& builtLayer()
{
    static PlayLayer* layer = [] {
        silenceLog();
        platform::Director& director = platform::Director::get();
        platform::keepFilesInMemory("/skyvault-snapshot-fuzz/");
        platform::setWritablePath("/skyvault-snapshot-fuzz/");
        director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
        director.setWindowSize({640, 960});
        director.setHeadless(true);
        director.random().seed(1);
        director.clock().setVirtual(1700000000);
        launch();
        director.tick(1.0 / 60.0, false);
        if (!_gPlayLayer) std::abort();
        return _gPlayLayer;
    }();
    return *layer;
}

// The input's bytes in order: one signed byte of difficulty, then the slots as little-endian
// ints; whatever is missing reads as zero.
struct Bytes {
    const uint8_t* data;
    size_t size;
    template <class T>
    T next()
    {
        uint8_t raw[sizeof(T)] = {};
        const size_t n = size < sizeof(T) ? size : sizeof(T);
        std::memcpy(raw, data, n);
        data += n;
        size -= n;
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PlayLayer& layer = builtLayer();
    GNUserInfo& user = *GNUserInfo::sharedUserInfo();
    Bytes input{data, size};
    const int savedDifficulty = user.selectedDifficulty;
    user.selectedDifficulty = input.next<int8_t>();
    for (int& slot : user.continueSnapshot) slot = input.next<int>();
    const int* s = user.continueSnapshot;
    const bool valid = ContinueSnapshot::isValid(s, user.selectedDifficulty);

    const LayerProgress before = LayerProgress::of(layer);
    const bool restored = ContinueSnapshot::restore(layer, user);
    const LayerProgress after = LayerProgress::of(layer);
    if (restored != valid) std::abort();
    if (!restored && !(after == before)) std::abort();
    if (restored) {
        using Slot = ContinueSnapshot;
        if (after.score != s[Slot::kScore] || after.patternGroup != s[Slot::kPatternGroup] ||
            after.patternStep != s[Slot::kPatternStep] || after.bossPoints != s[Slot::kBossPoints])
            std::abort();
        if (layer.boss && after.bossStage != s[Slot::kBossStage]) std::abort();
        if (after.rowDelay < 0 || after.blockGravityScale <= 0 || after.bossPower <= 0) std::abort();
        if (layer.bossPointsNeeded() < 0) std::abort();
    }
    before.putBack(layer);
    user.selectedDifficulty = savedDifficulty;
    return 0;
}
