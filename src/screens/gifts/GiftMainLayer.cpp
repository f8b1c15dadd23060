/*
 * Switches one panel between two screens, gifts received and the gift shop, which it takes from
 * their globals instead of making its own. The tab field drives it: a handler sets the tab,
 * chaneUiMode swaps the embedded screen and the title, and changeTitlebar then adjusts the shop
 * button. Opening the shop goes through a request first, so the swap waits for its answer.
 */
#include "screens/gifts/GiftMainLayer.h"

#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftAcceptLayer.h"
#include "screens/gifts/GiftCommon.h"
#include "screens/gifts/GiftPropLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

GiftMainLayer* g_GiftMainLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 32, "g_GiftMainLayer",
                                      [] { return g_GiftMainLayer = GiftMainLayer::create(); });

constexpr int kFirstPage = 10;

}  // namespace

GiftMainLayer* GiftMainLayer::create() {
    return engine::create<GiftMainLayer>();
}

void GiftMainLayer::initLogicData() {
    userId = 0;
    tab = GiftMainTab::Received;
}

void GiftMainLayer::onEnter() {
    RuntimeLayer::onEnter();
    moveIn();
}

// Both embedded screens get their starting mode before chaneUiMode puts one of them in the panel;
// a global that is still null is skipped.
void GiftMainLayer::initFromLocalData() {
    tab = GiftMainTab::Received;
    if (g_GiftAcceptLayer) g_GiftAcceptLayer->setMode(GiftAcceptMode::Log);
    if (g_GiftPropLayer) g_GiftPropLayer->setMode(GiftPropMode::Shop);
    chaneUiMode();
    changeTitlebar();
}

void GiftMainLayer::chaneUiMode() {
    Widget* panel = findInUI("Panel_list");
    if (!panel) return;
    // Keeps this screen alive until the method ends, whatever detaching and attaching the children
    // releases.
    engine::RefPtr<GiftMainLayer> self(this);
    // The embedded screens leave the panel before the one of the tab enters it.
    for (BaseLayer* embedded :
         {static_cast<BaseLayer*>(g_GiftAcceptLayer), static_cast<BaseLayer*>(g_GiftPropLayer)}) {
        if (embedded && embedded->getParent() == panel) embedded->removeFromParent();
    }
    Widget* head = findInUI("Panel_head");
    if (Widget* line = findInUI("Panel_accept")) line->setVisible(tab == GiftMainTab::Received);
    if (Widget* line = findInUI("Panel_giftshop")) line->setVisible(tab == GiftMainTab::Shop);
    if (tab == GiftMainTab::Shop) {
        setTextHelper("title", getMessage(giftmsg::ShopTitle), false, head);
        if (g_GiftPropLayer) panel->addChild(g_GiftPropLayer);
    } else {
        setTextHelper("title", getMessage(giftmsg::ReceivedTitle), false, head);
        if (g_GiftAcceptLayer) panel->addChild(g_GiftAcceptLayer);
    }
}

void GiftMainLayer::changeTitlebar() {
    Widget* shop = findInUI("Button_shop", findInUI("Panel_head"));
    if (!shop) return;
    // The own centre offers the shop button on the received tab alone. For another user it is
    // hidden there, and on the shop tab its visibility stays as it was.
    if (userId == DataManager::getInstance()->userid) {
        shop->setVisible(tab == GiftMainTab::Received);
    } else if (tab == GiftMainTab::Received) {
        shop->setVisible(false);
    }
}

void GiftMainLayer::backToReceived() {
    tab = GiftMainTab::Received;
    chaneUiMode();
    changeTitlebar();
}

void GiftMainLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    // Back has two stages: the shop returns to the received tab, and only from there does the
    // screen detach itself.
    if (name == "onMyBack") {
        if (tab == GiftMainTab::Received) {
            if (getParent()) removeFromParent();
        } else {
            backToReceived();
        }
    } else if (name == "onAccept") {
        if (tab == GiftMainTab::Shop) backToReceived();
    } else if (name == "onGiftShop") {
        if (tab == GiftMainTab::Received) tab = GiftMainTab::Shop;
        auto show = [this] {
            chaneUiMode();
            changeTitlebar();
        };
        // The shop screen's current mode decides what is loaded before it is shown: the sent log
        // in Record, the bag otherwise.
        if (g_GiftPropLayer && g_GiftPropLayer->getMode() == GiftPropMode::Record) {
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendSendGiftLog(0, kFirstPage); }, show);
        } else {
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendGetMyGiftBag(); }, show);
        }
    }
}
