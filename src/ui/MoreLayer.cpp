/*
 * Fills the settings page from the local user record and the fixed menu table, and sends its
 * clicks on to other screens. initUIData binds the widgets of the layout; initFromLocalData then
 * empties the list and builds the header and the menu rows anew. Each row's button carries its
 * entry as a tag, which onButtonClick reads back to choose the action in openRow. The personal and
 * account openers and the gallery screen are held at file level, shared by static setters, and a
 * click whose target is not set does nothing.
 */
#include "ui/MoreLayer.h"

#include <array>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/ListRows.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MessageLayer.h"
#include "ui/PictureAddress.h"
#include "ui/ScreenRegistry.h"
#include "util/MessageTable.h"

MoreLayer* g_MoreLayer = nullptr;

namespace {

namespace moremsg {
// Ids for getMessage, which gives the text to show.
constexpr int OfflineNickname = 210;
constexpr int IdPrefix = 301;
constexpr int AccountRow = 327;
constexpr int ClearCacheRow = 363;
constexpr int CacheCleared = 371;
constexpr int Title = 625;
constexpr int SavedWorksRow = 631;
constexpr int FeedbackRow = 633;
constexpr int AboutRow = 635;
constexpr int NotBound = 1559;
}  // namespace moremsg

// Marks a menu row whose caption has no second part in brackets.
constexpr int kNoMessage = -1;
// Stands in as the user id while offline; fillHeader tells by it which header to show.
constexpr int kOfflineUser = -1;
constexpr float kTallRowHeight = 85;
constexpr float kRowHeight = 79;
// Where the bound account's icon sits on the account row.
constexpr float kBoundIconX = 581;
constexpr float kGoldIconGap = 5;
// The account screen's view for a bound account, and for one that is not.
constexpr int kAccountViewBound = 3;
constexpr int kAccountViewUnbound = 0;

// One menu line as fillRows draws it: tall picks between the two row heights, and separator shows
// or hides the line image.
struct MenuRow {
    MoreEntry entry;
    const char* icon;
    int titleMessage;
    int secondMessage;
    bool tall;
    bool separator;
};

// Rows appear in this order, but clicks go by entry, so moving a line does not change what it
// opens. The array size must match the lines: a larger size would add a zeroed row with a null
// icon path.
constexpr std::array<MenuRow, 5> kMenu = {{
    {MoreEntry::SavedWorks, "res/UI/BT_cundang.png", moremsg::SavedWorksRow, kNoMessage, true, true},
    {MoreEntry::Account, "res/UI/BT_shejiao.png", moremsg::AccountRow, kNoMessage, false, true},
    {MoreEntry::Feedback, "res/UI/BT_suggestion.png", moremsg::FeedbackRow, kNoMessage, true, true},
    {MoreEntry::About, "res/UI/BT_about.png", moremsg::AboutRow, kNoMessage, false, false},
    {MoreEntry::ClearCache, "res/UI/BT_qingli.png", moremsg::ClearCacheRow, kNoMessage, true, false},
}};

// The icon of an external account by the user record's "bindtype"; null for none.
const char* boundAccountIcon(int bindType) {
    switch (bindType) {
        case 1:
            return "res/UI/weixing_55-55.png";
        case 2:
            return "res/UI/QQhaoyou_55-55.png";
        case 3:
            return "res/UI/xinlang_55-55.png";
        default:
            return nullptr;
    }
}

// Empty until a screen hands its opener in; both openers are tested before they are called.
std::function<void()> personalOpener;
std::function<void(int)> accountOpener;
// Not owned: the screen must outlive its use here, or be replaced through setGalleryScreen first.
BaseLayer* galleryScreen = nullptr;

const ScreenRegistration registration(RegistryStep::First, 19, "g_MoreLayer",
                                      [] { return g_MoreLayer = MoreLayer::create(); });

}  // namespace

void MoreLayer::setPersonalOpener(std::function<void()> opener) {
    personalOpener = std::move(opener);
}

void MoreLayer::setGalleryScreen(BaseLayer* screen) {
    galleryScreen = screen;
}

void MoreLayer::setAccountOpener(std::function<void(int)> opener) {
    accountOpener = std::move(opener);
}

void MoreLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void MoreLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_more");
    headerTemplate = refTo<Widget>("Panel_personalitem_photo");
    rowTemplate = refTo<Widget>("Panel_item");
    title = refTo<engine::ui::Text>("Text_title");
    setTextHelper(title.get(), getMessage(moremsg::Title));
    // These belong to the header's widgets, so what an earlier layout left in them is dropped;
    // fillHeader binds nicknameText again.
    goldIcon = {};
    goldText = {};
    nicknameText = {};
}

// Can run again at any time after the layout exists, since it starts from an emptied list. The
// order matters: header and rows are filled first, then laid out, and the bound icon is moved
// last.
void MoreLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    cleanListView(list.get(), nullptr);
    DataManager* hub = DataManager::getInstance();
    UserInfo user;
    if (hub->isOnlineMode()) {
        user = hub->GetLocalUserInfo();
    } else {
        // Offline there is no record to read, so only the name and the id get values of their own.
        user.nickname = getMessage(moremsg::OfflineNickname);
        user.userid = kOfflineUser;
    }
    // Cleared before the fill, because fillRows sets it only for a bound account; otherwise an
    // icon from an earlier fill would still be moved below.
    boundIcon = {};
    fillHeader(user);
    fillRows(user);
    layOutListRows(list.get());
    // Placed once the rows are laid out, which would put it back by its edge rule.
    if (boundIcon) boundIcon->setPositionX(kBoundIconX);
}

void MoreLayer::fillHeader(const UserInfo& user) {
    Widget* header = seekListView(list.get(), 0, headerTemplate.get());
    if (!header) return;
    // Tag 0 is MoreEntry::Profile, for which openRow does nothing.
    if (Widget* avatarButton = findInUI("Button_avter", header)) avatarButton->setTag(0);
    setTextHelper("nickname", user.nickname, false, header);
    const UserStatData& stat = UserStatManager::getInstance()->stat_data;
    // The level counts experience kept locally on top of the recorded sum: 1200 recorded and 30
    // local give the level for 1230.
    setTextHelper("level",
                  DataManager::getInstance()->CalculatePaintLevelStringByExp(
                      stat.user_exp + stat.user_local_offset_exp, false),
                  false, header);
    auto* avatar = findAs<engine::ui::ImageView>("Image_avar", header);
    // The offline header gets a plain white picture and the id prefix followed by "Error"; online,
    // user 42 gets the prefix followed by "42".
    if (user.userid == kOfflineUser) {
        if (avatar) avatar->loadTexture("res/UI/white.png");
        setTextHelper("id", getMessage(moremsg::IdPrefix) + "Error", false, header);
    } else {
        showImageAddress(avatar, user.avar);
        setTextHelper("id", getMessage(moremsg::IdPrefix) + std::to_string(user.userid), false, header);
    }
    nicknameText = refTo<engine::ui::Text>("Text_nickname", header);
}

void MoreLayer::fillRows(const UserInfo& user) {
    // Counts from 0 with rowTemplate, although the header has asked for position 0 with its own
    // template.
    int position = 0;
    for (const MenuRow& entry : kMenu) {
        Widget* row = seekListView(list.get(), position++, rowTemplate.get());
        if (!row) return;
        // The height goes into the row's edge rule, which the list applies each time it lays out.
        engine::ui::FrameRule rule = row->getFrameRule();
        // Saved works, feedback and clear cache get 85 points, account and about 79.
        rule.height = {engine::ui::Extent::Unit::Points, entry.tall ? kTallRowHeight : kRowHeight};
        row->setFrameRule(rule);
        // Sets the same height at once, so that the row does not keep its old size until the rule
        // is next applied.
        row->setContentSize({row->getContentSize().width, rule.height.value});
        if (auto* icon = findAs<engine::ui::ImageView>("Image_icon", row)) {
            icon->setVisible(true);
            icon->loadTexture(entry.icon);
        }
        std::string caption = getMessage(entry.titleMessage);
        // With a title "A" and a second message "B" the caption reads "A(B)".
        if (entry.secondMessage != kNoMessage) caption += "(" + getMessage(entry.secondMessage) + ")";
        setTextHelper("left", caption, false, row);
        // onButtonClick casts this tag back to MoreEntry, so the two must stay in step.
        if (Widget* button = findInUI("Button_item", row)) button->setTag(static_cast<int>(entry.entry));
        Widget* rightText = findInUI("Text_right", row);
        auto* rightIcon = findAs<engine::ui::ImageView>("Image_icon2", row);
        // Both right-hand widgets start hidden; only the account row shows one of them again.
        if (rightText) rightText->setVisible(false);
        if (rightIcon) rightIcon->setVisible(false);
        if (entry.entry == MoreEntry::Account) {
            // A bind type of 2 shows its icon. Type 0, or another value that boundAccountIcon does
            // not know, gives null and falls through to the "not bound" text, as does a row
            // without the icon widget.
            if (const char* bound = boundAccountIcon(user.bindtype); bound && rightIcon) {
                rightIcon->setVisible(true);
                rightIcon->loadTexture(bound);
                boundIcon = UiRef<engine::ui::ImageView>(this, rightIcon);
            } else if (rightText) {
                rightText->setVisible(true);
                setTextHelper("right", getMessage(moremsg::NotBound), false, row);
            }
        }
        if (Widget* line = findInUI("Image_line", row)) line->setVisible(entry.separator);
    }
}

// Changes only the text on the page; the user record is not written here.
void MoreLayer::updateNickname(const std::string& nickname) {
    setTextHelper(nicknameText.get(), nickname);
}

void MoreLayer::updatePhoto() {
    DataManager* hub = DataManager::getInstance();
    // Offline the header keeps the white picture that fillHeader gave it, and without a layout
    // there is no list to look in.
    if (!hub->isOnlineMode() || !getUIRoot()) return;
    Widget* header = seekListView(list.get(), 0, headerTemplate.get());
    showImageAddress(header ? findAs<engine::ui::ImageView>("Image_avar", header) : nullptr,
                     hub->GetLocalUserInfo().avar);
}

void MoreLayer::updateGold() {
    if (!goldIcon || !goldText) return;
    goldText->setString(std::to_string(UserStatManager::getInstance()->stat_data.user_golds));
    const float x = goldText->getPositionX() - goldIcon->getContentSize().width -
                    goldText->getContentSize().width - kGoldIconGap;
    goldIcon->setPositionX(x);
}

// Dispatches by the callback name set on the button. The menu rows share "onItemInfo" and differ
// only by tag; a name not listed here is ignored.
void MoreLayer::onButtonClick(Widget* button) {
    if (!button) return;
    const std::string& name = button->getCallbackName();
    if (name == "onPersonal") {
        if (personalOpener) personalOpener();
    } else if (name == "onItemInfo") {
        openRow(static_cast<MoreEntry>(button->getTag()));
    } else if (name == "onBack") {
        onBackButtonClick(button);
    }
}

// A tag that matches no entry falls through the switch without effect.
void MoreLayer::openRow(MoreEntry entry) {
    switch (entry) {
        case MoreEntry::SavedWorks:
            if (galleryScreen) galleryScreen->detachThenAttach();
            break;
        case MoreEntry::Account:
            // The bind type is read at the click, not taken from the last fill: 0 opens view 0, a
            // nonzero type view 3.
            if (accountOpener)
                accountOpener(DataManager::getInstance()->GetLocalUserInfo().bindtype != 0
                                  ? kAccountViewBound
                                  : kAccountViewUnbound);
            break;
        // Both rows lead to the same screen and differ only in the view asked for.
        case MoreEntry::Feedback:
        case MoreEntry::About:
            if (!g_MessageLayer) break;
            g_MessageLayer->attachUnlessAttached();
            g_MessageLayer->showMessagLayer(entry == MoreEntry::About ? kMessageViewAbout
                                                                      : kMessageViewFeedback);
            break;
        case MoreEntry::ClearCache:
            PictureManager::getInstance()->clearCache();
            // The cache is already cleared here; without the mask layer only the closing notice is
            // left out.
            if (!g_AnimationMaskLayer) break;
            g_AnimationMaskLayer->lockUI(kLockWorking, "", {0, 0});
            // The notice waits for the mask's end callback, so it does not appear together with
            // the working animation.
            g_AnimationMaskLayer->setEndCallback(
                [] { ShowMessageBox(getMessage(moremsg::CacheCleared), "", kBoxNotice); });
            break;
        case MoreEntry::Profile:
            break;
    }
}
