// The red guide mark around a falling rush block; it swells and fades when the block lands.
#pragma once

#include "features/RushFollower.h"

class RushRing : public RushFollower {
public:
    static platform::RefPtr<RushRing> create();

    void landingRush();
    void update(const Hero* hero) { followStep(hero); }

private:
    RushRing() = default;
    bool init();
    void landed() override { landingRush(); }
};
