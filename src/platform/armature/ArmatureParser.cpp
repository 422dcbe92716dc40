/*
 * Turns JSON text into armature data, or rejects the whole file with one logged fault.
 * parseArmatureFile parses the text, then readFile works down through armatures, bones, displays,
 * movements and timelines, passing one Reader along. The Reader keeps the first fault and a place
 * prefix for its message; after a fault, reads hand back fallbacks or whatever they find, so
 * results count only while ok() holds. The order of reading matters: textures come before displays
 * and bones before movements, because later parts are checked against earlier ones.
 */
#include "platform/armature/ArmatureParser.h"

#include <cfloat>
#include <cstdint>
#include <cmath>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Collects the first fault; every read after it is a no-op so the callers stay linear.
class Reader {
public:
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void fail(const std::string& what)
    {
        // Later faults are dropped, as they may only follow from the fallback values the first one
        // left behind. The place is fixed into the message here, so a later setPlace doesn't alter
        // it.
        if (error_.empty()) error_ = where_ + what;
    }
    // Replaces the prefix rather than adding to it: inside a bone the message names the bone, no
    // longer the armature.
    void setPlace(std::string where) { where_ = std::move(where); }

    // The pointer refers into the parsed document and is valid only as long as that is. A key
    // whose value is JSON null counts as present, so it fails the callers' type checks instead of
    // taking their fallback.
    const Json* member(const Json& obj, const char* key, bool required)
    {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) fail(std::string("missing \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    // An optional key left out reads as an empty string, the same as one written as "". Callers
    // treat both as not given.
    std::string text(const Json& obj, const char* key, bool required, bool nonEmpty)
    {
        const Json* v = member(obj, key, required);
        if (!v) return {};
        if (!v->is_string()) {
            fail(std::string("\"") + key + "\" is not a string");
            return {};
        }
        std::string s = v->get<std::string>();
        if (nonEmpty && s.empty()) fail(std::string("\"") + key + "\" is empty");
        return s;
    }

    double number(const Json& obj, const char* key, double fallback, bool required = false)
    {
        const Json* v = member(obj, key, required);
        if (!v) return fallback;
        return numberValue(*v, key, fallback);
    }

    double numberValue(const Json& v, const char* key, double fallback)
    {
        if (!v.is_number()) {
            fail(std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        double d = v.get<double>();
        // The limit is that of float, not double, because most callers narrow the result and a
        // larger value would not fit: 1e39 is a valid double but is refused here.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
            fail(std::string("\"") + key + "\" is out of range");
            return fallback;
        }
        return d;
    }

    long integer(const Json& obj, const char* key, long fallback, long min, long max, bool required = false)
    {
        const Json* v = member(obj, key, required);
        if (!v) return fallback;
        return integerValue(*v, key, fallback, min, max);
    }

    long integerValue(const Json& v, const char* key, long fallback, long min, long max)
    {
        // Goes by how the number is written: 3 passes, while 3.0 is stored as floating point and
        // is refused.
        if (!v.is_number_integer()) {
            fail(std::string("\"") + key + "\" is not an integer");
            return fallback;
        }
        const bool inRange = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(max)
                                                    : v.get<int64_t>() >= min && v.get<int64_t>() <= max;
        if (!inRange) {
            fail(std::string("\"") + key + "\" is out of range");
            return fallback;
        }
        return static_cast<long>(v.get<int64_t>());
    }

    bool boolean(const Json& obj, const char* key, bool fallback)
    {
        const Json* v = member(obj, key, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            fail(std::string("\"") + key + "\" is not true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    // A length of 0 accepts an array of any size. Null means either absent or faulty, and ok()
    // tells the two apart.
    const Json* array(const Json& obj, const char* key, bool required, size_t length = 0)
    {
        const Json* v = member(obj, key, required);
        if (!v) return nullptr;
        if (!v->is_array() || (length && v->size() != length)) {
            fail(std::string("\"") + key + "\" is not " +
                 (length ? "an array of " + std::to_string(length) : "an array"));
            return nullptr;
        }
        return v;
    }

    const Json* object(const Json& v, const std::string& what)
    {
        if (!v.is_object()) {
            fail(what + " is not an object");
            return nullptr;
        }
        return &v;
    }

    // Needs exactly three whole numbers from 0 to 255, which makes the narrowing to bytes
    // lossless. A bad component reads as 255, but the recorded fault rejects the file anyway.
    Color3 color(const Json& obj, Color3 fallback)
    {
        const Json* v = array(obj, "color", false, 3);
        if (!v) return fallback;
        uint8_t c[3];
        for (int i = 0; i < 3; ++i) c[i] = static_cast<uint8_t>(integerValue((*v)[i], "color", 255, 0, 255));
        return {c[0], c[1], c[2]};
    }

    Vec2 pair(const Json& obj, const char* key, Vec2 fallback)
    {
        const Json* v = array(obj, key, false, 2);
        if (!v) return fallback;
        return {static_cast<float>(numberValue((*v)[0], key, 0)), static_cast<float>(numberValue((*v)[1], key, 0))};
    }

    // Fields left out keep the values of `base`.
    BonePose pose(const Json& obj, const BonePose& base, size_t displayCount)
    {
        // Each field falls back on its own. With a base x of 10, an object holding only a rotation
        // of 90 gives x 10 and rotation 90.
        BonePose p = base;
        p.position.x = static_cast<float>(number(obj, "x", base.position.x));
        p.position.y = static_cast<float>(number(obj, "y", base.position.y));
        p.rotation = static_cast<float>(number(obj, "rotation", base.rotation));
        p.scaleX = static_cast<float>(number(obj, "scaleX", base.scaleX));
        p.scaleY = static_cast<float>(number(obj, "scaleY", base.scaleY));
        p.opacity = static_cast<uint8_t>(integer(obj, "opacity", base.opacity, 0, 255));
        p.color = color(obj, base.color);
        p.display = static_cast<int>(integer(obj, "display", base.display, -1, static_cast<long>(displayCount) - 1));
        return p;
    }

private:
    std::string error_;
    std::string where_;
};

// Matches exact spelling, including case. An unknown name gives nullopt rather than a default, so
// that the caller can report it.
std::optional<Tween> tweenNamed(const std::string& name)
{
    if (name == "linear") return Tween::Linear;
    if (name == "step") return Tween::Step;
    if (name == "easeIn") return Tween::EaseIn;
    if (name == "easeOut") return Tween::EaseOut;
    if (name == "easeInOut") return Tween::EaseInOut;
    return std::nullopt;
}

DisplayData readDisplay(Reader& r, const Json& v, const std::set<std::string>& textures)
{
    DisplayData d;
    if (!r.object(v, "display")) return d;
    d.texture = r.text(v, "texture", true, true);
    // A display may use only textures from the file's own list, since that list is what the cache
    // loads.
    if (r.ok() && !textures.count(d.texture)) r.fail("texture \"" + d.texture + "\" is not listed in \"textures\"");
    if (const Json* rect = r.array(v, "rect", false, 4)) {
        float n[4];
        for (int i = 0; i < 4; ++i) n[i] = static_cast<float>(r.numberValue((*rect)[i], "rect", 0));
        // An empty region stands for the whole picture, so a written rect without area has to be
        // refused or it would silently show everything.
        if (r.ok() && (n[2] <= 0 || n[3] <= 0)) r.fail("\"rect\" has no area");
        d.region = {n[0], n[1], n[2], n[3]};
    }
    d.anchor = r.pair(v, "anchor", d.anchor);
    d.offset = {static_cast<float>(r.number(v, "x", 0)), static_cast<float>(r.number(v, "y", 0))};
    return d;
}

// Appends the bones in file order. A bone is added only after its own fields are read, so the
// lookups for duplicates and parents see earlier bones alone.
void readBones(Reader& r, const Json& list, const std::set<std::string>& textures, ArmatureData& out)
{
    for (const Json& v : list) {
        if (!r.ok() || !r.object(v, "bone")) return;
        BoneData bone;
        bone.name = r.text(v, "name", true, true);
        r.setPlace("bone \"" + bone.name + "\": ");
        if (r.ok() && out.boneIndex(bone.name) >= 0) r.fail("duplicate name");
        std::string parent = r.text(v, "parent", false, false);
        if (!parent.empty()) {
            // The parent index is therefore below the bone's own, which rules out cycles and
            // self-parenting and lets one pass in list order handle parents first. With "root"
            // then "arm" under it, the arm gets parent 0; in the reverse order the file is
            // rejected.
            bone.parent = out.boneIndex(parent);
            if (bone.parent < 0) r.fail("parent \"" + parent + "\" is not an earlier bone");
        }
        if (const Json* displays = r.array(v, "displays", false))
            for (const Json& d : *displays) bone.displays.push_back(readDisplay(r, d, textures));
        bone.z = static_cast<int>(r.integer(v, "z", 0, INT32_MIN, INT32_MAX));
        BonePose base;
        // Unless the file says otherwise, a bone shows its first display, and one without displays
        // has -1, which shows nothing.
        base.display = bone.displays.empty() ? -1 : 0;
        bone.setup = r.pose(v, base, bone.displays.size());
        out.bones.push_back(std::move(bone));
    }
}

// Fills one bone's keys and upholds what BoneTimeline::sample depends on: at least one key, and
// frames that strictly ascend.
void readTimeline(Reader& r, const Json& keys, const BoneData& bone, double duration, BoneTimeline& out)
{
    if (!keys.is_array() || keys.empty()) {
        r.fail("timeline is not a non-empty array");
        return;
    }
    for (const Json& k : keys) {
        if (!r.ok() || !r.object(k, "keyframe")) return;
        Keyframe key;
        key.frame = r.number(k, "frame", 0, true);
        // Both ends are allowed, so a movement of duration 0 can only have a key at frame 0.
        if (r.ok() && (key.frame < 0 || key.frame > duration)) r.fail("keyframe outside 0..duration");
        // Equal frames are refused too, because sample divides by the distance between
        // neighbouring keys. Frames 0, 10, 10 fail at the third key.
        if (r.ok() && !out.keys.empty() && key.frame <= out.keys.back().frame) r.fail("keyframes not ascending");
        // Missing fields come from the setup pose, not from the key before: a value that should
        // persist across keys must be repeated in each of them.
        key.pose = r.pose(k, bone.setup, bone.displays.size());
        std::string tween = r.text(k, "tween", false, false);
        if (!tween.empty()) {
            auto t = tweenNamed(tween);
            if (!t) r.fail("unknown tween \"" + tween + "\"");
            // The tween shapes the stretch from this key to the next one. After an unknown name,
            // Linear is only a filler, as the file is already rejected.
            key.tween = t.value_or(Tween::Linear);
        }
        out.keys.push_back(std::move(key));
    }
}

// Reads movements against bones already in `out`. Timelines are optional, and a duration of 0 is
// accepted.
void readMovements(Reader& r, const Json& list, ArmatureData& out)
{
    for (const Json& v : list) {
        if (!r.ok() || !r.object(v, "movement")) return;
        MovementData m;
        m.name = r.text(v, "name", true, true);
        r.setPlace("movement \"" + m.name + "\": ");
        if (r.ok() && out.movement(m.name)) r.fail("duplicate name");
        m.duration = r.number(v, "duration", 0, true);
        if (r.ok() && m.duration < 0) r.fail("negative duration");
        m.loop = r.boolean(v, "loop", false);
        if (const Json* timelines = r.member(v, "timelines", false)) {
            if (!r.object(*timelines, "\"timelines\"")) return;
            // The keys of this object are bone names, so a bone has at most one timeline per
            // movement. The JSON library keeps them sorted by name, so timelines don't follow the
            // order in the file.
            for (auto it = timelines->begin(); it != timelines->end() && r.ok(); ++it) {
                BoneTimeline t;
                t.bone = out.boneIndex(it.key());
                if (t.bone < 0) {
                    r.fail("timeline for unknown bone \"" + it.key() + "\"");
                    return;
                }
                readTimeline(r, it.value(), out.bones[t.bone], m.duration, t);
                m.timelines.push_back(std::move(t));
            }
        }
        out.movements.push_back(std::move(m));
    }
}

// Returns an object even after a fault, possibly half filled; the caller must check ok() before
// using it.
std::shared_ptr<ArmatureData> readArmature(Reader& r, const Json& v, double frameRate,
                                           const std::set<std::string>& textures)
{
    auto a = std::make_shared<ArmatureData>();
    if (!r.object(v, "armature")) return a;
    a->frameRate = frameRate;
    a->name = r.text(v, "name", true, true);
    r.setPlace("armature \"" + a->name + "\": ");
    // Bones come first because timelines are resolved to bone indices. The list is required but
    // may be empty.
    if (const Json* bones = r.array(v, "bones", true)) readBones(r, *bones, textures, *a);
    if (const Json* movements = r.array(v, "movements", false)) readMovements(r, *movements, *a);
    return a;
}

std::shared_ptr<ArmatureFileData> readFile(Reader& r, const Json& root)
{
    auto file = std::make_shared<ArmatureFileData>();
    if (!r.object(root, "the file")) return nullptr;
    if (r.text(root, "format", true, false) != "skyvault-armature") r.fail("\"format\" is not \"skyvault-armature\"");
    r.integer(root, "version", 1, 1, 1, true);
    const double frameRate = r.number(root, "frameRate", 60);
    // Playback needs a rate above 0; the one rate is copied into each armature of the file.
    if (r.ok() && frameRate <= 0) r.fail("\"frameRate\" is not above 0");

    std::set<std::string> textures;
    if (const Json* list = r.array(root, "textures", true)) {
        for (const Json& t : *list) {
            if (!t.is_string()) {
                r.fail("\"textures\" holds a non-string");
                break;
            }
            // The set serves the displays' lookups, while the vector keeps the first-seen order,
            // with a repeated name entered once.
            if (textures.insert(t.get<std::string>()).second) file->textures.push_back(t.get<std::string>());
        }
    }
    const Json* armatures = r.array(root, "armatures", true);
    // `armatures` is null after a fault in its own read, so ok() must be tested first; the return
    // below protects the loop in the same way.
    if (r.ok() && armatures->empty()) r.fail("no armatures");
    if (!r.ok()) return nullptr;

    std::set<std::string> names;
    for (const Json& v : *armatures) {
        auto a = readArmature(r, v, frameRate, textures);
        if (!r.ok()) return nullptr;
        // Clears the place left by the last bone or movement, which would otherwise stand in front
        // of a file-level message.
        r.setPlace("");
        // Names must be unique within a file, as the cache's search would only ever reach the
        // first of two equal ones.
        if (!names.insert(a->name).second) {
            r.fail("duplicate armature \"" + a->name + "\"");
            return nullptr;
        }
        file->armatures.push_back(std::move(a));
    }
    return file;
}

}  // namespace

std::shared_ptr<const ArmatureFileData> parseArmatureFile(const std::string& text, const std::string& label)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // handled just below.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        log("Armature file %s rejected: not JSON", label.c_str());
        return nullptr;
    }
    Reader reader;
    auto file = readFile(reader, root);
    // Nothing half read leaves this function: a single fault anywhere discards every armature of
    // the file.
    if (!reader.ok() || !file) {
        log("Armature file %s rejected: %s", label.c_str(), reader.error().c_str());
        return nullptr;
    }
    return file;
}

}  // namespace platform
