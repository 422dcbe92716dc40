// The flame that rides a falling rush block and flattens out when the block lands.
#pragma once

#include "features/RushFollower.h"

class GNAnimation;

class RushEffect : public RushFollower {
public:
    static platform::RefPtr<RushEffect> create();

    void runAnimation();
    void landingEffect();
    void update(const Hero* hero) { followStep(hero); }

private:
    RushEffect() = default;
    bool init();
    void landed() override { landingEffect(); }

    GNAnimation* animation_ = nullptr;
};
