// The pack's look in one place: the palette and the shared pieces every picture is made of
// (buttons, plates, ribbons, icons, words).
#pragma once

#include "Canvas.h"
#include "TextPainter.h"

#include <string>
#include <vector>

namespace contentgen {

namespace palette {
constexpr Rgba ink = rgb(36, 28, 52);
constexpr Rgba white = rgb(255, 255, 255);
constexpr Rgba cream = rgb(252, 240, 206);
constexpr Rgba paper = rgb(244, 226, 180);
constexpr Rgba wood = rgb(150, 92, 52);
constexpr Rgba woodDark = rgb(96, 56, 34);
constexpr Rgba sky = rgb(96, 170, 236);
constexpr Rgba night = rgb(34, 38, 86);
constexpr Rgba green = rgb(88, 192, 88);
constexpr Rgba orange = rgb(244, 150, 52);
constexpr Rgba red = rgb(226, 72, 72);
constexpr Rgba blue = rgb(72, 132, 226);
constexpr Rgba yellow = rgb(252, 212, 68);
constexpr Rgba purple = rgb(156, 94, 206);
constexpr Rgba pink = rgb(246, 130, 176);
constexpr Rgba teal = rgb(54, 184, 170);
constexpr Rgba grey = rgb(150, 156, 170);
constexpr Rgba gold = rgb(252, 200, 56);
constexpr Rgba goldDark = rgb(190, 120, 30);
constexpr Rgba silver = rgb(206, 216, 230);
constexpr Rgba silverDark = rgb(120, 132, 156);
}  // namespace palette

enum class Icon {
    Play,
    Back,
    Home,
    Gear,
    Pause,
    Sound,
    Music,
    Camera,
    Moon,
    Info,
    Share,
    Trophy,
    Star,
    Coin,
    Hero,
    Plus,
    Cross,
    Gift,
    Film,
    Rocket,
    Lightning,
    Heart,
    Question
};

// What a picture says in each language, with each one's pixel size: Hangul needs more pixels than
// Latin letters to stay legible.
struct Words {
    std::string english;
    int englishSize;
    std::string korean;
    int koreanSize;

    const std::string& text(bool inKorean) const { return inKorean ? korean : english; }
    int size(bool inKorean) const { return inKorean ? koreanSize : englishSize; }
};

// Pictures with words need the fonts; everything else is plain pixels.
class Art {
public:
    explicit Art(TextPainter& text) : text_(text) {}

    TextPainter& text() { return text_; }
    const std::vector<std::string>& overflowingWords() const { return overflows_; }

    // Crisp outlined words, centred on the canvas; words too big for it are cut and remembered.
    void words(Canvas& c, const std::string& text, int size, Rgba colour, Rgba outline = palette::ink, int dy = 0);
    // Smooth words for pictures shown at their natural size.
    void smoothWords(Canvas& c, const std::string& text, int size, Rgba colour, int dx = 0, int dy = 0);

    // A raised button face filling the canvas: colour body, dark rim below, `pressed` sinks it.
    void buttonFace(Canvas& c, Rgba colour, bool pressed);
    void labelButton(Canvas& c, Rgba colour, const std::string& label, bool pressed, int size = 9);
    void iconButton(Canvas& c, Rgba colour, Icon icon, bool pressed);
    // A round button with an icon.
    void roundButton(Canvas& c, Rgba colour, Icon icon, bool pressed);
    // A cream plate with a wooden border filling the canvas.
    void plate(Canvas& c, Rgba fill = palette::cream, Rgba border = palette::woodDark);
    // A ribbon banner with folded ends.
    void ribbon(Canvas& c, Rgba colour, const std::string& label, int size = 9);

    static void icon(Canvas& c, Icon icon, int cx, int cy, int size, Rgba colour);
    static void coin(Canvas& c, int cx, int cy, int radius, Rgba face, Rgba rim);
    // A white glove pointing up with its finger pushed `press` pixels down (16 x 18).
    static Canvas tapHand(int press);

private:
    TextPainter& text_;
    std::vector<std::string> overflows_;
};

}  // namespace contentgen
