#include "screens/social/SearchUserLayer.h"

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPicker.h"
#include "ui/FollowButton.h"
#include "ui/ListRows.h"
#include "ui/Openers.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"

SearchUserLayer* g_SearchUserLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::Second, 10, "g_SearchUserLayer",
                                      [] { return g_SearchUserLayer = SearchUserLayer::create(); });

constexpr int kSearching = 758;
constexpr int kNothingFound = 504038;
constexpr float kListFadeSeconds = 0.1f;

void showFollowState(Widget* image, int state) {
    auto* view = dynamic_cast<engine::ui::ImageView*>(image);
    if (!view) return;
    view->loadTexture(searchFollowImage(state));
    view->setTag(state);
    // The icon and the pills differ in size: centre the new picture in its button again.
    if (auto* button = dynamic_cast<Widget*>(view->getParent())) button->doLayout();
}

}  // namespace

const char* searchFollowImage(int state) {
    switch (state) {
        case kNotFollowing:
            return "res/UI/Painting_but_works_Focus_on3.png";
        case kFollowing:
            return "res/UI/Painting_but_works_Focus_on2.png";
        default:
            return "res/UI/Painting_but_works_Focus_on4.png";
    }
}

SearchUserLayer* SearchUserLayer::create() {
    return engine::create<SearchUserLayer>();
}

void SearchUserLayer::onEnter() {
    BaseLayer::onEnter();
    Widget* root = getUIRoot();
    const engine::Node* holder = getParent();
    if (!root || !holder) return;
    const engine::Size size = holder->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    root->setContentSize(size);
    root->doLayout();
    layOutListRows(list.get());
}

void SearchUserLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_main");
    rowTemplate = takeTemplate(*this, "Panel_fensi");
    followRows.clear();
    setTextHelper("nodata", getMessage(kNothingFound));
}

void SearchUserLayer::initFromLocalData() {
    followRows.clear();
    DataManager* hub = DataManager::getInstance();
    const std::vector<UserInfo>& found = hub->foundUsers;
    setTextHelper("nodata", found.empty() ? getMessage(kNothingFound) : std::string());
    engine::ui::ListView* rows = list.get();
    if (!rows || !rowTemplate) return;
    cleanListView(rows, nullptr);
    for (int i = 0; i < static_cast<int>(found.size()); ++i) {
        const UserInfo& user = found[static_cast<std::size_t>(i)];
        Widget* row = seekListView(rows, i, rowTemplate.get());
        if (!row) continue;
        setImageHelper("fensisavar", user.avar, row);
        setTextHelper("fensinickname", user.nickname, false, row);
        setTextHelper("fensilevel", hub->CalculatePaintLevelStringByExp(user.exp, false), false, row);
        setTextHelper("fensiwealthlevel", hub->CalculateRichLevelStringByExp(user.wealthscore, false), false,
                      row);
        for (const char* name : {"Button_fensiaver", "Button_fensiguanzhu"}) {
            if (Widget* button = findInUI(name, row)) button->setTag(user.userid);
        }
        Widget* image = findInUI("Image_guanzhu", row);
        showFollowState(image, user.alreadyfollow);
        followRows.push_back({user.userid, UiRef<Widget>(this, image)});
        // A reused row may have shown the own user before.
        const bool own = user.userid == hub->userid;
        if (image) image->setVisible(!own);
        if (Widget* button = findInUI("Button_fensiguanzhu", row)) button->setTouchEnabled(!own);
    }
    layOutListRows(rows);
}

void SearchUserLayer::SearchUserAndUpdateList(const std::string& text) {
    setTextHelper("nodata", getMessage(kSearching));
    ScreenRequest::send(
        *this, [text] { ProtocolManager::getInstance()->SendSearchUsers(text); },
        [this] {
            setVisible(true);
            initFromLocalData();
            if (engine::ui::ListView* rows = list.get()) {
                rows->stopAllActions();
                rows->setOpacity(0);
                rows->runAction(engine::FadeIn::create(kListFadeSeconds));
            }
        });
}

void SearchUserLayer::UpdateFollowStatusByUserid(int userId, int state) {
    for (const FollowRow& row : followRows) {
        if (row.userId == userId) showFollowState(row.image.get(), state);
    }
}

void SearchUserLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onClear") {
        SearchUserAndUpdateList(getTextField("searchcontent"));
    } else if (name == "onToMySubmmitLayer") {
        openedUser = button->getTag();
        openUser(openedUser);
    } else if (name == "onfollow") {
        follow(button);
    }
}

void SearchUserLayer::follow(Widget* button) {
    Widget* image = findInUI("Image_guanzhu", button);
    if (!image) return;
    FollowButton::toggle(*this, button->getTag(), image);
}
