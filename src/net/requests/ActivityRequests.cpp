// Activity and leaderboard requests: activities and their entries, judging, local entries and
// awards, PK pairs with supports and comments, the ladder and the four leaderboards.
#include "data/DataManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/ActivityRecords.h"
#include "records/JsonRead.h"
#include "records/LadderRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendUpdateActivityList", "UpdateActivityList.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateActivityList},
    {"SendGetActivityDetail", "ActivityDetail.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetActivityDetail},
    {"SendActivityWorkList", "ActivityWorkList.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepActivityWorkList},
    {"SendMyActivityWorks", "MyActivityWorks.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepMyActivityWorks},
    {"SendGetJudgeWork", "GetJudgeWork.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetJudgeWork},
    {"SendJudgeLike", "JudgeLike.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepJudgeLike},
    {"SendUseLocalWork", "UseLocalWork.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUseLocalWork},
    {"SendFetchAward", "FetchAward.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepFetchAward},
    {"SendPkSupport", "pksupport.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepPkSupport},
    {"SendGetPkInfo", "getpkinfo.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetPkInfo},
    {"SendPkComment", "pkcomment.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepPkComment},
    {"SendGetPkComment", "getpkcomments.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetPkComment},
    {"SendGetLeaderboard", "GetLeaderboard.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetLeaderboard},
    {"SendUserLadderStats", "userladderstats.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUserLadderStats},
    {"SendUserLadderLog", "userladderlog.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUserLadderLog},
    {"SendRelatedLadderID", "RelatedLadderID.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepRelatedLadderID},
};

// Only these list types have caches in the hub.
constexpr int kActivityListTypes = 3;
// The ladder history shows the ten latest rounds.
constexpr int kLadderHistoryRounds = 10;

void storeWork(const WorkDetaile& work) {
    DataManager::getInstance()->workMap[work.workid] = work;
}

}  // namespace

std::span<const RequestRow> activityRequestRows() {
    return kRows;
}

void ProtocolManager::SendUpdateActivityList(int start, int count) {
    sendRequest("SendUpdateActivityList", FormFields().add("start", start).add("count", count));
}

void ProtocolManager::SendGetActivityDetail(int competitionId) {
    sendRequest("SendGetActivityDetail", FormFields().add("competitionid", competitionId));
}

void ProtocolManager::SendActivityWorkList(int activityId, int start, int count, int listType) {
    sendRequest("SendActivityWorkList", FormFields()
                                            .add("id", activityId)
                                            .add("start", start)
                                            .add("count", count)
                                            .add("list_type", listType));
}

void ProtocolManager::SendMyActivityWorks(int type, int start, int count) {
    sendRequest("SendMyActivityWorks",
                FormFields().add("type", type).add("start", start).add("count", count));
}

void ProtocolManager::SendGetJudgeWork(int competitionId) {
    sendRequest("SendGetJudgeWork", FormFields().add("competitionid", competitionId));
}

void ProtocolManager::SendJudgeLike(int workId, int likeType) {
    sendRequest("SendJudgeLike", FormFields().add("workid", workId).add("liketype", likeType));
}

void ProtocolManager::SendUseLocalWork(int competitionId) {
    sendRequest("SendUseLocalWork", FormFields().add("comp_id", competitionId));
}

void ProtocolManager::SendFetchAward(int noticeId) {
    sendRequest("SendFetchAward", FormFields().add("note_id", noticeId));
}

void ProtocolManager::SendPkSupport(int competitionId, const std::string& pictureId) {
    sendRequest("SendPkSupport", FormFields().add("competitionid", competitionId).add("picid", pictureId));
}

void ProtocolManager::SendGetPkInfo(int competitionId) {
    sendRequest("SendGetPkInfo", FormFields().add("competitionid", competitionId));
}

void ProtocolManager::SendPkComment(int competitionId, const std::string& text, int repliedUserId) {
    sendRequest(
        "SendPkComment",
        FormFields().add("competitionid", competitionId).add("content", text).add("viaid", repliedUserId));
}

void ProtocolManager::SendGetPkComment(int competitionId, int start, int count) {
    if (start == 0) {
        // A first page starts the list over; later pages add to it.
        PKCommentList& comments = DataManager::getInstance()->pkComments;
        comments.list.clear();
        comments.totalcounts = 0;
    }
    sendRequest("SendGetPkComment",
                FormFields().add("competitionid", competitionId).add("start", start).add("counts", count));
}

void ProtocolManager::SendGetLeaderboard(int userId, int orderType, int start, int count) {
    sendRequest("SendGetLeaderboard", FormFields()
                                          .add("userid", userId)
                                          .add("ordertype", orderType)
                                          .add("start", start)
                                          .add("count", count));
}

void ProtocolManager::SendUserLadderStats(int userId) {
    sendRequest("SendUserLadderStats", FormFields().add("userid", userId));
}

void ProtocolManager::SendUserLadderLog(int userId, int count) {
    sendRequest("SendUserLadderLog", FormFields().add("userid", userId).add("count", count));
}

void ProtocolManager::SendRelatedLadderID(int level, int competitionId) {
    sendRequest("SendRelatedLadderID", FormFields().add("level", level).add("compid", competitionId));
}

bool ProtocolManager::RepUpdateActivityList(const rapidjson::Document& document) {
    DataManager::getInstance()->activities.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetActivityDetail(const rapidjson::Document& document) {
    DataManager::getInstance()->currentActivity.createFromJson(document);
    return true;
}

bool ProtocolManager::RepActivityWorkList(const rapidjson::Document& document) {
    const int activityId = records::readInt(document, "activity_id");
    const int listType = records::readInt(document, "list_type");
    if (listType < 0 || listType >= kActivityListTypes) return true;

    MyActivityWorkList page;
    page.createFromJson(document);
    ActivityWorkData own;
    if (const rapidjson::Value* mine = records::findMember(document, "myWork")) own.createFromJson(*mine);

    DataManager* hub = DataManager::getInstance();
    auto& entries = hub->activityWorks[listType][activityId];
    entries.clear();
    for (const ActivityWorkData& entry : page.list) {
        entries.emplace_back(entry);
        storeWork(entry.workInfo);
    }
    hub->ownActivityWork[listType][activityId] = ActivityWorkListData(own);
    storeWork(own.workInfo);
    return true;
}

bool ProtocolManager::RepMyActivityWorks(const rapidjson::Document& document) {
    MyActivityWorkList page;
    page.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->ownActivityWorks.clear();
    for (const ActivityWorkData& entry : page.list) {
        hub->ownActivityWorks.emplace_back(entry);
        storeWork(entry.workInfo);
    }
    return true;
}

bool ProtocolManager::RepGetJudgeWork(const rapidjson::Document& document) {
    DataManager::getInstance()->judgeImage.createFromJson(document);
    return true;
}

bool ProtocolManager::RepJudgeLike(const rapidjson::Document& document) {
    DataManager::getInstance()->judgeResult.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUseLocalWork(const rapidjson::Document& document) {
    DataManager::getInstance()->localWorkCost.createFromJson(document);
    return true;
}

bool ProtocolManager::RepFetchAward(const rapidjson::Document& document) {
    DataManager::getInstance()->activityAward.createFromJson(document);
    return true;
}

bool ProtocolManager::RepPkSupport(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetPkInfo(const rapidjson::Document& document) {
    DataManager::getInstance()->pkRows.createFromJson(document);
    return true;
}

bool ProtocolManager::RepPkComment(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetPkComment(const rapidjson::Document& document) {
    PKCommentList page;
    page.createFromJson(document);
    PKCommentList& comments = DataManager::getInstance()->pkComments;
    comments.totalcounts = page.totalcounts;
    comments.list.insert(comments.list.end(), page.list.begin(), page.list.end());
    return true;
}

bool ProtocolManager::RepGetLeaderboard(const rapidjson::Document& document) {
    DataManager::getInstance()->leaderboard.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUserLadderStats(const rapidjson::Document& document) {
    DataManager::getInstance()->ladderStats.createFromJson(document);
    return true;
}

bool ProtocolManager::RepUserLadderLog(const rapidjson::Document& document) {
    LadderLogList logs;
    logs.createFromJson(document);
    DataManager::getInstance()->makeLadderLog(logs, logs.latestRound, kLadderHistoryRounds);
    return true;
}

bool ProtocolManager::RepRelatedLadderID(const rapidjson::Document& document) {
    DataManager::getInstance()->relatedLadderId = records::readInt(document, "id");
    return true;
}
