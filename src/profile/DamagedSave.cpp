/*
 * Moves a damaged save to a time-stamped name beside it and trims the older copies. keep asks
 * copyName for a free name, moves the file, then lets dropOldCopies delete all but the newest
 * kKept. Nothing is remembered between calls: the order of the copies is read back from their file
 * names.
 */
#include "profile/DamagedSave.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace {

// 1700000000 becomes "20231114T221320Z". The fixed width makes text order the same as time order,
// which age relies on. If the time cannot be formatted, the plain seconds are used.
std::string utcStamp(int64_t now)
{
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm utc{};
    char text[32];
    if (!gmtime_r(&seconds, &utc) || std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc) == 0)
        return std::to_string(now);
    return text;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A copy's place in time: its UTC stamp, then its number within that second (none is 1).
std::pair<std::string, long> age(const std::string& copy, size_t stampStart)
{
    // The search starts at the stamp because the prefix has a dash of its own. A name ending in
    // "20231114T221320Z-2" gives that stamp and 2.
    const size_t dash = copy.find('-', stampStart);
    if (dash == std::string::npos) return {copy.substr(stampStart), 1};
    return {copy.substr(stampStart, dash - stampStart), std::atol(copy.c_str() + dash + 1)};
}

std::vector<std::string> copiesOf(const std::string& savePath)
{
    const std::string prefix = nameOf(savePath) + ".damaged-";
    std::vector<std::string> copies = platform::filesStartingWith(folderOf(savePath), prefix);
    // Oldest first. Comparing the numbers as numbers puts "-10" after "-2", which sorting the
    // names as text would not.
    std::sort(copies.begin(), copies.end(), [&](const std::string& a, const std::string& b) {
        return age(a, prefix.size()) < age(b, prefix.size());
    });
    return copies;
}

// Keeps the newest copies.
void dropOldCopies(const std::string& savePath)
{
    const std::vector<std::string> copies = copiesOf(savePath);
    // Adding kKept on the left avoids an unsigned subtraction that would wrap with fewer copies.
    // Five copies lose the first two.
    for (size_t i = 0; i + DamagedSave::kKept < copies.size(); ++i)
        platform::removeFile(folderOf(savePath) + copies[i]);
}

// A second damaged file within the same second takes the next number after the newest copy.
std::string copyName(const std::string& savePath, const std::string& stamp)
{
    const std::string prefix = nameOf(savePath) + ".damaged-";
    long newest = 0;
    for (const std::string& copy : copiesOf(savePath)) {
        const auto [copyStamp, number] = age(copy, prefix.size());
        if (copyStamp == stamp) newest = std::max(newest, number);
    }
    const std::string base = savePath + ".damaged-" + stamp;
    // Uses the highest number, not the count of copies: when -2, -3 and -4 remain after trimming,
    // the next is -5.
    return newest == 0 ? base : base + "-" + std::to_string(newest + 1);
}

}  // namespace

bool DamagedSave::keep(const std::string& savePath, int64_t now)
{
    if (!platform::fileExists(savePath)) return false;
    const std::string target = copyName(savePath, utcStamp(now));
    if (!platform::moveFile(savePath, target)) {
        platform::log("damaged save could not be kept: %s", std::strerror(errno));
        return false;
    }
    platform::log("damaged save kept as %s", target.c_str());
    // Trimmed only after the move succeeded, so a failed move costs no older copy.
    dropOldCopies(savePath);
    return true;
}
