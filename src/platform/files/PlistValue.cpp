/*
 * Implements lookup and editing of the ordered dictionary and the conversions of a value to plain
 * types. The dictionary is a vector scanned from the front, and set goes through find, which keeps
 * each key single. A conversion tries the held types in turn and gives the fallback only when none
 * fits, so unreadable text yields 0 or false instead.
 */
#include "platform/files/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

int64_t realToInteger(double d)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(d)) return 0;
    // Clamp before the cast: converting an out-of-range double is undefined.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    // Both limits are 2^63 in size, which a double holds exactly, while the largest int64 is not
    // representable. What is left is cut toward zero: -2.7 gives -2.
    if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

int64_t leadingInteger(const std::string& s)
{
    errno = 0;
    return std::strtoll(s.c_str(), nullptr, 10);  // saturates on overflow, 0 on garbage
}

}  // namespace

const PlistValue* PlistDict::find(const std::string& key) const
{
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

// The pointer leads into the vector, so adding or removing an entry can invalidate it.
PlistValue* PlistDict::find(const std::string& key)
{
    for (auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

void PlistDict::set(const std::string& key, PlistValue value)
{
    if (PlistValue* existing = find(key))
        *existing = std::move(value);
    else
        entries_.emplace_back(key, std::move(value));
}

bool PlistDict::remove(const std::string& key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // Later entries move up and keep their order. Stopping at the first match is enough,
            // as keys are single.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> PlistDict::keys() const
{
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) out.push_back(entry.first);
    return out;
}

bool PlistDict::operator==(const PlistDict& o) const
{
    // Order counts: the same pairs in another order compare unequal.
    return entries_ == o.entries_;
}

int64_t PlistValue::asInteger(int64_t fallback) const
{
    if (auto* i = std::get_if<int64_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) return realToInteger(*d);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    // Only leading digits count, so "1e3" gives 1 here but 1000 from asReal.
    if (auto* s = std::get_if<std::string>(&v_)) return leadingInteger(*s);
    return fallback;
}

double PlistValue::asReal(double fallback) const
{
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::string>(&v_)) return std::strtod(s->c_str(), nullptr);
    return fallback;
}

bool PlistValue::asBool(bool fallback) const
{
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
    if (auto* d = std::get_if<double>(&v_)) return *d != 0;
    if (auto* s = std::get_if<std::string>(&v_)) {
        // These spellings must match exactly; other text is true only when its leading integer is
        // not 0, so "2" is true and "0.5" is false.
        if (*s == "true" || *s == "YES" || *s == "yes") return true;
        return leadingInteger(*s) != 0;
    }
    return fallback;
}

std::string PlistValue::asString(const std::string& fallback) const
{
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    char buffer[64];
    if (auto* i = std::get_if<int64_t>(&v_)) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(*i));
        return buffer;
    }
    if (auto* d = std::get_if<double>(&v_)) {
        // Six significant digits at most, so 1234567.0 becomes "1.23457e+06" and does not read
        // back exactly.
        std::snprintf(buffer, sizeof buffer, "%g", *d);
        return buffer;
    }
    return fallback;
}

}  // namespace platform
