// Draws an armature of our format in a given pose onto a picture, so the gallery shows the
// heroes, the boss and the scenes as they move (and a wrong bone shows up at a glance).
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace contentgen {

struct PreviewFrame {
    std::string movement;  // empty: the setup pose
    double frame = 0;
};

// One picture per pose, side by side. `originX`, `originY` place the armature's origin (pixels
// from the top-left of each cell); null canvas when the file does not parse.
Canvas previewStrip(const std::string& fileText, const Canvas& texture, const std::string& armatureName,
                    const std::vector<PreviewFrame>& poses, int cellWidth, int cellHeight, int originX, int originY);

// A few poses of every movement of the armature.
std::vector<PreviewFrame> everyMovement(const std::string& fileText, const std::string& armatureName, int posesEach);

}  // namespace contentgen
