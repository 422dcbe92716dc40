// Feeds arbitrary bytes to the armature loader; whatever it accepts is built, every movement is
// played for a few frames and the bones are queried, which must never crash or hang.
#include <cstdint>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/armature/ArmatureParser.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceLog();

    const std::string text(reinterpret_cast<const char*>(data), size);
    auto file = parseArmatureFile(text, "fuzz");
    if (!file) return 0;

    Director& director = Director::get();
    director.armatureData().clear();
    director.textures().clear();
    std::vector<uint8_t> pixels(8 * 8 * 4, 200);
    for (const std::string& name : file->textures)
        director.textures().add(name, Texture::createFromRgba(8, 8, pixels.data()));
    if (!director.armatureData().loadText("fuzz.ExportJson", text)) std::abort();  // accepted once, accepted again

    for (const auto& data : file->armatures) {
        RefPtr<Armature> armature = Armature::create(data->name);
        if (armature->bones().size() != data->bones.size()) std::abort();
        for (const MovementData& m : data->movements) {
            armature->play(m.name, m.loop);
            armature->setSpeedScale(3);
            for (int i = 0; i < 4; ++i) armature->advanceAnimation(1.0 / 60.0);
            for (const auto& bone : armature->bones()) (void)bone->worldOrigin();
            (void)armature->boundingBox();
        }
    }
    return 0;
}
