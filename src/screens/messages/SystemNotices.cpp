/*
 * Keeps the stored system notifications, builds their rows and acts on their buttons. merge adds
 * an answer at the end of the store, and initSystemMessageLayer reads the store from that end, one
 * run of rows per call. A button's tag is a notification id: onBonus and onDetail look the stored
 * record up by it and let its type decide what opens. The rows built so far are remembered, both
 * to know where the next run starts and to find the row to change once an award has been
 * collected.
 */
#include "screens/messages/SystemNotices.h"

#include <algorithm>
#include <charconv>

#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/UserStatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/messages/CommonWorkMessLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/Openers.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

namespace noticemsg {
constexpr int Gift = 1657;
constexpr int Collect = 1658;
constexpr int Collected = 1659;
constexpr int Details = 1555;
constexpr int AwardLead = 1690;
constexpr int AwardGold = 1564;
constexpr int AwardAnd = 1570;
constexpr int AwardExperience = 1563;
constexpr int AwardEnd = 1571;
constexpr int AwardCollected = 1562;
constexpr int NoticeTitle = 31;
constexpr int SuccessTitle = 191;
}  // namespace noticemsg

const engine::Color4B kCollectColour{239, 107, 107, 255};
const engine::Color4B kTemplateCollectColour{238, 107, 107, 255};
const engine::Color4B kCollectedColour{102, 102, 102, 255};
const char* const kNoticeIcon = "res/UI/BT_xitongxiaoxi_64.png";
const char* const kGiftIcon = "res/UI/BG_liwu64.png";
constexpr float kBodyWidth = 485.0f;

std::string withNumber(int message, int number) {
    std::string text = getMessage(message);
    string_replace(text, "%num%", std::to_string(number));
    return text;
}

void setButtonTitle(Widget* widget, int message, engine::Color4B colour) {
    auto* button = dynamic_cast<engine::ui::Button*>(widget);
    if (!button) return;
    button->setTitleText(getMessage(message));
    button->setTitleColor(colour);
}

// A reference to the saved list itself, not a copy, so its size and order are those of the moment.
std::vector<SystemNotifyData>& store() {
    return SaveManager::getInstance()->setting.m_systemNotifyList;
}

}  // namespace

namespace systemnotices {

// Walks the answer backwards, so its first entry ends up last in the store and is shown first.
// With room for three, 1 2 3 and an answer of 5 4 become 2 3 4, then 3 4 5. Repeats are not looked
// for, so the answer should hold only notifications that are not stored yet.
void merge(std::vector<SystemNotifyData>& kept, const std::vector<SystemNotifyData>& answer) {
    for (auto newest = answer.rbegin(); newest != answer.rend(); ++newest) {
        if (kept.size() >= kStoreLimit) kept.erase(kept.begin());
        kept.push_back(*newest);
    }
}

bool hasAward(const SystemNotifyData& notify) {
    return notify.notify_type == Competition && (notify.award_diamond != 0 || notify.award_exp != 0);
}

std::string bodyText(const SystemNotifyData& notify) {
    if (hasAward(notify)) {
        std::string text = notify.content + getMessage(noticemsg::AwardLead);
        // The amounts appear only with a competition id above 0; otherwise the lead and the end
        // stand alone. The joining word needs both amounts, so experience without gold follows the
        // lead directly.
        if (notify.competitionid > 0) {
            const bool gold = notify.award_diamond != 0;
            if (gold) text += withNumber(noticemsg::AwardGold, notify.award_diamond);
            if (notify.award_exp != 0) {
                if (gold) text += getMessage(noticemsg::AwardAnd);
                text += withNumber(noticemsg::AwardExperience, notify.award_exp);
            }
        }
        return text + getMessage(noticemsg::AwardEnd);
    }
    // The texts keep their spaces: they are sentences, and the row wraps them at words.
    return notify.content;
}

// The whole text must be a positive number: "123" gives 123, while "", "12a", " 7", "-5" and a
// number too large for an int give 0, which callers take as no work.
int workIdOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return 0;
    return value;
}

}  // namespace systemnotices

using namespace systemnotices;

// Must run before rows are built: fillRow sets no title on the detail button, so that one comes
// from here.
void SystemNotices::prepareTemplate(Widget* rowTemplate) {
    if (!rowTemplate) return;
    setButtonTitle(screen.findInUI("Button_systembonus", rowTemplate), noticemsg::Collect,
                   kTemplateCollectColour);
    setButtonTitle(screen.findInUI("Button_systemdetail", rowTemplate), noticemsg::Details,
                   engine::Color4B{76, 116, 177, 255});
}

bool SystemNotices::allShown() const {
    return rows.size() >= store().size();
}

// With 25 stored and 10 shown, the next run starts at index 14 and goes down towards 0. The store
// must not change between runs: a notification merged in between moves the indexes, and one
// already shown would come again. Returns the number of rows built, 0 when none are left.
int SystemNotices::initSystemMessageLayer(engine::ui::ListView* list, Widget* rowTemplate) {
    const std::vector<SystemNotifyData>& kept = store();
    const int total = static_cast<int>(kept.size());
    const int shownBefore = static_cast<int>(rows.size());
    std::vector<LoacalSystemData> built;
    for (int index = total - shownBefore - 1; index >= 0 && static_cast<int>(built.size()) < kRowsPerRun;
         --index) {
        Widget* row = screen.seekListView(list, shownBefore + static_cast<int>(built.size()), rowTemplate);
        if (!row) break;
        const SystemNotifyData& notify = kept[static_cast<std::size_t>(index)];
        fillRow(row, notify);
        // The row keeps its own copy of the record, which does not follow later changes in the
        // store; onBonus therefore reads the award status from the store.
        built.push_back({static_cast<int>(built.size()), 0, notify, UiRef<Widget>(&screen, row)});
    }
    rows.insert(rows.end(), built.begin(), built.end());
    return static_cast<int>(built.size());
}

void SystemNotices::fillRow(Widget* row, const SystemNotifyData& notify) {
    auto* icon = screen.findAs<engine::ui::ImageView>("Image_typeicon", row);
    if (icon) {
        icon->loadTexture(notify.notify_type == Gift ? kGiftIcon : kNoticeIcon);
        icon->setVisible(true);
    }
    Widget* bonus = screen.findInUI("Button_systembonus", row);
    Widget* detail = screen.findInUI("Button_systemdetail", row);
    // Both start as hidden, so a type without a case below shows neither button.
    bool bonusShown = false;
    bool detailShown = false;
    switch (notify.notify_type) {
        case Plain:
            detailShown = !notify.url.empty();
            break;
        case Competition:
            if (hasAward(notify)) {
                bonusShown = true;
                // A collected award keeps its button, with another title and colour; onBonus
                // ignores a tap on it.
                if (notify.award_status != 0)
                    setButtonTitle(bonus, noticemsg::Collected, kCollectedColour);
                else
                    setButtonTitle(bonus, noticemsg::Collect, kCollectColour);
            }
            detailShown = notify.competitionid > 0;
            break;
        case Gift:
            bonusShown = true;
            setButtonTitle(bonus, noticemsg::Gift, kCollectColour);
            detailShown = notify.refid != 0;
            break;
        case AboutUser:
            detailShown = notify.refid != 0;
            break;
        default:
            break;
    }
    if (bonus) {
        bonus->setVisible(bonusShown);
        // The id rather than the place in the store, since merge shifts places when it drops old
        // entries.
        bonus->setTag(notify.notifyid);
    }
    if (detail) {
        detail->setVisible(detailShown);
        detail->setTag(notify.notifyid);
    }
    screen.setTextLimitHelper("mess_des", bodyText(notify), kBodyWidth, row);
    screen.setTextHelper("systemmesstitle", notify.title, true, row);
    std::string date = getSmartDate(notify.datetime, true, false);
    if (DataManager::getInstance()->debug) date += "(" + std::to_string(notify.notifyid) + ")";
    screen.setTextHelper("date", date, false, row);
}

LoacalSystemData SystemNotices::getLocalSystemDataByNotifyId(int notifyId) const {
    const auto found = std::find_if(rows.begin(), rows.end(), [notifyId](const LoacalSystemData& row) {
        return row.notify.notifyid == notifyId;
    });
    return found == rows.end() ? LoacalSystemData{} : *found;
}

// An unknown id gives a default record; callers take a `notifyid` of 0 as not found.
SystemNotifyData SystemNotices::getSaveManagerSystemDataByNotifyId(int notifyId) {
    const std::vector<SystemNotifyData>& kept = store();
    const auto found = std::find_if(kept.begin(), kept.end(), [notifyId](const SystemNotifyData& notify) {
        return notify.notifyid == notifyId;
    });
    return found == kept.end() ? SystemNotifyData{} : *found;
}

void SystemNotices::onBonus(int notifyId) {
    const SystemNotifyData notify = getSaveManagerSystemDataByNotifyId(notifyId);
    if (notify.notifyid == 0) return;
    if (notify.notify_type == Competition && notify.award_status == 0) {
        collectAward(notifyId);
    } else if (notify.notify_type == Gift && notify.refid != 0) {
        openUser(notify.refid);
    }
}

void SystemNotices::collectAward(int notifyId) {
    ScreenRequest::send(
        screen, [notifyId] { ProtocolManager::getInstance()->SendFetchAward(notifyId); },
        [this, notifyId] {
            // A status of 0 in the answer ends here: no experience is synced and the stored status
            // is left alone.
            if (DataManager::getInstance()->activityAward.award_status == 0) {
                ShowMessageBox(getMessage(noticemsg::AwardCollected), getMessage(noticemsg::NoticeTitle),
                               kBoxNotice);
                return;
            }
            ProtocolManager::getInstance()->SendSyncExp(
                UserStatManager::getInstance()->stat_data.user_local_offset_exp);
            SaveManager::getInstance()->saveLocalSystemMessFetchAwardStatus(notifyId, 1);
            // Looked up by id only now, because the list may have changed while the request ran.
            // Without a row the status is still saved, and only the box's title differs.
            Widget* row = getLocalSystemDataByNotifyId(notifyId).row.get();
            if (row) {
                setButtonTitle(screen.findInUI("Button_systembonus", row), noticemsg::Collected,
                               kCollectedColour);
            }
            ShowMessageBox(getMessage(noticemsg::AwardCollected),
                           getMessage(row ? noticemsg::SuccessTitle : noticemsg::NoticeTitle), kBoxNotice);
        });
}

void SystemNotices::onDetail(int notifyId) {
    const SystemNotifyData notify = getSaveManagerSystemDataByNotifyId(notifyId);
    if (notify.notifyid == 0) return;
    switch (notify.notify_type) {
        case Competition:
            openActivity(notify.competitionid);
            break;
        case Gift:
            if (const int work = workIdOf(notify.url); work != 0) openWork(work);
            break;
        case AboutUser:
            if (notify.refid != 0) openUser(notify.refid);
            break;
        case Plain:
            // For this type the url holds a command for runCommand, not an address to open.
            if (!notify.url.empty()) runCommand(notify.url);
            break;
        default:
            break;
    }
}

// The first word, up to "|", picks the action: "commmdetail|123" opens work 123, "commonme" opens
// the comments on the own works. An unknown word, or a work id that workIdOf turns down, does
// nothing.
void SystemNotices::runCommand(const std::string& url) {
    const std::vector<std::string> words = split(url, "|");
    if (words.empty()) return;
    if (words[0] == "commonme") {
        screen.openOwnList(CommentsOnOwnWorks, false);
    } else if (words[0] == "commmdetail" && words.size() >= 2) {
        if (const int work = workIdOf(words[1]); work != 0) openWork(work);
    }
}
