#include "platform/runner/LeaderboardPanel.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/ui/TextLabel.h"

namespace platform {

void drawLeaderboardPanel(Renderer& renderer, const std::vector<std::string>& lines)
{
    const Size size = renderer.outputSize();
    const Rect none;
    const Vec2 cover[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    renderer.drawQuad(nullptr, cover, none, Color4{0, 0, 0, 210}, BlendMode::Normal);
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    RefPtr<TextLabel> label = TextLabel::create(text, "Helvetica-Bold", std::max(12.0f, size.height * 0.025f));
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({size.width / 2, size.height / 2});
    label->setColor({255, 230, 150});
    label->visit(renderer, Affine::identity());
}

}  // namespace platform
