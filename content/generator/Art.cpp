/*
 * Draws the labels, buttons, plates, ribbons, coins and icons of the pack onto pixel canvases,
 * with sizes worked out mostly from the canvas or the size asked for. The button methods first
 * paint a face, then put text on it through words() or a symbol through icon(). A pressed button
 * is darker and sits lower by its rim, and its label or symbol has to move by the same amount.
 * words() also notes in overflows_ each text that does not fit, while icon() composes its symbol
 * on a separate layer before laying it on the target.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

void Art::words(Canvas& c, const std::string& text, int size, Rgba colour, Rgba outline, int dy)
{
    // The text may be two pixels narrower than the canvas, because the outline needs one on each
    // side. Cropping to the drawn pixels makes the centring follow the visible letters and not the
    // font's line box.
    Canvas inner = text_.render(text, size, colour, false, c.width() - 2).cropped();
    Canvas framed(inner.width() + 2, inner.height() + 2);
    framed.blit(inner, 1, 1);
    framed.outline(outline);
    const int x = (c.width() - framed.width()) / 2, y = (c.height() - framed.height()) / 2 + dy;
    // The text is noted and still drawn. The right edge needs no test of its own since x is
    // centred, but dy can push the text past the bottom: a framed height of 14 on a canvas of 20
    // with dy 4 gives y 7, and 21 is over 20.
    if (x < 0 || y < 0 || y + framed.height() > c.height()) overflows_.push_back(text);
    c.blit(framed, x, y);
}

// Unlike words(), this adds no outline and notes no overflow. The eight pixels held back from the
// width leave about four on each side, which dx may use up.
void Art::smoothWords(Canvas& c, const std::string& text, int size, Rgba colour, int dx, int dy)
{
    Canvas rendered = text_.render(text, size, colour, true, c.width() - 8).cropped();
    c.blit(rendered, (c.width() - rendered.width()) / 2 + dx, (c.height() - rendered.height()) / 2 + dy);
}

void Art::buttonFace(Canvas& c, Rgba colour, bool pressed)
{
    int w = c.width(), h = c.height();
    // The rim is an eighth of the height but at least two pixels, so small buttons still show
    // depth. A button 40 high has a rim of 5 and a face of 35.
    int rim = std::max(2, h / 8);
    Rgba body = pressed ? shade(colour, 0.8f) : colour;
    if (pressed) {
        c.panel(0, rim, w, h - rim, body, palette::ink);
    } else {
        // The dark panel goes down first, and the face then covers all but its lowest rim rows. In
        // the pressed state above, a single panel takes the dark one's place, so the bottom edge
        // stays put and the top rim rows are left unpainted.
        c.panel(0, rim, w, h - rim, shade(colour, 0.55f), palette::ink);
        c.panel(0, 0, w, h - rim, body, palette::ink);
    }
}

void Art::labelButton(Canvas& c, Rgba colour, const std::string& label, bool pressed, int size)
{
    buttonFace(c, colour, pressed);
    // Must stay the same formula as in buttonFace(), or the label would no longer follow the face
    // when it is pressed.
    int rim = std::max(2, c.height() / 8);
    // The whole face's height: an outline over the face's own ink border does not show, and
    // Hangul needs the rows.
    Canvas area(c.width() - 4, c.height() - rim);
    // Drawing on an area as high as the face makes words() centre the label on the face, and test
    // its fit against the face, not against the whole button.
    words(area, label, size, palette::white);
    c.blit(area, 2, pressed ? rim : 0);
}

void Art::iconButton(Canvas& c, Rgba colour, Icon shape, bool pressed)
{
    buttonFace(c, colour, pressed);
    int rim = std::max(2, c.height() / 8);
    int face = c.height() - rim;
    // The symbol is centred on the face and is six pixels smaller than its shorter side. For a
    // button of 60 by 40 the size is 29, at y 17 when released and y 22 when pressed.
    icon(c, shape, c.width() / 2, face / 2 + (pressed ? rim : 0), std::min(c.width(), face) - 6, palette::white);
}

void Art::roundButton(Canvas& c, Rgba colour, Icon shape, bool pressed)
{
    float r = std::min(c.width(), c.height()) / 2.0f;
    float cx = c.width() / 2.0f;
    int rim = std::max(1, int(r / 5));
    // Raises the disc so that face and rim together fill the diameter. On a 40 by 40 canvas r is
    // 20 and rim 4: the face has radius 18 around y 18, the rim disc the same radius around y 22,
    // and they span rows 0 to 40. On a canvas taller than wide, the button stays at the top.
    float cy = r - rim / 2.0f;
    Rgba body = pressed ? shade(colour, 0.8f) : colour;
    c.fillCircle(cx, cy + rim, r - rim / 2.0f, palette::ink);
    c.fillCircle(cx, cy + rim, r - rim / 2.0f - 1, shade(colour, 0.55f));
    float faceY = pressed ? cy + rim : cy;
    // Each disc is an ink circle with a coloured one a pixel smaller on top, which leaves the
    // border. When pressed, faceY equals the rim disc's centre and the face hides it completely.
    c.fillCircle(cx, faceY, r - rim / 2.0f, palette::ink);
    c.fillCircle(cx, faceY, r - rim / 2.0f - 1, body);
    c.fillCircle(cx - r * 0.35f, faceY - r * 0.35f, std::max(1.0f, r * 0.15f), shade(body, 1.6f));
    icon(c, shape, int(cx), int(faceY), int(r * 1.1f), palette::white);
}

void Art::plate(Canvas& c, Rgba fill, Rgba border)
{
    int w = c.width(), h = c.height();
    c.panel(0, 0, w, h, border, palette::ink);
    c.panel(3, 3, w - 6, h - 6, fill, shade(border, 0.8f));
    // The four studs lie at the third pixel from each edge, on the border band just outside the
    // inner panel, which begins at 3.
    for (int x : {2, w - 3}) {
        for (int y : {2, h - 3}) c.set(x, y, palette::gold);
    }
}

void Art::ribbon(Canvas& c, Rgba colour, const std::string& label, int size)
{
    int w = c.width(), h = c.height();
    int tail = h / 2;
    Rgba dark = shade(colour, 0.6f);
    // Each tail is a swallowtail whose notch lies halfway between its top at 3 and its bottom at
    // h. The tails are painted before the band, which covers their inner ends: with h 24 the left
    // tail reaches x 14 and the band begins at x 8.
    c.fillPolygon(
        {{0, 3}, {float(tail + 2), 3}, {float(tail + 2), float(h)}, {0, float(h)}, {float(tail / 2), h / 2.0f + 1.5f}},
        dark);
    c.fillPolygon({{float(w), 3},
                   {float(w - tail - 2), 3},
                   {float(w - tail - 2), float(h)},
                   {float(w), float(h)},
                   {float(w - tail / 2), h / 2.0f + 1.5f}},
                  dark);
    c.panel(tail / 2 + 2, 0, w - tail - 4, h - 3, colour, palette::ink);
    // The label's area is inset from the band by two pixels at the sides and one at the top and
    // bottom, so text that fits keeps off the ink border.
    Canvas area(w - tail - 8, h - 5);
    words(area, label, size, palette::white);
    c.blit(area, tail / 2 + 4, 1);
}

void Art::coin(Canvas& c, int cx, int cy, int radius, Rgba face, Rgba rim)
{
    // Painted from the largest circle to the smallest, each leaving a ring of the one before. The
    // half pixel centres the circles on pixel (cx, cy). The ink reaches one pixel beyond radius,
    // so a coin of radius 5 needs 6 on every side.
    c.fillCircle(cx + 0.5f, cy + 0.5f, radius + 1.0f, palette::ink);
    c.fillCircle(cx + 0.5f, cy + 0.5f, float(radius), rim);
    c.fillCircle(cx + 0.5f, cy + 0.5f, radius - 1.0f, face);
    c.vline(cx, cy - radius / 2, cy + radius / 2, rim);
    c.set(cx - radius / 2, cy - radius / 2, shade(face, 1.6f));
}

namespace {

void drawIcon(Canvas& c, Icon shape, int cx, int cy, int size, Rgba colour)
{
    // All shapes are given as fractions of half the size, measured from the centre with y growing
    // downwards. For size 20, s is 10 and the play triangle runs from x - 5 to x + 7. There is no
    // default case, so a new Icon value without a case here would draw nothing.
    float s = size / 2.0f;
    float x = float(cx), y = float(cy);
    Rgba dark = palette::ink;
    switch (shape) {
        case Icon::Play:
            c.fillPolygon({{x - s * 0.5f, y - s * 0.7f}, {x + s * 0.7f, y}, {x - s * 0.5f, y + s * 0.7f}}, colour);
            break;
        case Icon::Back:
            c.fillPolygon({{x - s * 0.8f, y},
                           {x, y - s * 0.7f},
                           {x, y - s * 0.3f},
                           {x + s * 0.7f, y - s * 0.3f},
                           {x + s * 0.7f, y + s * 0.3f},
                           {x, y + s * 0.3f},
                           {x, y + s * 0.7f}},
                          colour);
            break;
        case Icon::Home:
            c.fillPolygon({{x - s * 0.8f, y}, {x, y - s * 0.8f}, {x + s * 0.8f, y}}, colour);
            c.fillRect(int(x - s * 0.55f), int(y), int(s * 1.1f) + 1, int(s * 0.7f), colour);
            // At small sizes the door's width would truncate to zero: with s 3, 0.9 becomes 0. The
            // minimum keeps it one pixel wide.
            c.fillRect(int(x - s * 0.15f), int(y + s * 0.25f), std::max(1, int(s * 0.3f)), int(s * 0.45f) + 1, dark);
            break;
        case Icon::Gear:
            // Eight teeth stand 45 degrees apart. Their centres lie just outside the body's
            // radius, so the body drawn next covers their inner parts and they stick out to 0.82
            // of s.
            for (int i = 0; i < 8; ++i) {
                float a = i * float(M_PI) / 4;
                c.fillCircle(x + std::cos(a) * s * 0.62f, y + std::sin(a) * s * 0.62f, s * 0.2f, colour);
            }
            c.fillCircle(x, y, s * 0.6f, colour);
            c.fillCircle(x, y, s * 0.25f, dark);
            break;
        case Icon::Pause:
            c.fillRect(int(x - s * 0.55f), int(y - s * 0.6f), int(s * 0.4f) + 1, int(s * 1.2f) + 1, colour);
            c.fillRect(int(x + s * 0.15f), int(y - s * 0.6f), int(s * 0.4f) + 1, int(s * 1.2f) + 1, colour);
            break;
        case Icon::Sound:
            c.fillRect(int(x - s * 0.7f), int(y - s * 0.25f), int(s * 0.4f) + 1, int(s * 0.5f) + 1, colour);
            c.fillPolygon({{x - s * 0.4f, y - s * 0.25f},
                           {x + s * 0.1f, y - s * 0.7f},
                           {x + s * 0.1f, y + s * 0.7f},
                           {x - s * 0.4f, y + s * 0.25f}},
                          colour);
            c.vline(int(x + s * 0.35f), int(y - s * 0.3f), int(y + s * 0.3f), colour);
            c.vline(int(x + s * 0.65f), int(y - s * 0.55f), int(y + s * 0.55f), colour);
            break;
        case Icon::Music:
            c.fillEllipse(x - s * 0.35f, y + s * 0.45f, s * 0.3f, s * 0.22f, colour);
            c.fillEllipse(x + s * 0.45f, y + s * 0.3f, s * 0.3f, s * 0.22f, colour);
            // Both stems are 1.1 s long and end at the height of their note heads: -0.65 + 1.1 is
            // 0.45 on the left, -0.8 + 1.1 is 0.3 on the right. The slanted beam then joins their
            // tops.
            c.fillRect(int(x - s * 0.1f), int(y - s * 0.65f), 1, int(s * 1.1f), colour);
            c.fillRect(int(x + s * 0.7f), int(y - s * 0.8f), 1, int(s * 1.1f), colour);
            c.fillPolygon({{x - s * 0.1f, y - s * 0.65f},
                           {x + s * 0.75f, y - s * 0.85f},
                           {x + s * 0.75f, y - s * 0.55f},
                           {x - s * 0.1f, y - s * 0.35f}},
                          colour);
            break;
        case Icon::Camera:
        case Icon::Film:
            c.fillRect(int(x - s * 0.75f), int(y - s * 0.45f), int(s * 1.1f), int(s * 0.95f), colour);
            c.fillPolygon({{x + s * 0.35f, y - s * 0.1f},
                           {x + s * 0.8f, y - s * 0.45f},
                           {x + s * 0.8f, y + s * 0.45f},
                           {x + s * 0.35f, y + s * 0.1f}},
                          colour);
            c.fillCircle(x - s * 0.2f, y, s * 0.22f, dark);
            break;
        case Icon::Moon:
            c.fillCircle(x, y, s * 0.75f, colour);
            // Cuts a smaller circle, shifted right and up, out of the disc, which leaves a
            // crescent open to the upper right. This writes transparent pixels, so it relies on
            // the canvas being icon()'s empty layer.
            for (int j = 0; j < c.height(); ++j) {
                for (int i = 0; i < c.width(); ++i) {
                    float dx = i + 0.5f - (x + s * 0.35f), dy = j + 0.5f - (y - s * 0.25f);
                    if (dx * dx + dy * dy <= s * 0.6f * s * 0.6f &&
                        std::hypot(i + 0.5f - x, j + 0.5f - y) <= s * 0.75f) {
                        c.set(i, j, clear);
                    }
                }
            }
            break;
        case Icon::Info:
            c.fillRect(int(x) - 1, int(y - s * 0.1f), 2, int(s * 0.8f), colour);
            c.fillRect(int(x) - 1, int(y - s * 0.7f), 2, 2, colour);
            break;
        case Icon::Share:
            c.fillCircle(x + s * 0.5f, y - s * 0.5f, s * 0.25f, colour);
            c.fillCircle(x + s * 0.5f, y + s * 0.5f, s * 0.25f, colour);
            c.fillCircle(x - s * 0.5f, y, s * 0.25f, colour);
            c.line(int(x - s * 0.5f), int(y), int(x + s * 0.5f), int(y - s * 0.5f), colour);
            c.line(int(x - s * 0.5f), int(y), int(x + s * 0.5f), int(y + s * 0.5f), colour);
            break;
        case Icon::Trophy:
            // The box gives the cup straight sides, and the ellipse centred on its lower edge
            // rounds off the bottom.
            c.fillRect(int(x - s * 0.5f), int(y - s * 0.7f), int(s), int(s * 0.6f), colour);
            c.fillEllipse(x, y - s * 0.1f, s * 0.5f, s * 0.35f, colour);
            c.fillRect(int(x) - 1, int(y), 2, int(s * 0.4f), colour);
            c.fillRect(int(x - s * 0.4f), int(y + s * 0.45f), int(s * 0.8f) + 1, std::max(1, int(s * 0.25f)), colour);
            c.strokeCircle(x - s * 0.55f, y - s * 0.45f, s * 0.25f, 1, colour);
            c.strokeCircle(x + s * 0.55f, y - s * 0.45f, s * 0.25f, 1, colour);
            break;
        case Icon::Star: c.fillStar(x, y, s * 0.85f, colour); break;
        // The coin keeps its own gold colours and ignores the colour passed in.
        case Icon::Coin: Art::coin(c, cx, cy, std::max(2, int(s * 0.7f)), palette::gold, palette::goldDark); break;
        case Icon::Hero:
            c.fillCircle(x, y - s * 0.3f, s * 0.42f, colour);
            c.fillEllipse(x, y + s * 0.55f, s * 0.65f, s * 0.4f, colour);
            c.set(cx - 1, int(y - s * 0.3f), dark);
            c.set(cx + 1, int(y - s * 0.3f), dark);
            break;
        case Icon::Plus:
            c.fillRect(int(x - s * 0.2f), int(y - s * 0.7f), int(s * 0.4f) + 1, int(s * 1.4f) + 1, colour);
            c.fillRect(int(x - s * 0.7f), int(y - s * 0.2f), int(s * 1.4f) + 1, int(s * 0.4f) + 1, colour);
            break;
        case Icon::Cross:
            // Each diagonal is drawn twice, one pixel apart, to make the strokes thicker.
            for (int t = 0; t < 2; ++t) {
                c.line(int(x - s * 0.5f) + t, int(y - s * 0.5f), int(x + s * 0.5f) + t, int(y + s * 0.5f), colour);
                c.line(int(x + s * 0.5f) + t, int(y - s * 0.5f), int(x - s * 0.5f) + t, int(y + s * 0.5f), colour);
            }
            break;
        case Icon::Gift:
            c.fillRect(int(x - s * 0.7f), int(y - s * 0.2f), int(s * 1.4f), int(s * 0.9f), colour);
            c.fillRect(int(x - s * 0.8f), int(y - s * 0.45f), int(s * 1.6f), int(s * 0.3f), colour);
            c.fillRect(int(x) - 1, int(y - s * 0.45f), 2, int(s * 1.15f), palette::red);
            c.fillCircle(x - s * 0.3f, y - s * 0.65f, s * 0.22f, palette::red);
            c.fillCircle(x + s * 0.3f, y - s * 0.65f, s * 0.22f, palette::red);
            break;
        case Icon::Rocket:
            c.fillEllipse(x, y, s * 0.35f, s * 0.8f, colour);
            c.fillPolygon({{x - s * 0.35f, y + s * 0.2f}, {x - s * 0.7f, y + s * 0.8f}, {x - s * 0.2f, y + s * 0.6f}},
                          palette::red);
            c.fillPolygon({{x + s * 0.35f, y + s * 0.2f}, {x + s * 0.7f, y + s * 0.8f}, {x + s * 0.2f, y + s * 0.6f}},
                          palette::red);
            c.fillCircle(x, y - s * 0.2f, s * 0.15f, palette::blue);
            break;
        case Icon::Lightning:
            c.fillPolygon({{x + s * 0.2f, y - s * 0.85f},
                           {x - s * 0.5f, y + s * 0.1f},
                           {x - s * 0.05f, y + s * 0.1f},
                           {x - s * 0.25f, y + s * 0.85f},
                           {x + s * 0.5f, y - s * 0.15f},
                           {x + s * 0.05f, y - s * 0.15f}},
                          colour);
            break;
        case Icon::Heart:
            c.fillCircle(x - s * 0.35f, y - s * 0.2f, s * 0.38f, colour);
            c.fillCircle(x + s * 0.35f, y - s * 0.2f, s * 0.38f, colour);
            // The triangle's top is almost as wide as the two circles together, 0.72 of s against
            // 0.73 on each side, so the outline runs on without a step.
            c.fillPolygon({{x - s * 0.72f, y - s * 0.1f}, {x + s * 0.72f, y - s * 0.1f}, {x, y + s * 0.75f}}, colour);
            break;
        case Icon::Question:
            c.strokeCircle(x, y - s * 0.3f, s * 0.45f, std::max(1.0f, s * 0.22f), colour);
            // Opens the ring at its lower left to turn it into the hook of the question mark. The
            // rectangle is rounded to whole pixels, and the loop after it clears by pixel centre
            // what remains near the ring, starting slightly higher.
            c.clearRect(int(x - s * 0.6f), int(y - s * 0.3f), int(s * 0.6f), int(s * 0.5f));
            for (int j = 0; j < c.height(); ++j) {
                for (int i = 0; i < c.width(); ++i) {
                    if (i < x - 0.5f && j > y - s * 0.35f && j < y + s * 0.2f &&
                        std::hypot(i + 0.5f - x, j + 0.5f - (y - s * 0.3f)) <= s * 0.5f) {
                        c.set(i, j, clear);
                    }
                }
            }
            // The stem and dot come after the clearing so that it cannot cut into them. Both are
            // at least two pixels wide to stay readable in small icons.
            c.fillRect(int(x - s * 0.1f), int(y + s * 0.1f), std::max(2, int(s * 0.25f)), int(s * 0.3f), colour);
            c.fillRect(int(x - s * 0.1f), int(y + s * 0.55f), std::max(2, int(s * 0.25f)), std::max(2, int(s * 0.25f)),
                       colour);
            break;
    }
}

}  // namespace

void Art::icon(Canvas& c, Icon shape, int cx, int cy, int size, Rgba colour)
{
    // Drawn on its own layer so cut-outs never punch through what lies below.
    Canvas layer(c.width(), c.height());
    drawIcon(layer, shape, cx, cy, size, colour);
    // Outlining after the whole symbol is drawn follows its final shape, cut-outs included. The
    // coin already has its own ink ring, and a second one would thicken it.
    if (shape != Icon::Coin) layer.outline(palette::ink);
    c.blit(layer, 0, 0);
}

// Every part moves down by press, so two calls with different values give the frames of a tap.
// With press 1 the hand ends on row 16 and leaves the last of the 18 rows for the outline; a
// larger value takes that row away.
Canvas Art::tapHand(int press)
{
    using namespace palette;
    Canvas hand(16, 18);
    hand.fillRect(5, press, 4, 9, white);
    hand.fillRect(4, 6 + press, 10, 8, white);
    hand.fillRect(3, 9 + press, 2, 4, white);
    hand.fillRect(5, 14 + press, 8, 2, white);
    hand.set(6, press + 1, rgb(255, 220, 220));
    hand.hline(9, 12, 8 + press, rgb(200, 200, 210));
    hand.hline(9, 12, 11 + press, rgb(200, 200, 210));
    // Comes last so that the ink goes round the joined rectangles as one hand and not round each
    // of them.
    hand.outline(ink);
    return hand;
}

}  // namespace contentgen
