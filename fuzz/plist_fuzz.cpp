// Feeds arbitrary bytes to the property-list reader; whatever it accepts must survive a
// write and a second read unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "platform/files/Plist.h"

using namespace platform;

namespace {

bool hasNan(const PlistValue& value)
{
    if (value.isReal()) return std::isnan(value.asReal());
    if (const PlistArray* array = value.array())
        for (const PlistValue& item : *array)
            if (hasNan(item)) return true;
    if (const PlistDict* dict = value.dict())
        for (const auto& entry : dict->entries())
            if (hasNan(entry.second)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceLog();

    std::optional<PlistValue> parsed = parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed || hasNan(*parsed)) return 0;  // NaN never equals itself
    std::optional<PlistValue> again = parsePlist(serializePlist(*parsed));
    if (!again || !(*again == *parsed)) std::abort();
    return 0;
}
