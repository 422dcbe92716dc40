/*
 * Shows the current score and the best score as picture digits, all hung on one root sprite so
 * that a single move slides the lot. init builds the pieces and takes the best for the mode in
 * play from the shared profile. Showing the panel reads that best again, and score updates are
 * then measured against it until the next show. Each text change is followed by a new layout,
 * because the meter picture is placed by the width of the score.
 */
#include "frontend/ScorePannel.h"

#include <string>

#include "platform/actions/Actions.h"
#include "platform/ui/DigitLabel.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kBossRaidMode = 1;
constexpr float kHiddenRise = 200;
constexpr double kSlideTime = 0.25;
constexpr double kTintStep = 0.1;
constexpr platform::Color3 kRed{255, 0, 0};
constexpr platform::Color3 kWhite{255, 255, 255};

}  // namespace

platform::RefPtr<ScorePannel> ScorePannel::create()
{
    platform::RefPtr<ScorePannel> pannel(new ScorePannel());
    if (!pannel->init()) return nullptr;
    return pannel;
}

bool ScorePannel::init()
{
    userInfo = GNUserInfo::sharedUserInfo();
    platform::RefPtr<platform::Sprite> dot = platform::Sprite::createPictureOrEmpty("Dot.png");
    dot->setOpacity(0);
    addChild(dot);
    root = dot.get();

    platform::RefPtr<platform::Sprite> meterPicture = platform::Sprite::createPictureOrEmpty("font_meter.png");
    meterPicture->setScale(3);
    meterPicture->setAnchor({0, 0});
    root->addChild(meterPicture);
    meter = meterPicture.get();

    platform::RefPtr<platform::Sprite> topPicture = platform::Sprite::createPictureOrEmpty("meter_top.png");
    topPicture->setScale(2);
    topPicture->setAnchor({0, 0});
    root->addChild(topPicture);
    meterTop = topPicture.get();

    platform::RefPtr<platform::DigitLabel> scoreText = platform::DigitLabel::create("0", "font_score.png");
    scoreText->setScale(4);
    scoreText->setAnchor({0, 0});
    root->addChild(scoreText, 16);
    scoreLabel = scoreText.get();

    // shownBest is set before the label is made, so the first text and the first comparison use
    // the same number.
    shownBest = profileBest();
    platform::RefPtr<platform::DigitLabel> bestText =
        platform::DigitLabel::create(std::to_string(shownBest), "font_score.png");
    bestText->setScale(2.6f);
    bestText->setAnchor({0, 0});
    root->addChild(bestText, 16);
    bestLabel = bestText.get();

    layoutPannel();
    return true;
}

int ScorePannel::profileBest() const
{
    return userInfo->gameMode == kBossRaidMode ? userInfo->bestScoreRaid : userInfo->bestScore;
}

void ScorePannel::layoutPannel()
{
    scoreLabel->setPosition({30, -30});
    // contentSize is unscaled, so the width is multiplied by the scale: digits 20 wide at scale 4
    // put the meter at 30 + 80 = 110. Run this after a text change, or the digits grow into the
    // meter.
    meter->setPosition({30 + scoreLabel->contentSize().width * scoreLabel->scaleX(), -30});
    meterTop->setPosition({30, -70});
    bestLabel->setPosition({30 + meterTop->contentSize().width * meterTop->scaleX() + 5, -70});
}

void ScorePannel::updateScore(int score)
{
    scoreLabel->setText(std::to_string(score));
    // With a best of 100, a score of 100 does nothing, 101 sets newBest and tints, and 150 later
    // only changes the texts.
    if (!newBest && score > shownBest) {
        newBest = true;
        scoreLabel->runAction(platform::sequence({
            platform::tintTo(kTintStep, kRed),
            platform::tintTo(kTintStep, kWhite),
            platform::tintTo(kTintStep, kRed),
            platform::tintTo(kTintStep, kWhite),
        }));
    }
    // The best shown follows a run that beats it; the run-start best still decides what is new.
    if (score > shownBest) bestLabel->setText(std::to_string(score));
    layoutPannel();
}

void ScorePannel::showHidePannel(bool show)
{
    // Drops a hide still under way, whose last step would otherwise make the panel invisible after
    // it was shown again.
    root->stopAllActions();
    if (show) {
        root->setVisible(true);
        shownBest = profileBest();
        bestLabel->setText(std::to_string(shownBest));
        layoutPannel();
        root->runAction(platform::easeSineInOut(platform::moveTo(kSlideTime, {0, 0})));
    } else {
        // The root turns invisible only after the slide, so the panel is seen leaving.
        root->runAction(platform::sequence({
            platform::easeSineInOut(platform::moveTo(kSlideTime, {0, kHiddenRise})),
            platform::callFunc([this] { Unvisible(); }),
        }));
    }
}

void ScorePannel::Unvisible()
{
    root->setVisible(false);
}
