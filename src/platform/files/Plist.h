// XML property lists (the standard Apple DTD): dict, array, string, integer, real, true/false.
// Dictionaries keep file order. Unknown element types are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class PlistValue;
using PlistArray = std::vector<PlistValue>;

// Ordered string-keyed map; set() on an existing key replaces in place.
class PlistDict {
public:
    const PlistValue* find(const std::string& key) const;
    PlistValue* find(const std::string& key);
    void set(const std::string& key, PlistValue value);
    bool remove(const std::string& key);
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    std::vector<std::string> keys() const;
    size_t size() const;
    bool empty() const;
    const std::vector<std::pair<std::string, PlistValue>>& entries() const { return entries_; }
    bool operator==(const PlistDict& o) const;

private:
    std::vector<std::pair<std::string, PlistValue>> entries_;
};

class PlistValue {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, PlistArray, PlistDict>;

    PlistValue() = default;
    PlistValue(bool b) : v_(b) {}
    PlistValue(int i) : v_(int64_t{i}) {}
    PlistValue(int64_t i) : v_(i) {}
    PlistValue(double d) : v_(d) {}
    PlistValue(const char* s) : v_(std::string(s)) {}
    PlistValue(std::string s) : v_(std::move(s)) {}
    PlistValue(PlistArray a) : v_(std::move(a)) {}
    PlistValue(PlistDict d) : v_(std::move(d)) {}

    bool isNull() const { return v_.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isArray() const { return std::holds_alternative<PlistArray>(v_); }
    bool isDict() const { return std::holds_alternative<PlistDict>(v_); }

    // Null when the type differs.
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const PlistArray* array() const { return std::get_if<PlistArray>(&v_); }
    PlistArray* array() { return std::get_if<PlistArray>(&v_); }
    const PlistDict* dict() const { return std::get_if<PlistDict>(&v_); }
    PlistDict* dict() { return std::get_if<PlistDict>(&v_); }

    // Conversions with C semantics: a string is read by its leading digits ("12ab" -> 12,
    // garbage -> 0), numbers convert, true is 1; anything else gives the fallback.
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Strings as they are; numbers printed ("%lld", "%g"); anything else gives the fallback.
    std::string asString(const std::string& fallback = "") const;

    const Storage& storage() const { return v_; }
    bool operator==(const PlistValue& o) const { return v_ == o.v_; }

private:
    Storage v_;
};

// Out of line: the entries need the complete PlistValue.
inline size_t PlistDict::size() const
{
    return entries_.size();
}
inline bool PlistDict::empty() const
{
    return entries_.empty();
}

// Parses a whole document; nullopt (and one log line naming `label`) when it is not a plist.
std::optional<PlistValue> parsePlist(const std::string& xml, const std::string& label = "plist");
std::string serializePlist(const PlistValue& root);

// Reads an absolute path; nullopt with one log line when missing or malformed.
std::optional<PlistValue> readPlistFile(const std::string& path);
// Reads a resource by bare name through the search paths.
std::optional<PlistValue> readPlistResource(const std::string& name);
// Atomic write (temp file, fsync, rename, directory fsync); false with one log line on failure.
bool writePlistFile(const std::string& path, const PlistValue& root);

}  // namespace platform
