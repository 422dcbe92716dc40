// A picture in memory (RGBA pixels, y down from the top-left), with its filtering. GPU copies are
// made lazily by each Renderer on first draw and follow later pixel or filter changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class Renderer;

class Texture : public Ref {
public:
    // Decodes an image file; null with one log line when missing or undecodable.
    static RefPtr<Texture> loadFromFile(const std::string& path);
    // A copy of the surface's pixels (any format); null with a log line when it cannot convert.
    static RefPtr<Texture> createFromSurface(const SDL_Surface* surface);
    // Tightly packed RGBA bytes, width * height * 4 of them (null pixels = transparent).
    static RefPtr<Texture> createFromRgba(int width, int height, const uint8_t* pixels);
    ~Texture() override;

    int pixelWidth() const;
    int pixelHeight() const;
    // One pixel per point.
    Size size() const { return {float(pixelWidth()), float(pixelHeight())}; }

    // Nearest when made (pictures are pixel art); linear where smoothness is asked for, as for
    // text. Shared by every sprite drawing this texture.
    void setNearest(bool nearest);
    void setAliased() { setNearest(true); }
    bool isNearest() const { return nearest_; }

    // The file or cache name it was made under (may be empty).
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The pixels in SDL_PIXELFORMAT_RGBA32. Call pixelsChanged() after editing them.
    SDL_Surface* surface() const { return surface_; }
    void pixelsChanged() { ++version_; }
    // Replaces the pixels with a copy of `surface` (size may change); false when it cannot convert.
    bool replacePixels(const SDL_Surface* surface);
    // Straight (not premultiplied) RGBA of one pixel, y down; transparent outside.
    uint32_t pixelRgba(int x, int y) const;

    uint64_t version() const { return version_; }

private:
    friend class Renderer;
    explicit Texture(SDL_Surface* rgbaSurface);

    struct GpuCopy {
        Renderer* owner;
        SDL_Texture* texture;
        uint64_t version;
        bool nearest;
    };
    // The Renderer's copy bookkeeping (see Renderer.cpp).
    std::vector<GpuCopy> copies_;

    SDL_Surface* surface_ = nullptr;
    std::string name_;
    bool nearest_ = true;
    uint64_t version_ = 1;
};

}  // namespace platform
