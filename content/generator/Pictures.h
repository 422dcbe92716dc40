// The stand-alone pictures of the pack, grouped by the screens that show them.
#pragma once

namespace contentgen {

class Art;
class Pack;
class SpriteSheet;

void writePlayPictures(Pack& pack, Art& art);
void writeMenuPictures(Pack& pack, Art& art);
// Cards and name plates go into `cards` too, since they may be looked up as frames.
void writeCharacterPictures(Pack& pack, Art& art, SpriteSheet& cards);
void writeGuidePictures(Pack& pack, Art& art);

}  // namespace contentgen
