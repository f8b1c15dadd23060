#include "screens/social/SelectInviteFriendModeLayer.h"

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "platform/SDKManager.h"
#include "screens/social/SearchAndAddFriendeLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

SelectInviteFriendModeLayer* g_SelectInviteFriendModeLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 13, "g_SelectInviteFriendModeLayer", [] {
    return g_SelectInviteFriendModeLayer = SelectInviteFriendModeLayer::create();
});

constexpr int kCancel = 10;
constexpr int kSecondLanguage = 1;
// How the friend search was reached, for the statistics.
constexpr int kAddFromChooser = 1;

}  // namespace

SelectInviteFriendModeLayer* SelectInviteFriendModeLayer::create() {
    return engine::create<SelectInviteFriendModeLayer>();
}

void SelectInviteFriendModeLayer::initUIData() {
    BaseLayer::initUIData();
    // The second language has one cancel text of its own in place of the two-part one.
    const bool second = MessageTable::instance().language() == kSecondLanguage;
    for (const char* name : {"Text_1", "Text_1_0"}) {
        if (Widget* text = findInUI(name)) text->setVisible(!second);
    }
    if (Widget* cancel = findInUI("Text_cancel")) cancel->setVisible(second);
    if (second) setTextHelper("cancel", getMessage(kCancel));
}

void SelectInviteFriendModeLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onWeCharFriend") {
        SDKManager::getInstance()->sendwxinvitelink(0);
    } else if (name == "onSearchFriend") {
        if (g_SearchAndAddFriendeLayer && !g_SearchAndAddFriendeLayer->getParent()) {
            DataManager::getInstance()->foundUsers.clear();
            // Attached first: a screen's requests answer only while it is open.
            g_SearchAndAddFriendeLayer->attachUnlessAttached();
            g_SearchAndAddFriendeLayer->GetRecommandUserList(0);
            UserStatManager::getInstance()->addFriendType = kAddFromChooser;
        }
    } else if (name != "onCancel" && name != "onQQFriend") {
        return;
    }
    BaseLayer::onBackButtonClick(button);
}
