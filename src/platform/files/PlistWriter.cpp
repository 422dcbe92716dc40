/*
 * Builds an XML document from a PlistValue tree and saves it as text or to a file. serializePlist
 * adds the header and the root element, then visits the root value with ElementWriter, which
 * appends one element per value and visits nested values with a new writer set on the new node.
 */
#include "platform/files/Plist.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/core/NumberText.h"

namespace platform {
namespace {

// Shortest text that reads back as the same double.
std::string realText(double d)
{
    return shortestRealText(d);
}

struct ElementWriter {
    pugi::xml_node parent;

    // Null has no element, so it vanishes: an array of 1, null, 2 is written with two items and
    // reads back shorter.
    void operator()(std::monostate) {}
    void operator()(bool b) { parent.append_child(b ? "true" : "false"); }
    void operator()(int64_t i) { parent.append_child("integer").text().set(static_cast<long long>(i)); }
    void operator()(double d) { parent.append_child("real").text().set(realText(d).c_str()); }
    // Passing the length saves measuring the text again.
    void operator()(const std::string& s) { parent.append_child("string").text().set(s.c_str(), s.size()); }
    void operator()(const PlistArray& array)
    {
        pugi::xml_node node = parent.append_child("array");
        for (const PlistValue& item : array) std::visit(ElementWriter{node}, item.storage());
    }
    void operator()(const PlistDict& dict)
    {
        pugi::xml_node node = parent.append_child("dict");
        for (const auto& [key, value] : dict.entries()) {
            // Skipped before the key is written; a lone key would have no value after it when read
            // back.
            if (value.isNull()) continue;  // a key needs a value
            node.append_child("key").text().set(key.c_str(), key.size());
            std::visit(ElementWriter{node}, value.storage());
        }
    }
};

}  // namespace

std::string serializePlist(const PlistValue& root)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    doc.append_child(pugi::node_doctype)
        .set_value(
            "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    std::visit(ElementWriter{plist}, root.storage());

    std::ostringstream out;
    // The tabs and line breaks fall between elements, where the reader skips everything that is
    // not an element.
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

bool writePlistFile(const std::string& path, const PlistValue& root)
{
    // The text is complete before the file is touched, and a failed write is logged by
    // writeFileAtomic.
    return writeFileAtomic(path, serializePlist(root));
}

}  // namespace platform
