// Work and comment requests: a work's details, the work lists of the feed and of a user, likes,
// comments, follows, reports, naming texts, albums, samples and system notifications.
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "net/ProtocolManager.h"
#include "net/requests/RequestFamilies.h"
#include "records/CommentRecords.h"
#include "records/ResultRecords.h"
#include "records/WorkRecords.h"

namespace {

constexpr RequestRow kRows[] = {
    {"SendGetWorkDetaile", "GetWorkDetaile.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetWorkDetaile},
    {"SendDownloadWorkDetail", "GetWorkDetaile.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDownloadWorkDetail},
    {"SendGetOpenWorkList", "GetOpenWorkList.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetOpenWorkList},
    {"SendGetUserWorks", "GetUserWorks.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetUserWorks},
    {"SendDeleteMyWork", "DeleteMyWork.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepDeleteMyWork},
    {"SendLike", "Like.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepLike},
    {"SendCancelLike", "CancelLike.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepCancelLike},
    {"SendGetComments", "GetComments.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetComments},
    {"SendComment", "Comment.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepComment},
    {"SendGetCommentOrLikeOrFansOrFollowLogList", "GetCommentOrLikeOrFansOrFollowLogList.php",
     RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepGetCommentOrLikeOrFansOrFollowLogList},
    {"SendFollow", "Follow.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepFollow},
    {"SendReport", "Report.php", RequestForm::FormBody, ServerRoot::Service, &ProtocolManager::RepReport},
    {"SendUpdateNameingContent", "UpdateNameingContent.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepUpdateNameingContent},
    {"SendGetworkalbumref", "album/getworkalbumref.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetworkalbumref},
    {"SendGetalbumlist", "getalbumlist.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetalbumlist},
    {"SendAppendOrRemoveWorktoAlbum", "album/aorworktoalbum.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepAppendOrRemoveWorktoAlbum},
    {"SendGetSamples", "GetSamples.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetSamples},
    {"SendGetSystemNotify", "GetSystemNotify.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetSystemNotify},
    {"SendGetUserWorkSummary", "GetUserWorkSummary.php", RequestForm::FormBody, ServerRoot::Service,
     &ProtocolManager::RepGetUserWorkSummary},
    // Never sent; it has no answer operation.
    {"SendReadNotify", "ReadNotify.php", RequestForm::FormBody, ServerRoot::Service, nullptr},
};

// The discovery feed's sort types whose requests carry parameters of their own.
constexpr int kSortTopWorks = 0;
constexpr int kSortDateRange = 5;
constexpr int kSortDescription = 7;
// The top works go out ten to a page, for at most twenty pages.
constexpr size_t kTopWorksPerPage = 10;
constexpr int kLastTopWorksPage = 19;

void storeWork(const WorkDetaile& work) {
    DataManager::getInstance()->workMap[work.workid] = work;
}

}  // namespace

std::span<const RequestRow> workRequestRows() {
    return kRows;
}

void ProtocolManager::SendGetWorkDetaile(int workId, int countFlag) {
    sendRequest("SendGetWorkDetaile", FormFields().add("workid", workId).add("bcount", countFlag));
}

void ProtocolManager::SendDownloadWorkDetail(int workId) {
    sendRequest("SendDownloadWorkDetail", FormFields().add("workid", workId));
}

void ProtocolManager::SendGetOpenWorkList(int sortType, int page, const std::string& pictureId,
                                          int targetUserId, const std::string& startDate,
                                          const std::string& endDate, const std::string& description) {
    FormFields fields;
    fields.add("sorttype", sortType)
        .add("page", page)
        .add("picid", pictureId)
        .add("targetuserid", targetUserId);
    if (sortType == kSortDescription) {
        fields.add("desc", description);
    } else if (sortType == kSortDateRange) {
        if (!startDate.empty() && !endDate.empty())
            fields.add("start_date", startDate).add("end_date", endDate);
    } else if (sortType == kSortTopWorks && page >= 0 && page <= kLastTopWorksPage) {
        const std::vector<int>& ids = DataManager::getInstance()->loginData.m_workids_top200;
        const size_t first = static_cast<size_t>(page) * kTopWorksPerPage;
        if (first < ids.size()) {
            std::string list;
            for (size_t index = first; index < ids.size() && index < first + kTopWorksPerPage; ++index) {
                if (!list.empty()) list += ',';
                list += std::to_string(ids[index]);
            }
            fields.add("workidlist", list);
        }
    }
    sendRequest("SendGetOpenWorkList", fields);
}

void ProtocolManager::SendGetUserWorks(int userId, int page, int type) {
    sendRequest("SendGetUserWorks", FormFields().add("userid", userId).add("page", page).add("type", type));
}

void ProtocolManager::SendDeleteMyWork(int workId) {
    sendRequest("SendDeleteMyWork", FormFields().add("workid", workId));
}

void ProtocolManager::SendLike(int workId) {
    sendRequest("SendLike", FormFields().add("workid", workId));
}

void ProtocolManager::SendCancelLike(int likeId, int workId) {
    sendRequest("SendCancelLike", FormFields().add("likeid", likeId).add("workid", workId));
}

void ProtocolManager::SendGetComments(int workId, int page, int start, int pageSize) {
    sendRequest("SendGetComments", FormFields()
                                       .add("workid", workId)
                                       .add("page", page)
                                       .add("start", start)
                                       .add("once_counts", pageSize));
}

void ProtocolManager::SendComment(int workId, const std::string& text, int repliedUserId,
                                  int repliedCommentId) {
    sendRequest("SendComment", FormFields()
                                   .add("workid", workId)
                                   .add("viaid", repliedUserId)
                                   .add("viacommentid", repliedCommentId)
                                   .add("content", text));
}

void ProtocolManager::SendGetCommentOrLikeOrFansOrFollowLogList(int type, int userId, int page, int start,
                                                                int pageSize, int workId) {
    sendRequest("SendGetCommentOrLikeOrFansOrFollowLogList", FormFields()
                                                                 .add("type", type)
                                                                 .add("userid", userId)
                                                                 .add("page", page)
                                                                 .add("start", start)
                                                                 .add("once_counts", pageSize)
                                                                 .add("workid", workId));
}

void ProtocolManager::SendFollow(int userId, int followType) {
    sendRequest("SendFollow", FormFields().add("userid", userId).add("followtype", followType));
}

void ProtocolManager::SendReport(int userId, int workId, int reporterId, const std::string& reason) {
    sendRequest("SendReport", FormFields()
                                  .add("userid", userId)
                                  .add("workid", workId)
                                  .add("reporterid", reporterId)
                                  .add("reason", reason));
}

void ProtocolManager::SendUpdateNameingContent(int workId, const std::string& text) {
    sendRequest("SendUpdateNameingContent", FormFields().add("workid", workId).add("content", text));
}

void ProtocolManager::SendGetworkalbumref(int workId) {
    sendRequest("SendGetworkalbumref", FormFields().add("workid", workId));
}

void ProtocolManager::SendGetalbumlist(int start, int count) {
    sendRequest("SendGetalbumlist", FormFields().add("start", start).add("count", count));
}

void ProtocolManager::SendAppendOrRemoveWorktoAlbum(int workId, int addOrRemove, int albumId) {
    sendRequest("SendAppendOrRemoveWorktoAlbum",
                FormFields().add("workid", workId).add("aor", addOrRemove).add("albumid", albumId));
}

void ProtocolManager::SendGetSamples(const std::string& pictureId) {
    sendRequest("SendGetSamples", FormFields().add("picid", pictureId));
}

void ProtocolManager::SendGetSystemNotify(int needAll) {
    sendRequest("SendGetSystemNotify", FormFields().add("bNeedAll", needAll));
}

void ProtocolManager::SendGetUserWorkSummary(int userId) {
    sendRequest("SendGetUserWorkSummary", FormFields().add("userid", userId));
}

void ProtocolManager::SendReadNotify(int notificationId) {
    sendRequest("SendReadNotify", FormFields().add("note_id", notificationId));
}

bool ProtocolManager::RepGetWorkDetaile(const rapidjson::Document& document) {
    WorkDetaile work;
    work.createFromJson(document);
    DataManager::getInstance()->currentWork = work;
    storeWork(work);
    return true;
}

bool ProtocolManager::RepDownloadWorkDetail(const rapidjson::Document& document) {
    WorkDetaile work;
    work.createFromJson(document);
    storeWork(work);
    return true;
}

bool ProtocolManager::RepGetOpenWorkList(const rapidjson::Document& document) {
    WorkList page;
    page.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->openWorkIds.clear();
    for (const auto& work : page.list) {
        hub->openWorkIds.push_back(work.workid);
        storeWork(work);
    }
    hub->newWorkCount = page.newcounts;
    return true;
}

bool ProtocolManager::RepGetUserWorks(const rapidjson::Document& document) {
    DataManager* hub = DataManager::getInstance();
    UserWorksInfo page;
    page.createFromJson(document);
    for (auto& work : page.userworks.list) {
        // The answer's user owns every work it lists, whatever the works themselves say.
        work.ownerid = page.userid;
        work.owneravar = page.avar;
        work.ownernickname = page.nickname;
        storeWork(work);
    }
    hub->userWorks = std::move(page);
    return true;
}

bool ProtocolManager::RepDeleteMyWork(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepLike(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepCancelLike(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetComments(const rapidjson::Document& document) {
    DataManager::getInstance()->commentList.createFromJson(document);
    return true;
}

bool ProtocolManager::RepComment(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetCommentOrLikeOrFansOrFollowLogList(const rapidjson::Document& document) {
    DataManager::getInstance()->messageCentre.createFromJson(document);
    return true;
}

bool ProtocolManager::RepFollow(const rapidjson::Document& document) {
    NumberData state;
    state.createFromJson(document);
    DataManager::getInstance()->followResult = state.num;
    return true;
}

bool ProtocolManager::RepReport(const rapidjson::Document&) {
    return true;
}

bool ProtocolManager::RepUpdateNameingContent(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetworkalbumref(const rapidjson::Document& document) {
    DataManager::getInstance()->workAlbums.createFromJson(document);
    return true;
}

bool ProtocolManager::RepGetalbumlist(const rapidjson::Document& document) {
    AlbumList albums;
    albums.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->albumIds.clear();
    for (const auto& album : albums.list) {
        hub->albumIds.push_back(album.albumid);
        hub->albumMap[album.albumid] = album;
    }
    return true;
}

bool ProtocolManager::RepAppendOrRemoveWorktoAlbum(const rapidjson::Document& document) {
    return readConfirmation(document);
}

bool ProtocolManager::RepGetSamples(const rapidjson::Document& document) {
    Samplelist samples;
    samples.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->samples = samples.list;
    hub->adminSamples = std::move(samples.list);
    return true;
}

bool ProtocolManager::RepGetSystemNotify(const rapidjson::Document& document) {
    SystemNotifyList notifications;
    notifications.createFromJson(document);
    DataManager* hub = DataManager::getInstance();
    hub->systemNotifications = std::move(notifications.list);
    if (!hub->systemNotifications.empty()) {
        SaveManager* settings = SaveManager::getInstance();
        settings->setting.unreadSystemMess += static_cast<int>(hub->systemNotifications.size());
        settings->SaveSetting();
    }
    return true;
}

bool ProtocolManager::RepGetUserWorkSummary(const rapidjson::Document& document) {
    UserWorkSummary summary;
    summary.createFromJson(document);
    return true;
}
