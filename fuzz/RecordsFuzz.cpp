// Service answers as the client reads them: the bzip2 layer (or plain JSON), the parse, and every
// record's reader over the document and over each of its members, so that a value of any type in
// any place reaches every field reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "engine/io/Bzip2.h"
#include "records/ActivityRecords.h"
#include "records/ColorInfo.h"
#include "records/CommentRecords.h"
#include "records/GiftRecords.h"
#include "records/LadderRecords.h"
#include "records/LocalRecords.h"
#include "records/LoginRecords.h"
#include "records/ResultRecords.h"
#include "records/RoomRecords.h"
#include "records/StatRecords.h"
#include "records/UserRecords.h"
#include "records/WSData.h"
#include "records/WorkRecords.h"

namespace {

// Feeds fuzz bytes to the JSON record readers in the shape of a service answer. The entry point
// unpacks the input with bzip2 or, if that fails, keeps the bytes as they are, then parses the
// text and passes the document to readEverywhere. That function runs the whole record list over
// the root and again over the root's object and array members. Parse errors end the run quietly,
// so what is being exercised is how the readers cope with well-formed JSON of the wrong shape.
constexpr std::size_t kLargestAnswer = 4 * 1024 * 1024;

template <typename... Records>
struct RecordList {
    // The fold makes a fresh temporary of each record type and calls its reader, in list order. No
    // fields carry over from one record to the next, so a fault depends on the value and not on an
    // earlier read.
    static void readAll(const rapidjson::Value& value) { (Records{}.createFromJson(value), ...); }
};

// Every record that the client reads from an answer or a push.
using EveryRecord = RecordList<
    AwardData, ActivityData, ActivityWorkData, JoinActivityInfo, ActivityAwardData, UseLocalWorkCost,
    JudgeImage, JudgeLikeData, ActivityList, MyActivityWorkList, ColorInfo, WorkComment, WorkCommentList,
    Likeinfo, CLFFdata, NewCountsList, SystemNotifyData, SystemNotifyList, GiftData, GiftAll, GiftLog,
    GiftLogList, GiftFriendData, GiftFriendDataList, GiftSummaryLog, GetWorkGiftsResult, IDAndCount,
    UserWorkGift, GiftLeaderboardData, GiftLeaderboradDataList, GetMySendGiftLogData, GetMySendGiftLogResult,
    GiftDataList, PKInfoRow, PKInfoRows, PkWork, PkCompetitionInfo, PKComment, PKCommentList, LadderLog,
    LadderLogList, UserLadderStats, LeaderboardData, LeaderboardDataList, GalleryData, DownloadedData,
    ColorSlot, WorkBGInfo, AssetsZipInfo, LocalAssetsUpdateInfo, AccessToken, CatelogServerData,
    PictureServerData, FrameInfo, SignedAward, LoginData, LaunchDetail, ResultData, NumberData, PictureData,
    DrawActionInfo_net, DrawActionList_net, GameInfo, LastDrawTimeInfo, GameDetail, InviteInfo,
    GameNewsinfoWS, RecentDrawData, GameList, InviteList, GoldEvent, StatBonusData, StatInfo, UserStatData,
    AchievementData, PictureEvaluate, PicBonus, LuckBouns, LuckPic, UserServerData, SycnData, Avarinfo,
    UserInfo, Avarinfolist, UserInfoList, ApplyFriendinfo, FriendHistoryInfo, ApplyFriendList,
    FriendHistoryList, QMUserid_IMUserName, QM_IM_List, CityInfo, ProvinceInfo, CountryInfo, WSData<GameInfo>,
    WSData<InviteInfo>, WorkDetaile, WorkList, UserWorkSummary, UserWorksInfo, UploadWorkResult, Albuminfo,
    AlbumList, Sampleinfo, Samplelist, WorksCounts, RankData>;

void readEverywhere(const rapidjson::Value& value) {
    EveryRecord::readAll(value);
    if (!value.IsObject()) return;
    for (const auto& member : value.GetObject()) {
        // Scalars are left out here because the readers already meet them as fields of the root.
        // For {"a":{"b":1},"c":2} the readers run on the root and on the value of a, one level
        // down and no deeper.
        if (member.value.IsObject() || member.value.IsArray()) EveryRecord::readAll(member.value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text(bytes);
    if (auto plain = engine::bzip2Decompress(bytes, kLargestAnswer); plain.ok()) text = plain.value();
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested brackets cannot exhaust
    // the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) return 0;
    readEverywhere(document);
    return 0;
}
