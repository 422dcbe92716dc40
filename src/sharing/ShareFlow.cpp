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
#include "play/PlayLayer.h"
#include "sharing/CertPrint.h"

namespace {

constexpr int kCurtainZ = 49;
constexpr int kPrinterBackZ = 51;
constexpr int kPrinterFrontZ = 53;
constexpr uint8_t kCurtainOpacity = 178;
constexpr float kPrinterScale = 4;
constexpr platform::Vec2 kPrinterHome{320, 960};
constexpr int kKoreanLanguage = 8;

platform::Sprite* makePrinter(PlayLayer& layer, const char* picture, int z)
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
    const platform::Vec2 shown{kPrinterHome.x, kPrinterHome.y - printer->boundingBox().size.height};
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

void ShareFlow::menuShareCallBack(PlayLayer& layer, platform::MenuItemImage*)
{
    // The card is modal; a second share waits until it has gone.
    if (layer.certificate) return;
    HC::PlaySound("ButtonMinor.mp3");
    if (layer.finishLayer) layer.shareKind = kShareResult;
    if (layer.shareHero != -1) layer.shareKind = kShareHero;
    _gTargetVolume = 0;
    print(layer);
    // On the card: the layer itself stands still under the results.
    if (layer.certificate)
        layer.certificate->runAction(
            platform::sequence({platform::delay(kShareDelay), platform::callFunc([&layer] { layer.shareGame(); })}));
}

void ShareFlow::print(PlayLayer& layer)
{
    if (!layer.shareCurtain) {
        platform::RefPtr<platform::Sprite> curtain = platform::Sprite::createPictureOrEmpty("fadeout.png");
        curtain->setPosition(layer.gameInfo->screenCenter);
        layer.addChild(curtain, kCurtainZ);
        layer.shareCurtain = curtain.get();
    }
    layer.shareCurtain->stopAllActions();
    layer.shareCurtain->setOpacity(0);
    layer.shareCurtain->runAction(platform::fadeTo(0.4, kCurtainOpacity));

    if (!layer.printerFront) layer.printerFront = makePrinter(layer, "cer_printer_0.png", kPrinterFrontZ);
    if (!layer.printerBack) layer.printerBack = makePrinter(layer, "cer_printer_1.png", kPrinterBackZ);
    slidePrinter(layer.printerFront, 0.3, 2.5, 0.4, "PrintStart.mp3", "PrintEnd.mp3");
    slidePrinter(layer.printerBack, 0.15, 2.35, 0.7, nullptr, nullptr);

    platform::RefPtr<CertPrint> card = CertPrint::create(&layer);
    if (!card) return;
    layer.addChild(card, CertPrint::kZOrder);
    layer.certificate = card.get();
    layer.openPannels.add(card.get());
    const float height = card->contentSize().height;
    card->setPosition({320, 960 + height / 2});
    // Out of the printer in steps, then down to the middle: it stops 2.8 s after the press.
    std::vector<platform::ActionPtr> steps{
        platform::delay(0.8),
        platform::callFunc([] { HC::PlaySound("Printing.mp3"); }),
        platform::moveBy(0.2, {0, -120}),
        platform::delay(0.1),
    };
    for (int i = 0; i < 4; ++i) {
        steps.push_back(platform::moveBy(0.2, {0, -70}));
        steps.push_back(platform::delay(0.1));
    }
    steps.push_back(platform::easeSineInOut(platform::moveTo(0.5, layer.gameInfo->screenCenter)));
    card->runAction(platform::sequence(std::move(steps)));
}

std::string ShareFlow::picturePath()
{
    return platform::writablePath() + kPictureName;
}

bool ShareFlow::writePicture(PlayLayer& layer)
{
    CertPrint* card = layer.certificate;
    if (!card) return false;
    const platform::Size size = card->contentSize();
    platform::RefPtr<platform::RenderTexture> picture =
        platform::RenderTexture::create(int(size.width), int(size.height));
    if (!picture) return false;
    const platform::Vec2 place = card->position();
    card->setPosition({size.width / 2, size.height / 2});
    picture->drawNode(card);
    card->setPosition(place);
    return picture->saveToFile(picturePath());
}

void ShareFlow::shareGame(PlayLayer& layer)
{
    if (layer.certificate) layer.certificate->enableClose();
    HostCalls::JavaShareReady();
    platform::log("PATH : %s", (platform::writablePath() + "passfromc.png").c_str());
    const bool written = writePicture(layer);
    platform::log("FILE WRITE3 : %s [%s]", written ? "YES" : "NO", picturePath().c_str());
    if (!written) {
        // Never share a picture that is missing or left from an earlier share.
        platform::log("SHARE SKIPPED: THE PICTURE WAS NOT WRITTEN");
        if (layer.certificate) layer.certificate->showNotShared();
        return;
    }
    HostCalls::JavaShareGame(layer.shareKind, _gGameLanguage == kKoreanLanguage ? 0 : 1);
}

void ShareFlow::FreeCert(PlayLayer& layer)
{
    _gTargetVolume = 1;
    if (CertPrint* card = layer.certificate) {
        layer.certificate = nullptr;
        card->stopTouches();
        layer.openPannels.remove(card);
        card->removeFromParent(true);
    }
    if (layer.shareCurtain) {
        layer.shareCurtain->removeFromParent(true);
        layer.shareCurtain = nullptr;
    }
}
