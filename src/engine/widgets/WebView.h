#pragma once
// A page of HTML and CSS shown in a scrolling view; scripts never run. A tap on a link is reported
// to the owner, which decides what the link does (open a screen, leave it); nothing is fetched from
// the network by the view itself.
#include <functional>
#include <memory>

#include "engine/widgets/HtmlPage.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"

namespace engine::ui {

class WebView : public ScrollView {
  public:
    using LinkCallback = std::function<void(WebView* sender, const std::string& url)>;

    static WebView* create() { return engine::create<WebView>(); }
    bool init() override;
    std::string_view getDescription() const override { return "WebView"; }

    // Shows a page; false when it could not be laid out (no font).
    bool loadHTMLString(const std::string& html);
    // A page among the game's resources ("res/Web/help.html").
    bool loadFile(const std::string& resourceName);
    const std::string& getTitle() const { return page->title(); }
    float getPageHeight() const { return static_cast<float>(page->height()); }
    // The address of the link at a point of the page (page space, y from the page's top).
    std::optional<std::string> linkAt(Vec2 pagePoint) {
        return page->linkAt(static_cast<int>(pagePoint.x), static_cast<int>(pagePoint.y));
    }

    void setOnLinkClicked(LinkCallback callback) { linkCallback = std::move(callback); }

  protected:
    Widget* createCloneInstance() const override { return WebView::create(); }
    void copySpecialProperties(const Widget& source) override;
    void onContentSizeChanged() override;
    void onTouchEnded(Touch* touch, Event* event) override;
    // The page surface is the view's own; a clone paints its own copy.
    void copyClonedWidgetChildren(const Widget&) override {}

  private:
    void render();
    void tappedAt(Vec2 worldPoint);

    std::unique_ptr<HtmlPage> page;
    std::string html;
    RefPtr<ImageView> surface;
    LinkCallback linkCallback;
    int renderedWidth = 0;
};

}  // namespace engine::ui
