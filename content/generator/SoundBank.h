// Every sound of the pack, synthesized and written as "<stem>.wav" for its ".mp3" name.
#pragma once

namespace contentgen {

class Pack;

void writeSounds(Pack& pack);

}  // namespace contentgen
