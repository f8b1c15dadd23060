#pragma once
// Builds a widget tree from a built layout file (res/Layer/NAME.csb). For every widget made it
// calls the node hook, which may put another widget in its place; it hands the callback names the
// layout gives to the screen; it turns "[[N]]" texts into messages through the message resolver;
// and it plays the layout's named timelines.
//
//     LayoutLoader loader;
//     loader.onClick([this](Widget& sender, const std::string& callback) { onButton(sender, callback); });
//     LoadedLayout ui = loader.load("ExampleLayer", Director::getInstance()->getVisibleSize());
//     if (ui) { addChild(ui.root.get()); ui.play("appear"); }
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/layout/LayoutDocument.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class TimelineAction;

struct LoadedLayout {
    RefPtr<Widget> root;
    std::shared_ptr<const LayoutDocument> document;
    std::string error;  // why nothing was loaded

    explicit operator bool() const { return root.get() != nullptr; }
    // Runs the named timeline on the root; null (a missing lookup) when the layout has none so named.
    TimelineAction* play(const std::string& timeline) const;
    // The first timeline, which a screen runs when it opens; null when there is none.
    TimelineAction* playDefault() const;
};

class LayoutLoader {
  public:
    // Called for every widget after its children were made; returns the widget to keep in its place
    // (the same one, or a replacement that took its properties and children).
    using NodeHook = std::function<Widget*(Widget* created, const LayoutNodeSpec& declared)>;
    // Called for every widget that names a callback, with the name and its type ("Click", "Touch",
    // "Event"); the screen binds what it needs.
    using CallbackBinder =
        std::function<void(Widget& widget, const std::string& name, const std::string& type)>;
    // Called when a widget with a "Click" callback is clicked, and on touch-began for "Touch".
    using ClickHandler = std::function<void(Widget& sender, const std::string& callbackName)>;
    // Makes an empty widget of a kind.
    using Factory = std::function<Widget*()>;

    LayoutLoader& onNode(NodeHook hook);
    LayoutLoader& onCallback(CallbackBinder binder);
    LayoutLoader& onClick(ClickHandler handler);

    // Loads "NAME" or "res/Layer/NAME.csb" and lays it out at the given size.
    LoadedLayout load(const std::string& layout, Size size);
    LoadedLayout build(std::shared_ptr<const LayoutDocument> document, Size size);

    // Makes one widget (with its children) from a part of a document, for rows made in code.
    Widget* createWidget(const LayoutNodeSpec& declared, const std::string& layoutName);

    // The kinds the loader knows; a kind may be replaced or added.
    static void registerKind(const std::string& kind, Factory factory);

  private:
    NodeHook nodeHook;
    CallbackBinder callbackBinder;
    ClickHandler clickHandler;
};

// Applies the common and the kind's properties of a layout node to a widget.
void applyLayoutProperties(Widget& widget, const LayoutNodeSpec& declared, const std::string& layoutName);

}  // namespace engine::ui
