/*
 * Shows one web page inside a screen panel: the layer fetches the HTML itself and hands the text
 * to the web view, and clicked links come back to onLink. Links of the command scheme go to the
 * installed handler; the others become full addresses and go through load. Each load takes a
 * number, so that late answers can be told apart, and `loaded` together with `lockAfterLoad`
 * decides whether the page may still change. Sharing sets the share panel's mode first, because
 * reSize reads the room to keep free from it.
 */
#include "ui/WebViewLayer.h"

#include <memory>

#include "data/DataManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/WebView.h"
#include "ui/BaseScene.h"
#include "ui/ShareLayer.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr int kAlbumSharePrefix = 1687;
const std::string kCommandScheme = "bvlvdr://";
const std::string kInviteCommand = "showinvitesharelayer";
// Room kept free under the page for the share panel, by its mode.
constexpr float kPlainShareRoom = 220;
constexpr float kInviteShareRoom = 320;
constexpr long kHttpOk = 200;

// Held in a function so that a handler installed while the library loads is never reset after it.
WebViewLayer::CommandHandler& commandHandler() {
    static WebViewLayer::CommandHandler handler;
    return handler;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void WebViewLayer::setCommandHandler(CommandHandler handler) {
    commandHandler() = std::move(handler);
}

void WebViewLayer::initLogicData() {
    shareButton = 0;
}

void WebViewLayer::setVisible(bool visible) {
    BaseLayer::setVisible(visible);
    if (view) view->setVisible(visible);
}

void WebViewLayer::initUIData() {
    BaseLayer::initUIData();
    setTextHelper("title", title);
    if (Widget* button = findInUI("Button_share")) button->setVisible(shareButton != 0);
    // Without a view the next onEnter builds a new one in the panel, and clearing `loaded` lets a
    // locked page load its first page again.
    view = {};
    loaded = false;
}

void WebViewLayer::onEnter() {
    BaseLayer::onEnter();
    Widget* panel = findInUI("Panel_containersize");
    if (panel && !view) {
        auto* created = engine::ui::WebView::create();
        created->setAnchorPoint({0.5f, 0.5f});
        panel->addChild(created);
        view = UiRef<engine::ui::WebView>(this, created);
        created->setOnLinkClicked([this](engine::ui::WebView*, const std::string& url) { onLink(url); });
        reset();
    }
    const std::string user = std::to_string(DataManager::getInstance()->userid);
    address += (address.find('?') == std::string::npos ? "?bvu=" : "&bvu=") + user;
    load(address);
    moveIn();
}

void WebViewLayer::reset() {
    Widget* panel = findInUI("Panel_containersize");
    if (!view || !panel) return;
    const engine::Size size = panel->getContentSize();
    view->setPosition({0.5f * size.width, 0.5f * size.height});
    view->setContentSize(size);
    view->jumpToTop();
    view->setTouchEnabled(true);
}

void WebViewLayer::reSize() {
    if (!g_ShareLayer || !view) return;
    float kept = 0;
    if (g_ShareLayer->mode == kShareModePlain) {
        kept = kPlainShareRoom;
    } else if (g_ShareLayer->mode == kShareModeInvite) {
        kept = kInviteShareRoom;
    } else {
        return;
    }
    Widget* panel = findInUI("Panel_containersize");
    if (!panel) return;
    const engine::Size size = panel->getContentSize();
    // The view is anchored at its middle, so its centre goes halfway up the remaining height. With
    // a panel 1000 high and 220 kept, the page is 780 high, centred at 610, and covers 220 to
    // 1000.
    view->setPosition({0.5f * size.width, kept + (size.height - kept) * 0.5f});
    view->setContentSize({size.width, size.height - kept});
    view->jumpToTop();
    view->setTouchEnabled(false);
}

std::string WebViewLayer::resolve(const std::string& link) const {
    if (link.find("://") != std::string::npos) return link;
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return link;
    const std::size_t hostEnd = address.find('/', schemeEnd + 3);
    const std::string origin = address.substr(0, hostEnd);
    if (startsWith(link, "/")) return origin + link;
    const std::string page = address.substr(0, address.find('?'));
    const std::size_t folderEnd = page.rfind('/');
    return (folderEnd == std::string::npos || folderEnd < schemeEnd + 3 ? origin + "/"
                                                                        : page.substr(0, folderEnd + 1)) +
           link;
}

void WebViewLayer::load(const std::string& url) {
    // A locked page refuses every load once its first page is shown.
    if (loaded && lockAfterLoad > 0) return;
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->url = url;
    request->tag = "WebViewLayer";
    const int number = ++requestNumber;
    // The reference held by the completion keeps the layer alive until the answer comes, even if
    // the page was closed meanwhile.
    engine::RefPtr<WebViewLayer> self(this);
    request->completion = [self, number, url](const engine::net::HttpResponse& response) {
        // Only the latest load of a page that is still open shows its answer.
        if (number != self->requestNumber || !self->view) return;
        // A failed load changes nothing: the page shown before stays up, and `loaded` and `shown`
        // keep their values.
        if (!response.succeeded || response.status != kHttpOk) return;
        self->view->loadHTMLString(response.body);
        self->view->jumpToTop();
        self->loaded = true;
        self->shown = url;
    };
    engine::net::HttpClient::instance().send(request);
}

void WebViewLayer::onLink(const std::string& url) {
    if (startsWith(url, kCommandScheme)) {
        onCommand(url);
        return;
    }
    load(resolve(url));
}

void WebViewLayer::onCommand(const std::string& url) {
    // The handler is tested first because calling an empty std::function throws. Without a
    // handler, or when it refuses, the command ends here and the page keeps its size.
    const bool accepted = commandHandler() && commandHandler()(url);
    if (!accepted) return;
    std::string command = url;
    string_replace(command, kCommandScheme, "");
    const std::vector<std::string> parts = split(command, "=");
    // Only the part before the first "=" names the command, so "showinvitesharelayer=5" matches
    // too.
    if (!parts.empty() && parts.front() == kInviteCommand && g_ShareLayer) {
        g_ShareLayer->mode = kShareModeInvite;
        reSize();
    }
}

void WebViewLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onShare") {
        share();
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

void WebViewLayer::share() {
    if (!g_ShareLayer || !g_BaseScene) return;
    g_ShareLayer->mode = kShareModePlain;
    for (const auto& child : g_BaseScene->getChildren()) {
        auto* page = dynamic_cast<WebViewLayer*>(child.get());
        if (page && page->getUIRoot()) page->reSize();
    }
    DataManager* hub = DataManager::getInstance();
    const Albuminfo& album = hub->albumMap[getTag()];
    // Starts from an empty record so that no field of an earlier share is left in this one.
    hub->shareData = ShareData{};
    hub->shareData.title = getMessage(kAlbumSharePrefix) + title;
    hub->shareData.description = album.desc;
    hub->shareData.link = address;
    hub->shareData.pictureUrl = album.workpreview;
    g_ShareLayer->opener = this;
    g_ShareLayer->copyText.clear();
    g_ShareLayer->detachThenAttach();
}
