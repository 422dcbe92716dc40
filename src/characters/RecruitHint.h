// The carousel's word on a locked card: the title's recruit button in small and what a draw
// costs, so a player knows where locked heroes come from.
#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
class TextLabel;
}  // namespace platform

class RecruitHint : public platform::Node {
public:
    static platform::RefPtr<RecruitHint> create();

    void showFor(bool locked) { setVisible(locked); }
    static std::string text(bool korean);

    platform::Sprite* button = nullptr;
    platform::TextLabel* label = nullptr;

private:
    RecruitHint() = default;
    void init();
};
