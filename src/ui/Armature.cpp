/*
 * Plays key-frame animations on a sprite whose pictures come from one sheet. Registration reads a
 * frame list and an animation file, checks them against each other and stores the result under the
 * figure's name. Creating a figure copies that data, so the current movement always points into
 * the figure's own copy. Playing selects a movement, and each update advances its clock, eases in
 * if a blend was asked for, then sets frame, opacity, scale and position from the keys around the
 * current time. Start, loop and completion are reported through onMovement.
 */
#include "ui/Armature.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "util/Json.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kOpaque = 255.0f;

std::map<std::string, ArmatureData>& figures() {
    static std::map<std::string, ArmatureData> known;
    return known;
}

// Names under "res/" are looked up among the resources; others are used as paths just as given. A
// file that cannot be read gives an empty text, which the parsers then refuse.
std::string readResource(const std::string& name) {
    const std::filesystem::path path =
        name.rfind("res/", 0) == 0 ? engine::resourcePath(name) : std::filesystem::path(name);
    auto text = engine::readFile(path);
    return text ? text.value() : std::string();
}

// The text between `open` and `close` from `from` on; npos in `from` when there is none.
std::string between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t& from) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string::npos) {
        from = std::string::npos;
        return {};
    }
    // The position moves past the closing mark, so the next call goes on from there.
    from = end + close.size();
    return text.substr(start + open.size(), end - start - open.size());
}

float lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

}  // namespace

// The first match wins, so a second movement of the same name is never found. The pointer leads
// into the movements vector and holds only while that vector is unchanged.
const ArmatureMovement* ArmatureData::movement(const std::string& movementName) const {
    for (const ArmatureMovement& candidate : movements)
        if (candidate.name == movementName) return &candidate;
    return nullptr;
}

// Adds to the given map without clearing it; a repeated name replaces the earlier rectangle. The
// result tells whether the map holds any frame at the end.
bool Armature::parseFrameList(const std::string& text, std::map<std::string, engine::Rect>& frames) {
    // Every "<key>NAME</key>" directly followed by a "<string>{{x,y},{w,h}}</string>" is a frame;
    // other keys (the "frames" dictionary, metadata) are passed over.
    std::size_t at = 0;
    while (true) {
        const std::string key = between(text, "<key>", "</key>", at);
        if (at == std::string::npos) break;
        std::size_t next = at;
        while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
        // Only the key has been consumed at this point, so the search goes on inside whatever
        // follows it, such as a dictionary.
        if (text.compare(next, 8, "<string>") != 0) continue;
        std::size_t valueAt = next;
        const std::string value = between(text, "<string>", "</string>", valueAt);
        float x = 0, y = 0, width = 0, height = 0;
        char tail = 0;
        // The fifth item read is the last closing brace, which proves that the value is complete:
        // "{{2,2},{64,32}}" gives 5, while the same text without its final brace gives 4 and is
        // skipped. Empty rectangles are skipped too.
        if (std::sscanf(value.c_str(), "{{%f,%f},{%f,%f}%c", &x, &y, &width, &height, &tail) == 5 &&
            tail == '}' && width > 0 && height > 0) {
            frames[key] = engine::Rect(x, y, width, height);
        }
        // If the closing tag was not found this is npos, and the next search then ends the loop.
        at = valueAt;
    }
    return !frames.empty();
}

// On failure the data may be partly filled and must be thrown away. On success it has a name and
// at least one movement, and every movement has at least one key; create and update rely on this
// when they take the first one.
bool Armature::parseAnimation(const std::string& text, ArmatureData& data) {
    rapidjson::Document document;
    if (!parseJson(document, text) || !document.IsObject()) return false;
    data.name = getJsonStr(document, "name");
    data.texture = getJsonStr(document, "texture");
    data.movements.clear();
    const auto found = document.FindMember("movements");
    if (data.name.empty() || found == document.MemberEnd() || !found->value.IsArray()) return false;
    for (const auto& entry : found->value.GetArray()) {
        ArmatureMovement movement;
        movement.name = getJsonStr(entry, "name");
        movement.loop = getJsonBool(entry, "loop");
        const auto keys = entry.IsObject() ? entry.FindMember("keys") : entry.MemberEnd();
        if (movement.name.empty() || keys == entry.MemberEnd() || !keys->value.IsArray()) return false;
        for (const auto& item : keys->value.GetArray()) {
            ArmatureKey key;
            key.time = getJsonFloat(item, "time");
            key.frame = getJsonStr(item, "frame");
            // A key without these values is fully opaque and at normal size, rather than invisible
            // at 0.
            key.opacity = item.HasMember("opacity") ? getJsonFloat(item, "opacity") : kOpaque;
            key.scale = item.HasMember("scale") ? getJsonFloat(item, "scale") : 1.0f;
            key.offset = {getJsonFloat(item, "x"), getJsonFloat(item, "y")};
            // Times may repeat but not go back, since showAt searches them in order. Two keys at
            // the same time make a jump: the later one takes over at once.
            if (!movement.keys.empty() && key.time < movement.keys.back().time) return false;
            movement.keys.push_back(std::move(key));
        }
        if (movement.keys.empty()) return false;
        movement.duration = movement.keys.back().time;
        data.movements.push_back(std::move(movement));
    }
    return !data.movements.empty();
}

bool Armature::addArmatureFileInfo(const std::string& sheet, const std::string& frameList,
                                   const std::string& animationFile, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        engine::log("animation figure: {}", why);
        return false;
    };
    ArmatureData data;
    if (!parseAnimation(readResource(animationFile), data)) return fail(animationFile + " is not readable");
    if (!parseFrameList(readResource(frameList), data.frames)) return fail(frameList + " lists no frames");
    // Unknown frame names are refused here because showFrame passes over them silently. An empty
    // name is allowed and means that the key keeps the picture shown before it.
    for (const ArmatureMovement& movement : data.movements)
        for (const ArmatureKey& key : movement.keys)
            if (!key.frame.empty() && !data.frames.count(key.frame))
                return fail(animationFile + " names the unknown frame " + key.frame);
    // The caller's sheet takes the place of the texture named in the animation file. Registering a
    // name again replaces its data, but figures already created keep their own copy.
    data.texture = sheet;
    figures()[data.name] = std::move(data);
    return true;
}

bool Armature::hasArmatureFileInfo(const std::string& name) {
    return figures().count(name) != 0;
}

void Armature::removeArmatureFileInfo(const std::string& name) {
    figures().erase(name);
}

// Gives null when the name is not registered or the sheet cannot be loaded. The new figure shows
// the first key's frame and stands still until play is called.
Armature* Armature::create(const std::string& name) {
    const auto found = figures().find(name);
    if (found == figures().end()) return nullptr;
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(found->second.texture);
    if (!sheet) return nullptr;
    auto* figure = engine::create<Armature>();
    figure->data = found->second;
    figure->setTexture(sheet);
    figure->showFrame(figure->data.movements.front().keys.front().frame);
    return figure;
}

// An unknown name returns false and leaves the current movement running. A negative loop value
// takes the setting from the file, 0 plays once, and a positive one repeats. Blend frames count at
// 60 a second, so 30 of them ease for half a second.
bool Armature::play(const std::string& movementName, int blendFrames, int loop) {
    const ArmatureMovement* next = data.movement(movementName);
    if (!next) return false;
    // The position is taken on the first play only, because key offsets are added to it. Taken
    // again in the middle of a movement, it would include the current offset and the figure would
    // drift.
    if (!placed) {
        restingPosition = getPosition();
        placed = true;
    }
    movement = next;
    playing = movementName;
    looping = loop < 0 ? next->loop : loop > 0;
    elapsed = 0;
    blendSeconds = blendFrames > 0 ? blendFrames / kFramesPerSecond : 0;
    blendFromOpacity = getOpacity();
    blendFromScale = getScale();
    scheduleUpdate();
    if (blendSeconds == 0) showAt(0);
    if (onMovement) onMovement(this, MovementEvent::Start, playing);
    return true;
}

// The figure keeps the look it has at this moment, and no event is sent.
void Armature::stopMovement() {
    unscheduleUpdate();
    movement = nullptr;
    playing.clear();
}

void Armature::update(float delta) {
    if (!movement) return;
    elapsed += delta;
    // While blending, only opacity and scale change; the movement's frame and offset appear once
    // the blend is over. Halfway from opacity 255 to a first key of 0, the figure has 127.
    if (elapsed < blendSeconds) {
        // Ease from the look the figure had into the movement's first key.
        const ArmatureKey& first = movement->keys.front();
        const float share = elapsed / blendSeconds;
        setOpacity(static_cast<std::uint8_t>(
            std::clamp(lerp(blendFromOpacity, first.opacity, share), 0.0f, kOpaque)));
        setScale(lerp(blendFromScale, first.scale, share));
        return;
    }
    const float time = elapsed - blendSeconds;
    if (time < movement->duration) {
        showAt(time);
        return;
    }
    showAt(movement->duration);
    // Copied because stopMovement clears the name before the event is sent.
    const std::string ended = playing;
    // Each new pass starts at exactly 0 without a blend, and time run past the end is dropped: a
    // one-second movement reaching 1.03 restarts at 0, not at 0.03. A movement of zero length ends
    // even when looping is asked for.
    if (looping && movement->duration > 0) {
        elapsed = blendSeconds = 0;
        if (onMovement) onMovement(this, MovementEvent::LoopComplete, ended);
        return;
    }
    stopMovement();
    // The callback may start the next movement.
    if (onMovement) onMovement(this, MovementEvent::Complete, ended);
}

// Finds the last key at or before the time and mixes it with the next one. With opacity 0 at time
// 0 and 255 at 0.5, time 0.25 gives a share of 0.5 and opacity 127. Before the first key and after
// the last, that key's values hold unchanged. Needs a current movement.
void Armature::showAt(float time) {
    const std::vector<ArmatureKey>& keys = movement->keys;
    std::size_t after = 0;
    while (after < keys.size() && keys[after].time <= time) ++after;
    const ArmatureKey& from = keys[after == 0 ? 0 : after - 1];
    const ArmatureKey& to = after < keys.size() ? keys[after] : from;
    const float span = to.time - from.time;
    const float share = span > 0 ? (time - from.time) / span : 0;
    // Pictures are not mixed: the earlier key's frame stays until the next key's time is reached.
    if (!from.frame.empty()) showFrame(from.frame);
    // Clamped before the cast, because converting a float outside the range of a byte is
    // undefined.
    setOpacity(static_cast<std::uint8_t>(std::clamp(lerp(from.opacity, to.opacity, share), 0.0f, kOpaque)));
    setScale(lerp(from.scale, to.scale, share));
    setPosition(restingPosition + engine::Vec2(lerp(from.offset.x, to.offset.x, share),
                                               lerp(from.offset.y, to.offset.y, share)));
}

// Nothing is done when the frame is already shown, which is the usual case between two keys. An
// unknown name leaves the current picture in place.
void Armature::showFrame(const std::string& frame) {
    if (frame == shownFrame) return;
    const auto found = data.frames.find(frame);
    if (found == data.frames.end()) return;
    shownFrame = frame;
    setTextureRect(found->second);
}
