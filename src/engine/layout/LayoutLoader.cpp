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

Color4B colourOf(const std::vector<double>& values, Color4B fallback) {
    if (values.size() < 3) return fallback;
    auto byte = [](double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); };
    return {byte(values[0]), byte(values[1]), byte(values[2]),
            values.size() > 3 ? byte(values[3]) : uint8_t{255}};
}

std::optional<Insets> insetsOf(const LayoutNodeSpec& spec, std::string_view key) {
    const std::vector<double> values = spec.list(key);
    if (values.size() != 4) return std::nullopt;
    return Insets{static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                  static_cast<float>(values[3])};
}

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

void applyBackground(Layout& panel, const LayoutNodeSpec& spec) {
    if (spec.has("background"))
        panel.setBackgroundColor(colourOf(spec.list("background"), {255, 255, 255, 255}));
    if (auto slice = insetsOf(spec, "slice")) panel.setBackgroundImageCapInsets(*slice);
    if (spec.has("backgroundImage")) panel.setBackgroundImage(spec.text("backgroundImage"));
    if (spec.has("clip")) panel.setClippingEnabled(spec.flag("clip"));
}

void applyKind(Widget& widget, const LayoutNodeSpec& spec, const std::string& layoutName) {
    if (auto* box = dynamic_cast<EditBox*>(&widget)) {
        box->setFontSize(static_cast<float>(spec.number("fontSize", 28)));
        box->setFontColor(colourOf(spec.list("colour"), {51, 51, 51, 255}));
        box->setPlaceholderFontColor(colourOf(spec.list("placeholderColour"), {98, 98, 98, 255}));
        box->setTextHorizontalAlignment(horizontalOf(spec.text("align"), TextHAlignment::Left));
        if (auto slice = insetsOf(spec, "slice")) box->setBackgroundCapInsets(*slice);
        if (spec.has("backgroundImage")) box->setBackgroundImage(spec.text("backgroundImage"));
        if (spec.has("maxLength")) box->setMaxLength(static_cast<int>(spec.number("maxLength")));
        box->setInputMode(spec.text("inputMode") == "numeric" ? EditText::InputMode::Numeric
                                                              : EditText::InputMode::Any);
        box->setMultiline(spec.flag("multiline"));
        box->setPlaceHolder(resolveLayoutText(spec.text("placeholder"), layoutName));
        box->setText(resolveLayoutText(spec.text("text"), layoutName));
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(&widget)) {
        slider->loadTextures(spec.text("trackImage"), spec.text("fillImage"), spec.text("thumbImage"));
        slider->setRange(static_cast<float>(spec.number("minimum", 0)),
                         static_cast<float>(spec.number("maximum", 100)));
        slider->setValue(static_cast<float>(spec.number("value", 0)));
        return;
    }
    if (auto* zoom = dynamic_cast<ZoomScrollView*>(&widget)) {
        zoom->setZoomRange(static_cast<float>(spec.number("minZoom", 1)),
                           static_cast<float>(spec.number("maxZoom", 3)));
    }
    if (auto* web = dynamic_cast<WebView*>(&widget)) {
        applyBackground(*web, spec);
        if (spec.has("html")) web->loadHTMLString(spec.text("html"));
        return;
    }
    if (auto* pages = dynamic_cast<PageView*>(&widget)) {
        applyBackground(*pages, spec);
        return;
    }
    if (auto* list = dynamic_cast<ListView*>(&widget)) {
        list->setItemsMargin(static_cast<float>(spec.number("itemMargin", 0)));
        const std::string gravity = spec.text("gravity", "fill");
        list->setGravity(gravity == "start"    ? ListGravity::Start
                         : gravity == "center" ? ListGravity::Center
                         : gravity == "end"    ? ListGravity::End
                                               : ListGravity::Fill);
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(&widget)) {
        applyBackground(*scroll, spec);
        scroll->setDirection(directionOf(spec.text("direction", "vertical")));
        if (spec.has("bounce")) scroll->setBounceEnabled(spec.flag("bounce"));
        if (spec.has("innerWidth") || spec.has("innerHeight")) {
            scroll->setInnerContainerSize({static_cast<float>(spec.number("innerWidth", 0)),
                                           static_cast<float>(spec.number("innerHeight", 0))});
        }
        return;
    }
    if (auto* panel = dynamic_cast<Layout*>(&widget)) {
        applyBackground(*panel, spec);
        const std::string arrange = spec.text("arrange", "none");
        if (arrange != "none") {
            panel->setSpacing(static_cast<float>(spec.number("spacing", 0)));
            panel->setArrange(arrange == "vertical" ? Layout::Arrange::Vertical
                                                    : Layout::Arrange::Horizontal);
        }
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&widget)) {
        if (auto slice = insetsOf(spec, "slice")) button->setCapInsets(*slice);
        button->loadTextures(spec.text("image"), spec.text("pressedImage"), spec.text("disabledImage"));
        if (spec.has("title")) {
            button->setTitleText(resolveLayoutText(spec.text("title"), layoutName));
            button->setTitleFontSize(static_cast<float>(spec.number("fontSize", 28)));
            button->setTitleColor(colourOf(spec.list("colour"), {51, 51, 51, 255}));
            button->setTitleBold(spec.flag("bold"));
            button->setTitleAlignment(horizontalOf(spec.text("align"), TextHAlignment::Center),
                                      verticalOf(spec.text("valign"), TextVAlignment::Center));
        }
        if (spec.has("enabled")) button->setEnabled(spec.flag("enabled", true));
        if (spec.has("bright")) button->setBright(spec.flag("bright", true));
        return;
    }
    if (auto* text = dynamic_cast<Text*>(&widget)) {
        text->setFontSize(static_cast<float>(spec.number("fontSize", 28)));
        text->setBold(spec.flag("bold"));
        text->setTextColor(colourOf(spec.list("colour"), {51, 51, 51, 255}));
        text->setTextHorizontalAlignment(horizontalOf(spec.text("align"), TextHAlignment::Left));
        text->setTextVerticalAlignment(verticalOf(spec.text("valign"), TextVAlignment::Top));
        // A text whose rule fixes its width wraps within it; otherwise it takes its text's size.
        const FrameRule& rule = spec.frame;
        if ((rule.left && rule.right) || rule.width.isSet()) text->ignoreContentAdaptWithSize(false);
        text->setString(resolveLayoutText(spec.text("text"), layoutName));
        return;
    }
    if (auto* image = dynamic_cast<ImageView*>(&widget)) {
        if (auto slice = insetsOf(spec, "slice")) image->setCapInsets(*slice);
        if (spec.frame.width.isSet() || (spec.frame.left && spec.frame.right))
            image->ignoreContentAdaptWithSize(false);
        if (spec.has("image")) image->loadTexture(spec.text("image"));
        if (spec.has("colour")) {
            const Color4B tint = colourOf(spec.list("colour"), {255, 255, 255, 255});
            image->setColor({tint.r, tint.g, tint.b});
        }
        return;
    }
}

}  // namespace

void applyLayoutProperties(Widget& widget, const LayoutNodeSpec& spec, const std::string& layoutName) {
    widget.setName(spec.name);
    widget.setTag(spec.tag);
    widget.setTextMark(spec.mark);
    widget.setCallbackName(spec.callback);
    widget.setCallbackType(spec.callbackType);
    widget.setLocalZOrder(spec.zOrder);
    widget.setVisible(spec.visible);
    widget.setOpacity(static_cast<uint8_t>(spec.opacity));
    if (spec.anchorX || spec.anchorY)
        widget.setAnchorPoint({spec.anchorX.value_or(0), spec.anchorY.value_or(0)});
    widget.setFrameRule(spec.frame);
    if (spec.margin) widget.setLayoutMargin(*spec.margin);
    applyKind(widget, spec, layoutName);
    // A widget with a callback takes touches, unless the layout says otherwise.
    if (spec.touchEnabled) {
        widget.setTouchEnabled(*spec.touchEnabled);
    } else if (!spec.callback.empty()) {
        widget.setTouchEnabled(true);
    }
    if (spec.swallowTouches) widget.setSwallowTouches(*spec.swallowTouches);
}

void LayoutLoader::registerKind(const std::string& kind, Factory factory) {
    factories()[kind] = std::move(factory);
}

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

Widget* LayoutLoader::createWidget(const LayoutNodeSpec& spec, const std::string& layoutName) {
    auto factory = factories().find(spec.kind);
    if (factory == factories().end()) {
        logError("{}: unknown widget kind '{}' for '{}'", layoutName, spec.kind, spec.name);
        return nullptr;
    }
    Widget* widget = factory->second();
    if (!widget) return nullptr;
    applyLayoutProperties(*widget, spec, layoutName);
    for (const LayoutNodeSpec& childSpec : spec.children) {
        if (Widget* child = createWidget(childSpec, layoutName))
            widget->addChild(child, child->getLocalZOrder());
    }
    if (nodeHook) {
        if (Widget* replacement = nodeHook(widget, spec)) widget = replacement;
    }
    if (!widget->getCallbackName().empty()) {
        if (callbackBinder) callbackBinder(*widget, widget->getCallbackName(), widget->getCallbackType());
        if (clickHandler) {
            ClickHandler handler = clickHandler;
            if (widget->getCallbackType() == "Touch") {
                widget->addTouchEventListener([handler](Widget* sender, TouchEventType type) {
                    if (type == TouchEventType::Began) handler(*sender, sender->getCallbackName());
                });
            } else if (widget->getCallbackType() != "Event") {
                widget->addClickEventListener(
                    [handler](Widget* sender) { handler(*sender, sender->getCallbackName()); });
            }
        }
    }
    return widget;
}

LoadedLayout LayoutLoader::load(const std::string& layout, Size size) {
    std::string resource = layout;
    if (!resource.starts_with("res/")) resource = kLayerFolder + resource + kLayoutExtension;
    auto document = readLayoutDocument(resource);
    if (!document) {
        reportMissingLookup(LookupKind::Layout, resource);
        logError("{}", document.error());
        LoadedLayout failed;
        failed.error = document.error();
        return failed;
    }
    return build(std::make_shared<const LayoutDocument>(std::move(document).value()), size);
}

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
    root->setContentSize(size);
    root->doLayout();
    return loaded;
}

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
    if (!root || !document || document->timelines.empty()) return nullptr;
    return play(document->timelines.front().name);
}

}  // namespace engine::ui
