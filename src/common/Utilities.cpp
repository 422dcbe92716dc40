#include "common/Utilities.h"

#include "common/Globals.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"

int64_t GetCurrentTime()
{
    return platform::Director::get().clock().seconds();
}

std::string MakeStringCurrency(int64_t number)
{
    std::string digits = std::to_string(number);
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (digits.size() < 4) return sign + digits;
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return sign + grouped;
}

namespace HC {

int PlaySound(const std::string& file)
{
    // With sound effects switched off the volume is 0 as well; not starting them at all keeps
    // the channels free and the audio log honest.
    if (!_gIsOption[kOptionSound]) return 0;
    return platform::Director::get().audio().playEffect(file);
}

}  // namespace HC
