#pragma once
// A built layout file (res/Layer/NAME.csb) read into plain values: the widget tree with its
// frame rules, styles already applied, and the named timelines. The loader turns it into widgets.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine::ui {

// A size along one axis: unset, points, or a percentage of the parent.
struct Extent {
    enum class Unit { Unset, Points, Percent };
    Unit unit = Unit::Unset;
    float value = 0;

    bool isSet() const { return unit != Unit::Unset; }
    float resolve(float parentLength, float fallback) const;
};

// Where a widget sits in its parent, measured from the parent's edges with y downward.
struct FrameRule {
    std::optional<float> left, right, top, bottom, centerX, centerY;
    Extent width, height;

    struct Box {
        float x = 0;  // from the parent's left edge
        float y = 0;  // from the parent's bottom edge, as the scene counts
        float width = 0;
        float height = 0;
    };
    // The widget's box in a parent of the given size; `natural` is its size when the rule sets none.
    Box place(float parentWidth, float parentHeight, float naturalWidth, float naturalHeight) const;
    bool isEmpty() const;
};

using LayoutValue = std::variant<bool, double, std::string, std::vector<double>>;

struct LayoutNodeSpec {
    std::string kind;
    std::string name;
    std::string style;
    std::string callback;
    std::string callbackType;
    std::string mark;
    int tag = 0;
    int zOrder = 0;
    bool visible = true;
    std::optional<bool> touchEnabled;
    std::optional<bool> swallowTouches;
    float opacity = 255;
    std::optional<float> anchorX, anchorY;
    FrameRule frame;
    std::optional<std::array<float, 4>> margin;  // left, top, right, bottom
    std::map<std::string, LayoutValue, std::less<>> props;
    std::vector<LayoutNodeSpec> children;

    bool has(std::string_view key) const { return props.find(key) != props.end(); }
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    double number(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    // A list value such as a colour [r, g, b, a] or an inset [l, t, r, b]; empty when unset.
    std::vector<double> list(std::string_view key) const;
};

struct TimelineKey {
    enum class Ease { Linear, In, Out, InOut };
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // the ease of the stretch that ends at this key
};

struct TimelineTrack {
    std::string target;
    std::string property;
    std::vector<TimelineKey> keys;

    // The value at a time, holding the first and last keys beyond them.
    float valueAt(float time) const;
};

struct TimelineSpec {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<TimelineTrack> tracks;
};

struct LayoutDocument {
    std::string name;
    LayoutNodeSpec root;
    std::vector<TimelineSpec> timelines;

    const TimelineSpec* timeline(std::string_view name) const;
};

// `source` names the file in error messages.
IoResult<LayoutDocument> parseLayoutDocument(std::string_view json, const std::string& source);
// Reads a resource such as "res/Layer/ExampleLayer.csb".
IoResult<LayoutDocument> readLayoutDocument(const std::string& resourceName);

}  // namespace engine::ui
