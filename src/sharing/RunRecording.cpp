#include "sharing/RunRecording.h"

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "platform/director/Director.h"
#include "platform/ui/RenderTexture.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"

bool RunRecording::isWanted()
{
    return _gIsOption[kOptionRecord] && _gIsEPRSupport;
}

void RunRecording::startRecord()
{
    if (isWanted()) HostCalls::JavaStartRecord();
}

void RunRecording::stopRecord()
{
    if (isWanted()) HostCalls::JavaStopRecording();
}

void RunRecording::takeSnapshot(PlayScreens& layer)
{
    // Only the results' video panel shows it, and only while recording is wanted.
    GNGameInfo* info = layer.gameInfo;
    if (!isWanted() || !info || info->snapshotSprite) return;
    const platform::Size window = platform::Director::get().windowSize();
    platform::RefPtr<platform::RenderTexture> picture =
        platform::RenderTexture::create(int(window.width), int(window.height));
    if (!picture) return;
    picture->drawScene();
    // The results turn the snapshot half a turn, as render-texture pictures lie upside down on a
    // phone's engine; ours are upright, so it is handed over turned already.
    picture->sprite()->setFlipX(true);
    picture->sprite()->setFlipY(true);
    info->snapshotSprite = picture->sprite();
}
