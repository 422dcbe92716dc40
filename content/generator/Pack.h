// The output folder of the generator: writes pictures (checked against the content name table),
// sheets, property lists, text files and sounds, and remembers pictures for the gallery.
#pragma once

#include "Canvas.h"
#include "SpriteSheet.h"

#include "platform/files/Plist.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace contentgen {

class Pack {
public:
    explicit Pack(std::string dir) : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    bool ok() const { return errors_ == 0; }
    void fail(const std::string& what);

    // A blank picture of the size the name table gives (1 x 1 and an error for unknown names).
    Canvas canvasFor(const std::string& pictureName);
    void picture(const std::string& name, const Canvas& picture);
    // The Korean layer: a picture of the same name and size with Korean words, in the pack's folder
    // for Korean, which the game searches before the pack itself for a Korean player.
    void koreanPicture(const std::string& name, const Canvas& picture);
    void koreanTexture(const std::string& name, const Canvas& picture);
    // A picture with words painted once per language: English into the pack, Korean into its layer.
    void wordPicture(const std::string& name, const std::function<Canvas(bool korean)>& paint);
    // A picture that is also a sheet frame, written as a file too.
    void pictureAndFrame(SpriteSheet& sheet, const std::string& name, const Canvas& picture);
    // An armature texture: not in the picture table, any size.
    void texture(const std::string& name, const Canvas& picture);
    void sheet(const SpriteSheet& sheet);
    void plist(const std::string& name, const platform::PlistValue& root);
    void text(const std::string& name, const std::string& contents);
    // 16-bit mono PCM.
    void wav(const std::string& name, const std::vector<int16_t>& samples, int sampleRate);

    // Every sheet and small picture side by side on a dark board, for a person to look at, led by
    // the armature previews (drawn only when a gallery is wanted).
    void wantGallery() { galleryWanted_ = true; }
    bool galleryWanted() const { return galleryWanted_; }
    void preview(const Canvas& strip, int scale = 3) { previews_.push_back({strip, scale}); }
    Canvas gallery() const;

private:
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string koreanPath(const std::string& name);
    // The name table's entry for a picture of this size, or an error.
    bool fitsTable(const std::string& name, const Canvas& picture);
    void remember(const std::string& name, const Canvas& picture);

    std::string dir_;
    int errors_ = 0;
    std::vector<std::pair<std::string, Canvas>> shown_;
    std::vector<std::pair<Canvas, int>> previews_;
    bool galleryWanted_ = false;
};

}  // namespace contentgen
