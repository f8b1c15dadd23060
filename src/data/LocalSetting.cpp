/*
 * Defines how LocalSetting is read from and written to its stored JSON text. fields() lists the
 * members for the record reader and writer that the struct derives from. fromStoredText() parses a
 * text, lets createFromJson fill a fresh setting and then settles the two auto-save options. A
 * text that cannot be used gives no setting at all, so the caller has to decide what to start
 * with.
 */
#include "data/LocalSetting.h"

#include "util/Json.h"

const records::RecordFields<LocalSetting>& LocalSetting::fields() {
    using L = LocalSetting;
    // Both lists name the same forty members and have to be kept in step: a new member goes into
    // the struct, into the RECORD_FIELD list and into the list of names. The first list follows
    // the order of declaration in the struct, while the second has an order of its own. Being
    // static, the table is built on the first call and the returned reference stays valid.
    static const records::RecordFields<L> list(
        {
            RECORD_FIELD(L, UserAccount),
            RECORD_FIELD(L, recentDraw),
            RECORD_FIELD(L, recentInvite),
            RECORD_FIELD(L, recentColor),
            RECORD_FIELD(L, gallarys),
            RECORD_FIELD(L, myOnlineGameID),
            RECORD_FIELD(L, wizardReaded),
            RECORD_FIELD(L, achieventList),
            RECORD_FIELD(L, gallaryUsed),
            RECORD_FIELD(L, m_hadBonus),
            RECORD_FIELD(L, m_systemNotifyList),
            RECORD_FIELD(L, m_downloadedData),
            RECORD_FIELD(L, m_myActivityWork),
            RECORD_FIELD(L, m_luckPics),
            RECORD_FIELD(L, m_GiftLogs),
            RECORD_FIELD(L, m_customSlot),
            RECORD_FIELD(L, showmessagebox),
            RECORD_FIELD(L, bAutoSave),
            RECORD_FIELD(L, AutoSaveSteps),
            RECORD_FIELD(L, groupmode),
            RECORD_FIELD(L, activitygroupmode),
            RECORD_FIELD(L, autoZoomFlag),
            RECORD_FIELD(L, combineMode),
            RECORD_FIELD(L, samplePicCount),
            RECORD_FIELD(L, lastUploadWorkTime),
            RECORD_FIELD(L, MyPageSortType),
            RECORD_FIELD(L, defaultShareType),
            RECORD_FIELD(L, isGetNewCommon),
            RECORD_FIELD(L, isGetNewAttntion),
            RECORD_FIELD(L, isGetNewGift),
            RECORD_FIELD(L, bindname),
            RECORD_FIELD(L, unreadSystemMess),
            RECORD_FIELD(L, isLookedUSubmmitUserpic),
            RECORD_FIELD(L, isUsedCustomPalatte),
            RECORD_FIELD(L, isUsedAlbum),
            RECORD_FIELD(L, isUsedCustomColor),
            RECORD_FIELD(L, isUsedFullscreenBrush),
            RECORD_FIELD(L, isUsedSlideMode),
            RECORD_FIELD(L, signDate),
            RECORD_FIELD(L, signDoneDate),
        },
        {"UserAccount",
         "recentInvite",
         "recentColor",
         "recentDraw",
         "gallarys",
         "achieventList",
         "gallaryUsed",
         "m_hadBonus",
         "m_systemNotifyList",
         "m_downloadedData",
         "m_myActivityWork",
         "m_luckPics",
         "m_GiftLogs",
         "m_customSlot",
         "myOnlineGameID",
         "wizardReaded",
         "showmessagebox",
         "bAutoSave",
         "isLookedUSubmmitUserpic",
         "isUsedCustomPalatte",
         "isUsedAlbum",
         "isUsedCustomColor",
         "isUsedFullscreenBrush",
         "isUsedSlideMode",
         "AutoSaveSteps",
         "groupmode",
         "activitygroupmode",
         "samplePicCount",
         "autoZoomFlag",
         "combineMode",
         "lastUploadWorkTime",
         "MyPageSortType",
         "defaultShareType",
         "isGetNewCommon",
         "isGetNewAttntion",
         "isGetNewGift",
         "bindname",
         "unreadSystemMess",
         "signDate",
         "signDoneDate"});
    return list;
}

std::optional<LocalSetting> LocalSetting::fromStoredText(std::string text) {
    rapidjson::Document document;
    // Valid JSON that is not an object, such as an array or a number, is refused as well.
    if (!parseJson(document, text) || !document.IsObject()) return std::nullopt;
    LocalSetting setting;
    setting.createFromJson(document);
    // A document from before the auto-save options reads them as their defaults.
    if (text.find("bAutoSave") == std::string::npos) {
        // The check looks for one key in the raw text and then sets both options, replacing
        // whatever createFromJson left in them.
        setting.bAutoSave = true;
        setting.AutoSaveSteps = 20;
    }
    return setting;
}
