/*
 * Reads a JSON layout into a tree of widget specs and a list of timelines, and computes boxes and
 * animated values from them. readLayoutDocument loads the bytes, parseLayoutDocument checks format
 * and version, and a Reader then fills the specs recursively. Structural errors stop the read with
 * a message that names the source, while most optional fields of the wrong type are treated as
 * absent. The specs afterwards answer questions on their own: a frame rule places a box in its
 * parent, and a track gives its value at a time.
 */
#include "engine/layout/LayoutDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine::ui {

namespace {

// A layout is small; anything larger is not one of ours.
constexpr std::uintmax_t kLayoutReadCap = 16u * 1024u * 1024u;
constexpr int kSupportedVersion = 1;
// Deeper trees than this are malformed input, not layouts.
constexpr int kMaximumDepth = 64;

using Json = rapidjson::Value;

// The object must really be a JSON object, as FindMember requires; callers check this first. A
// value that is not a number counts as absent.
std::optional<float> optionalNumber(const Json& object, const char* key) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsNumber()) return std::nullopt;
    return static_cast<float>(found->value.GetDouble());
}

// Accepts a plain number for points or an object with percent: 120 is 120 points, {"percent": 50}
// is half the parent. Other forms stay unset, so resolve later uses its fallback.
Extent readExtent(const Json& object, const char* key) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return {};
    if (found->value.IsNumber()) return {Extent::Unit::Points, static_cast<float>(found->value.GetDouble())};
    if (found->value.IsObject()) {
        if (auto percent = optionalNumber(found->value, "percent")) return {Extent::Unit::Percent, *percent};
    }
    return {};
}

// The result cannot tell a missing member from an empty one or one of another type. Passing the
// length keeps zero characters inside the string.
std::string stringMember(const Json& object, const char* key) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsString()) return {};
    return {found->value.GetString(), found->value.GetStringLength()};
}

// Fills specs in place and reports failure by returning false with the reason in error. A spec may
// be half filled at that point, so the caller has to drop it.
class Reader {
  public:
    explicit Reader(const std::string& sourceName) : source(sourceName) {}

    bool node(const Json& json, LayoutNodeSpec& out, int depth) {
        // The root has depth 0, so 65 levels pass and the next one fails. Testing before
        // descending bounds the recursion.
        if (depth > kMaximumDepth) return fail("the widget tree is nested too deeply");
        if (!json.IsObject()) return fail("a widget is not an object");
        out.kind = stringMember(json, "kind");
        // The kind is the one member a widget must have; the rest fall back to empty or to the
        // defaults of the spec.
        if (out.kind.empty()) return fail("a widget has no kind");
        out.name = stringMember(json, "name");
        out.style = stringMember(json, "style");
        out.callback = stringMember(json, "callback");
        out.callbackType = stringMember(json, "callbackType");
        out.mark = stringMember(json, "mark");
        // Fractions are cut off, so 3.7 becomes 3. Without a number the spec keeps its default.
        if (auto tag = optionalNumber(json, "tag")) out.tag = static_cast<int>(*tag);
        if (auto order = optionalNumber(json, "zOrder")) out.zOrder = static_cast<int>(*order);
        if (auto opacity = optionalNumber(json, "opacity")) out.opacity = std::clamp(*opacity, 0.0f, 255.0f);
        // Anchors stay optional, so an anchor that was not given differs from one set to 0.
        out.anchorX = optionalNumber(json, "anchorX");
        out.anchorY = optionalNumber(json, "anchorY");
        // Only a real JSON boolean counts here and in the two switches below; 0 or "false" leaves
        // the default.
        if (auto visible = json.FindMember("visible"); visible != json.MemberEnd() && visible->value.IsBool())
            out.visible = visible->value.GetBool();
        if (auto touch = json.FindMember("touch"); touch != json.MemberEnd() && touch->value.IsBool())
            out.touchEnabled = touch->value.GetBool();
        if (auto swallow = json.FindMember("swallow"); swallow != json.MemberEnd() && swallow->value.IsBool())
            out.swallowTouches = swallow->value.GetBool();
        if (auto frame = json.FindMember("frame"); frame != json.MemberEnd() && frame->value.IsObject()) {
            const Json& rule = frame->value;
            out.frame.left = optionalNumber(rule, "left");
            out.frame.right = optionalNumber(rule, "right");
            out.frame.top = optionalNumber(rule, "top");
            out.frame.bottom = optionalNumber(rule, "bottom");
            out.frame.centerX = optionalNumber(rule, "centerX");
            out.frame.centerY = optionalNumber(rule, "centerY");
            out.frame.width = readExtent(rule, "width");
            out.frame.height = readExtent(rule, "height");
        }
        // A margin needs exactly four entries, otherwise it is ignored. An entry that is not a
        // number counts as 0.
        if (auto margin = json.FindMember("margin");
            margin != json.MemberEnd() && margin->value.IsArray() && margin->value.Size() == 4) {
            std::array<float, 4> values{};
            for (rapidjson::SizeType index = 0; index < 4; ++index) {
                if (margin->value[index].IsNumber())
                    values[index] = static_cast<float>(margin->value[index].GetDouble());
            }
            out.margin = values;
        }
        if (auto props = json.FindMember("props"); props != json.MemberEnd() && props->value.IsObject()) {
            // Each property keeps its JSON type, and the typed getters later look for just that
            // type. Nulls and nested objects are skipped.
            for (const auto& member : props->value.GetObject()) {
                std::string key(member.name.GetString(), member.name.GetStringLength());
                const Json& value = member.value;
                if (value.IsBool()) {
                    out.props.emplace(key, value.GetBool());
                } else if (value.IsNumber()) {
                    // Whole numbers are stored as double too, so number finds 3 as well as 3.5.
                    out.props.emplace(key, value.GetDouble());
                } else if (value.IsString()) {
                    out.props.emplace(key, std::string(value.GetString(), value.GetStringLength()));
                } else if (value.IsArray()) {
                    std::vector<double> numbers;
                    // A zero takes the place of an entry that is not a number, so later entries
                    // keep their positions.
                    for (const auto& item : value.GetArray())
                        numbers.push_back(item.IsNumber() ? item.GetDouble() : 0);
                    out.props.emplace(key, std::move(numbers));
                }
            }
        }
        if (auto children = json.FindMember("children"); children != json.MemberEnd()) {
            if (!children->value.IsArray()) return fail("the children of '" + out.name + "' are not a list");
            for (const auto& child : children->value.GetArray()) {
                // The child is added first and then filled where it lies. The recursion appends
                // only to the child's own list, so this reference stays valid while it runs.
                out.children.emplace_back();
                if (!node(child, out.children.back(), depth + 1)) return false;
            }
        }
        return true;
    }

    // More lenient than the widget tree: missing tracks give a timeline without any, and a key
    // that is not an object is skipped. A track that is not an object still fails the document.
    bool timeline(const Json& json, TimelineSpec& out) {
        if (!json.IsObject()) return fail("a timeline is not an object");
        out.name = stringMember(json, "name");
        out.duration = optionalNumber(json, "duration").value_or(0);
        if (auto loop = json.FindMember("loop"); loop != json.MemberEnd() && loop->value.IsBool())
            out.loop = loop->value.GetBool();
        auto tracks = json.FindMember("tracks");
        if (tracks == json.MemberEnd() || !tracks->value.IsArray()) return true;
        for (const auto& trackJson : tracks->value.GetArray()) {
            if (!trackJson.IsObject()) return fail("a track of timeline '" + out.name + "' is not an object");
            TimelineTrack track;
            track.target = stringMember(trackJson, "target");
            track.property = stringMember(trackJson, "property");
            if (auto keys = trackJson.FindMember("keys");
                keys != trackJson.MemberEnd() && keys->value.IsArray()) {
                for (const auto& keyJson : keys->value.GetArray()) {
                    if (!keyJson.IsObject()) continue;
                    TimelineKey key;
                    key.time = optionalNumber(keyJson, "time").value_or(0);
                    key.value = optionalNumber(keyJson, "value").value_or(0);
                    const std::string ease = stringMember(keyJson, "ease");
                    // An unknown or missing name falls through to Linear.
                    key.ease = ease == "in"      ? TimelineKey::Ease::In
                               : ease == "out"   ? TimelineKey::Ease::Out
                               : ease == "inOut" ? TimelineKey::Ease::InOut
                                                 : TimelineKey::Ease::Linear;
                    track.keys.push_back(key);
                }
            }
            // valueAt walks the keys in ascending time, whatever their order in the file. The sort
            // is stable, so keys at the same time keep their file order and can form a jump: with
            // values 10 then 50 at time 1, the track gives 10 at 1 and moves on from 50 after it.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
            out.tracks.push_back(std::move(track));
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement.
    bool fail(std::string message) {
        error = source + ": " + std::move(message);
        return false;
    }

    std::string source;
    std::string error;
};

// Expects progress from 0 to 1, and each curve maps 0 to 0 and 1 to 1. At 0.5 In gives 0.25 and
// Out 0.75; InOut gives 0.125 at 0.25 and 0.875 at 0.75.
float ease(TimelineKey::Ease kind, float progress) {
    switch (kind) {
        case TimelineKey::Ease::In:
            return progress * progress;
        case TimelineKey::Ease::Out:
            return 1.0f - (1.0f - progress) * (1.0f - progress);
        case TimelineKey::Ease::InOut:
            return progress < 0.5f ? 2.0f * progress * progress
                                   : 1.0f - 2.0f * (1.0f - progress) * (1.0f - progress);
        case TimelineKey::Ease::Linear:
            break;
    }
    return progress;
}

}  // namespace

// Percent is taken of the parent's length, so 50 of 320 gives 160. The fallback serves only an
// unset extent; an explicit 0 stays 0.
float Extent::resolve(float parentLength, float fallback) const {
    switch (unit) {
        case Unit::Points:
            return value;
        case Unit::Percent:
            return parentLength * value / 100.0f;
        case Unit::Unset:
            break;
    }
    return fallback;
}

bool FrameRule::isEmpty() const {
    return !left && !right && !top && !bottom && !centerX && !centerY && !width.isSet() && !height.isSet();
}

// The two axes are solved independently. The natural size is used on an axis where neither a pair
// of edges nor an extent fixes the length.
FrameRule::Box FrameRule::place(float parentWidth, float parentHeight, float naturalWidth,
                                float naturalHeight) const {
    Box box;
    // Horizontal: both edges stretch; one edge pins; a centre offset centres; else the left edge.
    if (left && right) {
        // Two edges override any width in the rule. When they overlap the width stops at 0: a
        // parent of 100 with 60 on both sides gives width 0 at x 60.
        box.width = std::max(0.0f, parentWidth - *left - *right);
        box.x = *left;
    } else {
        box.width = width.resolve(parentWidth, naturalWidth);
        if (left) {
            box.x = *left;
        } else if (right) {
            // The width has to be known before this, since the right edge is fixed and x follows
            // from it.
            box.x = parentWidth - *right - box.width;
        } else if (centerX) {
            // The offset is added to the centred position: parent 320, width 100 and offset 10
            // give 110 + 10 = 120.
            box.x = (parentWidth - box.width) / 2 + *centerX;
        }
    }
    // Vertical, measured from the top in the rule and turned into the scene's upward y.
    float fromTop = 0;
    if (top && bottom) {
        box.height = std::max(0.0f, parentHeight - *top - *bottom);
        fromTop = *top;
    } else {
        box.height = height.resolve(parentHeight, naturalHeight);
        if (top) {
            fromTop = *top;
        } else if (bottom) {
            fromTop = parentHeight - *bottom - box.height;
        } else if (centerY) {
            // Measured from the top, so a positive offset moves the box down.
            fromTop = (parentHeight - box.height) / 2 + *centerY;
        }
    }
    // y is the lower edge. In a parent of 480, a box 100 high with top 20 gets y 360; with bottom
    // 20 fromTop is 360 and y comes out as 20.
    box.y = parentHeight - fromTop - box.height;
    return box;
}

// A property of another type gives the fallback just like a missing one, and so it is in number
// and flag: the number 5 is not turned into text.
std::string LayoutNodeSpec::text(std::string_view key, std::string_view fallback) const {
    auto found = props.find(key);
    if (found != props.end()) {
        if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    }
    return std::string(fallback);
}

double LayoutNodeSpec::number(std::string_view key, double fallback) const {
    auto found = props.find(key);
    if (found != props.end()) {
        if (const auto* value = std::get_if<double>(&found->second)) return *value;
    }
    return fallback;
}

bool LayoutNodeSpec::flag(std::string_view key, bool fallback) const {
    auto found = props.find(key);
    if (found != props.end()) {
        if (const auto* value = std::get_if<bool>(&found->second)) return *value;
    }
    return fallback;
}

// Missing, of another type and truly empty all look the same to the caller: an empty list.
std::vector<double> LayoutNodeSpec::list(std::string_view key) const {
    auto found = props.find(key);
    if (found != props.end()) {
        if (const auto* value = std::get_if<std::vector<double>>(&found->second)) return *value;
    }
    return {};
}

// Holds the first value before the first key and the last value after the last one; a track
// without keys gives 0. The keys must be in ascending time.
float TimelineTrack::valueAt(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const TimelineKey& from = keys[index - 1];
        const TimelineKey& to = keys[index];
        // The earlier tests have failed by now, so time lies after from and no later than to.
        if (time <= to.time) {
            const float span = to.time - from.time;
            const float progress = span > 0 ? (time - from.time) / span : 1.0f;
            // The curve comes from the key being approached, so the ease of the first key has no
            // effect. From value 0 at time 0 to 10 at time 2 with In, time 1 gives 0.25 of the
            // way, 2.5.
            return from.value + (to.value - from.value) * ease(to.ease, progress);
        }
    }
    return keys.back().value;
}

// The pointer leads into this document's list, so it holds only while the document lives and the
// list is unchanged. With duplicate names the first one is found; null means there is none.
const TimelineSpec* LayoutDocument::timeline(std::string_view wanted) const {
    for (const TimelineSpec& declared : timelines) {
        if (declared.name == wanted) return &declared;
    }
    return nullptr;
}

IoResult<LayoutDocument> parseLayoutDocument(std::string_view json, const std::string& source) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the stack here,
    // before the Reader applies its depth limit. The length is passed because a string_view need
    // not end in a zero.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError()) {
        return IoError{source + ": not a layout file (" +
                       rapidjson::GetParseError_En(document.GetParseError()) + " at byte " +
                       std::to_string(document.GetErrorOffset()) + ")"};
    }
    // The object test has to come first, because stringMember looks up a member.
    if (!document.IsObject() || stringMember(document, "format") != "pintavo-layout") {
        return IoError{source + ": not a layout file"};
    }
    // A missing version counts as 0 and is refused like any other unsupported one.
    if (optionalNumber(document, "version").value_or(0) != kSupportedVersion) {
        return IoError{source + ": a layout version this build does not read"};
    }
    auto root = document.FindMember("root");
    if (root == document.MemberEnd()) return IoError{source + ": the layout has no root widget"};
    LayoutDocument layout;
    layout.name = stringMember(document, "name");
    Reader reader(source);
    if (!reader.node(root->value, layout.root, 0)) return IoError{reader.error};
    // Timelines are optional, and a value that is not a list is ignored; a bad entry inside the
    // list fails the whole document.
    if (auto timelines = document.FindMember("timelines");
        timelines != document.MemberEnd() && timelines->value.IsArray()) {
        for (const auto& item : timelines->value.GetArray()) {
            layout.timelines.emplace_back();
            if (!reader.timeline(item, layout.timelines.back())) return IoError{reader.error};
        }
    }
    return layout;
}

// A read error is passed on as it is; parse errors carry the resource name, not the resolved path.
IoResult<LayoutDocument> readLayoutDocument(const std::string& resourceName) {
    auto bytes = readFile(resourcePath(resourceName), kLayoutReadCap);
    if (!bytes) return IoError{bytes.error()};
    return parseLayoutDocument(bytes.value(), resourceName);
}

}  // namespace engine::ui
