/*
 * Paints the pictures for the title, menus, boost shop, results, options and popups and hands them
 * to the pack. The usual path is that the pack supplies a canvas for a file name, the art helpers
 * or plain pixel calls draw on it, and the pack takes it back under the same name, so the name
 * must match at both ends. Most worded pictures go through a builder that is told whether to write
 * Korean; the title, ribbons and info popups have separate Korean files marked "_kr" instead.
 * Buttons mostly come in pairs told apart by a closing 0 or 1.
 */
#include "Art.h"
#include "Heroes.h"
#include "Pack.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace contentgen {
namespace {

using namespace palette;

// Ends a file name with its state number, so "btn_select" and 1 make "btn_select_1.png". For most
// buttons 1 means pressed, but the boost shop button turns this round and the recruit button uses
// 1 for a glow.
std::string state(int pressed)
{
    return "_" + std::to_string(pressed) + ".png";
}

// Draws a worded button at rest and pressed. Text and text size both come from label by language,
// so the two scripts can be fitted to the same button separately.
void labelPair(Pack& pack, Art& art, const std::string& stem, Rgba colour, const Words& label)
{
    for (int p = 0; p <= 1; ++p) {
        // The builder holds p, stem and label by reference, so it is good only while this pass of
        // the loop runs. The same goes for the other builders in here.
        pack.wordPicture(stem + state(p), [&](bool korean) {
            Canvas c = pack.canvasFor(stem + state(p));
            art.labelButton(c, colour, label.text(korean), p == 1, label.size(korean));
            return c;
        });
    }
}

// The counterpart of labelPair for buttons without words: nothing depends on the language, so one
// finished canvas for each state is enough. Both states of a button must use the same value of
// round.
void iconPair(Pack& pack, Art& art, const std::string& stem, Rgba colour, Icon icon, bool round = false)
{
    for (int p = 0; p <= 1; ++p) {
        Canvas c = pack.canvasFor(stem + state(p));
        if (round) {
            art.roundButton(c, colour, icon, p == 1);
        } else {
            art.iconButton(c, colour, icon, p == 1);
        }
        pack.picture(stem + state(p), c);
    }
}

// A red block with horns and angry eyes, 18 x 15 pixels from (x, y).
void bossBlock(Canvas& c, int x, int y)
{
    // The horns mirror each other across the 18 columns: the left one takes x + 2 to x + 5, the
    // right one x + 12 to x + 15. Their tips sit on the outer two columns and reach row y - 1, one
    // above the given corner, so y must be at least 1.
    for (int side : {0, 1}) {
        const int h = side == 0 ? x + 2 : x + 12;
        c.fillRect(h, y + 1, 4, 3, ink);
        c.fillRect(h + (side == 0 ? 0 : 2), y - 1, 2, 2, ink);
        c.fillRect(h + 1, y + 1, 2, 2, white);
        c.set(h + (side == 0 ? 1 : 2), y, white);
    }
    // Drawn after the horns, so it covers their lowest row, y + 3, and they seem to grow out of
    // the block.
    c.panel(x, y + 3, 18, 12, red, ink);
    c.hline(x + 2, x + 15, y + 4, shade(red, 1.4f));
    c.fillRect(x + 4, y + 8, 3, 2, white);
    c.fillRect(x + 11, y + 8, 3, 2, white);
    // The pupils sit in the inner lower corners of the eyes, which makes the block squint under
    // its brows.
    c.set(x + 6, y + 9, ink);
    c.set(x + 11, y + 9, ink);
    // Brows slanting down to the middle.
    c.hline(x + 3, x + 4, y + 6, ink);
    c.hline(x + 5, x + 7, y + 7, ink);
    c.hline(x + 13, x + 14, y + 6, ink);
    c.hline(x + 10, x + 12, y + 7, ink);
    c.hline(x + 6, x + 11, y + 12, ink);
    // The ends of the mouth are one row above its middle, which makes a grin.
    c.set(x + 5, y + 11, ink);
    c.set(x + 12, y + 11, ink);
}

// The logo fills the top `logoHeight` rows and the subtitle the rows down to the block row.
Canvas title(Pack& pack, Art& art, const std::string& name, const std::string& word, const std::string& subtitle,
             int size, int subtitleSize, int logoHeight)
{
    Canvas c = pack.canvasFor(name);
    // Cropping drops the blank edge around the letters, so the sizes and centring below go by what
    // is seen.
    Canvas big = art.text().render(word, size, white).cropped();
    // Four extra pixels each way hold both layers and the outline. The bright word lies at (1, 1)
    // and the shadow at (2, 3), which leaves one free row above the word and one below the shadow.
    Canvas shadowed(big.width() + 4, big.height() + 4);
    Canvas dark = big;
    dark.tint(rgb(60, 90, 160));
    shadowed.blit(dark, 2, 3);
    Canvas gradientWord = big;
    for (int y = 0; y < gradientWord.height(); ++y) {
        for (int x = 0; x < gradientWord.width(); ++x) {
            // Clear pixels are passed over, or the gradient would fill the whole box. The mix
            // moves from cream at the top towards gold: in a word 20 rows high the last row gets
            // 19 / 20 = 0.95.
            if (gradientWord.get(x, y).a)
                gradientWord.set(x, y, mix(rgb(255, 250, 200), gold, float(y) / gradientWord.height()));
        }
    }
    shadowed.blit(gradientWord, 1, 1);
    shadowed.outline(ink);
    // Centred in its band, but clear of the top rows, where the coin counter hangs over the title.
    constexpr int kLogoTopMargin = 3;
    // With logoHeight 30, a word 20 rows high starts at 15 - 10 = 5. One 28 rows high would start
    // at 1 and is held at 3.
    const int logoTop = std::max(kLogoTopMargin, logoHeight / 2 - shadowed.height() / 2);
    // A word held down by the margin can run past its band, as 3 + 28 = 31 rows against 30. The
    // canvas grows with it, so the foot of the word is not cut off.
    Canvas logo(c.width(), std::max(logoHeight, logoTop + shadowed.height()));
    logo.blit(shadowed, logo.width() / 2 - shadowed.width() / 2, logoTop);
    c.blit(logo, 0, 0);
    constexpr int kBlockRowTop = 43;
    // The subtitle box starts one row up, inside the logo's band, and ends right above the blocks.
    // For logoHeight 30 it has 14 rows, 29 to 42; for 25 it has 19 rows, 24 to 42.
    Canvas sub(c.width(), kBlockRowTop - logoHeight + 1);
    art.words(sub, subtitle, subtitleSize, white, ink);
    c.blit(sub, 0, logoHeight - 1);
    // A row of blocks with one gap for the hero, the whole game in one line. The horned red
    // block sits on the title's mode box: a start tap there starts a boss raid.
    const struct {
        int x;
        Rgba colour;
    } blocks[] = {{22, orange}, {72, yellow}, {112, blue}};
    for (const auto& block : blocks) {
        // The 43 here is the same row as kBlockRowTop, so the two must change together.
        c.panel(block.x, 43, 18, 12, block.colour, ink);
        c.hline(block.x + 2, block.x + 15, 44, shade(block.colour, 1.4f));
    }
    // The hero is a white dot in the gap between the yellow block, which ends at column 89, and
    // the blue one at 112. Its eye lies right of the centre, so it faces right like the big
    // heroes.
    c.fillCircle(99, 49, 4, white);
    c.set(100, 48, ink);
    // bossBlock starts its body 3 rows below the given y, so 40 puts the body on row 43 with the
    // other blocks. Column 47 lies in the space between orange, which ends at 39, and yellow at
    // 72.
    bossBlock(c, 47, 40);
    return c;
}

void titleAndStart(Pack& pack, Art& art)
{
    // The Korean logo gets 25 rows instead of 30, which leaves its larger subtitle (size 12
    // against 7) 19 rows instead of 14.
    pack.picture("title_0.png", title(pack, art, "title_0.png", "SKYVAULT", "CLIMB THE FALLING BLOCKS", 22, 7, 30));
    pack.picture("title_1_kr.png",
                 title(pack, art, "title_1_kr.png", "스카이볼트", "떨어지는 블록을 타고 올라라", 20, 12, 25));
    // Words takes the English text and its size first, then the Korean text and its size.
    const Words start{"TAP TO START", 10, "터치하여 시작", 11};
    pack.wordPicture("btn_start_0.png", [&](bool korean) {
        Canvas c = pack.canvasFor("btn_start_0.png");
        art.words(c, start.text(korean), start.size(korean), white, ink);
        return c;
    });
    labelPair(pack, art, "btn_daily", green, {"DAILY RUN", 8, "오늘의 도전", 11});
}

void mainButtons(Pack& pack, Art& art)
{
    iconPair(pack, art, "btn_select", blue, Icon::Hero);
    Canvas recruit = pack.canvasFor("btn_recruit_0.png");
    art.iconButton(recruit, pink, Icon::Gift, false);
    pack.picture("btn_recruit_0.png", recruit);
    // Here "_1" is no pressed button but a glow of rays without face or icon.
    Canvas glow = pack.canvasFor("btn_recruit_1.png");
    // Twelve rays stand 30 degrees apart (pi / 6). Each is 0.24 radians wide, about 14 degrees, so
    // gaps of about 16 degrees stay open between them. They reach 22 pixels from the centre at
    // (22, 22).
    for (int i = 0; i < 12; ++i) {
        float a = i * 3.14159f / 6;
        glow.fillPolygon({{22, 22},
                          {22 + 22 * std::cos(a - 0.12f), 22 + 22 * std::sin(a - 0.12f)},
                          {22 + 22 * std::cos(a + 0.12f), 22 + 22 * std::sin(a + 0.12f)}},
                         rgb(255, 240, 150, 110));
    }
    glow.fillCircle(22, 22, 12, rgb(255, 250, 200, 90));
    pack.picture("btn_recruit_1.png", glow);
    // The boost shop button's normal picture is "_1", its pressed one "_0".
    for (int p = 0; p <= 1; ++p) {
        Canvas c = pack.canvasFor("btn_boost" + state(p));
        art.iconButton(c, orange, Icon::Rocket, p == 0);
        pack.picture("btn_boost" + state(p), c);
    }
    iconPair(pack, art, "btn_pause", grey, Icon::Pause, true);
    const Words boost{"BOOST", 7, "부스트", 11};
    pack.wordPicture("bn_startbooster.png", [&](bool korean) {
        Canvas booster = pack.canvasFor("bn_startbooster.png");
        // Under 150 points tall at scale 4, so it hides fully below the screen until it rises.
        booster.panel(2, 1, 32, 35, orange, ink);
        booster.hline(4, 31, 2, shade(orange, 1.4f));
        // The Korean word is taller: the rocket makes room.
        Art::icon(booster, Icon::Rocket, 18, korean ? 12 : 13, korean ? 14 : 16, white);
        // Both boxes end on the same row, as 23 + 11 and 21 + 13 are both 34, so the taller Korean
        // word grows upwards only. The box is as wide as the panel and starts at the same column,
        // 2.
        Canvas word(32, korean ? 13 : 11);
        art.words(word, boost.text(korean), boost.size(korean), yellow);
        booster.blit(word, 2, korean ? 21 : 23);
        booster.outline(ink);
        return booster;
    });
}

void boostShop(Pack& pack, Art& art)
{
    // Laid out for the shop's placements (scale 4, from the centre): boost pictures 190 points up,
    // their buttons 95 up, the description from (-60, -34), the preview at (-148, -68).
    Canvas frame = pack.canvasFor("frame_boost.png");
    art.plate(frame);
    frame.fillRect(6, 34, frame.width() - 12, 2, wood);
    frame.panel(21, 78, 28, 28, shade(paper, 1.1f), wood);
    // The description box ends above the price (the shop's own coin and digits).
    frame.panel(54, 70, 84, 24, paper, wood);
    pack.picture("frame_boost.png", frame);
    // A boost's slot, empty; its check mark lies over it while the boost is chosen and owned.
    Canvas slot = pack.canvasFor("btn_line.png");
    // Two panels, one inside the other: 28 wide from 1 and 22 wide from 4 leave an even rim of 3
    // pixels.
    slot.panel(1, 1, 28, 28, rgb(230, 210, 170), woodDark);
    slot.panel(4, 4, 22, 22, shade(paper, 1.1f), wood);
    pack.picture("btn_line.png", slot);
    Canvas tick = pack.canvasFor("btn_line_tick.png");
    // Three strokes, each one row lower, make the tick thick, and both lines of a stroke meet at
    // (13, 19 + t), so the elbow has no gap. The tick keeps to columns 8 to 22 and rows 9 to 21,
    // which fits the slot's inner panel when both pictures share a corner.
    for (int t = 0; t < 3; ++t) {
        tick.line(8, 14 + t, 13, 19 + t, green);
        tick.line(13, 19 + t, 22, 9 + t, green);
    }
    pack.picture("btn_line_tick.png", tick);
    iconPair(pack, art, "btn_back", red, Icon::Back);
    labelPair(pack, art, "btn_buy", yellow, {"BUY", 8, "구매", 11});
    labelPair(pack, art, "btn_boostplay", green, {"PLAY", 8, "시작", 11});
}

void continueAndPause(Pack& pack, Art& art)
{
    const Words goOn{"GO ON", 8, "계속", 11};
    const Words free{"FREE", 9, "무료", 11};
    for (int p = 0; p <= 1; ++p) {
        // Words and icons are placed by hand on these faces, so they have to be moved down 3
        // pixels in the pressed picture.
        const int dy = p == 1 ? 3 : 0;
        pack.wordPicture("btn_continue" + state(p), [&](bool korean) {
            Canvas stars = pack.canvasFor("btn_continue" + state(p));
            art.buttonFace(stars, blue, p == 1);
            // The words get a box of their own, columns 2 to 45, which keeps them to the left and
            // leaves the right side to the star. The ad button is the other way round, with the
            // film at 12 and the words from column 20.
            Canvas label(44, 18);
            art.words(label, goOn.text(korean), goOn.size(korean), white);
            stars.blit(label, 2, 1 + dy);
            Art::icon(stars, Icon::Star, 48, 10 + dy, 12, yellow);
            return stars;
        });
        pack.wordPicture("btn_ad_continue" + state(p), [&](bool korean) {
            Canvas ad = pack.canvasFor("btn_ad_continue" + state(p));
            art.buttonFace(ad, green, p == 1);
            Art::icon(ad, Icon::Film, 12, 10 + dy, 14, white);
            Canvas adLabel(48, 18);
            art.words(adLabel, free.text(korean), free.size(korean), white);
            ad.blit(adLabel, 20, 1 + dy);
            return ad;
        });
    }
    const Words question{"CONTINUE?", 14, "계속할까요?", 15};
    pack.wordPicture("continue_0.png", [&](bool korean) {
        Canvas heading = pack.canvasFor("continue_0.png");
        art.words(heading, question.text(korean), question.size(korean), yellow);
        return heading;
    });
    iconPair(pack, art, "btn_home", blue, Icon::Home);
    // Play on, not go back: the pause panel's resume.
    iconPair(pack, art, "btn_resume", green, Icon::Play);
    iconPair(pack, art, "btn_setting", grey, Icon::Gear);
}

void results(Pack& pack, Art& art)
{
    // Parchment, so the hero's dark brown remark reads on it; the crown sits at its top edge.
    Canvas plate = pack.canvasFor("result.png");
    art.plate(plate, rgb(250, 236, 204), rgb(178, 120, 64));
    pack.picture("result.png", plate);
    // Crown 0 is silver with three blue stones; crown 1 is gold with a red stone between two green
    // ones.
    for (int i = 0; i <= 1; ++i) {
        std::string name = "crown_" + std::to_string(i) + ".png";
        Canvas crown = pack.canvasFor(name);
        Rgba body = i == 0 ? silver : gold;
        // The shape mirrors about column 11: 2 pairs with 20 and 7 with 15. Starting at column 2
        // and row 2 leaves room for the outline on those sides.
        crown.fillPolygon({{2, 14}, {2, 4}, {7, 9}, {11, 2}, {15, 9}, {20, 4}, {20, 14}}, body);
        crown.hline(2, 19, 12, shade(body, 0.7f));
        crown.set(11, 8, i == 0 ? blue : red);
        crown.set(6, 11, i == 0 ? blue : green);
        crown.set(16, 11, i == 0 ? blue : green);
        crown.outline(ink);
        pack.picture(name, crown);
    }
    labelPair(pack, art, "btn_play", green, {"PLAY", 9, "시작", 11});
    // These two are not a pressed pair: "_1" is a film frame and "_0" a round play button.
    Canvas videoFrame = pack.canvasFor("btn_everyplay_1.png");
    videoFrame.panel(0, 0, videoFrame.width(), videoFrame.height(), rgb(50, 50, 60), ink);
    videoFrame.fillRect(3, 3, videoFrame.width() - 6, videoFrame.height() - 6, rgb(20, 20, 28, 120));
    // Sprocket holes, 3 wide on every sixth column, one row in from the top and the bottom.
    // Stopping at width - 4 keeps the last hole off the right edge.
    for (int x = 4; x < videoFrame.width() - 4; x += 6) {
        videoFrame.fillRect(x, 1, 3, 1, grey);
        videoFrame.fillRect(x, videoFrame.height() - 2, 3, 1, grey);
    }
    pack.picture("btn_everyplay_1.png", videoFrame);
    Canvas play = pack.canvasFor("btn_everyplay_0.png");
    art.roundButton(play, red, Icon::Play, false);
    pack.picture("btn_everyplay_0.png", play);
    Canvas meter = pack.canvasFor("font_meter.png");
    art.words(meter, "m", 11, white, ink, 1);
    pack.picture("font_meter.png", meter);
    const Words best{"BEST", 7, "최고", 9};
    pack.wordPicture("meter_top.png", [&](bool korean) {
        Canvas top = pack.canvasFor("meter_top.png");
        top.panel(0, 0, top.width(), top.height(), red, ink);
        Canvas topWord = art.text().render(best.text(korean), best.size(korean), white).cropped();
        // Integer division puts an odd spare pixel to the right or below: 3 spare columns give 1
        // on the left and 2 on the right.
        top.blit(topWord, (top.width() - topWord.width()) / 2, (top.height() - topWord.height()) / 2);
        return top;
    });

    struct Ribbon {
        const char* stem;
        Rgba colour;
        const char* english;
        const char* korean;
    };
    // Each row yields two files, such as "btn_rate.png" and "btn_rate_kr.png". The Korean ribbon
    // asks for size 10, while the English one uses the default of ribbon().
    for (const Ribbon& r :
         {Ribbon{"btn_adgift", teal, "VIDEO GIFT", "영상 선물"}, Ribbon{"btn_freegift", pink, "FREE GIFT", "무료 선물"},
          Ribbon{"btn_prize", purple, "RECRUIT", "영입하기"}, Ribbon{"btn_rate", orange, "RATE US", "평가하기"}}) {
        Canvas en = pack.canvasFor(std::string(r.stem) + ".png");
        art.ribbon(en, r.colour, r.english);
        pack.picture(std::string(r.stem) + ".png", en);
        Canvas kr = pack.canvasFor(std::string(r.stem) + "_kr.png");
        art.ribbon(kr, r.colour, r.korean, 10);
        pack.picture(std::string(r.stem) + "_kr.png", kr);
    }
}

void options(Pack& pack, Art& art)
{
    iconPair(pack, art, "opt_ranking", yellow, Icon::Trophy, true);
    iconPair(pack, art, "opt_everyplay", red, Icon::Film, true);
    iconPair(pack, art, "opt_option", grey, Icon::Gear, true);
    const Words optionsHeading{"OPTIONS", 9, "설정", 11};
    pack.wordPicture("frame_option_0.png", [&](bool korean) {
        Canvas frame = pack.canvasFor("frame_option_0.png");
        art.plate(frame);
        // Hangul is taller: its box reaches two rows lower, clear of the plate's rim.
        Canvas heading(frame.width(), korean ? 16 : 14);
        art.words(heading, optionsHeading.text(korean), optionsHeading.size(korean), yellow);
        frame.blit(heading, 0, 3);
        return frame;
    });
    const Words difficultyWords{"DIFFICULTY", 8, "난이도", 11};
    pack.wordPicture("frame_difficulty.png", [&](bool korean) {
        Canvas difficulty = pack.canvasFor("frame_difficulty.png");
        art.plate(difficulty, rgb(232, 220, 250), rgb(110, 80, 160));
        Canvas heading(difficulty.width(), korean ? 16 : 14);
        art.words(heading, difficultyWords.text(korean), difficultyWords.size(korean), yellow);
        difficulty.blit(heading, 0, 3);
        return difficulty;
    });

    // The position is the option number in the file name: 0 sound, 1 music, 2 camera, 3 moon.
    // Reordering the icons would put them on the wrong switches.
    const Icon icons[4] = {Icon::Sound, Icon::Music, Icon::Camera, Icon::Moon};
    for (int option = 0; option <= 3; ++option) {
        for (int on = 0; on <= 1; ++on) {
            for (int p = 0; p <= 1; ++p) {
                // Option, then on or off, then pressed: "btn_2_0_1.png" is the camera switch, off
                // and pressed. The three loops make 4 x 2 x 2 = 16 files.
                std::string name = "btn_" + std::to_string(option) + "_" + std::to_string(on) + state(p);
                Canvas c = pack.canvasFor(name);
                art.iconButton(c, on ? green : grey, icons[option], p == 1);
                // An off switch is grey and also struck through, so it does not depend on colour
                // alone. Two lines side by side make the stroke thicker, and dy moves it down with
                // the pressed face.
                if (!on) {
                    int dy = p == 1 ? 3 : 0;
                    c.line(4, 4 + dy, 21, 19 + dy, red);
                    c.line(5, 4 + dy, 22, 19 + dy, red);
                }
                pack.picture(name, c);
            }
        }
    }
    // The stem already ends in a digit, so the files are "btn_info0_0.png" and "btn_info0_1.png".
    iconPair(pack, art, "btn_info0", blue, Icon::Info, true);
    const std::pair<const char*, const char*> infoTexts[] = {
        {"info_popup.png",
         "SKYVAULT\n\nTap left or right of the hero to move.\nStand in the gap of each falling row.\n"
         "Night mode dims the screen for dark rooms.\n\nArt and sound made by the Skyvault team."},
        {"info_popup_kr.png",
         "SKYVAULT\n\n용사의 왼쪽이나 오른쪽을 눌러 이동하세요.\n떨어지는 줄의 빈칸에 서세요.\n"
         "야간 모드는 화면을 어둡게 합니다.\n\n그림과 소리: Skyvault 팀"},
    };
    for (const auto& [name, text] : infoTexts) {
        Canvas info = pack.canvasFor(name);
        info.panel(0, 0, info.width(), info.height(), rgb(252, 244, 220, 245), woodDark);
        art.smoothWords(info, text, 19, ink);
        pack.picture(name, info);
    }
    // One index ties the word, the colour and the file number together, so both arrays must keep
    // the same order: "btn_dif_2_1.png" is the red HARD button, chosen.
    const Words difficulties[3] = {{"EASY", 8, "쉬움", 11}, {"NORMAL", 8, "보통", 11}, {"HARD", 8, "어려움", 11}};
    const Rgba colours[3] = {green, orange, red};
    // The chosen difficulty shows its "_1" picture: sunk in and ringed, so the choice reads at a glance.
    for (int d = 0; d <= 2; ++d) {
        for (int p = 0; p <= 1; ++p) {
            const std::string name = "btn_dif_" + std::to_string(d) + state(p);
            pack.wordPicture(name, [&](bool korean) {
                Canvas c = pack.canvasFor(name);
                art.labelButton(c, colours[d], difficulties[d].text(korean), p == 1, difficulties[d].size(korean));
                if (p == 1) {
                    // The rings come after the button, which would otherwise cover them: yellow on
                    // the outermost pixels and white just inside.
                    c.strokeRect(0, 0, c.width(), c.height(), yellow);
                    c.strokeRect(1, 1, c.width() - 2, c.height() - 2, white);
                }
                return c;
            });
        }
    }
}

void panels(Pack& pack, Art& art)
{
    // One pixel with alpha 0, a picture that shows nothing. Its size is set here and not taken
    // from the pack.
    pack.picture("Dot.png", Canvas(1, 1, rgb(255, 255, 255, 0)));
    Canvas popup = pack.canvasFor("frame_popup.png");
    art.plate(popup);
    pack.picture("frame_popup.png", popup);
    // The 0 belongs to the stem, so the pair is "check_0_0.png" and "check_0_1.png".
    labelPair(pack, art, "check_0", green, {"OK", 9, "확인", 11});
    Canvas fanfare = pack.canvasFor("fanfare.png");
    Rgba flags[4] = {red, yellow, blue, green};
    fanfare.hline(0, fanfare.width() - 1, 2, woodDark);
    // Eight flags, 10 columns apart, hang just under the string on row 2 and span columns 1 to 79.
    // The four colours repeat after the fourth flag. Unlike the string and the ribbon, the flags
    // do not follow the canvas width, so a wider picture needs more of them.
    for (int i = 0; i < 8; ++i) {
        float x = i * 10.0f;
        fanfare.fillPolygon({{x + 1, 3}, {x + 9, 3}, {x + 5, 11}}, flags[i % 4]);
    }
    // The ribbon fills rows 14 to 23. Its first row is then lightened and its last one darkened,
    // so it looks rounded.
    fanfare.fillRect(0, 14, fanfare.width(), 10, red);
    fanfare.hline(0, fanfare.width() - 1, 14, shade(red, 1.4f));
    fanfare.hline(0, fanfare.width() - 1, 23, shade(red, 0.6f));
    // A star on every sixteenth column, 6, 22, 38 and so on, for as long as the width lasts.
    for (int x = 6; x < fanfare.width(); x += 16) fanfare.fillStar(float(x), 19, 3.5f, yellow);
    fanfare.outline(ink);
    pack.picture("fanfare.png", fanfare);
}

}  // namespace

// The one entry point of these pictures. The groups share no canvas and none reads what another
// has drawn, so a new picture can go into whichever group it belongs to.
void writeMenuPictures(Pack& pack, Art& art)
{
    titleAndStart(pack, art);
    mainButtons(pack, art);
    boostShop(pack, art);
    continueAndPause(pack, art);
    results(pack, art);
    options(pack, art);
    panels(pack, art);
}

}  // namespace contentgen
