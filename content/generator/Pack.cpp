/*
 * Saves the generator's output into one folder and counts failures instead of stopping at them. A
 * picture named in the table goes through fitsTable, then savePng, then remember, and the first
 * step that fails ends that chain. Textures and sheets take the same path without the table check.
 * What remember keeps in shown_, together with the strips in previews_, is what gallery later lays
 * out, so gallery has to be called after the pictures are written.
 */
#include "Pack.h"

#include "ContentNames.h"

#include "platform/files/LanguageLayers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace contentgen {
namespace {

// Appends the lowest byte first: 0x1234 in two bytes becomes 34 then 12. Bits above the requested
// bytes are dropped.
void putLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

void Pack::fail(const std::string& what)
{
    // Work goes on after a failure, so one run can report several problems. The count is never
    // reset, and a single error keeps ok() false for good.
    std::fprintf(stderr, "contentgen: %s\n", what.c_str());
    ++errors_;
}

Canvas Pack::canvasFor(const std::string& pictureName)
{
    // The kinds are tried in a fixed order and the first match gives the size. fitsTable does not
    // try Frame, so a name listed only as a Frame gets a canvas here but cannot be written through
    // picture().
    const content::ContentName* entry = content::findContentName(pictureName, content::Kind::Picture);
    if (!entry) entry = content::findContentName(pictureName, content::Kind::Frame);
    if (!entry) entry = content::findContentName(pictureName, content::Kind::DigitSheet);
    if (!entry) {
        fail("no size in the name table for " + pictureName);
        return Canvas(1, 1);
    }
    return Canvas(entry->width, entry->height);
}

bool Pack::fitsTable(const std::string& name, const Canvas& picture)
{
    const content::ContentName* entry = content::findContentName(name, content::Kind::Picture);
    if (!entry) entry = content::findContentName(name, content::Kind::DigitSheet);
    if (!entry) {
        fail("picture not in the name table: " + name);
        return false;
    }
    if (entry->width != picture.width() || entry->height != picture.height()) {
        fail("picture " + name + " has the wrong size");
        return false;
    }
    return true;
}

void Pack::picture(const std::string& name, const Canvas& picture)
{
    if (!fitsTable(name, picture)) return;
    if (!picture.savePng(path(name))) return fail("cannot write " + name);
    remember(name, picture);
}

std::string Pack::koreanPath(const std::string& name)
{
    const std::string dir = path(platform::languageLayer(platform::kKoreanLanguage));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) fail("cannot create " + dir + ": " + error.message());
    return dir + "/" + name;
}

void Pack::koreanPicture(const std::string& name, const Canvas& picture)
{
    if (!fitsTable(name, picture)) return;
    if (!picture.savePng(koreanPath(name))) return fail("cannot write the Korean " + name);
    remember(platform::languageLayer(platform::kKoreanLanguage) + "/" + name, picture);
}

void Pack::koreanTexture(const std::string& name, const Canvas& picture)
{
    if (!picture.savePng(koreanPath(name))) return fail("cannot write the Korean " + name);
    remember(platform::languageLayer(platform::kKoreanLanguage) + "/" + name, picture);
}

void Pack::wordPicture(const std::string& name, const std::function<Canvas(bool korean)>& paint)
{
    // The painter runs twice, English first, and each result is checked and saved on its own, so a
    // failure in one language does not hold back the other.
    picture(name, paint(false));
    koreanPicture(name, paint(true));
}

void Pack::pictureAndFrame(SpriteSheet& sheet, const std::string& name, const Canvas& picture)
{
    sheet.add(name, picture);
    this->picture(name, picture);
}

void Pack::texture(const std::string& name, const Canvas& picture)
{
    if (!picture.savePng(path(name))) return fail("cannot write " + name);
    remember(name, picture);
}

void Pack::sheet(const SpriteSheet& sheet)
{
    Canvas packed = sheet.packedPicture();
    // Returning here keeps a frame list from being written for a sheet whose picture could not be
    // saved.
    if (!packed.savePng(path(sheet.name() + ".png"))) return fail("cannot write sheet " + sheet.name());
    plist(sheet.name() + ".plist", sheet.frameList());
    remember(sheet.name() + ".png", packed);
}

void Pack::plist(const std::string& name, const platform::PlistValue& root)
{
    if (!platform::writePlistFile(path(name), root)) fail("cannot write " + name);
}

void Pack::text(const std::string& name, const std::string& contents)
{
    // Binary mode matters because wav() sends its bytes through here, and newline translation
    // would corrupt them.
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) fail("cannot write " + name);
}

void Pack::wav(const std::string& name, const std::vector<int16_t>& samples, int sampleRate)
{
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header gives 36 plus the data. 100
    // samples make 200 data bytes and a field of 236.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, 1, 2);  // mono
    putLittleEndian(bytes, uint32_t(sampleRate), 4);
    // Bytes per second: one channel of two bytes per sample, so a rate of 22050 gives 44100.
    putLittleEndian(bytes, uint32_t(sampleRate * 2), 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    for (int16_t s : samples) putLittleEndian(bytes, uint16_t(s), 2);
    text(name, bytes);
}

void Pack::remember(const std::string& name, const Canvas& picture)
{
    // Keeps large pictures such as the 640 x 960 fadeout off the board, and the 1 x 1 canvas
    // returned for unknown names.
    if (picture.width() <= 520 && picture.height() <= 520 && picture.width() * picture.height() > 1) {
        shown_.push_back({name, picture});
    }
}

Canvas Pack::gallery() const
{
    constexpr int boardWidth = 1600;
    constexpr int gap = 6;
    struct Placed {
        // Points into previews_ or shown_, which stay unchanged while this const method runs.
        const Canvas* picture;
        int scale, x, y;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    // Fills rows from left to right. A picture too wide for the board loses scale first: 600 wide
    // at scale 3 is 1800, over the 1588 available, so it is placed at 2.
    auto place = [&](const Canvas& picture, int scale) {
        while (scale > 1 && picture.width() * scale > boardWidth - 2 * gap) --scale;
        int w = picture.width() * scale, h = picture.height() * scale;
        if (x + w + gap > boardWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({&picture, scale, x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    };
    for (const auto& [strip, scale] : previews_) place(strip, scale);
    for (const auto& [name, picture] : shown_) {
        place(picture, picture.width() <= 64 && picture.height() <= 64 ? 3 : (picture.width() <= 200 ? 2 : 1));
    }
    // The height is known only after every picture is placed, hence the separate drawing pass.
    Canvas board(boardWidth, y + rowHeight + gap, rgb(40, 44, 60));
    for (const Placed& p : placed) {
        Canvas scaled = p.scale == 1 ? *p.picture : p.picture->scaledUp(p.scale);
        board.fillRect(p.x, p.y, scaled.width(), scaled.height(), rgb(58, 64, 84));
        board.blit(scaled, p.x, p.y);
    }
    return board;
}

}  // namespace contentgen
