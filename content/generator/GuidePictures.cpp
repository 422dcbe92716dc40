#include "Art.h"
#include "ContentNames.h"
#include "Heroes.h"
#include "Pack.h"
#include "Pictures.h"

#include <string>

namespace contentgen {
namespace {

using namespace palette;

struct Words {
    const char* english;
    const char* korean;
};

const Words speeches[6] = {
    {"Tap twice LEFT,\nthen twice\nRIGHT!", "왼쪽을 두 번,\n오른쪽을 두 번\n눌러요!"},
    {"Tap twice LEFT\nto reach\nthe gap!", "왼쪽을 두 번 눌러서\n빈칸으로 가요!"},
    {"Tap twice RIGHT\nto reach\nthe gap!", "오른쪽을 두 번 눌러서\n빈칸으로 가요!"},
    {"Three taps LEFT!\nQuick, quick,\nquick!", "왼쪽을 세 번!\n빨리빨리!"},
    {"Well done!\nNow climb\nsky high!", "잘했어요!\n이제 최대한\n높이 올라가요!"},
    {"Oops! Stand\nin the gap and\ntry again!", "앗! 빈칸에 서서\n다시 해봐요!"},
};

const Words pages[3] = {
    {"HOW TO PLAY\n\nRows of blocks fall.\nEach row leaves a gap.\nStand in the gap!",
     "게임 방법\n\n블록 줄이 떨어져요.\n줄마다 빈칸이 있어요.\n빈칸에 서세요!"},
    {"MOVE\n\nTap left or right\nof the hero to run,\nhop or jump.",
     "이동\n\n캐릭터의 왼쪽이나\n오른쪽을 눌러서\n달리고 점프해요."},
    {"ITEMS\n\nGrab coins, stars\nand items. Beat the\nboss to climb on!",
     "아이템\n\n코인과 스타, 아이템을\n모으세요. 보스를\n물리치고 올라가요!"},
};

void guide(Pack& pack, Art& art)
{
    Canvas body = pack.canvasFor("zip_base.png");
    body.fillCircle(9, 9, 8, ink);
    body.fillCircle(9, 9, 7, teal);
    body.fillCircle(7, 6, 3, shade(teal, 1.4f));
    body.fillRect(6, 13, 6, 1, shade(teal, 0.6f));
    body.vline(9, 0, 2, ink);
    body.set(9, 0, yellow);
    pack.picture("zip_base.png", body);
    for (int i = 0; i <= 1; ++i) {
        std::string name = "zip_e_" + std::to_string(i) + ".png";
        Canvas eyes = pack.canvasFor(name);
        eyes.fillRect(1, 0, 3, 4, white);
        eyes.fillRect(6, 0, 3, 4, white);
        eyes.fillRect(2, 1, 2, 3, ink);
        eyes.fillRect(7, 1, 2, 3, ink);
        if (i == 1) {
            eyes.fill(clear);
            eyes.hline(1, 3, 2, ink);
            eyes.hline(6, 8, 2, ink);
        }
        pack.picture(name, eyes);
    }
    for (int i = 0; i <= 1; ++i) {
        std::string name = "zip_wing_" + std::to_string(i) + ".png";
        Canvas wing = pack.canvasFor(name);
        if (i == 0) {
            wing.fillEllipse(4.5f, 3.5f, 4, 3, white);
        } else {
            wing.fillEllipse(4.5f, 6.5f, 4, 3, white);
        }
        wing.outline(ink);
        pack.picture(name, wing);
    }
    Canvas bubble = pack.canvasFor("zip_talk.png");
    bubble.panel(0, 0, 52, 21, white, ink);
    bubble.fillPolygon({{38, 20}, {46, 20}, {44, 26}}, white);
    bubble.line(38, 20, 44, 25, ink);
    bubble.line(46, 20, 44, 25, ink);
    pack.picture("zip_talk.png", bubble);
    for (int s = 0; s <= 5; ++s) {
        for (const std::string& lang : content::languageCodes()) {
            std::string name = "zip_talk_" + std::to_string(s) + "_" + lang + ".png";
            Canvas speech = pack.canvasFor(name);
            art.smoothWords(speech, lang == "kr" ? speeches[s].korean : speeches[s].english, 22, ink);
            pack.picture(name, speech);
        }
    }
}

void howTo(Pack& pack, Art& art)
{
    Canvas base = pack.canvasFor("howto_base.png");
    art.plate(base);
    pack.picture("howto_base.png", base);
    for (const std::string& lang : content::languageCodes()) {
        for (int p = 0; p <= 2; ++p) {
            std::string name = "howto_" + lang + "_" + std::to_string(p) + ".png";
            Canvas page = pack.canvasFor(name);
            page.panel(0, 0, page.width(), page.height(), paper, wood);
            // A little scene: a row with a gap and the hero in it.
            Rgba colours[5] = {red, yellow, green, blue, purple};
            int gap = (p + 2) % 5;
            for (int col = 0; col < 5; ++col) {
                if (col == gap) continue;
                page.panel(14 + col * 24, 122, 22, 22, colours[col], ink);
            }
            page.panel(14, 146, 118, 12, wood, ink);
            Canvas hero = heroStanding(heroLook(0)).cropped();
            page.blit(hero, 14 + gap * 24 + (22 - hero.width()) / 2, 146 - hero.height());
            Canvas text(page.width() - 8, 112);
            art.smoothWords(text, lang == "kr" ? pages[p].korean : pages[p].english, lang == "kr" ? 13 : 12, ink);
            page.blit(text, 4, 4);
            pack.picture(name, page);
        }
    }
}

// Words drawn into a box of the canvas, centred in it.
void wordsIn(Canvas& c, Art& art, const std::string& text, int x, int y, int w, int h, int size, Rgba colour)
{
    Canvas box(w, h);
    art.smoothWords(box, text, size, colour);
    c.blit(box, x, y);
}

// The certificates are laid out around what the game puts on them (card points / 2): the score
// card's stamp in the top-right corner and its number right-aligned at x 152 above y 180; the
// heroes standing on y 225 (new hero) or y 235 (score). Each says what it is in both languages.
void certificate(Pack& pack, Art& art)
{
    const Rgba paper = rgb(255, 250, 236);
    auto frame = [&](Canvas& c, Rgba border) {
        art.plate(c, paper, border);
        c.strokeRect(8, 8, c.width() - 16, c.height() - 16, shade(border, 1.3f));
        c.fillStar(30, 232, 10, gold);
        c.fillStar(c.width() - 30.0f, 232, 10, gold);
    };
    auto dashes = [](Canvas& c, int x0, int x1, int y, Rgba colour) {
        for (int x = x0; x < x1; x += 6) c.fillRect(x, y, 3, 1, colour);
    };

    Canvas score = pack.canvasFor("cer_base.png");
    frame(score, goldDark);
    wordsIn(score, art, "CERTIFICATE", 14, 16, 112, 26, 17, goldDark);
    wordsIn(score, art, "기록 인증서", 14, 40, 112, 20, 13, shade(goldDark, 1.2f));
    dashes(score, 20, 124, 64, shade(goldDark, 1.2f));
    wordsIn(score, art, "This climber reached", 14, 84, 172, 18, 11, ink);
    wordsIn(score, art, "이만큼 올라갔어요", 14, 102, 172, 18, 11, ink);
    wordsIn(score, art, "SCORE", 22, 146, 60, 16, 11, goldDark);
    wordsIn(score, art, "점수", 22, 162, 60, 16, 11, goldDark);
    score.fillRect(86, 181, 72, 2, goldDark);
    score.fillRect(40, 235, 120, 3, shade(goldDark, 1.2f));
    pack.picture("cer_base.png", score);

    Canvas title = pack.canvasFor("cer_base_1.png");
    frame(title, blue);
    wordsIn(title, art, "SKYVAULT", 0, 14, title.width(), 34, 24, blue);
    wordsIn(title, art, "스카이볼트", 0, 46, title.width(), 20, 14, shade(blue, 1.2f));
    dashes(title, 30, title.width() - 30, 70, shade(blue, 1.2f));
    // A little stack with its gap and a hero on top, as the game is played.
    const Rgba blockColours[5] = {red, orange, yellow, green, teal};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            if (!(row == 2 && col == 2))
                title.panel(45 + col * 22, 170 - row * 20, 20, 18, blockColours[(col + row) % 5], ink);
    Canvas hero = heroStanding(heroLook(0)).cropped();
    title.blit(hero, 45 + 2 * 22 + (20 - hero.width()) / 2, 148 - hero.height());
    wordsIn(title, art, "Climb the falling blocks!", 0, 84, title.width(), 18, 11, ink);
    wordsIn(title, art, "떨어지는 블록을 올라라!", 0, 102, title.width(), 18, 11, ink);
    pack.picture("cer_base_1.png", title);

    Canvas newHero = pack.canvasFor("cer_base_char.png");
    frame(newHero, purple);
    wordsIn(newHero, art, "NEW HERO", 0, 14, newHero.width(), 34, 24, purple);
    wordsIn(newHero, art, "새 친구", 0, 46, newHero.width(), 20, 14, shade(purple, 1.2f));
    dashes(newHero, 30, newHero.width() - 30, 70, shade(purple, 1.2f));
    wordsIn(newHero, art, "joins the climb!", 0, 100, newHero.width(), 18, 13, ink);
    wordsIn(newHero, art, "함께 오르게 됐어요!", 0, 120, newHero.width(), 18, 12, ink);
    for (int i = 0; i < 7; ++i) newHero.fillStar(40.0f + i * 20, 160, 5, withAlpha(gold, 160));
    newHero.panel(60, 225, 80, 10, rgb(200, 180, 230), ink);
    pack.picture("cer_base_char.png", newHero);

    const char* levels[3] = {"EASY", "NORMAL", "HARD"};
    const Rgba colours[3] = {green, orange, red};
    for (int d = 0; d <= 2; ++d) {
        std::string name = "cer_" + std::to_string(d) + ".png";
        Canvas stamp = pack.canvasFor(name);
        stamp.strokeCircle(22, 22, 21, 3, withAlpha(colours[d], 220));
        stamp.strokeCircle(22, 22, 16, 1, withAlpha(colours[d], 220));
        Canvas word = art.text().render(levels[d], 9, colours[d], true, 34).cropped();
        stamp.blit(word, 22 - word.width() / 2, 22 - word.height() / 2);
        pack.picture(name, stamp);
    }
    Canvas front = pack.canvasFor("cer_printer_0.png");
    front.panel(0, 0, front.width(), front.height(), rgb(210, 214, 226), ink);
    front.fillRect(10, 4, front.width() - 20, 5, ink);
    front.fillRect(12, 14, 30, 18, rgb(80, 90, 110));
    for (int i = 0; i < 3; ++i) front.fillCircle(118.0f + i * 9, 22, 3, i == 0 ? green : grey);
    pack.picture("cer_printer_0.png", front);
    Canvas back = pack.canvasFor("cer_printer_1.png");
    back.panel(0, 0, back.width(), back.height(), rgb(150, 156, 176), ink);
    back.fillRect(8, 14, back.width() - 16, 6, rgb(70, 74, 90));
    pack.picture("cer_printer_1.png", back);
}

void social(Pack& pack, Art& art)
{
    Canvas page = pack.canvasFor("b_facebook_on.png");
    art.labelButton(page, rgb(66, 96, 170), "LIKE US", false, 7);
    pack.picture("b_facebook_on.png", page);
    Canvas titleShare = pack.canvasFor("btn_share_3.png");
    art.roundButton(titleShare, teal, Icon::Share, false);
    pack.picture("btn_share_3.png", titleShare);
}

}  // namespace

void writeGuidePictures(Pack& pack, Art& art)
{
    guide(pack, art);
    howTo(pack, art);
    certificate(pack, art);
    social(pack, art);
}

}  // namespace contentgen
