// A short name for the content a game reads: every file under the search paths (in their order,
// by relative name) hashed with its bytes. Two machines with the same pack get the same name;
// a pack laid over it, or another generator, gives another.
#pragma once

#include <string>
#include <vector>

namespace platform {

// 16 hexadecimal digits (64-bit FNV-1a); folders that cannot be read count as empty.
std::string contentDigest(const std::vector<std::string>& dirs);

}  // namespace platform
