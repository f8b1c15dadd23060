#pragma once
// One in-app web page of the service (albums, activities, invitations, help), made per use by the
// screen that opens it. The page learns who is looking from the own user id appended to its
// address, and talks back through links of the "bvlvdr://" scheme, which go to the web command
// handler. A page that may be shared opens the share panel for its album (the page's tag).
#include <functional>
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class WebView;
}

class WebViewLayer : public BaseLayer {
  public:
    // Takes a command link whole; answers whether the command was taken (it is dropped, for one,
    // while the screen is busy with a click).
    using CommandHandler = std::function<bool(const std::string& address)>;

    static WebViewLayer* create() { return engine::create<WebViewLayer>(); }
    static void setCommandHandler(CommandHandler handler);

    void setVisible(bool visible) override;
    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "WebViewLayer"; }
    void initLogicData() override;
    void initUIData() override;
    bool isBackClickable() const override { return true; }

    // The page takes the whole of its panel again, and touches.
    void reset();
    // Leaves room below the page for the share panel of its current mode; the page takes no touches.
    void reSize();

    // Set by the opener before the page is added.
    std::string address;
    std::string title;
    int shareButton = 0;
    int lockAfterLoad = 0;

    engine::ui::WebView* webView() const { return view.get(); }
    bool hasLoaded() const { return loaded; }
    // The address of the page shown last.
    const std::string& shownAddress() const { return shown; }

  private:
    void load(const std::string& url);
    void onLink(const std::string& url);
    void onCommand(const std::string& url);
    std::string resolve(const std::string& link) const;
    void share();

    UiRef<engine::ui::WebView> view;
    bool loaded = false;
    int requestNumber = 0;
    std::string shown;
};
