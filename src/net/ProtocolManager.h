/*
 * Gives the game one object through which service requests leave and their answers return. A Send
 * operation names a tag, the shared send functions near the end look up its catalogue row and pass
 * the request to the transport, and the transport later calls the two delegate overrides with the
 * answer. Those leave the error code and text in the data hub and call the row's Rep operation, or
 * save a raw download as a file. The request itself brings its tag back, so requests may overlap
 * without the object remembering which one is open.
 */
#pragma once
// The service client: one Send operation per service request, which builds the
// request from the catalogue (RequestTable.h) and hands it to the transport,
// and one Rep operation per request, which reads the answer into the data
// hub. Callers attach their callbacks with HTTPManager::setHttpCallback right
// after the Send call. How to add a request is described in docs/wire.md.
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/FormFields.h"
#include "net/HTTPManager.h"
#include "net/RequestTable.h"
#include "records/LoginRecords.h"
#include "records/RoomRecords.h"
#include "records/UserRecords.h"

// urlOf takes the row by reference, so the name alone is enough here. Rows in turn point at
// members of ProtocolManager, which ties the two types to each other.
struct RequestRow;

// The transport's delegate and the home of the readers that the catalogue points to. A reader must
// be a non-static member that takes a const rapidjson::Document& and returns bool, because the
// completion handler calls it through one pointer type. A new reader with another signature would
// not fit into a row. The fields here are settings and one flag; answers are kept in the data hub.
class ProtocolManager : public HTTPManagerDelegate {
  public:
    // The first call creates the object and registers it with the transport. Later calls return
    // the same pointer, which callers must not delete.
    static ProtocolManager* getInstance();

    // Server URL by position in the login's list (0 service, 1 websocket,
    // 2 files, 3 assets), falling back to the built-in roots.
    std::string GetServerUrl(int index) const;

    // Returns true also for text that is no JSON object, with a code set here and not by the
    // service. True therefore means that the hub's code is fresh, not that the request failed: an
    // answer reporting success with a code returns true as well.
    bool ParseError(const std::string& answerText) override;
    // Returns the reader's result, or for a download whether it was dealt with. JSON answers are
    // read from the transport's answerText and not from the response, so this must run while that
    // text still belongs to the same response.
    bool onHttpManagerRequestCompleted(const engine::net::HttpResponse& response) override;

    // The debug log: formats at most 1000 characters and writes them nowhere.
    template <typename... Args>
    std::string printLog(fmt::format_string<Args...> format, Args&&... args) {
        // The limit applies after formatting, so a long answer is formatted whole and then cut:
        // 1200 characters come back as 1000. The count is in bytes, so the cut may fall inside a
        // UTF-8 character.
        constexpr std::size_t kLogLimit = 1000;
        std::string text = fmt::format(format, std::forward<Args>(args)...);
        if (text.size() > kLogLimit) text.resize(kLogLimit);
        return text;
    }

    // The request signature over the query's values; nothing sends it.
    std::string getSign(const std::string& url) const;
    // The signature's platform word and key: settings.
    std::string signPlatformWord = "pintav";
    // getSign adds this to the query's values before sorting them, so its place in the hashed text
    // depends on its own spelling. Changing it changes every signature.
    std::string signingKey = "k7Qw2Lm9Xs4Tb8Nr1";

    // Set while the room's progress pushes run (see the websocket client).
    bool progressPush = false;

    // --- account and login (net/requests/AccountRequests.cpp) ---
    void SendLogin(const std::string& account, const std::string& password, const std::string& version);
    void SendRegister(const std::string& account, const std::string& password);
    // Takes its parameters as one record, unlike the neighbouring operations with their separate
    // arguments.
    void SendGetLoginData(const LoginDataParamList& paramList);
    void SendSyncExp(int offset);
    void SendCollectActions(const std::string& data, const std::string& date);
    void SendDownLoadServerData(const std::string& socialId, int socialType);
    void SendBingUserID(const std::string& socialId, int socialType);
    void SendUpdateLevel(const std::string& level);
    // Starts with a small letter, unlike the other operations, so a case-sensitive search for
    // "Send" misses it. No Rep of its own is declared. A row without a reader makes the completion
    // handler return false; readConfirmation has the right signature to serve as one.
    void sendUpdateuserDevicetoken(const std::string& deviceToken);
    void SendSigned();
    void SendGetNewsList();
    void SendGetLaunchCover();
    void SendFeedback(const std::string& text, int userId);
    void SendGetAssetsVersion();
    void SendForgetPassword(int userId);
    void SendLogGoldEvent(int goldType, int quantity);
    void SendLongPollingTest();
    // Like the other Rep operations, this is reached through the catalogue row of the request's
    // tag, and its result goes back to the transport as "handled". Text that does not parse
    // arrives as an empty object, so a reader must expect missing members.
    bool RepLogin(const rapidjson::Document& document);
    bool RepRegister(const rapidjson::Document& document);
    // Members missing from the document would leave default records, and storing those would wipe
    // the saved login data. That is why ParseError marks unreadable text as failed before the
    // answer is dispatched.
    bool RepGetLoginData(const rapidjson::Document& document);
    bool RepSyncExp(const rapidjson::Document& document);
    bool RepCollectActions(const rapidjson::Document& document);
    bool RepDownLoadServerData(const rapidjson::Document& document);
    bool RepBingUserID(const rapidjson::Document& document);
    bool RepUpdateLevel(const rapidjson::Document& document);
    bool RepSigned(const rapidjson::Document& document);
    bool RepGetNewsList(const rapidjson::Document& document);
    bool RepGetLaunchCover(const rapidjson::Document& document);
    bool RepFeedback(const rapidjson::Document& document);
    bool RepGetAssetsVersion(const rapidjson::Document& document);
    bool RepForgetPassword(const rapidjson::Document& document);
    bool RepLogGoldEvent(const rapidjson::Document& document);
    bool RepLongPollingTest(const rapidjson::Document& document);

    // --- works and comments (net/requests/WorkRequests.cpp) ---
    void SendGetWorkDetaile(int workId, int countFlag);
    void SendDownloadWorkDetail(int workId);
    // The picture id, both dates and the description are all strings, so the compiler does not
    // notice when two of them are swapped.
    void SendGetOpenWorkList(int sortType, int page, const std::string& pictureId, int targetUserId,
                             const std::string& startDate, const std::string& endDate,
                             const std::string& description);
    void SendGetUserWorks(int userId, int page, int type);
    void SendDeleteMyWork(int workId);
    void SendLike(int workId);
    // Needs the id of the like as well as the work, and the like comes first; SendLike takes the
    // work alone.
    void SendCancelLike(int likeId, int workId);
    void SendGetComments(int workId, int page, int start, int pageSize);
    // A reply names both the user and the comment it answers, in that order. SendPkComment has a
    // place for the user only.
    void SendComment(int workId, const std::string& text, int repliedUserId, int repliedCommentId);
    // The work id stands last here, after the paging values, while SendGetComments has it first.
    // All six arguments are ints, so a wrong order still compiles.
    void SendGetCommentOrLikeOrFansOrFollowLogList(int type, int userId, int page, int start, int pageSize,
                                                   int workId);
    void SendFollow(int userId, int followType);
    // Three ids of the same type in a row: the user, the work, then the one who reports.
    void SendReport(int userId, int workId, int reporterId, const std::string& reason);
    void SendUpdateNameingContent(int workId, const std::string& text);
    void SendGetworkalbumref(int workId);
    void SendGetalbumlist(int start, int count);
    // The add-or-remove value stands between the two ids, where a swapped argument would still
    // compile.
    void SendAppendOrRemoveWorktoAlbum(int workId, int addOrRemove, int albumId);
    void SendGetSamples(const std::string& pictureId);
    void SendGetSystemNotify(int needAll);
    void SendGetUserWorkSummary(int userId);
    // No matching Rep is declared for this one, as with sendUpdateuserDevicetoken.
    void SendReadNotify(int notificationId);
    bool RepGetWorkDetaile(const rapidjson::Document& document);
    bool RepDownloadWorkDetail(const rapidjson::Document& document);
    bool RepGetOpenWorkList(const rapidjson::Document& document);
    bool RepGetUserWorks(const rapidjson::Document& document);
    bool RepDeleteMyWork(const rapidjson::Document& document);
    bool RepLike(const rapidjson::Document& document);
    bool RepCancelLike(const rapidjson::Document& document);
    bool RepGetComments(const rapidjson::Document& document);
    bool RepComment(const rapidjson::Document& document);
    bool RepGetCommentOrLikeOrFansOrFollowLogList(const rapidjson::Document& document);
    bool RepFollow(const rapidjson::Document& document);
    // The parameter has no name but must stay: without it the function would not fit the reader
    // pointer in the catalogue row.
    bool RepReport(const rapidjson::Document&);
    bool RepUpdateNameingContent(const rapidjson::Document& document);
    bool RepGetworkalbumref(const rapidjson::Document& document);
    bool RepGetalbumlist(const rapidjson::Document& document);
    bool RepAppendOrRemoveWorktoAlbum(const rapidjson::Document& document);
    bool RepGetSamples(const rapidjson::Document& document);
    bool RepGetSystemNotify(const rapidjson::Document& document);
    bool RepGetUserWorkSummary(const rapidjson::Document& document);

    // --- gifts (net/requests/GiftRequests.cpp) ---
    void SendGetMyGiftBag();
    void SendGetMyGiftAll(int userId);
    void SendBuyGift(int giftId, int count);
    // The first "Send" is the prefix of all these operations and the second belongs to the
    // request's own name, so the matching reader is RepSendGift.
    void SendSendGift(int workId, int giftId, int count, const std::string& comment);
    void SendGetWorkGifts(int workId);
    void SendGetWorkGiftLeaderboard(int workId, int start, int count);
    void SendGetMyGiftFriends(int userId, int start, int count);
    void SendGetMyGiftLog(int userId, int start, int count);
    void SendGetMySendGiftLog(int userId, int start, int count);
    // Takes no user id, unlike SendGetMySendGiftLog. The two names are close, and so are their
    // readers, RepSendGiftLog and RepGetMySendGiftLog.
    void SendSendGiftLog(int start, int count);
    void SendGetGiftNews();
    // The user comes before the work here, while the other work gift requests start with the work
    // id.
    void SendGetWorkGiftsByUser(int userId, int workId);
    bool RepGetMyGiftBag(const rapidjson::Document& document);
    bool RepGetMyGiftAll(const rapidjson::Document& document);
    bool RepBuyGift(const rapidjson::Document& document);
    bool RepSendGift(const rapidjson::Document& document);
    bool RepGetWorkGifts(const rapidjson::Document& document);
    bool RepGetWorkGiftLeaderboard(const rapidjson::Document& document);
    bool RepGetMyGiftFriends(const rapidjson::Document& document);
    bool RepGetMyGiftLog(const rapidjson::Document& document);
    bool RepGetMySendGiftLog(const rapidjson::Document& document);
    bool RepSendGiftLog(const rapidjson::Document& document);
    bool RepGetGiftNews(const rapidjson::Document& document);
    bool RepGetWorkGiftsByUser(const rapidjson::Document& document);

    // --- activities and leaderboards (net/requests/ActivityRequests.cpp) ---
    void SendUpdateActivityList(int start, int count);
    void SendGetActivityDetail(int competitionId);
    void SendActivityWorkList(int activityId, int start, int count, int listType);
    // The type comes first, before the paging values; SendActivityWorkList has its list type last.
    // Mixing up the two orders still compiles.
    void SendMyActivityWorks(int type, int start, int count);
    void SendGetJudgeWork(int competitionId);
    void SendJudgeLike(int workId, int likeType);
    void SendUseLocalWork(int competitionId);
    void SendFetchAward(int noticeId);
    void SendPkSupport(int competitionId, const std::string& pictureId);
    void SendGetPkInfo(int competitionId);
    void SendPkComment(int competitionId, const std::string& text, int repliedUserId);
    void SendGetPkComment(int competitionId, int start, int count);
    void SendGetLeaderboard(int userId, int orderType, int start, int count);
    void SendUserLadderStats(int userId);
    void SendUserLadderLog(int userId, int count);
    void SendRelatedLadderID(int level, int competitionId);
    bool RepUpdateActivityList(const rapidjson::Document& document);
    bool RepGetActivityDetail(const rapidjson::Document& document);
    bool RepActivityWorkList(const rapidjson::Document& document);
    bool RepMyActivityWorks(const rapidjson::Document& document);
    bool RepGetJudgeWork(const rapidjson::Document& document);
    bool RepJudgeLike(const rapidjson::Document& document);
    bool RepUseLocalWork(const rapidjson::Document& document);
    bool RepFetchAward(const rapidjson::Document& document);
    bool RepPkSupport(const rapidjson::Document& document);
    bool RepGetPkInfo(const rapidjson::Document& document);
    bool RepPkComment(const rapidjson::Document& document);
    bool RepGetPkComment(const rapidjson::Document& document);
    bool RepGetLeaderboard(const rapidjson::Document& document);
    bool RepUserLadderStats(const rapidjson::Document& document);
    bool RepUserLadderLog(const rapidjson::Document& document);
    bool RepRelatedLadderID(const rapidjson::Document& document);

    // --- profile and voice (net/requests/ProfileRequests.cpp) ---
    void SendGetUserDetail(int userId);
    void SendUpdateNickName(const std::string& nickname);
    void SendUpdatepersonaldata(const NETPersonalData& personalData);
    void SendSetCurAvar(const std::string& avatarUrl);
    void SendDeleteAvar(const std::string& avatarUrl);
    void SendUpdateNotifyStat(int state);
    // The transport's pendingAvatarPreview and previewFiles supply the extra files of an upload
    // with previews, so they have to be filled before such an upload is sent.
    void SendUploadAvar(const std::string& imagePath, int versionFlag);
    void SendUploadCover(const std::string& imagePath);
    void SendUploadUserVoice(const std::string& recordingPath);
    void SendDeleteUserVoice();
    void SendGetUserVoice(int userId);
    bool RepGetUserDetail(const rapidjson::Document& document);
    bool RepUpdateNickName(const rapidjson::Document& document);
    bool RepUpdatepersonaldata(const rapidjson::Document& document);
    bool RepSetCurAvar(const rapidjson::Document& document);
    bool RepDeleteAvar(const rapidjson::Document& document);
    bool RepUpdateNotifyStat(const rapidjson::Document& document);
    bool RepUploadAvar(const rapidjson::Document& document);
    bool RepUploadCover(const rapidjson::Document& document);
    bool RepUploadUserVoice(const rapidjson::Document& document);
    // Unnamed for the same reason as in RepReport: the reader pointer type asks for the document.
    bool RepDeleteUserVoice(const rapidjson::Document&);
    bool RepGetUserVoice(const rapidjson::Document& document);

    // --- uploads and downloads (net/requests/TransferRequests.cpp) ---
    void SendUpLoadWork(const std::string& workFilePath, const std::string& pictureId,
                        const std::string& description, int competitionId, int frameType);
    void SendUploadLinedraft(const std::string& drawingPath, const std::string& description);
    void SendUploadPreview(const std::string& imagePath, int roomId);
    void SendUploadSample(const std::string& pictureId, const std::string& filePath, int sampleType,
                          const std::string& author);
    // The paths go small, large, middle and not by size. All three are strings, so a swap passes
    // the compiler.
    void SendReUpLoadworksPreview(int workId, const std::string& smallPath, const std::string& largePath,
                                  const std::string& middlePath);
    // This and the next three have no Rep, because their answers are files. The completion handler
    // compares their tags by exact spelling before it looks at the catalogue, so a changed tag
    // would send the file's bytes to the JSON path. A failed save under this tag also tells the
    // shell that the picture was dropped, which lets its queue move on.
    void SendPicture(const std::string& path);
    // An answer whose address contains ".zip" is stored in the "drawdata" folder, others in "pic".
    void SendDrawData(const std::string& path);
    // The answer is stored in the audio manager's recording folder under the last part of its
    // address, with no check of its bytes.
    void SendVoice(const std::string& path);
    // The answer gets the same whole-image check as SendPicture and the same folder, but a failed
    // save is not reported to the shell.
    void SendExternalPicture(const std::string& address);
    bool RepUpLoadWork(const rapidjson::Document& document);
    bool RepUploadLinedraft(const rapidjson::Document& document);
    bool RepUploadPreview(const rapidjson::Document& document);
    bool RepUploadSample(const rapidjson::Document& document);
    bool RepReUpLoadworksPreview(const rapidjson::Document& document);

    // --- rooms, friends and messaging (net/requests/SocialRequests.cpp) ---
    void SendGetOpenGameList(int pictureId, int page);
    void SendGetGameDetail(int roomId);
    void SendJoinGame(int roomId);
    void SendLeaveGame(int roomId);
    void SendGetUserGameList();
    void SendGetNewInviteCount();
    void SendGetInviteList();
    void SendRefuseInvite(int invitationId);
    void SendGetNewApplyFriendCount();
    void SendGetMyFriendsList();
    void SendGetApplyFriendList();
    void SendSearchUsers(const std::string& idOrNickname);
    void SendGetRecommendedUserList(int type, int page, int roomId);
    void SendGetProgress(int roomId, int currentStep);
    // The picture id is a string here and in the work requests, while SendGetOpenGameList takes it
    // as an int.
    void SendCreateGame(const std::string& pictureId);
    void SendUpdateRoomStatus(int roomId, int isPublic);
    // The user comes before the room, the reverse of SendInviteUser, which also wants a user name
    // and not an id.
    void SendKickPlayer(int userId, int roomId);
    void SendInviteUser(int roomId, const std::string& userName);
    void SendDrawAction(int roomId, const DrawActionInfo_net& action);
    void SendUndoAction(int roomId, int step);
    void SendApplyFriend(int userId);
    // Accepting and refusing take the id of the application, while SendApplyFriend and
    // SendDeleteFriend take the id of a user. Both kinds are plain ints.
    void SendAcceptFriend(int applicationId);
    void SendRefuseFriend(int applicationId);
    void SendDeleteFriend(int friendUserId);
    void SendUpdateInvitationStatus(int status);
    void SendAutoAddFriens(const std::string& json);
    void SendUpdateCommunicationInfo(const std::string& json);
    void SendCheckAndFixIMAccount(int ownUserId, int targetUserId);
    void SendGetUserSummaryList(const std::vector<int>& userIds);
    // Closing the websocket is the socket's own business: no request goes to the service.
    void SendCloseWebSocket();
    bool RepCloseWebSocket(const rapidjson::Document& document);
    bool RepGetOpenGameList(const rapidjson::Document& document);
    bool RepGetGameDetail(const rapidjson::Document& document);
    bool RepJoinGame(const rapidjson::Document& document);
    bool RepLeaveGame(const rapidjson::Document& document);
    bool RepGetUserGameList(const rapidjson::Document& document);
    bool RepGetNewInviteCount(const rapidjson::Document& document);
    bool RepGetInviteList(const rapidjson::Document& document);
    bool RepRefuseInvite(const rapidjson::Document& document);
    bool RepGetNewApplyFriendCount(const rapidjson::Document& document);
    bool RepGetMyFriendsList(const rapidjson::Document& document);
    bool RepGetApplyFriendList(const rapidjson::Document& document);
    bool RepSearchUsers(const rapidjson::Document& document);
    bool RepGetRecommendedUserList(const rapidjson::Document& document);
    bool RepGetProgress(const rapidjson::Document& document);
    bool RepCreateGame(const rapidjson::Document& document);
    bool RepUpdateRoomStatus(const rapidjson::Document& document);
    bool RepKickPlayer(const rapidjson::Document& document);
    bool RepInviteUser(const rapidjson::Document& document);
    bool RepDrawAction(const rapidjson::Document& document);
    bool RepUndoAction(const rapidjson::Document& document);
    bool RepApplyFriend(const rapidjson::Document& document);
    bool RepAcceptFriend(const rapidjson::Document& document);
    bool RepRefuseFriend(const rapidjson::Document& document);
    bool RepDeleteFriend(const rapidjson::Document& document);
    bool RepUpdateInvitationStatus(const rapidjson::Document& document);
    bool RepAutoAddFriens(const rapidjson::Document& document);
    bool RepUpdateCommunicationInfo(const rapidjson::Document& document);
    bool RepCheckAndFixIMAccount(const rapidjson::Document& document);
    bool RepGetUserSummaryList(const rapidjson::Document& document);

    // --- administrator (net/requests/AdminRequests.cpp) ---
    // The administrator's account name, sent with the launch cover it sets: a setting.
    std::string adminAccountName = "TrialStatue";
    void SendGetWorksCounts();
    void SendGetWorkRank(int workId, int standby);
    void SendAddGMScore(int workId, int score);
    void SendSetLaunchCover(int workId, const std::string& text);
    void SendCancelLaunchCover(int workId);
    void SendSetUsersWorktAsSample(int workId, const std::string& pictureId, int sampleType, int userId,
                                   const std::string& file);
    // The sample's id comes first and the work's second; the other operations of this group that
    // take a work id start with it.
    void SendCancelSample(int sampleId, int workId);
    bool RepGetWorksCounts(const rapidjson::Document& document);
    bool RepGetWorkRank(const rapidjson::Document& document);
    bool RepAddGMScore(const rapidjson::Document& document);
    bool RepSetLaunchCover(const rapidjson::Document& document);
    bool RepCancelLaunchCover(const rapidjson::Document& document);
    bool RepSetUsersWorktAsSample(const rapidjson::Document& document);
    bool RepCancelSample(const rapidjson::Document& document);

    // --- websocket messages ----------------------------------------------
    void SendWhoAmI();
    // Takes the same room and step as SendGetProgress, but belongs to the websocket messages.
    // SendAutoGetProgressStop names no room.
    void SendAutoGetProgressStart(int roomId, int currentStep);
    void SendAutoGetProgressStop();
    bool RepWhoAmI(const rapidjson::Document& document);
    bool RepAutoGetProgressStart(const rapidjson::Document& document);
    bool RepAutoGetProgressStop(const rapidjson::Document& document);
    // This reader and the four after it have no Send operation of the same name: they read
    // messages that no operation here asks for by that name.
    bool RepAutoGetNewInviteCount(const rapidjson::Document& document);
    bool RepAutoGetRoomNewPlayerInfo(const rapidjson::Document& document);
    bool RepAutoGetNewApplyFriendCount(const rapidjson::Document& document);
    bool RepUpdateGameIsPublic(const rapidjson::Document& document);
    bool RepGetGameNews(const rapidjson::Document& document);

    // --- the frame the request families build on -------------------------
    // Sends a Query or FormBody request of the catalogue with its parameters.
    void sendRequest(std::string_view tag, const FormFields& fields = FormFields());
    // A multipart upload to the file root; the fields go unescaped, as parts.
    void sendUpload(std::string_view tag, const std::string& filePath, const FormFields& fields,
                    bool withPreviews);
    // A raw download of a path below the file root, or of a whole address.
    void sendDownload(std::string_view tag, const std::string& relativePath);
    // Looks up no catalogue row, so an unknown tag is not caught here. The tag matters on return:
    // saveDownload takes four tags, and an answer under another one is parsed as JSON.
    void sendDownloadFrom(std::string_view tag, const std::string& address);

    // Reads a confirmation answer: the code and text already went to the hub.
    bool readConfirmation(const rapidjson::Document& document);

  private:
    // Private, so that getInstance stays the one way to create the object. A second one would
    // replace the first as the transport's delegate.
    ProtocolManager();
    // Joins root and script with nothing between them, so the slash has to be part of one of the
    // two.
    std::string urlOf(const RequestRow& row) const;
    // Asks the transport for the request's plain address, so it must run while the transport still
    // holds that entry. False means that nothing usable was stored.
    bool saveDownload(const engine::net::HttpResponse& response);
};

// Orders the login data's top works afresh, a block of 50 at a time, each block by the same fresh
// seed; the auto-selected feed pages through them ten at a time.
void shuffleTopWorks(std::vector<int>& ids);
