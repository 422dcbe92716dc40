/*
 * Prints a certificate card on the play screen, renders it into a picture file and asks the host
 * to share that picture. A press enters at menuShareCallBack, print builds the card, and a delayed
 * action on the card comes back through Sharing into shareGame. The state is in the Sharing
 * object: its certificate pointer also serves as the busy mark, so no new share starts until
 * FreeCert has cleared it. FreeCert drops the card and the curtain, while the two printer pictures
 * stay children of the layer and are used again.
 */
#include "sharing/ShareFlow.h"

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/ui/RenderTexture.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"
#include "sharing/CertPrint.h"
#include "sharing/Sharing.h"

namespace {

constexpr int kCurtainZ = 49;
constexpr int kPrinterBackZ = 51;
constexpr int kPrinterFrontZ = 53;
constexpr uint8_t kCurtainOpacity = 178;
constexpr float kPrinterScale = 4;
constexpr platform::Vec2 kPrinterHome{320, 960};
constexpr int kKoreanLanguage = 8;

platform::Sprite* makePrinter(PlayScreens& layer, const char* picture, int z)
{
    platform::RefPtr<platform::Sprite> printer = platform::Sprite::createPictureOrEmpty(picture);
    if (platform::Texture* texture = printer->texture()) texture->setNearest(true);
    printer->setScale(kPrinterScale);
    printer->setAnchor({0.5f, 0});
    layer.addChild(printer, z);
    return printer.get();
}

// Down from behind the top edge, and back up later: two independent moves of one picture.
void slidePrinter(platform::Sprite* printer, double downAt, double upAt, double time, const char* downSound,
                  const char* upSound)
{
    // The anchor is the bottom edge and boundingBox includes the scale: a picture 50 high at scale
    // 4 is 200 high, so it stops at y 760 with its top at 960.
    const platform::Vec2 shown{kPrinterHome.x, kPrinterHome.y - printer->boundingBox().size.height};
    // The sprite is reused, so moves left from an earlier print would pull against the new ones.
    printer->stopAllActions();
    printer->setPosition(kPrinterHome);
    auto sound = [](const char* file) {
        return platform::callFunc([file] {
            if (file) HC::PlaySound(file);
        });
    };
    printer->runAction(platform::sequence(
        {platform::delay(downAt), sound(downSound), platform::easeSineInOut(platform::moveTo(time, shown))}));
    printer->runAction(platform::sequence(
        {platform::delay(upAt), sound(upSound), platform::easeSineInOut(platform::moveTo(time, kPrinterHome))}));
}

}  // namespace

void ShareFlow::menuShareCallBack(Sharing& share, platform::MenuItemImage*)
{
    // The card is modal; a second share waits until it has gone.
    if (share.certificate) return;
    HC::PlaySound("ButtonMinor.mp3");
    // The hero test comes second so that a recruited hero wins when the results layer is there
    // too.
    if (share.layer.finishLayer) share.shareKind = kShareResult;
    if (share.shareHero != -1) share.shareKind = kShareHero;
    _gTargetVolume = 0;
    print(share);
    // On the card: the layer itself stands still under the results.
    if (share.certificate)
        share.certificate->runAction(
            platform::sequence({platform::delay(kShareDelay), platform::callFunc([&share] { share.shareGame(); })}));
}

void ShareFlow::print(Sharing& share)
{
    if (!share.shareCurtain) {
        platform::RefPtr<platform::Sprite> curtain = platform::Sprite::createPictureOrEmpty("fadeout.png");
        curtain->setPosition(share.layer.gameInfo->screenCenter);
        share.layer.addChild(curtain, kCurtainZ);
        share.shareCurtain = curtain.get();
    }
    share.shareCurtain->stopAllActions();
    share.shareCurtain->setOpacity(0);
    share.shareCurtain->runAction(platform::fadeTo(0.4, kCurtainOpacity));

    if (!share.printerFront) share.printerFront = makePrinter(share.layer, "cer_printer_0.png", kPrinterFrontZ);
    if (!share.printerBack) share.printerBack = makePrinter(share.layer, "cer_printer_1.png", kPrinterBackZ);
    // Both delays count from now, so upAt has to lie after downAt plus time: the front arrives at
    // 0.7 s and leaves at 2.5 s, the back arrives at 0.85 s and leaves at 2.35 s. Only the front
    // has sounds, so they play once.
    slidePrinter(share.printerFront, 0.3, 2.5, 0.4, "PrintStart.mp3", "PrintEnd.mp3");
    slidePrinter(share.printerBack, 0.15, 2.35, 0.7, nullptr, nullptr);

    platform::RefPtr<CertPrint> card = CertPrint::create(&share);
    if (!card) return;
    share.layer.addChild(card, CertPrint::kZOrder);
    share.certificate = card.get();
    share.layer.openPannels.add(card.get());
    const float height = card->contentSize().height;
    card->setPosition({320, 960 + height / 2});
    // Out of the printer in steps, then down to the middle: it stops 2.8 s after the press.
    std::vector<platform::ActionPtr> steps{
        platform::delay(0.8),
        platform::callFunc([] { HC::PlaySound("Printing.mp3"); }),
        platform::moveBy(0.2, {0, -120}),
        platform::delay(0.1),
    };
    // With the first pull of 120, four pulls of 70 bring the card 400 down by 2.3 s; the last move
    // then ends at 2.8 s, before kShareDelay is over and the card is rendered.
    for (int i = 0; i < 4; ++i) {
        steps.push_back(platform::moveBy(0.2, {0, -70}));
        steps.push_back(platform::delay(0.1));
    }
    steps.push_back(platform::easeSineInOut(platform::moveTo(0.5, share.layer.gameInfo->screenCenter)));
    card->runAction(platform::sequence(std::move(steps)));
}

std::string ShareFlow::picturePath()
{
    return platform::writablePath() + kPictureName;
}

bool ShareFlow::writePicture(Sharing& share)
{
    CertPrint* card = share.certificate;
    if (!card) return false;
    const platform::Size size = card->contentSize();
    platform::RefPtr<platform::RenderTexture> picture =
        platform::RenderTexture::create(int(size.width), int(size.height));
    if (!picture) return false;
    // The card is moved only for the drawing and put back in the same call, so no frame shows it
    // out of place.
    const platform::Vec2 place = card->position();
    card->setPosition({size.width / 2, size.height / 2});
    picture->drawNode(card);
    card->setPosition(place);
    return picture->saveToFile(picturePath());
}

void ShareFlow::shareGame(Sharing& share)
{
    // Closing is enabled before the picture is tried, so the player can leave the card when
    // writing fails too.
    if (share.certificate) share.certificate->enableClose();
    HostCalls::JavaShareReady();
    platform::log("PATH : %s", (platform::writablePath() + "passfromc.png").c_str());
    const bool written = writePicture(share);
    platform::log("FILE WRITE3 : %s [%s]", written ? "YES" : "NO", picturePath().c_str());
    if (!written) {
        // Never share a picture that is missing or left from an earlier share.
        platform::log("SHARE SKIPPED: THE PICTURE WAS NOT WRITTEN");
        if (share.certificate) share.certificate->showNotShared();
        return;
    }
    HostCalls::JavaShareGame(share.shareKind, _gGameLanguage == kKoreanLanguage ? 0 : 1);
}

void ShareFlow::FreeCert(Sharing& share)
{
    _gTargetVolume = 1;
    // The touches and the panel list are dealt with while the card is still alive, since removing
    // it from the layer may destroy it.
    if (CertPrint* card = share.certificate) {
        share.certificate = nullptr;
        card->stopTouches();
        share.layer.openPannels.remove(card);
        card->removeFromParent(true);
    }
    if (share.shareCurtain) {
        share.shareCurtain->removeFromParent(true);
        share.shareCurtain = nullptr;
    }
}
