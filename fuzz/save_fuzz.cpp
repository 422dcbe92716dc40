// Feeds arbitrary bytes to the profile's start-up load as the save file "GameData.plist". The load
// must never crash, and whatever it leaves behind must hold a new or a valid profile.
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

// Every load writes the file back; kept in memory, that costs no fsync.
const std::string kDataDir = "/skyvault-save-fuzz/";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        silenceLog();
        platform::Director::get().clock().setVirtual(1700000000);
        platform::keepFilesInMemory(kDataDir);
        platform::setWritablePath(kDataDir);
        return true;
    }();
    (void)ready;

    const std::string path = kDataDir + "GameData.plist";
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
