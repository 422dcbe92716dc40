/*
 * Turns property list XML into a PlistValue tree. readPlistResource finds a path and hands it to
 * readPlistFile, which loads the bytes for parsePlist; that checks the root element and lets
 * Reader descend through the values. Reader::read and readDict call each other, passing the depth
 * along, and an unknown element is skipped while too much depth fails the whole document.
 */
#include "platform/files/Plist.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"

namespace platform {
namespace {

// Deeper documents are refused so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// Joins the text and CDATA pieces directly under the node, so "a", a CDATA "<" and "b" give "a<b".
// Text inside child elements is left out.
std::string elementText(const pugi::xml_node& node)
{
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

// Meant for numbers only; strings and keys keep their outer spaces.
std::string trimmed(const std::string& s)
{
    const char* spaces = " \t\r\n";
    size_t first = s.find_first_not_of(spaces);
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

class Reader {
public:
    bool tooDeep() const { return tooDeep_; }

    // False for element types we do not know (the caller skips them).
    bool read(const pugi::xml_node& node, int depth, PlistValue& out)
    {
        if (depth > kMaxDepth) {
            // Never reset, so each enclosing read returns false as well and parsePlist can tell
            // this from an unknown element.
            tooDeep_ = true;
            return false;
        }
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            out = readDict(node, depth);
        } else if (std::strcmp(name, "array") == 0) {
            PlistArray array;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                PlistValue item;
                // A skipped item leaves no gap: two integers with an unknown element between them
                // give an array of two.
                if (read(child, depth + 1, item)) array.push_back(std::move(item));
            }
            out = std::move(array);
        } else if (std::strcmp(name, "string") == 0) {
            out = elementText(node);
        } else if (std::strcmp(name, "integer") == 0) {
            std::string text = trimmed(elementText(node));
            errno = 0;
            // Malformed text does not fail the document: "12ab" gives 12, no digits give 0, and a
            // number out of range stops at the nearest int64 limit.
            out = int64_t{std::strtoll(text.c_str(), nullptr, 10)};
        } else if (std::strcmp(name, "real") == 0) {
            std::string text = trimmed(elementText(node));
            out = std::strtod(text.c_str(), nullptr);
        } else if (std::strcmp(name, "true") == 0) {
            out = true;
        } else if (std::strcmp(name, "false") == 0) {
            out = false;
        } else {
            return false;
        }
        return !tooDeep_;
    }

private:
    PlistValue readDict(const pugi::xml_node& node, int depth)
    {
        PlistDict dict;
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                // Of two keys in a row the later one wins, and the first is dropped.
                key = elementText(child);
                haveKey = true;
                continue;
            }
            if (!haveKey) continue;  // a value without a key has no place
            PlistValue value;
            // A repeated key takes the later value but keeps its first position.
            if (read(child, depth + 1, value)) dict.set(key, std::move(value));
            // The key is used up even when its value was skipped; otherwise the next value would
            // be stored under the wrong name.
            haveKey = false;
        }
        return dict;
    }

    bool tooDeep_ = false;
};

}  // namespace

std::optional<PlistValue> parsePlist(const std::string& xml, const std::string& label)
{
    pugi::xml_document doc;
    // Whitespace-only strings are data; carriage returns are kept so our own strings read back
    // exactly (the writer cannot escape them).
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol);
    if (!parsed) {
        log("%s: not a property list (%s at offset %lld)", label.c_str(), parsed.description(),
            static_cast<long long>(parsed.offset));
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        log("%s: not a property list (root element <%s>)", label.c_str(), root.name());
        return std::nullopt;
    }
    Reader reader;
    PlistValue value;
    // The first element of a known type is the result and later ones are ignored. With none, value
    // stays null and is still returned, so a caller can get a null PlistValue instead of nullopt.
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        // The top value has depth 1, so values at depth 200 are still read and those at 201 are
        // refused.
        if (reader.read(child, 1, value)) break;
        if (reader.tooDeep()) break;
    }
    if (reader.tooDeep()) {
        log("%s: not a property list (nested too deeply)", label.c_str());
        return std::nullopt;
    }
    return value;
}

std::optional<PlistValue> readPlistFile(const std::string& path)
{
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        log("cannot read property list %s", path.c_str());
        return std::nullopt;
    }
    // The path serves as the label, so a parse failure is logged there with the file's name.
    return parsePlist(*bytes, path);
}

std::optional<PlistValue> readPlistResource(const std::string& name)
{
    std::optional<std::string> path = Director::get().resources().find(name);
    if (!path) {
        log("property list %s not found", name.c_str());
        return std::nullopt;
    }
    return readPlistFile(*path);
}

}  // namespace platform
