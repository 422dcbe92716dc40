// The scenery behind a run: three pieces of the map that scroll down and go once wholly below
// the screen, then a field of ten stars that falls and wraps round for the rest of the run.
#pragma once

namespace platform {
class Armature;
class Node;
class Sprite;
}  // namespace platform

class Background {
public:
    // The pieces and stars are children of `layer`, placed in its design points.
    explicit Background(platform::Node& layer) : layer_(layer) {}

    // The three pieces, z 0, each shifted so its anchor bone stands at the bottom centre.
    void initBackground();
    void InitLoopStar();
    // One frame: the pieces move down by `speed`; a piece wholly below the screen goes.
    void scrollPieces(float speed);
    // One frame of the stars, which come once the top piece's top is below the screen's.
    void moveStars();

    platform::Armature* backPieces[3] = {};
    platform::Sprite* loopStars[10] = {};
    float loopStarSpeeds[10] = {};
    bool loopStarsOn = false;
    float backScrollLeft = 0;
    float storedBackOffset = 0;  // the background offset once every background piece has gone

private:
    void shiftToAnchorBone(platform::Armature* armature);

    platform::Node& layer_;
};
