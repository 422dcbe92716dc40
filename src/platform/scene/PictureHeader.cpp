/*
 * Reads a picture's declared width and height straight from its leading bytes, without decoding.
 * declaredSizeOfFile loads a short head, or a longer one for JPEG, and hands it to declaredSize,
 * which picks the format by signature. PNG, GIF and BMP keep the size at fixed offsets, while JPEG
 * needs jpegSize to walk its segments. An empty result means the size could not be told, not that
 * the picture is too big; that is isAcceptable's question.
 */
#include "platform/scene/PictureHeader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Enough for every header but JPEG's, whose size sits in its first frame header, after the
// tables; they rarely pass the larger head.
constexpr size_t kShortHead = 64;
constexpr size_t kJpegHead = 256 * 1024;

unsigned byteAt(std::string_view bytes, size_t at)
{
    // Plain char may be signed: without the cast 0xff would read as -1 and fail the marker tests.
    return static_cast<unsigned char>(bytes[at]);
}

long bigEndian(std::string_view bytes, size_t at, int count)
{
    long value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

// The last byte is taken first, so 40 01 gives 0x0140 = 320; bigEndian gets 320 from 01 40.
long littleEndian(std::string_view bytes, size_t at, int count)
{
    long value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, at + i);
    return value;
}

std::optional<PictureSize> jpegSize(std::string_view bytes)
{
    // Steps over the two-byte start marker that declaredSize has already matched.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xff) return std::nullopt;
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const long length = bigEndian(bytes, at + 2, 2);
        // Start of frame: every SOFn but the huffman (C4), arithmetic (CC) and JPG (C8) tables.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // Height comes before width in a frame header, after the length and a precision byte.
            return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureHeader::declaredSize(std::string_view bytes)
{
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() >= 24 && bytes.compare(0, 8, std::string_view(kPng, 8)) == 0 && bytes.compare(12, 4, "IHDR") == 0)
        return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.size() >= 4 && byteAt(bytes, 0) == 0xff && byteAt(bytes, 1) == 0xd8) return jpegSize(bytes);
    if (bytes.size() >= 10 && (bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0))
        return PictureSize{littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
    if (bytes.size() >= 26 && bytes.compare(0, 2, "BM") == 0) {
        // Height is signed (negative: top-down rows).
        const long width = static_cast<int32_t>(littleEndian(bytes, 18, 4));
        const long height = static_cast<int32_t>(littleEndian(bytes, 22, 4));
        return PictureSize{width < 0 ? -width : width, height < 0 ? -height : height};
    }
    return std::nullopt;
}

std::optional<PictureSize> PictureHeader::declaredSizeOfFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string head(kShortHead, '\0');
    // Shrinks to what was read, so padding is never parsed as header.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    if (head.size() == kShortHead && byteAt(head, 0) == 0xff && byteAt(head, 1) == 0xd8) {
        head.resize(kJpegHead);
        // The second read carries on where the first stopped, hence the offset.
        head.resize(kShortHead + std::fread(head.data() + kShortHead, 1, kJpegHead - kShortHead, file));
    }
    std::fclose(file);
    return declaredSize(head);
}

bool PictureHeader::isAcceptable(const PictureSize& size)
{
    // The sides are tested first, which keeps the product of positive sides within 8192 * 8192.
    // 8192 x 2048 just passes; 8192 x 2049 does not.
    return size.width <= kMaxSide && size.height <= kMaxSide && size.width * size.height <= kMaxPixels;
}

}  // namespace platform
