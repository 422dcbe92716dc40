// The size a picture file declares in its header, read before anything is decoded, so a file
// that claims a size no pack needs is refused without the memory and time decoding it would cost.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PictureSize {
    long width = 0;
    long height = 0;
};

namespace PictureHeader {

// Far above any sprite sheet, far below what would hurt: 8192 a side, 4096 x 4096 in all.
inline constexpr long kMaxSide = 8192;
inline constexpr long kMaxPixels = 4096L * 4096;

// PNG, JPEG, GIF and BMP headers; nothing for other formats or a header cut short.
std::optional<PictureSize> declaredSize(std::string_view bytes);
// Reads the head of the file (JPEG's size may come after its tables).
std::optional<PictureSize> declaredSizeOfFile(const std::string& path);
bool isAcceptable(const PictureSize& size);

}  // namespace PictureHeader
}  // namespace platform
