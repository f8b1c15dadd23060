/*
 * Shows the own user's personal data as a list of rows built from a fixed table, and lets a tap
 * edit a row or open a level page. The row texts are worked out from the hub's record of the own
 * user and its statistics, and the kept row entries let a single text be rewritten in place. An
 * edit goes through an input box, a choice pop-up or a platform picker. Place, sex, birthday and
 * signature are written into the record at once, sent, and put back if the request fails; a
 * nickname enters the record only once the request has succeeded.
 */
#include "screens/user/PersonalLayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/activities/LeaderBoardLayer.h"
#include "screens/user/AlbumLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PhotoGrid.h"
#include "screens/user/RowGeometry.h"
#include "ui/BaseScene.h"
#include "ui/CoupleSelectLayer.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

// Null until the registration below has run its creator, so the settings opener tests it on each
// call.
PersonalLayer* g_PersonalLayer = nullptr;

namespace {

namespace personalmsg {
constexpr int Cancel = 3;
constexpr int NoticeTitle = 17;
constexpr int NicknameTitle = 19;
constexpr int SignatureTitle = 20;
constexpr int PlaceUnset = 40;
constexpr int BirthUnset = 44;
constexpr int SignatureUnset = 45;
constexpr int OfflineName = 210;
constexpr int NicknameTooShort = 215;
constexpr int Male = 2008;
constexpr int Female = 2009;
constexpr int NotSet = 2011;
// The same keys as the titles of the signature and sex rows in kRows, so that the box and the
// pop-up use the wording of the row that opened them.
constexpr int SignatureLabel = 2007;
constexpr int SexLabel = 2005;
}  // namespace personalmsg

// The fixed look of one row. `title` is a message key, and `row` doubles as the tag of the row's
// button, which is how a tap finds its edit.
struct RowEntry {
    PersonalRow row;
    int title;
    // Visibility only: whether a tap does something is decided in onButtonClick, so a new editable
    // row needs a case there as well.
    bool arrow;
    bool line;
    // Gives the row the larger height and also shows its division panel; the two go together.
    bool tall;
};

// Table order is display order. The avatar lives in a panel of its own and takes no list position,
// so the list runs one behind the table: Nickname is entry 1 here and row 0 in the list. The
// length is written out and has to grow with the table.
constexpr std::array<RowEntry, 11> kRows = {{
    {PersonalRow::Avatar, 200217, false, false, false},
    {PersonalRow::Nickname, 121, true, true, false},
    {PersonalRow::UserId, 122, false, false, false},
    {PersonalRow::Place, 2004, true, true, true},
    {PersonalRow::Sex, 2005, true, true, false},
    {PersonalRow::Birthday, 2006, true, true, false},
    {PersonalRow::Signature, 2007, true, false, false},
    {PersonalRow::Ladder, 1538, true, true, true},
    {PersonalRow::Painting, 1537, true, true, false},
    {PersonalRow::Wealth, 1107, true, true, false},
    {PersonalRow::Judge, 1539, true, false, false},
}};

constexpr float kTallRowHeight = 80.0f;
constexpr float kRowHeight = 70.0f;
constexpr float kRowTextMargin = 52.0f;
constexpr float kScrollToTopSeconds = 0.1f;
constexpr float kNicknameNoticeDelay = 0.1f;
constexpr float kPlaceShownDelay = 0.1f;
constexpr float kBirthShownDelay = 0.01f;
// Counted in characters, not bytes, like the typing limit below.
constexpr int kShortestNickname = 2;
// What the nickname box lets a player type.
constexpr int kLongestTypedNickname = 8;
// A stored year outside these two bounds opens the picker at kDefaultPickerYear instead of at the
// nearer bound.
constexpr int kFirstPickerYear = 1900;
constexpr int kLastPickerYear = 2100;
constexpr int kDefaultPickerYear = 1999;
constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;
// The placeholder of the signature box stands clear of the box's edge.
constexpr int kSignaturePlaceholderIndent = 23;
constexpr std::size_t kLongestPlaceWord = 255;
constexpr const char* kPlaceholderAvatar = "res/UI/white.png";

// Cast straight to LevelPage in openLeaderboard, so the numbers must agree with that enum. They do
// not follow the row order: Wealth stands before Judge in the list but has the higher number.
enum LeaderboardType { kLadderBoard = 1, kPaintingBoard = 2, kJudgeBoard = 3, kWealthBoard = 4 };

// The opener reads the global when it is called instead of keeping a pointer. It attaches the
// screen first and then refreshes it, so a screen that is already attached still gets current
// values.
const ScreenRegistration registration(RegistryStep::Second, 6, "g_PersonalLayer", [] {
    g_PersonalLayer = PersonalLayer::create();
    // The settings screen's header leads here; the data opens over the settings, shown afresh.
    MoreLayer::setPersonalOpener([] {
        if (!g_PersonalLayer) return;
        g_PersonalLayer->attachUnlessAttached();
        g_PersonalLayer->updateinfo();
    });
    return g_PersonalLayer;
});

// The number of UTF-8 characters: every byte that does not continue a sequence starts one.
int utf8Length(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text) {
        // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. The
        // bytes 61 C3 A9 therefore count as two characters: 61 and C3 start one each, A9 is
        // skipped.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

UserInfo& ownRecord() {
    DataManager* hub = DataManager::getInstance();
    // Looked up by the current own id on every call, so a callback that runs later works on the
    // record that is the own one at that moment.
    return hub->userMap[hub->userid];
}

// "Title (value/threshold)"; an empty text when the level's row is not in its table.
std::string levelLine(const std::string& title, int value, const std::vector<PaintLevelUpData>& table,
                      int row) {
    // With title "T", value 120 and a row whose exp is 300 the result is "T(120/300)". The
    // negative test comes first because the index is cast to an unsigned type below.
    if (row < 0 || row >= static_cast<int>(table.size())) return std::string();
    return title + "(" + std::to_string(value) + "/" +
           std::to_string(table[static_cast<std::size_t>(row)].exp) + ")";
}

}  // namespace

// 1 is male, 0 is not set, and any other value reads as female; the pop-up in editSex writes 1 or
// 2.
std::string PersonalLayer::sexText(int sex) {
    if (sex == 1) return getMessage(personalmsg::Male);
    if (sex != 0) return getMessage(personalmsg::Female);
    return getMessage(personalmsg::NotSet);
}

// Each part is repaired by itself, so one bad part does not discard the others: "1850-05-40" gives
// 1999, 5 and 1. An empty text ends up as 1999, 1 and 1. The month returned counts from one.
void PersonalLayer::birthForPicker(const std::string& birth, int& year, int& month, int& day) {
    year = month = day = 0;
    // sscanf stores what it has read before it stops: "1990-05" returns 2 with year and month
    // already filled, hence the second reset below.
    if (std::sscanf(birth.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
        // A text that does not read as a whole date opens the picker at its default day.
        year = month = day = 0;
    }
    if (year < kFirstPickerYear || year > kLastPickerYear) year = kDefaultPickerYear;
    if (month < 1 || month > kMonthsInYear) month = 1;
    if (day < 1 || day > kLongestMonth) day = 1;
}

// With 2024 as the current year, a pick of 2024, 3, 7 becomes "2023-03-07". The dashes match the
// pattern that birthForPicker reads back.
std::string PersonalLayer::birthFromPicker(int year, int month, int day, int currentYear) {
    // A birthday in this year or later is not a birthday yet: it goes to the year before.
    if (year >= currentYear) year = currentYear - 1;
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
    return text;
}

// Succeeds only for exactly two words. Both outputs are cleared first, so a caller that ignores
// the result gets two empty names for an empty, one-word or three-word place.
bool PersonalLayer::splitPlace(const std::string& place, std::string& province, std::string& city) {
    province.clear();
    city.clear();
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= place.size()) {
        const std::size_t blank = place.find(' ', start);
        const std::size_t end = blank == std::string::npos ? place.size() : blank;
        // Empty pieces from leading, doubled or trailing blanks are dropped, so "A  B" still makes
        // two words. The length limit is in bytes.
        if (end > start) words.push_back(place.substr(start, std::min(end - start, kLongestPlaceWord)));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    if (words.size() != 2) return false;
    province = words[0];
    city = words[1];
    return true;
}

void PersonalLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void PersonalLayer::onExit() {
    BaseLayer::onExit();
    // Edits made here are already in the hub's record, so the main home page can fill its
    // personal-info rows from there as this screen leaves.
    if (g_MySubmmitLayer) g_MySubmmitLayer->initPersonalInfo();
}

void PersonalLayer::initUIData() {
    BaseLayer::initUIData();
    list = refTo<engine::ui::ListView>("ListView_personal");
    avatarPanel = refTo<Widget>("Panel_personalitem_photo");
    rowTemplate = refTo<Widget>("Panel_personalitem");
    // Must come after the three references above: without the list and the row template it returns
    // without building anything.
    initFromLocalData();
}

// The result points into `rows`, which initFromLocalData clears and refills, so it must not be
// kept across a rebuild. Null when no entry was made for the row.
PersonalInfoPoints* PersonalLayer::rowOf(PersonalRow row) {
    for (PersonalInfoPoints& entry : rows) {
        if (entry.index == static_cast<int>(row)) return &entry;
    }
    return nullptr;
}

// Changes the display only; the record is the caller's business. The avatar's entry has no text
// widget, so a call for it ends at the check below.
void PersonalLayer::setRowValue(PersonalRow row, const std::string& value, bool wrap) {
    PersonalInfoPoints* entry = rowOf(row);
    if (!entry || !entry->value) return;
    setTextHelper(entry->value.get(), value, wrap);
    // The row is fitted after the text is set, because its size follows the new text, and the list
    // is laid out last to take up the changed height.
    row_geometry::fitParentToText(entry->value.get(), kRowTextMargin);
    if (auto* view = list.get()) view->forceDoLayout();
}

// The one place that turns the record into row texts, used for the first build and for redrawing
// after an edit. Empty place, birthday and signature fields give a "not set" message instead of a
// blank row; the avatar has no text and gives an empty string.
std::string PersonalLayer::rowValue(PersonalRow row) const {
    const UserInfo& user = ownRecord();
    switch (row) {
        case PersonalRow::Nickname:
            return DataManager::getInstance()->isOnlineMode() ? user.nickname
                                                              : getMessage(personalmsg::OfflineName);
        case PersonalRow::UserId:
            return DataManager::getInstance()->isOnlineMode() ? std::to_string(user.userid) : "-1";
        case PersonalRow::Place:
            return user.place.empty() ? getMessage(personalmsg::PlaceUnset) : user.place;
        case PersonalRow::Sex:
            return sexText(user.sex);
        case PersonalRow::Birthday:
            return user.birth.empty() ? getMessage(personalmsg::BirthUnset) : user.birth;
        case PersonalRow::Signature:
            return user.signature.empty() ? getMessage(personalmsg::SignatureUnset) : user.signature;
        case PersonalRow::Ladder:
            return DataManager::getInstance()->CalculateLadderLevelStringByLevel(user.ladderlevel);
        case PersonalRow::Painting:
            return paintLevelText();
        case PersonalRow::Wealth:
            return wealthLevelText();
        case PersonalRow::Judge:
            return judgeLevelText();
        case PersonalRow::Avatar:
            break;
    }
    return std::string();
}

std::string PersonalLayer::paintLevelText() const {
    const DataManager* hub = DataManager::getInstance();
    const auto& stats = UserStatManager::getInstance()->stat_data;
    // Adds the locally held offset to the stored experience: 950 with an offset of 30 shows as
    // 980.
    const int total = stats.user_exp + stats.user_local_offset_exp;
    // The title follows from the total, while the threshold comes from the table row of the stored
    // user_level.
    return levelLine(hub->CalculatePaintLevelStringByExp(total, true), total,
                     AssetManager::getInstance()->paintLevelTable(), stats.user_level);
}

// Unlike painting, the level is not read from a stored field: both the title and the table row are
// worked out from the wealth score.
std::string PersonalLayer::wealthLevelText() const {
    const DataManager* hub = DataManager::getInstance();
    const UserInfo& user = ownRecord();
    return levelLine(hub->CalculateRichLevelStringByExp(user.wealthscore, true), user.wealthscore,
                     AssetManager::getInstance()->richLevelTable(),
                     hub->CalculateRichLevelByExp(user.wealthscore));
}

std::string PersonalLayer::judgeLevelText() const {
    const DataManager* hub = DataManager::getInstance();
    const UserInfo& user = ownRecord();
    const auto& judges = AssetManager::getInstance()->judgeLevelTable();
    // levelLine takes a vector of PaintLevelUpData, so the judge table is copied into one on each
    // call.
    const std::vector<PaintLevelUpData> rows(judges.begin(), judges.end());
    return levelLine(hub->CalculateJudgeLevelStringByExp(user.judgescore, true, user.judgelevel),
                     user.judgescore, rows, user.judgelevel);
}

// Rebuilds the whole list and the `rows` entries together, so the two stay in step. If the list or
// the template is missing, both are left as they were.
void PersonalLayer::initFromLocalData() {
    auto* view = list.get();
    Widget* model = rowTemplate.get();
    if (!view || !model) return;
    cleanListView(view, nullptr);
    rows.clear();
    const bool online = DataManager::getInstance()->isOnlineMode();
    // Counts list positions only. The avatar entry skips the increment, so Nickname gets position
    // 0 and UserId position 1.
    int made = 0;
    for (const RowEntry& entry : kRows) {
        if (entry.row == PersonalRow::Avatar) {
            if (Widget* panel = avatarPanel.get()) {
                panel->setVisible(true);
                setTextHelper("left", getMessage(entry.title), false, panel);
            }
            // Kept with empty references: the entry exists for rowOf, but there is no text to
            // write.
            rows.push_back({static_cast<int>(entry.row), {}, {}});
            continue;
        }
        Widget* row = seekListView(view, made++, model);
        if (!row) continue;
        setTextHelper("left", getMessage(entry.title), false, row);
        Widget* arrow = findInUI("Image_toggle", row);
        if (arrow) arrow->setVisible(entry.arrow);
        if (auto* line = findInUI("Image_line", row)) line->setVisible(entry.line);
        if (auto* division = findInUI("Panel_division", row)) division->setVisible(entry.tall);
        row_geometry::setHeight(row, entry.tall ? kTallRowHeight : kRowHeight);
        auto* value = findAs<engine::ui::Text>("Text_content1", row);
        // The signature is the one text that wraps; setRowValue gets the same flag when the
        // signature is redrawn.
        setTextHelper(value, rowValue(entry.row), entry.row == PersonalRow::Signature);
        row_geometry::fitParentToText(value, kRowTextMargin);
        // onButtonClick casts this tag back to a PersonalRow to choose the edit.
        if (auto* button = findInUI("Button_personalitem", row)) button->setTag(static_cast<int>(entry.row));
        rows.push_back(
            {static_cast<int>(entry.row), UiRef<engine::ui::Text>(this, value), UiRef<Widget>(this, arrow)});
    }
    // Does nothing when offline, which is why the placeholder picture is loaded separately below.
    updatePhoto();
    if (!online) {
        if (auto* avatar = findAs<engine::ui::ImageView>("Image_avar", avatarPanel.get()))
            avatar->loadTexture(kPlaceholderAvatar);
    }
    // One layout at the end, once all rows have their heights, covers the whole list.
    view->forceDoLayout();
}

void PersonalLayer::updatePhoto() {
    if (!DataManager::getInstance()->isOnlineMode()) return;
    const std::string& address = ownRecord().avar;
    auto* avatar = findAs<engine::ui::ImageView>("Image_avar", avatarPanel.get());
    photo_grid::showRemote(avatar, address, false);
}

// Refreshes the avatar, nickname, id and painting level and scrolls back to the top. The other
// rows keep the text of the last build or edit, so a value changed elsewhere needs its own
// setRowValue.
void PersonalLayer::updateinfo() {
    const bool online = DataManager::getInstance()->isOnlineMode();
    updatePhoto();
    setRowValue(PersonalRow::Nickname, rowValue(PersonalRow::Nickname));
    setRowValue(PersonalRow::UserId, online ? std::to_string(ownRecord().userid) : "Error");
    setRowValue(PersonalRow::Painting, paintLevelText());
    if (auto* view = list.get()) view->scrollToTop(kScrollToTopSeconds);
}

void PersonalLayer::onButtonClick(Widget* button) {
    // The first-start prompt raised the screen above the others; any tap puts it back in line.
    if (getLocalZOrder() == 1) setLocalZOrder(0);
    const std::string& name = button->getCallbackName();
    const bool online = DataManager::getInstance()->isOnlineMode();
    if (name == "onMyBack") {
        if (getParent()) removeFromParent();
    } else if (name == "onPhoto" || name == "onAvter") {
        if (!online) {
            MainLayer::reLogin();
        } else {
            openAvatarAlbum(DataManager::getInstance()->userid);
        }
    } else if (name == "onPersonal") {
        // The tag set in initFromLocalData. The id and avatar rows are listed without an action,
        // since the avatar is opened through its own callbacks above.
        switch (static_cast<PersonalRow>(button->getTag())) {
            case PersonalRow::Nickname:
                if (online) {
                    editNickname();
                } else {
                    MainLayer::reLogin();
                }
                break;
            case PersonalRow::Place:
                editPlace();
                break;
            case PersonalRow::Sex:
                editSex();
                break;
            case PersonalRow::Birthday:
                editBirthday();
                break;
            case PersonalRow::Signature:
                editSignature();
                break;
            case PersonalRow::Ladder:
                openLeaderboard(kLadderBoard);
                break;
            case PersonalRow::Painting:
                openLeaderboard(kPaintingBoard);
                break;
            case PersonalRow::Judge:
                openLeaderboard(kJudgeBoard);
                break;
            case PersonalRow::Wealth:
                openLeaderboard(kWealthBoard);
                break;
            case PersonalRow::UserId:
            case PersonalRow::Avatar:
                break;
        }
    }
}

void PersonalLayer::editNickname() {
    // A copy, since the record may change while the box is open.
    const std::string current = ownRecord().nickname;
    ShowMessageBox("", getMessage(personalmsg::NicknameTitle), kBoxSingleInput);
    if (!g_MessageBoxLayer) return;
    // The service names a new account at more length than a player may type; the box opens with the
    // whole name, so that confirming it unchanged keeps it.
    g_MessageBoxLayer->setInputMaxLength(std::max(kLongestTypedNickname, utf8Length(current)));
    g_MessageBoxLayer->setInputText(current, getMessage(personalmsg::NicknameTitle));
    g_MessageBoxLayer->setCallback(whileOpen([this] {
                                       const std::string entered = g_MessageBoxLayer->getInput();
                                       if (utf8Length(entered) < kShortestNickname) {
                                           // The notice uses a message box too, so it is raised a
                                           // moment later, outside the callback of the box being
                                           // confirmed.
                                           delayRun(kNicknameNoticeDelay, [] {
                                               ShowMessageBox(getMessage(personalmsg::NicknameTooShort),
                                                              getMessage(personalmsg::NoticeTitle));
                                           });
                                           return;
                                       }
                                       nickname = entered;
                                       // The record and the row stay as they are until the request
                                       // succeeds, so a failure has nothing to put back and gets
                                       // no handler of its own.
                                       ProtocolManager::getInstance()->SendUpdateNickName(entered);
                                       HTTPManager::getInstance()->setHttpCallback(
                                           [entered, open = whileOpen([this, entered] {
                                                         // Only this part touches the screen, so only this
                                                         // part is tied to it being open; the record and the
                                                         // other screens are updated regardless.
                                                         setRowValue(PersonalRow::Nickname, entered);
                                                     })] {
                                               // The name is the service's now, whether or not the
                                               // screen is still open to show it.
                                               ownRecord().nickname = entered;
                                               open();
                                               if (g_MoreLayer) g_MoreLayer->updateNickname(entered);
                                               renameOwnHomePages(entered);
                                           },
                                           nullptr, true);
                                   }),
                                   nullptr);
}

void PersonalLayer::editPlace() {
    std::string province;
    std::string city;
    // The result is ignored on purpose of the empty names: a place that does not split opens the
    // picker without a preset.
    splitPlace(ownRecord().place, province, city);
    SDKManager::getInstance()->callCityPicker(
        province, city, [this](const std::string& pickedProvince, const std::string& pickedCity) {
            const std::string before = ownRecord().place;
            // One blank between the names is the form splitPlace reads back, which works as long
            // as neither name contains a blank itself.
            const std::string picked = pickedProvince + " " + pickedCity;
            ownRecord().place = picked;
            sendPersonalData(PersonalRow::Place, [before, picked](UserInfo& user) {
                // Puts the old value back only if the record still holds the one this request
                // sent. If A became B and then C before B's failure arrived, the record holds C
                // and is left alone. The other edits restore by the same rule.
                if (user.place == picked) user.place = before;
            });
            // The text is read from the record when the delay ends, not now, so a value that was
            // put back in the meantime is shown correctly.
            delayRun(kPlaceShownDelay,
                     [this] { setRowValue(PersonalRow::Place, rowValue(PersonalRow::Place)); });
        });
}

void PersonalLayer::editSex() {
    // Builds the action for one choice, so both buttons share the same steps and differ only in
    // the value written.
    auto choose = [this](int sex) {
        return [this, sex] {
            // Taken before the record is overwritten; the restore step has no other source for the
            // old value.
            const int before = ownRecord().sex;
            ownRecord().sex = sex;
            sendPersonalData(PersonalRow::Sex, [before, sex](UserInfo& user) {
                if (user.sex == sex) user.sex = before;
            });
            setRowValue(PersonalRow::Sex, sexText(sex));
        };
    };
    CoupleSelectLayer::showLayerWith(whileOpen(choose(1)), whileOpen(choose(2)),
                                     getMessage(personalmsg::Male), getMessage(personalmsg::Female),
                                     getMessage(personalmsg::Cancel));
    // The pop-up's fixed heading belongs to another choice; here it names what is asked.
    if (g_CoupleSelectLayer && g_CoupleSelectLayer->getUIRoot())
        g_CoupleSelectLayer->setTextHelper("competitionwork", getMessage(personalmsg::SexLabel));
}

void PersonalLayer::editBirthday() {
    int year = 0;
    int month = 0;
    int day = 0;
    birthForPicker(ownRecord().birth, year, month, day);
    // The month is handed over counted from zero: May, which is 5 in the record, goes in as 4.
    SDKManager::getInstance()->callDatePicker(
        year, month - 1, day, [this](int pickedYear, int pickedMonth, int pickedDay) {
            const std::string before = ownRecord().birth;
            // The current year is passed in, so that birthFromPicker depends on its arguments
            // alone.
            const std::string picked = birthFromPicker(pickedYear, pickedMonth, pickedDay, get_year_now());
            ownRecord().birth = picked;
            sendPersonalData(PersonalRow::Birthday, [before, picked](UserInfo& user) {
                if (user.birth == picked) user.birth = before;
            });
            delayRun(kBirthShownDelay,
                     [this] { setRowValue(PersonalRow::Birthday, rowValue(PersonalRow::Birthday)); });
        });
}

void PersonalLayer::editSignature() {
    const std::string placeholder =
        std::string(kSignaturePlaceholderIndent, ' ') + getMessage(personalmsg::SignatureLabel);
    ShowMessageBox(ownRecord().signature, getMessage(personalmsg::SignatureTitle), kBoxMultilineInput, false,
                   placeholder);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        whileOpen([this] {
            const std::string before = ownRecord().signature;
            const std::string entered = g_MessageBoxLayer->getInput();
            ownRecord().signature = entered;
            sendPersonalData(PersonalRow::Signature, [before, entered](UserInfo& user) {
                if (user.signature == entered) user.signature = before;
            });
            // Goes through rowValue instead of showing `entered`, so that a signature emptied by
            // the user shows the "not set" message and not a blank row.
            setRowValue(PersonalRow::Signature, rowValue(PersonalRow::Signature), true);
        }),
        nullptr);
}

void PersonalLayer::openLeaderboard(int type) {
    openLevelPage(DataManager::getInstance()->userid, static_cast<LevelPage>(type));
}

// Sends all the personal fields together, not just the changed one, so the caller must have
// written its change into the record before calling. `row` only names the row to redraw after a
// failure, and `restore` undoes the caller's own change.
void PersonalLayer::sendPersonalData(PersonalRow row, std::function<void(UserInfo&)> restore) {
    const UserInfo& user = ownRecord();
    NETPersonalData data;
    data.sex = user.sex;
    data.birth = user.birth;
    data.place = user.place;
    data.signature = user.signature;
    data.nickname = user.nickname;
    ProtocolManager::getInstance()->SendUpdatepersonaldata(data);
    // A refused change must not stay shown as saved: the record goes back and the row with it.
    HTTPManager::getInstance()->setHttpCallback(
        [] {},
        [restore = std::move(restore),
         shown = whileOpen([this, row] { setRowValue(row, rowValue(row), row == PersonalRow::Signature); })] {
            showRequestFailureBox();
            // Restoring comes before redrawing, because `shown` reads its text from the record. It
            // works on the record passed in and needs no screen, so the old value returns even if
            // the screen has closed.
            restore(ownRecord());
            shown();
        },
        false);
}
