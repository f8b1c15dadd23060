// The review's detail of one work: its owner, the parts of its weight and its rank; the
// administrator's score, and setting the work as a sample of its picture or cancelling that.
#include <string>

#include "data/DataManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "net/WorkDetailManager.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "ui/ScreenRequest.h"

namespace {

constexpr int kCellTagBase = 100;
// This value is stored in issample, which serves as both a flag (non-zero means sample) and a part
// of the summed weight. Marking a work whose other parts add up to 30 therefore brings its total
// to 230.
constexpr int kSampleMark = 200;
constexpr int kSampleType = 2;

// Reads the digits at the start of the text and stops at the first other character: "12a" gives
// 12, while "" and "-5" give 0. The check after each digit keeps the int from overflowing. At most
// 100000000 is multiplied by ten, so the result can't exceed 1000000009, and "1234567890" stops at
// 123456789.
int leadingNumber(const std::string& text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 100000000) break;
    }
    return value;
}

}  // namespace

// Returns null when no detail is open (currentDetail is -1) or the index lies outside the list.
// The pointer refers into `shown`, so it must not be kept once that vector may have changed. The
// send methods copy what their callbacks need instead.
WorkDetaile* GMUserSubmmitLayer::currentWork() {
    if (currentDetail < 0 || currentDetail >= static_cast<int>(shown.size())) return nullptr;
    return &shown[static_cast<size_t>(currentDetail)];
}

bool GMUserSubmmitLayer::detailShown() const {
    Widget* detail = findInUI("Panel_item_detail");
    return detail && detail->isVisible();
}

// Fills the detail panel from shown[index] and asks for the work's rank. It doesn't set
// currentDetail: the caller must do that first, because the rank request's stillShowing condition
// looks the work up through currentWork().
void GMUserSubmmitLayer::initDetailByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(shown.size())) return;
    const WorkDetaile& work = shown[static_cast<size_t>(index)];
    for (const char* name : {"Button_back", "Panel_item_detail"}) {
        if (Widget* widget = findInUI(name)) widget->setVisible(true);
    }
    for (const char* name :
         {"Text_total", "Text_today", "Panel_menu_rank", "Panel_sortzuopin", "Panel_reqnum", "Panel_sorttime",
          "Panel_bigavatar", "Button_upMissing", "Button_upAll"}) {
        if (Widget* widget = findInUI(name)) widget->setVisible(false);
    }
    // Every refill clears the flag, including the one after a successful change. Callbacks that
    // alter the work must therefore set detailChanged after calling this method, or closeDetail
    // would not rebuild the list.
    detailChanged = false;
    if (Widget* button = findInUI("Button_cancelsample")) button->setVisible(work.issample != 0);
    if (Widget* button = findInUI("Button_setsample")) button->setVisible(work.issample == 0);

    Widget* detail = findInUI("Panel_item_detail");
    setTextHelper("s_yangao_id", work.picid, false, detail);
    setTextHelper("zan_count", std::to_string(work.likecounts), false, detail);
    setTextField("quanzhiinput", std::to_string(work.gmscore), detail);
    setTextHelper("xinxiandu_count", std::to_string(work.fresh), false, detail);
    setTextHelper("yangzhang_count", std::to_string(work.issample), false, detail);
    // The total is the plain sum of the four parts shown separately: a score of 50, fresh 10,
    // issample 200 and 3 likes give 263.
    setTextHelper("quanzhi_count",
                  std::to_string(work.gmscore + work.fresh + work.issample + work.likecounts), false, detail);
    setTextHelper("s_workid", std::to_string(work.workid), false, detail);
    // In mode 6 all works belong to one user, so the owner's id, and the avatar when there is one,
    // come from userWorks instead of the work's own record.
    const bool userMode = listMode() == 6;
    const UserWorksInfo& user = DataManager::getInstance()->userWorks;
    setTextHelper("s_userid", std::to_string(userMode ? user.userid : work.ownerid), false, detail);
    setTextHelper("s_name", work.ownernickname, false, detail);
    setTextHelper("s_zan", std::to_string(work.likecounts), false, detail);
    setTextHelper("s_time", work.uploadtime, false, detail);
    if (Widget* avatarGround = findInUI("Image_s_avar", detail)) {
        setImageHelper("avar", userMode && !user.avar.empty() ? user.avar : work.owneravar, avatarGround);
    }
    if (auto* picture = findAs<engine::ui::ImageView>("Image_s_main", detail)) {
        // The image widget is reused for each work. Loading the placeholder first keeps the
        // previous work's picture from staying on view when this one has no preview to show.
        picture->loadTexture("res/UI/BG_fankuang16.png");
        const WorkDetaile* cached = DataManager::getInstance()->getWork(work.workid);
        // The cached record's preview is preferred. Without one, the work is handed to
        // WorkDetailManager and the preview from the list record, if any, is shown meanwhile.
        if (WorkDetailManager::isWorkExist(work.workid) && cached && !cached->preview_big.empty()) {
            setImageUrl(picture, cached->preview_big, true);
        } else {
            WorkDetailManager::getInstance()->addWork(work.workid);
            if (!work.preview_big.empty()) setImageUrl(picture, work.preview_big);
        }
    }
    // The id is copied because the callbacks may run after `shown` has changed. The condition
    // compares work ids and not indexes, so it also fails when a reloaded list has put another
    // work at the same position.
    const int workId = work.workid;
    ScreenRequest::send(
        *this, [workId] { ProtocolManager::getInstance()->SendGetWorkRank(workId, 0); },
        [this] {
            setTextHelper("paiming_count", std::to_string(DataManager::getInstance()->rankData.myrank));
        },
        {.stillShowing = [this, workId] { return currentWork() && currentWork()->workid == workId; }});
}

void GMUserSubmmitLayer::closeDetail() {
    // The list is rebuilt only if a score or sample change succeeded while the detail was open.
    if (detailChanged) initMainList();
    detailChanged = false;
    for (const char* name : {"Button_back", "Panel_item_detail", "Panel_sorttime", "Panel_bigavatar"}) {
        if (Widget* widget = findInUI(name)) widget->setVisible(false);
    }
    for (const char* name : {"Text_total", "Text_today", "Panel_menu_rank", "Panel_reqnum",
                             "Button_upMissing", "Button_upAll"}) {
        if (Widget* widget = findInUI(name)) widget->setVisible(true);
    }
    // The loops above restore the common layout, and the list mode then adjusts it: modes 4, 6 and
    // 8 show the search panel, 6 hides the request count again, and 5 brings back the date panel
    // just hidden.
    Widget* search = findInUI("Panel_sortzuopin");
    if (search) search->setVisible(mode == 4 || mode == 8 || mode == 6);
    if (mode == 6) {
        if (Widget* widget = findInUI("Panel_reqnum")) widget->setVisible(false);
    }
    if (mode == 5) {
        if (Widget* widget = findInUI("Panel_sorttime")) widget->setVisible(true);
    }
    // With -1, currentWork() returns null and the stillShowing conditions of requests still under
    // way become false.
    currentDetail = -1;
}

void GMUserSubmmitLayer::setSampleByIndex(int index) {
    if (index >= 0 && index < static_cast<int>(shown.size()))
        shown[static_cast<size_t>(index)].issample = kSampleMark;
}

void GMUserSubmmitLayer::cancelSampleByIndex(int index) {
    if (index >= 0 && index < static_cast<int>(shown.size())) shown[static_cast<size_t>(index)].issample = 0;
}

void GMUserSubmmitLayer::changePicQuanzhiByIndex(int index, int score) {
    if (index >= 0 && index < static_cast<int>(shown.size()))
        shown[static_cast<size_t>(index)].gmscore = score;
}

// Sends the number typed into the score field. The shown record and the panel change only in the
// answer's callback, which uses the captured index and score and not newScore, since that may have
// been overwritten by then.
void GMUserSubmmitLayer::sendScore() {
    const WorkDetaile* work = currentWork();
    if (!work) return;
    newScore = leadingNumber(getTextField("quanzhiinput", findInUI("Panel_item_detail")));
    const int workId = work->workid;
    const int index = currentDetail;
    const int score = newScore;
    ScreenRequest::send(
        *this, [workId, score] { ProtocolManager::getInstance()->SendAddGMScore(workId, score); },
        [this, index, score] {
            detailChanged = true;
            changePicQuanzhiByIndex(index, score);
            initDetailByIndex(index);
            detailChanged = true;
        },
        {.stillShowing = [this, index] { return currentDetail == index; }});
}

void GMUserSubmmitLayer::sendSetSample() {
    const WorkDetaile* work = currentWork();
    if (!work) return;
    const int userId = listMode() == 6 ? DataManager::getInstance()->userWorks.userid : work->ownerid;
    // The request needs several fields of the work, so the whole record is copied and no pointer
    // into `shown` is held by the callback.
    const WorkDetaile copy = *work;
    const int index = currentDetail;
    ScreenRequest::send(
        *this,
        [copy, userId] {
            ProtocolManager::getInstance()->SendSetUsersWorktAsSample(copy.workid, copy.picid, kSampleType,
                                                                      userId, copy.canvasfile);
        },
        [this, index] {
            setSampleByIndex(index);
            initDetailByIndex(index);
            detailChanged = true;
        },
        {.stillShowing = [this, index] { return currentDetail == index; }});
}

// Takes two requests in sequence, because cancelling needs a sample id that the work's record is
// not used for: the first fetches the samples of the picture, the second cancels the one whose
// workid matches. Both carry the same condition that this detail is still the current one.
void GMUserSubmmitLayer::sendCancelSample() {
    const WorkDetaile* work = currentWork();
    if (!work) return;
    const int workId = work->workid;
    const std::string picture = work->picid;
    const int index = currentDetail;
    auto same = [this, index] { return currentDetail == index; };
    ScreenRequest::send(
        *this, [picture] { ProtocolManager::getInstance()->SendGetSamples(picture); },
        [this, workId, index, same] {
            int sampleId = 0;
            for (const Sampleinfo& sample : DataManager::getInstance()->samples) {
                if (sample.workid == workId) {
                    sampleId = sample.sampleid;
                    break;
                }
            }
            ScreenRequest::send(
                *this,
                [sampleId, workId] { ProtocolManager::getInstance()->SendCancelSample(sampleId, workId); },
                [this, index] {
                    cancelSampleByIndex(index);
                    initDetailByIndex(index);
                    detailChanged = true;
                },
                {.stillShowing = same});
        },
        {.stillShowing = same});
}

void GMUserSubmmitLayer::showBigAvatar() {
    const WorkDetaile* work = currentWork();
    if (!work) return;
    const int userId = work->ownerid;
    ScreenRequest::send(
        *this, [userId] { ProtocolManager::getInstance()->SendGetUserDetail(userId); },
        [this, userId] {
            const auto& users = DataManager::getInstance()->userMap;
            auto found = users.find(userId);
            Widget* panel = findInUI("Panel_bigavatar");
            // If the answer left no entry for the owner, the avatar panel stays closed.
            if (!panel || found == users.end()) return;
            const UserInfo* user = &found->second;
            panel->setVisible(true);
            setImageHelper("bigava", user->avar, panel, true);
            std::string big = user->avar;
            // The large avatar's name is derived from the small one by replacing the last ".png":
            // "a/12.png" becomes "a/12_big.png". A name without ".png" is used unchanged.
            if (size_t at = big.rfind(".png"); at != std::string::npos) big.replace(at, 4, "_big.png");
            if (Widget* ground = findInUI("Image_bigava", panel)) setImageHelper("avater", big, ground, true);
        });
}

bool GMUserSubmmitLayer::onDetailClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onDetail") {
        // The tag of a cell holds its list index plus kCellTagBase, so tag 103 opens shown[3].
        // currentDetail is set before the panel is filled because the rank request depends on it.
        currentDetail = button->getTag() - kCellTagBase;
        initDetailByIndex(currentDetail);
    } else if (name == "onMyBack") {
        closeDetail();
    } else if (name == "onChange") {
        sendScore();
    } else if (name == "onSetsample") {
        sendSetSample();
    } else if (name == "onCanelsample") {
        sendCancelSample();
    } else if (name == "OnShowbigava") {
        showBigAvatar();
    } else if (name == "onCloseAva") {
        if (Widget* panel = findInUI("Panel_bigavatar"); panel && panel->isVisible())
            panel->setVisible(false);
    } else {
        // False tells the caller that the callback is not one of the detail's, so it can be tried
        // elsewhere.
        return false;
    }
    return true;
}
