/*
 * Turns a parsed layout tree into live widgets and starts its timelines. A load reads the document
 * and passes it to the build step, which makes the root by a recursive call: create a widget by
 * its kind, set its properties, add its children, then run the hooks, so a hook sees a finished
 * subtree. Hooks are consulted while the tree is being built, so they must be set before loading.
 * The result keeps the document beside the root widget, because timelines are looked up in it by
 * name afterwards. The table of kinds is shared by all loaders, while hooks belong to one loader.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutTexts.h"
#include "engine/layout/TimelineAction.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookups.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WebView.h"
#include "engine/widgets/ZoomScrollView.h"

namespace engine::ui {

namespace {

constexpr const char* kLayerFolder = "res/Layer/";
constexpr const char* kLayoutExtension = ".csb";

// The table is a function-local static, built on first use, so a kind can be registered even
// during static initialisation elsewhere.
std::map<std::string, LayoutLoader::Factory>& factories() {
    static std::map<std::string, LayoutLoader::Factory> table = {
        {"Layout", [] { return static_cast<Widget*>(Layout::create()); }},
        {"Button", [] { return static_cast<Widget*>(Button::create()); }},
        {"Text", [] { return static_cast<Widget*>(Text::create()); }},
        {"ImageView", [] { return static_cast<Widget*>(ImageView::create()); }},
        {"ScrollView", [] { return static_cast<Widget*>(ScrollView::create()); }},
        {"ListView", [] { return static_cast<Widget*>(ListView::create()); }},
        {"ZoomScrollView", [] { return static_cast<Widget*>(ZoomScrollView::create()); }},
        {"PageView", [] { return static_cast<Widget*>(PageView::create()); }},
        {"TableView", [] { return static_cast<Widget*>(TableView::create()); }},
        {"WebView", [] { return static_cast<Widget*>(WebView::create()); }},
        {"EditBox", [] { return static_cast<Widget*>(EditBox::create()); }},
        {"Slider", [] { return static_cast<Widget*>(Slider::create()); }},
    };
    return table;
}

// Fewer than three numbers give the fallback; three give an opaque colour. Values are clamped
// before the cast, since converting an out-of-range double to a byte is undefined: [300, -5,
// 127.9] becomes 255, 0, 127 with alpha 255.
Color4B colourOf(const std::vector<double>& values, Color4B fallback) {
    if (values.size() < 3) return fallback;
    auto byte = [](double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); };
    return {byte(values[0]), byte(values[1]), byte(values[2]),
            values.size() > 3 ? byte(values[3]) : uint8_t{255}};
}

// Only a list of exactly four numbers counts, in the order left, top, right, bottom. Anything else
// gives nothing, and callers then leave the widget's insets untouched.
std::optional<Insets> insetsOf(const LayoutNodeSpec& declared, std::string_view key) {
    const std::vector<double> values = declared.list(key);
    if (values.size() != 4) return std::nullopt;
    return Insets{static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                  static_cast<float>(values[3])};
}

// An absent or unknown word gives the fallback, which lets each kind choose its own default: text
// starts at the left, a button title is centred. The match is case-sensitive.
TextHAlignment horizontalOf(const std::string& align, TextHAlignment fallback) {
    if (align == "left") return TextHAlignment::Left;
    if (align == "center") return TextHAlignment::Center;
    if (align == "right") return TextHAlignment::Right;
    return fallback;
}

TextVAlignment verticalOf(const std::string& align, TextVAlignment fallback) {
    if (align == "top") return TextVAlignment::Top;
    if (align == "center") return TextVAlignment::Center;
    if (align == "bottom") return TextVAlignment::Bottom;
    return fallback;
}

ScrollDirection directionOf(const std::string& direction) {
    if (direction == "horizontal") return ScrollDirection::Horizontal;
    if (direction == "both") return ScrollDirection::Both;
    return ScrollDirection::Vertical;
}

// Each setter runs only when its key is present, so a widget keeps its own defaults for whatever
// the layout leaves out. A background list too short to be a colour gives opaque white.
void applyBackground(Layout& panel, const LayoutNodeSpec& declared) {
    if (declared.has("background"))
        panel.setBackgroundColor(colourOf(declared.list("background"), {255, 255, 255, 255}));
    if (auto slice = insetsOf(declared, "slice")) panel.setBackgroundImageCapInsets(*slice);
    if (declared.has("backgroundImage")) panel.setBackgroundImage(declared.text("backgroundImage"));
    if (declared.has("clip")) panel.setClippingEnabled(declared.flag("clip"));
}

// The casts run from special kinds to general ones. WebView, PageView and ScrollView are all
// passed on as a Layout, so the plain Layout test must stay after them or it would catch them
// first. A new kind derived from one of these needs its branch above its base. A widget that
// matches no branch gets only the common properties.
void applyKind(Widget& widget, const LayoutNodeSpec& declared, const std::string& layoutName) {
    if (auto* box = dynamic_cast<EditBox*>(&widget)) {
        box->setFontSize(static_cast<float>(declared.number("fontSize", 28)));
        box->setFontColor(colourOf(declared.list("colour"), {51, 51, 51, 255}));
        box->setPlaceholderFontColor(colourOf(declared.list("placeholderColour"), {98, 98, 98, 255}));
        box->setTextHorizontalAlignment(horizontalOf(declared.text("align"), TextHAlignment::Left));
        if (auto slice = insetsOf(declared, "slice")) box->setBackgroundCapInsets(*slice);
        if (declared.has("backgroundImage")) box->setBackgroundImage(declared.text("backgroundImage"));
        // The limit is set only when declared, whereas the font, colours and texts always get a
        // value, with defaults standing in for missing keys.
        if (declared.has("maxLength")) box->setMaxLength(static_cast<int>(declared.number("maxLength")));
        box->setInputMode(declared.text("inputMode") == "numeric" ? EditText::InputMode::Numeric
                                                                  : EditText::InputMode::Any);
        box->setMultiline(declared.flag("multiline"));
        box->setPlaceHolder(resolveLayoutText(declared.text("placeholder"), layoutName));
        box->setText(resolveLayoutText(declared.text("text"), layoutName));
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(&widget)) {
        slider->loadTextures(declared.text("trackImage"), declared.text("fillImage"),
                             declared.text("thumbImage"));
        // The range goes in before the value, so the slider already holds its declared bounds when
        // the value arrives. Without any keys it runs from 0 to 100 and stands at 0.
        slider->setRange(static_cast<float>(declared.number("minimum", 0)),
                         static_cast<float>(declared.number("maximum", 100)));
        slider->setValue(static_cast<float>(declared.number("value", 0)));
        return;
    }
    // There is no return here: the widget goes on through the casts below, and one that is also a
    // ScrollView gets its background, direction and inner size there.
    if (auto* zoom = dynamic_cast<ZoomScrollView*>(&widget)) {
        zoom->setZoomRange(static_cast<float>(declared.number("minZoom", 1)),
                           static_cast<float>(declared.number("maxZoom", 3)));
    }
    if (auto* web = dynamic_cast<WebView*>(&widget)) {
        applyBackground(*web, declared);
        if (declared.has("html")) web->loadHTMLString(declared.text("html"));
        return;
    }
    // Returning here means the direction, bounce and inner size keys have no effect on a PageView.
    if (auto* pages = dynamic_cast<PageView*>(&widget)) {
        applyBackground(*pages, declared);
        return;
    }
    // Like the zoom branch, this one falls through, so the list's own settings add to the scroll
    // settings instead of replacing them. An unknown gravity counts as fill.
    if (auto* list = dynamic_cast<ListView*>(&widget)) {
        list->setItemsMargin(static_cast<float>(declared.number("itemMargin", 0)));
        const std::string gravity = declared.text("gravity", "fill");
        list->setGravity(gravity == "start"    ? ListGravity::Start
                         : gravity == "center" ? ListGravity::Center
                         : gravity == "end"    ? ListGravity::End
                                               : ListGravity::Fill);
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(&widget)) {
        applyBackground(*scroll, declared);
        scroll->setDirection(directionOf(declared.text("direction", "vertical")));
        if (declared.has("bounce")) scroll->setBounceEnabled(declared.flag("bounce"));
        // One of the two keys is enough to set the inner size; the other side is then passed as 0.
        // With neither, the container is left alone.
        if (declared.has("innerWidth") || declared.has("innerHeight")) {
            scroll->setInnerContainerSize({static_cast<float>(declared.number("innerWidth", 0)),
                                           static_cast<float>(declared.number("innerHeight", 0))});
        }
        return;
    }
    if (auto* panel = dynamic_cast<Layout*>(&widget)) {
        applyBackground(*panel, declared);
        const std::string arrange = declared.text("arrange", "none");
        // Without an arrangement the spacing key is ignored. Any word other than "none" and
        // "vertical" arranges the children horizontally.
        if (arrange != "none") {
            panel->setSpacing(static_cast<float>(declared.number("spacing", 0)));
            panel->setArrange(arrange == "vertical" ? Layout::Arrange::Vertical
                                                    : Layout::Arrange::Horizontal);
        }
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&widget)) {
        if (auto slice = insetsOf(declared, "slice")) button->setCapInsets(*slice);
        button->loadTextures(declared.text("image"), declared.text("pressedImage"),
                             declared.text("disabledImage"));
        // Font size, colour, boldness and alignment belong to the title, so they are ignored on a
        // button that declares none. An empty title still counts as declared.
        if (declared.has("title")) {
            button->setTitleText(resolveLayoutText(declared.text("title"), layoutName));
            button->setTitleFontSize(static_cast<float>(declared.number("fontSize", 28)));
            button->setTitleColor(colourOf(declared.list("colour"), {51, 51, 51, 255}));
            button->setTitleBold(declared.flag("bold"));
            button->setTitleAlignment(horizontalOf(declared.text("align"), TextHAlignment::Center),
                                      verticalOf(declared.text("valign"), TextVAlignment::Center));
        }
        if (declared.has("enabled")) button->setEnabled(declared.flag("enabled", true));
        if (declared.has("bright")) button->setBright(declared.flag("bright", true));
        return;
    }
    if (auto* text = dynamic_cast<Text*>(&widget)) {
        text->setFontSize(static_cast<float>(declared.number("fontSize", 28)));
        text->setBold(declared.flag("bold"));
        text->setTextColor(colourOf(declared.list("colour"), {51, 51, 51, 255}));
        text->setTextHorizontalAlignment(horizontalOf(declared.text("align"), TextHAlignment::Left));
        text->setTextVerticalAlignment(verticalOf(declared.text("valign"), TextVAlignment::Top));
        // A text whose rule fixes its width wraps within it; otherwise it takes its text's size.
        const FrameRule& rule = declared.frame;
        // Left and right together fix the width just as an explicit width does; one edge alone
        // does not. The mode is set before the string, so the text arrives with its sizing rule
        // already in force.
        if ((rule.left && rule.right) || rule.width.isSet()) text->ignoreContentAdaptWithSize(false);
        text->setString(resolveLayoutText(declared.text("text"), layoutName));
        return;
    }
    if (auto* image = dynamic_cast<ImageView*>(&widget)) {
        if (auto slice = insetsOf(declared, "slice")) image->setCapInsets(*slice);
        // The same width test as for texts, made before the texture is loaded, so the image's own
        // size does not override a width the rule fixes.
        if (declared.frame.width.isSet() || (declared.frame.left && declared.frame.right))
            image->ignoreContentAdaptWithSize(false);
        if (declared.has("image")) image->loadTexture(declared.text("image"));
        if (declared.has("colour")) {
            // Only red, green and blue reach the tint. With [255, 0, 0, 128] the image turns red
            // and the 128 is dropped; transparency comes from the node's opacity.
            const Color4B tint = colourOf(declared.list("colour"), {255, 255, 255, 255});
            image->setColor({tint.r, tint.g, tint.b});
        }
        return;
    }
}

}  // namespace

// Sets the common properties first and the kind's own after them. The callback name and type are
// stored on the widget here, and createWidget reads them back from it when it binds handlers.
void applyLayoutProperties(Widget& widget, const LayoutNodeSpec& declared, const std::string& layoutName) {
    widget.setName(declared.name);
    widget.setTag(declared.tag);
    widget.setTextMark(declared.mark);
    widget.setCallbackName(declared.callback);
    widget.setCallbackType(declared.callbackType);
    widget.setLocalZOrder(declared.zOrder);
    widget.setVisible(declared.visible);
    widget.setOpacity(static_cast<uint8_t>(declared.opacity));
    // One declared coordinate is enough, and the other becomes 0: an anchorX of 0.5 alone gives
    // (0.5, 0). With neither, the widget keeps its own anchor.
    if (declared.anchorX || declared.anchorY)
        widget.setAnchorPoint({declared.anchorX.value_or(0), declared.anchorY.value_or(0)});
    widget.setFrameRule(declared.frame);
    if (declared.margin) widget.setLayoutMargin(*declared.margin);
    applyKind(widget, declared, layoutName);
    // A widget with a callback takes touches, unless the layout says otherwise.
    if (declared.touchEnabled) {
        widget.setTouchEnabled(*declared.touchEnabled);
    } else if (!declared.callback.empty()) {
        widget.setTouchEnabled(true);
    }
    if (declared.swallowTouches) widget.setSwallowTouches(*declared.swallowTouches);
}

// Registering an existing kind replaces its factory for every loader; widgets already made are
// unaffected.
void LayoutLoader::registerKind(const std::string& kind, Factory factory) {
    factories()[kind] = std::move(factory);
}

// A later call replaces the earlier hook. Returning the loader lets the setters be chained.
LayoutLoader& LayoutLoader::onNode(NodeHook hook) {
    nodeHook = std::move(hook);
    return *this;
}

LayoutLoader& LayoutLoader::onCallback(CallbackBinder binder) {
    callbackBinder = std::move(binder);
    return *this;
}

LayoutLoader& LayoutLoader::onClick(ClickHandler handler) {
    clickHandler = std::move(handler);
    return *this;
}

// Returns null for an unknown kind or when the factory makes nothing. The node's whole subtree is
// then skipped, but its parent still goes on with the remaining siblings.
Widget* LayoutLoader::createWidget(const LayoutNodeSpec& declared, const std::string& layoutName) {
    auto factory = factories().find(declared.kind);
    if (factory == factories().end()) {
        logError("{}: unknown widget kind '{}' for '{}'", layoutName, declared.kind, declared.name);
        return nullptr;
    }
    Widget* widget = factory->second();
    if (!widget) return nullptr;
    applyLayoutProperties(*widget, declared, layoutName);
    for (const LayoutNodeSpec& childSpec : declared.children) {
        // The z order is read from the returned child rather than its spec, because the hook may
        // have put another widget in its place.
        if (Widget* child = createWidget(childSpec, layoutName))
            widget->addChild(child, child->getLocalZOrder());
    }
    // A null from the hook keeps the created widget. From here on only the kept widget counts, so
    // a replacement without a callback name gets no binding.
    if (nodeHook) {
        if (Widget* replacement = nodeHook(widget, declared)) widget = replacement;
    }
    if (!widget->getCallbackName().empty()) {
        // The binder hears of every callback type, before any listener is added. "Event" callbacks
        // stop there; the click handler never sees them.
        if (callbackBinder) callbackBinder(*widget, widget->getCallbackName(), widget->getCallbackType());
        if (clickHandler) {
            // The listeners capture a copy of the handler, not the loader, so they still work
            // after a loader local to a function is gone.
            ClickHandler handler = clickHandler;
            if (widget->getCallbackType() == "Touch") {
                widget->addTouchEventListener([handler](Widget* sender, TouchEventType type) {
                    if (type == TouchEventType::Began) handler(*sender, sender->getCallbackName());
                });
            } else if (widget->getCallbackType() != "Event") {
                // Any type other than "Touch" and "Event" is treated as a click, an empty one
                // included.
                widget->addClickEventListener(
                    [handler](Widget* sender) { handler(*sender, sender->getCallbackName()); });
            }
        }
    }
    return widget;
}

LoadedLayout LayoutLoader::load(const std::string& layout, Size size) {
    std::string resource = layout;
    // A bare name is completed, so "ExampleLayer" becomes "res/Layer/ExampleLayer.csb"; a name
    // that starts with "res/" is used as it stands.
    if (!resource.starts_with("res/")) resource = kLayerFolder + resource + kLayoutExtension;
    auto document = readLayoutDocument(resource);
    if (!document) {
        reportMissingLookup(LookupKind::Layout, resource);
        logError("{}", document.error());
        // The failed result has no root, so it tests false, and it carries the reader's message
        // for the caller.
        LoadedLayout failed;
        failed.error = document.error();
        return failed;
    }
    return build(std::make_shared<const LayoutDocument>(std::move(document).value()), size);
}

// The document must not be null. It is shared with the result, so its timelines stay available as
// long as the result lives.
LoadedLayout LayoutLoader::build(std::shared_ptr<const LayoutDocument> document, Size size) {
    LoadedLayout loaded;
    loaded.document = document;
    Widget* root = createWidget(document->root, document->name);
    if (!root) {
        loaded.error = document->name + ": the root widget could not be made";
        return loaded;
    }
    loaded.root = root;
    // The root fills the size it is given; its rule places it inside a parent later, if at all.
    root->setPosition(0, 0);
    // The size must be set before the layout pass, which places the children within it.
    root->setContentSize(size);
    root->doLayout();
    return loaded;
}

// Needs both the root and the document, so a failed load simply plays nothing. The action also
// receives the shared document that holds its timeline.
TimelineAction* LoadedLayout::play(const std::string& name) const {
    if (!root || !document) return nullptr;
    const TimelineSpec* timeline = document->timeline(name);
    if (!timeline) {
        reportMissingLookup(LookupKind::Widget, "timeline " + name, document->name);
        return nullptr;
    }
    TimelineAction* action = TimelineAction::create(document, *timeline);
    root->runAction(action);
    return action;
}

TimelineAction* LoadedLayout::playDefault() const {
    // The empty check must come before front(), which is undefined on an empty vector.
    if (!root || !document || document->timelines.empty()) return nullptr;
    return play(document->timelines.front().name);
}

}  // namespace engine::ui
