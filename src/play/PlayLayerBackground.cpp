/*
 * Sets up the backdrop with its warps, and the hidden number labels that the pause uses for its
 * countdown.
 */
#include <string>

#include "frontend/RunPause.h"
#include "platform/ui/DigitLabel.h"
#include "play/Background.h"
#include "play/GNGameInfo.h"
#include "play/PlayLayer.h"

void PlayLayer::initBackground()
{
    background = std::make_unique<Background>(*this);
    background->initBackground();
    createWarps();
}

void PlayLayer::initCount()
{
    // High on the screen, where the hero never stands, so the count is never drawn over it.
    constexpr float kCountRise = 300;
    // Index 0 holds the highest number: in a 3-2-1 count it reads 3 and index 2 reads 1. runPause
    // must already exist, since it receives plain pointers to labels the layer holds as children.
    for (int i = 0; i < RunPause::kCountSteps; ++i) {
        const std::string text = std::to_string(RunPause::kCountSteps - i);
        platform::RefPtr<platform::DigitLabel> label =
            platform::DigitLabel::create(text, "font_score.png", 11, 15, '0');
        label->setAnchor({0.5f, 0.5f});
        label->setPosition({gameInfo->screenCenter.x, gameInfo->screenCenter.y + kCountRise});
        label->setVisible(false);
        addChild(label, 15);
        runPause->countLabels[i] = label.get();
    }
}
