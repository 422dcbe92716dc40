/*
 * Builds a node holding a small button picture and a text label, laid out as one row centred on
 * the node's origin. create runs init once, so wording and layout are fixed from then on by the
 * language flag at that moment.
 */
#include "characters/RecruitHint.h"

#include <string>

#include "characters/FreeChar.h"
#include "common/Globals.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "play/GNPhysics.h"

namespace {

constexpr float kButtonScale = 2;
constexpr float kGap = 12;
constexpr float kFontSize = 24;

}  // namespace

platform::RefPtr<RecruitHint> RecruitHint::create()
{
    platform::RefPtr<RecruitHint> hint(new RecruitHint());
    hint->init();
    return hint;
}

std::string RecruitHint::text(bool korean)
{
    // Taken from the constant, so the text follows a price change.
    const std::string price = std::to_string(FreeChar::kPrice);
    if (korean) return "타이틀의 선물 버튼에서\n" + price + "코인으로 영입해요";
    return "Recruit heroes for " + price + " coins\nwith this button on the title";
}

void RecruitHint::init()
{
    platform::RefPtr<platform::Sprite> picture = platform::Sprite::createPictureOrEmpty("btn_recruit_0.png");
    g_alise(picture.get());
    picture->setScale(kButtonScale);
    addChild(picture);
    button = picture.get();

    platform::RefPtr<platform::TextLabel> words =
        platform::TextLabel::create(text(_gIsKorea), "Helvetica-Bold", kFontSize, platform::TextAlign::Left);
    words->setAnchor({0, 0.5f});
    words->enableShadow({2, -2}, 200);
    addChild(words);
    label = words.get();

    // The picture and the words side by side, centred together.
    const float pictureWidth = button->contentSize().width * kButtonScale;
    // With a drawn picture 80 wide and words 200 wide, the total is 292: the picture's centre goes
    // to -106 and the words run from -54 to 146.
    const float total = pictureWidth + kGap + label->contentSize().width;
    button->setPosition({-total / 2 + pictureWidth / 2, 0});
    label->setPosition({-total / 2 + pictureWidth + kGap, 0});
}
