/*
 * Draws a translucent cover over the whole output, then an opaque box sized to the joined lines,
 * then the text. The order matters, as each layer is painted over the one before.
 */
#include "platform/runner/LeaderboardPanel.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"

namespace platform {
namespace {

void fill(Renderer& renderer, const Rect& box, Color4 colour)
{
    const float left = box.origin.x, bottom = box.origin.y;
    const float right = left + box.size.width, top = bottom + box.size.height;
    const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    renderer.drawQuad(nullptr, corners, Rect(), colour, BlendMode::Normal);
}

}  // namespace

Rect drawLeaderboardPanel(Renderer& renderer, const std::vector<std::string>& lines)
{
    const Size size = renderer.outputSize();
    fill(renderer, Rect(0, 0, size.width, size.height), Color4{0, 0, 0, 210});
    // The cover is already drawn here, so an empty list still dims the game.
    if (lines.empty()) return Rect();
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // An output 1000 high gives 25; one 400 high would give 10 and is raised to 12.
    const float fontSize = std::max(12.0f, size.height * 0.025f);
    RefPtr<TextLabel> label = TextLabel::create(text, "Helvetica-Bold", fontSize);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width / 2, size.height / 2});
    label->setColor({255, 230, 150});
    const Size words = label->contentSize();
    // One font size of margin on each side, capped at the output. Box and label share the same
    // centre, so the margins come out even.
    const float width = std::min(size.width, words.width + 2 * fontSize);
    const float height = std::min(size.height, words.height + 2 * fontSize);
    const Rect box((size.width - width) / 2, (size.height - height) / 2, width, height);
    fill(renderer, box, Color4{24, 18, 12, 255});
    label->visit(renderer, Affine::identity());
    return box;
}

}  // namespace platform
