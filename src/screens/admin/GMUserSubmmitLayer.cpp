#include "screens/admin/GMUserSubmmitLayer.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataManager.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WorkDetailManager.h"
#include "screens/admin/DropMenu.h"
#include "screens/admin/ScaledRows.h"
#include "ui/MessageBoxLayer.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

GMUserSubmmitLayer* g_GMUserSubmmitLayer = nullptr;

namespace {

constexpr int kMenuBaseTag = 100;
constexpr int kCellTagBase = 100;
constexpr int kColumns = 4;
constexpr float kCellWidth = 231.0f;
constexpr int kFullPage = 10;
constexpr int kMsgFailureTitle = 18;
constexpr int kMsgToday = 233;
constexpr int kMsgTotal = 234;
constexpr int kMsgWorkIdHint = 284;
constexpr int kMsgUserIdHint = 285;
constexpr int kMsgUserTitle = 286;
constexpr int kMsgUserName = 287;
constexpr int kMsgUserCount = 288;
constexpr int kMsgPictureIdHint = 1642;

// The menu: its texts, and the list mode each item chooses.
constexpr int kMenuTexts[] = {87, 89, 88, 244, 10280, 280, 1642};
constexpr int kMenuModes[] = {0, 1, 2, 4, 6, 5, 8};
constexpr int kMenuItems = static_cast<int>(std::size(kMenuModes));
enum MenuItem { kItemWorkId = 3, kItemUser = 4, kItemDates = 5, kItemPicture = 6 };

// A decimal number from the text's start; 0 without leading digits.
int leadingNumber(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int leadingDigits(const std::string& text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 100000000) break;
    }
    return value;
}

// Takes a template out of the layout and keeps it.
Widget* takeTemplate(Widget* found) {
    if (!found) return nullptr;
    found->retain();
    found->removeFromParent();
    return found;
}

void afterRequest(std::function<void()> success, std::function<void()> failure) {
    HTTPManager::getInstance()->setHttpCallback(std::move(success), std::move(failure), true);
}

}  // namespace

bool convertdate(const std::string& text) {
    std::string parts[3];
    size_t start = 0;
    for (int index = 0; index < 3; ++index) {
        if (start > text.size()) break;
        size_t end = text.find('-', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        parts[index] = part.substr(0, 7);
        if (end == std::string::npos) {
            start = text.size() + 1;
        } else {
            start = end + 1;
        }
    }
    const int year = leadingDigits(parts[0]);
    const int month = leadingDigits(parts[1]);
    const int day = leadingDigits(parts[2]);
    return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

GMUserSubmmitLayer::~GMUserSubmmitLayer() {
    for (Widget* kept : {cellTemplate, rowTemplate, menuRowTemplate}) {
        if (kept) kept->release();
    }
}

void GMUserSubmmitLayer::initUIData() {
    BaseLayer::initUIData();
    mainList = refTo<engine::ui::ListView>("ListView_main");
    menuPanel = refTo<Widget>("Panel_menu_rank");
    sortWorkPanel = refTo<Widget>("Panel_sortzuopin");
    reqNumPanel = refTo<Widget>("Panel_reqnum");
    sortTimePanel = refTo<Widget>("Panel_sorttime");
    if (mainList) {
        mainList->addScrollEventListener(
            [this](Widget* sender, engine::ui::ScrollEventType type) { onListviewEvent(sender, type); });
    }
    if (!cellTemplate) cellTemplate = takeTemplate(findInUI("Panel_item"));
    if (!rowTemplate) rowTemplate = takeTemplate(findInUI("Panel_horizontal"));
    if (!menuRowTemplate) menuRowTemplate = takeTemplate(findInUI("Panel_btn", menuPanel.get()));
    pagesPerBatch = 2;
    setTextField("reqnum", "2", reqNumPanel.get());
}

void GMUserSubmmitLayer::initMenuListFromLacalData(Widget* layout, const std::vector<std::string>& texts,
                                                   int baseTag) {
    if (!menuRowTemplate) return;
    if (auto* list = admin_menus::fill(*this, layout, *menuRowTemplate, texts, baseTag)) {
        menuLists.push_back(UiRef<Widget>(this, list));
    }
}

void GMUserSubmmitLayer::updateUI() {
    for (const auto& menu : menuLists) {
        if (menu && menu->isVisible()) menu->setVisible(false);
    }
}

void GMUserSubmmitLayer::hideDetail() {
    if (Widget* detail = findInUI("Panel_item_detail")) detail->setVisible(false);
}

void GMUserSubmmitLayer::initFromLocalData() {
    if (!getUIRoot()) return;
    menuLists.clear();
    std::vector<std::string> texts;
    for (int id : kMenuTexts) texts.push_back(getMessage(id));
    initMenuListFromLacalData(menuPanel.get(), texts, kMenuBaseTag);
    for (const char* hidden : {"Button_back", "Panel_item_detail", "Panel_sortzuopin", "Panel_sorttime",
                               "Panel_pic", "Panel_bigavatar"}) {
        if (Widget* widget = findInUI(hidden)) widget->setVisible(false);
    }
    for (const char* shown : {"Text_total", "Text_today", "Panel_menu_rank", "Panel_reqnum"}) {
        if (Widget* widget = findInUI(shown)) widget->setVisible(true);
    }
    const WorksCounts& counts = DataManager::getInstance()->worksCounts;
    std::string today = getMessage(kMsgToday);
    string_replace(today, "%num%", std::to_string(counts.todaycounts));
    std::string total = getMessage(kMsgTotal);
    string_replace(total, "%num%", std::to_string(counts.totalcounts));
    setTextHelper("today", today);
    setTextHelper("total", total);
    const std::string date = get_date_now(0);
    setTextField("timestart", date, sortTimePanel.get());
    setTextField("timeend", date, sortTimePanel.get());
    mode = 0;
    initMainList();
}

void GMUserSubmmitLayer::initMainList() {
    ++listGeneration;
    page = 0;
    pagesLaidOut = 0;
    newWorks.clear();
    shown.clear();
    cellsByWork.clear();
    openRow = UiRef<Widget>();
    openColumn = 0;
    batchRequested = 1;
    batchLoaded = 1;
    if (mainList) mainList->removeAllItems();
    reqData(mode, 0);
    page = 1;
}

bool GMUserSubmmitLayer::checkTimeEnable(const std::string& start, const std::string& end) const {
    return convertdate(start) && convertdate(end);
}

void GMUserSubmmitLayer::reqData(int listMode, int pageNumber) {
    ProtocolManager* protocol = ProtocolManager::getInstance();
    const int generation = listGeneration;
    auto current = [this, generation] { return generation == listGeneration; };
    auto openList = [this, current] {
        if (!current()) return;
        std::vector<WorkDetaile> works;
        DataManager* data = DataManager::getInstance();
        for (int id : data->openWorkIds) {
            if (WorkDetaile* work = data->getWork(id)) works.push_back(*work);
        }
        layOut(std::move(works));
    };
    switch (listMode) {
        case 0:
        case 1:
        case 2:
            protocol->SendGetOpenWorkList(listMode, pageNumber, "", 0, "", "", "");
            afterRequest(openList, [this, current] {
                if (current()) pageFailed();
            });
            break;
        case 5: {
            const std::string start = getTextField("timestart", sortTimePanel.get());
            const std::string end = getTextField("timeend", sortTimePanel.get());
            if (!checkTimeEnable(start, end)) return;
            protocol->SendGetOpenWorkList(5, pageNumber, "", 0, start, end, "");
            afterRequest(openList, [this, current] {
                if (current()) pageFailed();
            });
            break;
        }
        case 8:
            if (searchText.empty()) return;
            protocol->SendGetOpenWorkList(2, pageNumber, searchText, 0, "", "", "");
            afterRequest(openList, [this, current] {
                if (current()) showFailure();
            });
            break;
        case 4: {
            // One work: it is shown once, and only when its own detail came.
            if (searchText.empty() || pageNumber > 0) return;
            const int workId = leadingNumber(searchText);
            protocol->SendGetWorkDetaile(workId, 0);
            afterRequest(
                [this, current, workId, pageNumber] {
                    if (!current()) return;
                    const std::string text = searchText;
                    ProtocolManager::getInstance()->SendGetOpenWorkList(4, pageNumber, text, 0, "", "", "");
                    afterRequest(
                        [this, current, workId] {
                            const WorkDetaile& detail = DataManager::getInstance()->currentWork;
                            if (current() && detail.workid == workId) layOut({detail});
                        },
                        [] {});
                },
                [] {});
            break;
        }
        case 6: {
            if (searchText.empty()) return;
            protocol->SendGetUserWorks(leadingNumber(searchText), -1, 1);
            afterRequest(
                [this, current] {
                    if (!current()) return;
                    const UserWorksInfo& user = DataManager::getInstance()->userWorks;
                    std::string name = getMessage(kMsgUserName);
                    string_replace(name, "%name%", user.nickname);
                    std::string count = getMessage(kMsgUserCount);
                    string_replace(count, "%count%", std::to_string(user.userworks.list.size()));
                    ShowMessageBox(name + "\n" + count, getMessage(kMsgUserTitle), kBoxNotice);
                    userAvatar = user.avar;
                    layOut(user.userworks.list);
                },
                [this, current] {
                    if (current()) showFailure();
                });
            break;
        }
        default:
            break;
    }
}

void GMUserSubmmitLayer::pageFailed() {
    if (page > 0) --page;
}

void GMUserSubmmitLayer::showFailure() {
    ShowMessageBox(DataManager::getInstance()->lastErrorText, getMessage(kMsgFailureTitle), kBoxNotice);
}

void GMUserSubmmitLayer::layOut(std::vector<WorkDetaile> works) {
    newWorks = std::move(works);
    initLocal();
}

void GMUserSubmmitLayer::initLocal() {
    if (!mainList || !cellTemplate || !rowTemplate) return;
    const float listWidth = mainList->getContentSize().width;
    size_t next = 0;
    while (next < newWorks.size()) {
        Widget* row = openRow.get();
        if (!row) {
            // Rows are laid out at the width of four cells and shown at the list's width.
            admin_rows::makeScaledRow(*rowTemplate, listWidth, kCellWidth * kColumns, row);
            openColumn = 0;
        }
        for (; openColumn < kColumns && next < newWorks.size(); ++openColumn, ++next) {
            const WorkDetaile& work = newWorks[next];
            engine::TextureCache::getInstance()->removeAllTextures();
            Widget* cell =
                admin_rows::addCell(*cellTemplate, row, kCellWidth * static_cast<float>(openColumn));
            setTextHelper("name", work.ownernickname, false, cell);
            setTextHelper("zan", std::to_string(work.likecounts), false, cell);
            setTextHelper("time", work.uploadtime, false, cell);
            const std::string avatar = mode == 6 && !userAvatar.empty() ? userAvatar : work.owneravar;
            setImageHelper("avar", avatar, cell);
            if (auto* picture = findAs<engine::ui::ImageView>("Image_main", cell)) {
                if (!work.preview.empty()) setImageUrl(picture, work.preview);
                if (!work.preview_m.empty()) setImageUrl(picture, work.preview_m);
                picture->setColor({255, 255, 255});
            }
            WorkDetailManager::getInstance()->addWork(work.workid);
            shown.push_back(work);
            const int position = static_cast<int>(shown.size()) - 1;
            setTextHelper("index", std::to_string(position + 1), false, cell);
            if (Widget* button = findInUI("Button_detail", cell)) button->setTag(kCellTagBase + position);
            if (Widget* button = findInUI("Button_up", cell)) button->setTag(kCellTagBase + position);
            if (Widget* button = findInUI("Button_pic", cell)) {
                button->setTag(kCellTagBase + position);
                button->setVisible(!work.preview.empty());
            }
        }
        Widget* holder = static_cast<Widget*>(row->getParent());
        if (openColumn >= kColumns) {
            openRow = UiRef<Widget>();
            openColumn = 0;
        } else {
            openRow = UiRef<Widget>(this, row);
        }
        if (holder && !holder->getParent()) mainList->pushBackCustomItem(holder);
    }
    if (pagesLaidOut == 0) {
        mainList->forceDoLayout();
        mainList->jumpToTop();
    }
    ++pagesLaidOut;
    pagesPerBatch = readPagesPerBatch();
    if (static_cast<int>(newWorks.size()) == kFullPage && batchLoaded <= pagesPerBatch) {
        ++batchLoaded;
    } else {
        batchLoaded = 0;
        batchRequested = 0;
    }
}

int GMUserSubmmitLayer::readPagesPerBatch() const {
    return leadingDigits(getTextField("reqnum", reqNumPanel.get()));
}

void GMUserSubmmitLayer::requestNextPage() {
    const int asked = page;
    ++page;
    reqData(mode, asked);
}

void GMUserSubmmitLayer::update(float delta) {
    BaseLayer::update(delta);
    if (!getUIRoot() || mode == 6 || mode == 4) return;
    pagesPerBatch = readPagesPerBatch();
    if (batchLoaded != batchRequested && batchLoaded != 0 && batchLoaded <= pagesPerBatch) {
        batchRequested = batchLoaded;
        requestNextPage();
    }
}

void GMUserSubmmitLayer::onListviewEvent(Widget* sender, engine::ui::ScrollEventType type) {
    updateUI();
    if (sender != mainList.get() || type != engine::ui::ScrollEventType::BounceBottom) return;
    if (mode == 6 || mode == 4) return;
    batchRequested = 1;
    batchLoaded = 1;
    requestNextPage();
}

void GMUserSubmmitLayer::showSearchBar(int placeholder) {
    if (sortTimePanel) sortTimePanel->setVisible(false);
    if (sortWorkPanel) sortWorkPanel->setVisible(true);
    searchText.clear();
    if (auto* input = findAs<engine::ui::EditBox>("EditBox_zuopininput")) {
        input->setText("");
        input->setPlaceHolder(getMessage(placeholder));
    }
}

void GMUserSubmmitLayer::switchMode(int item, Widget* button) {
    if (auto* first = findAs<engine::ui::Button>("Button_first", menuPanel.get())) {
        if (auto* tapped = dynamic_cast<engine::ui::Button*>(button))
            first->setTitleText(tapped->getTitleText());
    }
    updateUI();
    if (reqNumPanel) reqNumPanel->setVisible(true);
    if (item < 0 || item >= kMenuItems || kMenuModes[item] == mode) return;
    switch (item) {
        case kItemWorkId:
            mode = 4;
            showSearchBar(kMsgWorkIdHint);
            initMainList();
            break;
        case kItemUser:
            mode = 6;
            showSearchBar(kMsgUserIdHint);
            if (reqNumPanel) reqNumPanel->setVisible(false);
            initMainList();
            break;
        case kItemDates: {
            mode = 5;
            if (sortWorkPanel) sortWorkPanel->setVisible(false);
            if (sortTimePanel) sortTimePanel->setVisible(true);
            // Starts over as a restart does, but asks for nothing until the dates are confirmed.
            const std::string saved = searchText;
            searchText.clear();
            ++listGeneration;
            page = 0;
            pagesLaidOut = 0;
            newWorks.clear();
            shown.clear();
            openRow = UiRef<Widget>();
            openColumn = 0;
            batchRequested = 1;
            batchLoaded = 1;
            if (mainList) mainList->removeAllItems();
            searchText = saved;
            break;
        }
        case kItemPicture:
            mode = 8;
            showSearchBar(kMsgPictureIdHint);
            initMainList();
            break;
        default:
            if (sortTimePanel) sortTimePanel->setVisible(false);
            if (sortWorkPanel) sortWorkPanel->setVisible(false);
            mode = kMenuModes[item];
            initMainList();
            break;
    }
}

void GMUserSubmmitLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onOpenMenuList") {
        Widget* parent = button->getParent() ? static_cast<Widget*>(button->getParent()) : nullptr;
        if (auto* list = findInUI("ListView_menu", parent)) list->setVisible(!list->isVisible());
        return;
    }
    updateUI();
    if (onDetailClick(button) || onPreviewClick(button)) return;
    if (name == "onBtn") {
        const int item = button->getTag() - kMenuBaseTag;
        if (item >= 0 && item < 10) switchMode(item, button);
    } else if (name == "onSortBywork") {
        searchText = getTextField("zuopininput", sortWorkPanel.get());
        initMainList();
    } else if (name == "onSorttime") {
        initMainList();
    }
}
