// Feeds arbitrary bytes to the profile's start-up load as the save file "GameData.plist". The load
// must never crash, and whatever it leaves behind must hold a new or a valid profile.
#include <stdlib.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "profile/GNUserInfo.h"

namespace {

const std::string& dataDir()
{
    // Every load writes and syncs the file; memory-backed storage keeps the runs fast.
    static const std::string dir = [] {
        char shared[] = "/dev/shm/skyvault_save_fuzz_XXXXXX";
        if (mkdtemp(shared)) return std::string(shared);
        char temp[] = "/tmp/skyvault_save_fuzz_XXXXXX";
        if (!mkdtemp(temp)) std::abort();
        return std::string(temp);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        silenceLog();
        platform::Director::get().clock().setVirtual(1700000000);
        platform::setWritablePath(dataDir());
        return true;
    }();
    (void)ready;

    const std::string path = dataDir() + "/GameData.plist";
    if (!platform::writeFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    GNUserInfo::destroySharedUserInfo();
    GNUserInfo* info = GNUserInfo::sharedUserInfo();
    if (info->coin < 0 || std::strlen(info->unlockDigits) != GNUserInfo::kUnlockDigitCount) std::abort();
    if (std::strlen(info->optionDigits) < 4 || std::strlen(info->boostDigits) < 4) std::abort();
    if (info->bonusIndex < 0 || info->bonusIndex >= GNUserInfo::kBonusIndexCount) std::abort();
    int hero = info->heroForRun();
    if (hero < 0 || hero >= GNUserInfo::kHeroCount) std::abort();
    info->updateCoin(INT_MAX);
    info->isBonusTimePassed();
    return 0;
}
