/*
 * Paints the pictures of the play screen from shapes, gradients and rendered words, and hands each
 * to Pack for checking and saving. Most painters ask canvasFor for a canvas of the table's size,
 * draw on it and pass it back under the same name, so a size changed in the table reaches the
 * canvas while the fixed coordinates drawn on it stay as they are. Pictures with words mostly go
 * through wordPicture, whose callback paints one language per call.
 */
#include "Art.h"
#include "Pack.h"
#include "Pictures.h"

#include <cmath>
#include <string>

namespace contentgen {
namespace {

using namespace palette;

// 5 x 7 digit shapes, drawn at twice the size with a shadow to fill the 11 x 15 cells.
constexpr const char* digitShapes[10][7] = {
    {"01110", "10001", "10001", "10001", "10001", "10001", "01110"},
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},
};

// Each digit is built in its own 11 x 15 cell, shadow first and face on top. The shadow is shifted
// by one pixel, so column 4 ends at x 10 and row 6 at y 14, which fills the cell exactly.
Canvas digitSheet(Pack& pack, const std::string& name, Rgba top, Rgba bottom, Rgba shadow)
{
    Canvas sheet = pack.canvasFor(name);
    for (int d = 0; d < 10; ++d) {
        Canvas glyph(11, 15);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (digitShapes[d][row][col] != '1') continue;
                glyph.fillRect(col * 2 + 1, row * 2 + 1, 2, 2, shadow);
            }
        }
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (digitShapes[d][row][col] != '1') continue;
                // The blend runs by row from 0 at the top through 0.5 at row 3 to 1 at row 6.
                glyph.fillRect(col * 2, row * 2, 2, 2, mix(top, bottom, row / 6.0f));
            }
        }
        // Cells sit side by side without gaps, so digit 7 starts at x 77 and the ten need a sheet
        // 110 wide.
        sheet.blit(glyph, d * 11, 0);
    }
    return sheet;
}

void stars(Pack& pack)
{
    const Rgba tints[6] = {
        white, rgb(255, 240, 180), rgb(255, 255, 255), rgb(190, 220, 255), rgb(255, 210, 230), rgb(220, 255, 230)};
    for (int i = 0; i <= 5; ++i) {
        Canvas c = pack.canvasFor("star_" + std::to_string(i) + ".png");
        // Arm lengths repeat 1, 2, 3 over the six stars. The longest reaches from 0 to 6 around
        // the centre (3, 3), so these drawings need 7 x 7 pixels.
        int arm = i % 3 + 1;
        c.hline(3 - arm, 3 + arm, 3, withAlpha(tints[i], 200));
        c.vline(3, 3 - arm, 3 + arm, withAlpha(tints[i], 200));
        c.set(3, 3, tints[i]);
        // Odd stars also get four faint diagonal pixels, which tells stars with the same arm
        // length apart: 0 and 3 both have arm 1, but only 3 has diagonals.
        if (i % 2 == 1) {
            c.set(2, 2, withAlpha(tints[i], 120));
            c.set(4, 4, withAlpha(tints[i], 120));
            c.set(2, 4, withAlpha(tints[i], 120));
            c.set(4, 2, withAlpha(tints[i], 120));
        }
        pack.picture("star_" + std::to_string(i) + ".png", c);
    }
    Canvas glow = pack.canvasFor("star_10.png");
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 11; ++x) {
            float d = std::hypot(x - 5.0f, y - 5.0f);
            // The clamp comes before the squaring, since a negative value in the corners would
            // square back into visible light. Alpha is 200 at the centre, 50 at distance 2.75 and
            // 0 from 5.5 outwards.
            float a = std::max(0.0f, 1 - d / 5.5f);
            glow.set(x, y, rgb(180, 200, 255, uint8_t(a * a * 200)));
        }
    }
    pack.picture("star_10.png", glow);
}

void warningLine(Pack& pack, const std::string& name, Rgba colour, Rgba stripe)
{
    Canvas c = pack.canvasFor(name);
    int h = c.height();
    c.fillRect(0, 1, c.width(), h - 2, withAlpha(colour, 220));
    // Each row moves the stripe one pixel to the right, so the first stripe starts h pixels left
    // of the picture; starting at 0 would leave the lower left corner bare.
    for (int x = -h; x < c.width(); x += 8) {
        for (int y = 1; y < h - 1; ++y) {
            c.fillRect(x + y, y, 4, 1, stripe);
        }
    }
    c.hline(0, c.width() - 1, 0, shade(colour, 0.5f));
    c.hline(0, c.width() - 1, h - 1, shade(colour, 0.5f));
    pack.picture(name, c);
}

void bossSkip(Pack& pack, Art& art)
{
    Canvas base = pack.canvasFor("boskip_base.png");
    art.plate(base, rgb(60, 40, 80), rgb(190, 90, 200));
    // High on the plate, clear of the message drawn over the plate's middle.
    Art::icon(base, Icon::Film, base.width() / 2, 16, 20, yellow);
    pack.picture("boskip_base.png", base);

    Canvas en = pack.canvasFor("boskip_mes.png");
    art.smoothWords(en, "Skip the boss?\nWatch a short video and fly past it!", 30, white);
    pack.picture("boskip_mes.png", en);
    // The Korean message is a picture with its own name in the pack itself, unlike the buttons
    // below, which keep one name and go into the language layer.
    Canvas kr = pack.canvasFor("boskip_mes_kr.png");
    art.smoothWords(kr, "보스를 건너뛸까요?\n짧은 영상을 보고 날아서 지나가요!", 30, white);
    pack.picture("boskip_mes_kr.png", kr);

    const Words decline{"NO THANKS", 8, "괜찮아요", 11};
    const Words skip{"SKIP", 9, "건너뛰기", 11};
    for (int pressed = 0; pressed <= 1; ++pressed) {
        std::string suffix = "_" + std::to_string(pressed) + ".png";
        pack.wordPicture("btn_boskip_0" + suffix, [&](bool korean) {
            Canvas no = pack.canvasFor("btn_boskip_0" + suffix);
            art.labelButton(no, grey, decline.text(korean), pressed == 1, decline.size(korean));
            return no;
        });
        pack.wordPicture("btn_boskip_1" + suffix, [&](bool korean) {
            Canvas yes = pack.canvasFor("btn_boskip_1" + suffix);
            art.buttonFace(yes, green, pressed == 1);
            // The icon and label are drawn separately from the button face, so the pressed picture
            // has to move both down by the same 3 pixels here.
            int dy = pressed == 1 ? 3 : 0;
            Art::icon(yes, Icon::Film, 11, 10 + dy, 14, white);
            // The words get a 44-pixel canvas of their own, placed at x 18, which keeps them clear
            // of the icon on the left.
            Canvas label(44, 18);
            art.words(label, skip.text(korean), skip.size(korean), white);
            yes.blit(label, 18, 1 + dy);
            return yes;
        });
    }
}

}  // namespace

void writePlayPictures(Pack& pack, Art& art)
{
    // The size is written out here instead of taken from canvasFor, so picture() refuses it if the
    // table says anything else.
    pack.picture("fadeout.png", Canvas(640, 960, rgb(0, 0, 0)));

    // The best-score line is shown unscaled across the whole width, so it is drawn at 1x and
    // blown up four times; its anchor (0.5, 0.1) sits on the dashes at the bottom. Hangul is
    // unreadable in the tag's five rows, so the Korean tag is drawn at 2x in the same place.
    pack.wordPicture("line.png", [&](bool korean) {
        // 160 x 7 blown up four times gives 640 x 28. The dashes in rows 5 and 6 end up in rows 20
        // to 27.
        Canvas best(160, 7);
        for (int x = 0; x < best.width(); x += 6) best.fillRect(x, 5, 4, 2, gold);
        best = best.scaledUp(4);
        const int tagScale = korean ? 2 : 4;
        // Both languages end at 88 x 20 pixels: 22 x 5 at scale 4, or 44 x 10 at scale 2. Placed
        // at the top, the tag ends just above the dashes.
        Canvas tag(22 * 4 / tagScale, 5 * 4 / tagScale);
        tag.fill(goldDark);
        // Cropping removes the blank margins of the rendered text, so the centring below works on
        // the visible letters.
        Canvas word = art.text().render(korean ? "최고" : "BEST", korean ? 10 : 7, white).cropped();
        tag.blit(word, (tag.width() - word.width()) / 2, (tag.height() - word.height()) / 2);
        best.blit(tag.scaledUp(tagScale), 3 * 4, 0);
        return best;
    });

    stars(pack);
    pack.picture("font_score.png", digitSheet(pack, "font_score.png", white, rgb(210, 226, 255), ink));
    pack.picture("font_gold.png", digitSheet(pack, "font_gold.png", rgb(255, 236, 120), gold, rgb(110, 60, 20)));

    pack.wordPicture("boosted.png", [&](bool korean) {
        Canvas boosted = pack.canvasFor("boosted.png");
        boosted.panel(0, 0, boosted.width(), boosted.height(), withAlpha(night, 210), ink);
        boosted.fillRect(1, 1, 4, boosted.height() - 2, orange);
        Canvas boostWord(40, korean ? 13 : 10);
        art.words(boostWord, korean ? "부스트" : "BOOST", korean ? 10 : 7, yellow);
        boosted.blit(boostWord, 6, 1);
        return boosted;
    });

    Canvas gauge = pack.canvasFor("gauge_0.png");
    gauge.panel(0, 0, gauge.width(), gauge.height(), rgb(60, 30, 40), ink);
    // The bar is laid at (width / 2, height - 5.5) counted from the bottom: rows 3..7 from the top.
    gauge.fillRect(2, 3, 40, 6, rgb(30, 16, 20));
    pack.picture("gauge_0.png", gauge);
    Canvas bar = pack.canvasFor("gauge_1.png");
    bar.gradient(0, 0, bar.width(), bar.height(), rgb(255, 120, 100), rgb(200, 30, 40));
    pack.picture("gauge_1.png", bar);

    Canvas aim = pack.canvasFor("ef_redaim.png");
    for (int y = 0; y < aim.height(); ++y) {
        // The beam gains strength downwards: alpha is 0 in the top row, 60 halfway and just under
        // 120 at the bottom.
        float a = float(y) / aim.height();
        aim.hline(4, aim.width() - 5, y, rgb(255, 60, 40, uint8_t(a * 120)));
    }
    aim.fillPolygon({{4, 34}, {24, 34}, {14, 50}}, rgb(255, 80, 60, 230));
    aim.fillPolygon({{8, 36}, {20, 36}, {14, 45}}, rgb(255, 220, 160, 230));
    pack.picture("ef_redaim.png", aim);

    warningLine(pack, "line_boss.png", rgb(200, 40, 60), rgb(255, 220, 60));
    warningLine(pack, "line_warn.png", rgb(240, 140, 30), rgb(60, 30, 20));
    bossSkip(pack, art);
}

}  // namespace contentgen
