/*
 * Feeds one running hash with each file's name and bytes, folder after folder, and returns it as
 * fixed-width text.
 */
#include "platform/files/ContentDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr uint64_t kOffset = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

void mix(uint64_t& hash, const char* bytes, size_t size)
{
    // The cast keeps bytes above 0x7f from being sign-extended into the hash's upper bits.
    for (size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= kPrime;
    }
}

}  // namespace

std::string contentDigest(const std::vector<std::string>& dirs)
{
    uint64_t hash = kOffset;
    for (const std::string& dir : dirs) {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) names.push_back(std::filesystem::relative(it->path(), dir, ec).string());
        // Directory iteration has no defined order, so sorting makes the result repeatable.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            // The extra byte is the terminating zero, which parts the name from the content: "ab"
            // holding "c" and "a" holding "bc" feed different bytes.
            mix(hash, name.c_str(), name.size() + 1);
            std::ifstream in(dir + "/" + name, std::ios::binary);
            char buffer[65536];
            while (in.read(buffer, sizeof buffer) || in.gcount() > 0) mix(hash, buffer, size_t(in.gcount()));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace platform
