// Two banner halves that swing in from the screen's sides and wobble, behind a reward. Its owner
// places it at the screen centre; the halves are laid out around its origin.
#pragma once

#include "platform/scene/Node.h"

class Fanfare : public platform::Node {
public:
    static platform::RefPtr<Fanfare> create();

    void showPannel(bool show);

    platform::Node* leftHalf = nullptr;
    platform::Node* rightHalf = nullptr;
    platform::Vec2 leftRest{-320, 150};
    platform::Vec2 rightRest{320, 150};
    platform::Vec2 leftStart{-640, 150};
    platform::Vec2 rightStart{640, 150};

private:
    Fanfare() = default;
    platform::Node* makeHalf(float mirror, platform::Vec2 start);
    void swing(platform::Node* half, platform::Vec2 rest, float mirror);
};
