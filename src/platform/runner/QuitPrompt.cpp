/*
 * Asks the player whether to quit, and turns inputs into the answer. take() sees each event before
 * the game does and tells whether it was used up; a press is tested against the same rectangles
 * that draw() paints, so picture and touch areas cannot drift apart. Layout is in design points
 * with y upwards, and draw() scales it to the picture's pixels. The touches that gave an answer
 * are remembered until they are lifted.
 */
#include "platform/runner/QuitPrompt.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/host/DesktopHost.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

// Design points, around the design's centre; the panel picture is drawn at the game's scale 4.
constexpr float kPanelScale = 4;
constexpr float kButtonWidth = 224, kButtonHeight = 80, kButtonGap = 28, kButtonsBelow = 60;
constexpr float kQuestionAbove = 70;
constexpr float kBorder = 4;
constexpr Color4 kCover{0, 0, 0, 178};
constexpr Color4 kInk{91, 34, 26, 255};
constexpr Color4 kQuitColour{230, 80, 90, 255};
constexpr Color4 kKeepColour{90, 180, 90, 255};
constexpr float kQuestionSize = 40, kButtonTextSize = 28;

// Paints a plain rectangle, without a texture. It takes picture pixels, so callers scale design
// points first.
void fill(Renderer& renderer, const Rect& r, Color4 colour)
{
    const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    renderer.drawQuad(nullptr, corners, Rect(), colour, BlendMode::Normal);
}

void text(Renderer& renderer, const Affine& toPicture, const HostNames& names, const std::string& words, float size,
          Vec2 at, Color3 colour)
{
    // The label is made anew at each draw; position and size stay in design points and toPicture
    // scales both.
    RefPtr<TextLabel> label =
        TextLabel::create(words, names.quitFont.empty() ? "Helvetica-Bold" : names.quitFont, size);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(at);
    label->setColor(colour);
    label->visit(renderer, toPicture);
}

void button(Renderer& renderer, const Affine& toPicture, const HostNames& names, const Rect& box, Color4 colour,
            const std::string& words)
{
    // Mapping two opposite corners is enough because toPicture only scales; a rotation would need
    // all four.
    auto scaled = [&](const Rect& r) {
        const Vec2 low = toPicture.apply(r.origin), high = toPicture.apply({r.maxX(), r.maxY()});
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // The border is the full box in ink with a smaller box on top: 224 by 80 leaves a coloured
    // face of 216 by 72.
    fill(renderer, scaled(box), kInk);
    fill(renderer,
         scaled(Rect(box.minX() + kBorder, box.minY() + kBorder, box.size.width - 2 * kBorder,
                     box.size.height - 2 * kBorder)),
         colour);
    text(renderer, toPicture, names, words, kButtonTextSize, {box.midX(), box.midY()}, {255, 255, 255});
}

}  // namespace

QuitPrompt::QuitPrompt(DesktopHost& host, const HostNames& names, Size design)
    : host_(host), back_(names.back), pause_(names.pause), design_(design)
{
}

Rect QuitPrompt::quitButton(Size design)
{
    // Half the gap lies on each side of the middle. For a 960 by 640 design, x runs from 480 - 14
    // - 224 = 242 to 466, and the other button starts at 494; y runs from 320 - 60 - 40 = 220 to
    // 300.
    return Rect(design.width / 2 - kButtonGap / 2 - kButtonWidth, design.height / 2 - kButtonsBelow - kButtonHeight / 2,
                kButtonWidth, kButtonHeight);
}

Rect QuitPrompt::keepPlayingButton(Size design)
{
    return Rect(design.width / 2 + kButtonGap / 2, design.height / 2 - kButtonsBelow - kButtonHeight / 2, kButtonWidth,
                kButtonHeight);
}

bool QuitPrompt::take(const ScriptEvent& event)
{
    // Moves and releases are settled before asking whether the question is still up. The answer is
    // given at the press, so the finger often lifts after the question has gone, and the game
    // would otherwise get an up without its down.
    const bool held = heldTouches_.count(event.touchId) > 0;
    switch (event.action) {
        case ScriptAction::Move: return held;
        case ScriptAction::Up:
        case ScriptAction::Cancel: return heldTouches_.erase(event.touchId) > 0;
        default: break;
    }
    if (!host_.isAskingToQuit()) return false;
    const Vec2 at(float(event.point.x), float(event.point.y));
    switch (event.action) {
        case ScriptAction::Down:
            heldTouches_.insert(event.touchId);
            // A press anywhere outside the quit button counts as no, so the keep playing button
            // needs no test of its own.
            host_.answerQuitQuestion(quitButton(design_).contains(at));
            return true;
        case ScriptAction::Key:
            host_.answerQuitQuestion(event.key == Key::Back || event.key == Key::Enter);
            return true;
        case ScriptAction::Host:
            if (event.name == back_) {
                host_.answerQuitQuestion(true);
                return true;
            }
            // Focus lost still pauses the game; the question goes.
            if (event.name == pause_) host_.answerQuitQuestion(false);
            return false;
        default: return false;
    }
}

void QuitPrompt::draw(Renderer& renderer, const HostNames& names, int language, Size design)
{
    const Size picture = renderer.outputSize();
    // The smaller ratio keeps the whole design inside the picture: 960 by 640 in 1440 by 960 gives
    // 1.5 both ways.
    const float zoom = std::min(picture.width / design.width, picture.height / design.height);
    const Affine toPicture{zoom, 0, 0, zoom, 0, 0};
    fill(renderer, Rect(0, 0, picture.width, picture.height), kCover);
    const Vec2 centre(design.width / 2, design.height / 2);
    if (!names.quitPanelPicture.empty()) {
        // A panel that cannot be made is left out; question and buttons are drawn all the same.
        if (RefPtr<Sprite> panel = Sprite::createPicture(names.quitPanelPicture)) {
            panel->setScale(kPanelScale);
            panel->setPosition(centre);
            panel->visit(renderer, toPicture);
        }
    }
    const HostWords& words = names.wordsFor(language);
    text(renderer, toPicture, names, words.quitQuestion, kQuestionSize, {centre.x, centre.y + kQuestionAbove},
         {kInk.r, kInk.g, kInk.b});
    button(renderer, toPicture, names, quitButton(design), kQuitColour, words.quit);
    button(renderer, toPicture, names, keepPlayingButton(design), kKeepColour, words.keepPlaying);
}

}  // namespace platform
