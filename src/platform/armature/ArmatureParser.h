// Reads the armature file format documented in content/README.md ("Armature format").
#pragma once

#include <memory>
#include <string>

#include "platform/armature/ArmatureData.h"

namespace platform {

// The whole file, or null with one log line naming `label` and the first fault.
std::shared_ptr<const ArmatureFileData> parseArmatureFile(const std::string& text, const std::string& label);

}  // namespace platform
