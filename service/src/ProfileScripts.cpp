// A user's own profile and other users' details: nickname, personal data, avatar album, home-page
// cover, the voice introduction and the notification switch.
#include <rapidjson/document.h>

#include "Codec.h"
#include "Rows.h"
#include "Service.h"
#include "Uploads.h"

namespace service {

namespace {

// Both text limits count bytes, not characters: a nickname of letters that take three bytes each
// in UTF-8 can have at most 10 of them.
constexpr size_t kNicknameLimit = 32;
constexpr size_t kPersonalTextLimit = 200;
constexpr size_t kAvatarLimit = 20;
// Marks a profile field that should stay as it is. updatePersonalData treats a missing field, one
// that is not a string and one holding this very text alike.
const std::string kUnchanged = "-1";

Answer userDetail(Call& call) {
    Json user = userJson(call.db, call.form.number("userid"), call.userId);
    // userJson signals an unknown user through a value without members, which size reports as 0.
    if (user.size() == 0) return Answer::error(code::kNotFound, "no such user");
    return Answer::ok(user);
}

// Shared by both ways of changing a nickname, so that they accept the same names. Angle brackets
// and line breaks are refused, and so is an empty name.
bool goodNickname(const std::string& nickname) {
    return !nickname.empty() && nickname.size() <= kNicknameLimit &&
           nickname.find_first_of("<>\r\n") == std::string::npos;
}

Answer updateNickname(Call& call) {
    std::string nickname = call.form.text("newnickname");
    if (!goodNickname(nickname)) return Answer::error(code::kBadRequest, "nicknames have 1 to 32 bytes");
    call.db.prepare("UPDATE users SET nickname = ? WHERE id = ?").with(nickname, call.userId).run();
    return Answer::ok();
}

// Takes a JSON object in which the fields are optional and updates the columns of those present,
// each with its own statement. An empty birth, place or signature is stored and so clears the
// column, while an empty nickname is refused.
Answer updatePersonalData(Call& call) {
    std::string text = call.form.text("parameter");
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap instead of recursing, so deeply nested
    // input cannot use up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // The object check must come before textOf and the lookup of sex, because FindMember requires
    // an object.
    if (document.HasParseError() || !document.IsObject())
        return Answer::error(code::kBadRequest, "bad personal data");
    auto textOf = [&](const char* key) -> std::string {
        auto member = document.FindMember(key);
        return member != document.MemberEnd() && member->value.IsString() ? member->value.GetString()
                                                                          : kUnchanged;
    };
    auto member = document.FindMember("sex");
    // A missing or non-integer sex becomes -1, and the test below then leaves the column alone.
    long long sex = member != document.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : -1;
    if (sex >= 0) call.db.prepare("UPDATE users SET sex = ? WHERE id = ?").with(sex, call.userId).run();
    for (const char* key : {"birth", "place", "signature"}) {
        std::string value = textOf(key);
        if (value == kUnchanged) continue;
        if (value.size() > kPersonalTextLimit) return Answer::error(code::kBadRequest, "text too long");
        // A column name cannot be bound as a parameter, so it is joined into the SQL. It comes
        // from the fixed list in the loop, never from the request; the value itself is bound.
        std::string sql = std::string("UPDATE users SET ") + key + " = ? WHERE id = ?";
        call.db.prepare(sql).with(value, call.userId).run();
    }
    std::string nickname = textOf("nickname");
    if (nickname != kUnchanged) {
        if (!goodNickname(nickname)) return Answer::error(code::kBadRequest, "nicknames have 1 to 32 bytes");
        call.db.prepare("UPDATE users SET nickname = ? WHERE id = ?").with(nickname, call.userId).run();
    }
    return Answer::ok();
}

Answer setCurrentAvatar(Call& call) {
    std::string url = call.form.text("avarurl");
    // The address comes from the request, so it has to match a row in the caller's own album
    // before it becomes the avatar.
    if (call.db.scalar("SELECT COUNT(*) FROM avatars WHERE userid = ? AND url = ?", 0, call.userId, url) ==
        0) {
        return Answer::error(code::kForbidden, "not one of your avatars");
    }
    call.db.prepare("UPDATE users SET avar = ? WHERE id = ?").with(url, call.userId).run();
    return Answer::ok();
}

Answer deleteAvatar(Call& call) {
    std::string url = call.form.text("avarurl");
    call.db.prepare("DELETE FROM avatars WHERE userid = ? AND url = ?").with(call.userId, url).run();
    // The count belongs to the latest change, so it has to be read before another statement
    // changes rows. Zero means that the caller's album had no such address.
    if (call.db.changes() == 0) return Answer::error(code::kForbidden, "not one of your avatars");
    // A deleted current avatar gives way to the newest one left.
    Statement newest = call.db.prepare("SELECT url FROM avatars WHERE userid = ? ORDER BY id DESC LIMIT 1");
    newest.with(call.userId);
    std::string replacement = newest.step() ? newest.text(0) : std::string();
    // The condition on avar limits this to the case where the deleted picture was the current one;
    // otherwise no row matches and the avatar stays. When the album is empty the replacement is an
    // empty address.
    call.db.prepare("UPDATE users SET avar = ? WHERE id = ? AND avar = ?")
        .with(replacement, call.userId, url)
        .run();
    return Answer::ok();
}

Answer updateNotifyState(Call& call) {
    long long state = call.form.number("stat");
    // One bit per kind of notice: follows 1, comments 2, gifts 4.
    if (state < 0 || state > 7) return Answer::error(code::kBadRequest, "the switch holds three kinds");
    call.db.prepare("UPDATE users SET notifystat = ? WHERE id = ?").with(state, call.userId).run();
    return Answer::ok();
}

// Accepts a picture and an optional larger version, checks both and the room in the album before
// storing a file, then adds the address to the album and makes it the current avatar. The answer
// is the user's profile, read after the updates so that it carries the new address.
Answer uploadAvatar(Call& call) {
    std::string image = uploadedBytes(call, "file"), big = uploadedBytes(call, "file2");
    // An empty second picture is allowed, but one that was sent must pass the same check as the
    // first.
    if (!uploadNamesAreSafe(call) || !looksLikeImage(image) || (!big.empty() && !looksLikeImage(big))) {
        return Answer::error(code::kUploadRefused, "this picture cannot be used");
    }
    // Counted before the insert, so the album holds up to 20 entries and the next upload is
    // refused.
    if (call.db.scalar("SELECT COUNT(*) FROM avatars WHERE userid = ?", 0, call.userId) >=
        (long long)kAvatarLimit) {
        return Answer::error(code::kUploadRefused, "the avatar album is full");
    }
    // The name comes from the user id and the first 12 hex digits of a hash over both pictures, so
    // the same pair sent again by the same user gets the same names.
    std::string stem = "u" + std::to_string(call.userId) + "_" + sha1Hex(image + big).substr(0, 12);
    std::string url = call.service.files().storeNamed("avatars", stem + ".png", image);
    // The large file shares the stem and adds "_big"; without a second picture it is a copy of the
    // first, so both names exist either way. The database keeps the address of the small one only.
    call.service.files().storeNamed("avatars", stem + "_big.png", big.empty() ? image : big);
    call.db.prepare("INSERT INTO avatars (userid, url) VALUES (?, ?)").with(call.userId, url).run();
    call.db.prepare("UPDATE users SET avar = ? WHERE id = ?").with(url, call.userId).run();
    return Answer::ok(userJson(call.db, call.userId, call.userId));
}

Answer uploadCover(Call& call) {
    std::string image = uploadedBytes(call, "file");
    if (!uploadNamesAreSafe(call) || !looksLikeImage(image)) {
        return Answer::error(code::kUploadRefused, "this picture cannot be used");
    }
    // The file is stored first because the row needs the address that store returns.
    std::string url = call.service.files().store("covers", "c" + std::to_string(call.userId), ".jpg", image);
    call.db.prepare("UPDATE users SET cover = ? WHERE id = ?").with(url, call.userId).run();
    return Answer::ok(Json::object().set("url", url));
}

Answer uploadVoice(Call& call) {
    std::string voice = uploadedBytes(call, "file");
    if (!uploadNamesAreSafe(call) || voice.empty())
        return Answer::error(code::kUploadRefused, "no recording");
    std::string url = call.service.files().store("voices", "v" + std::to_string(call.userId), ".mp4", voice);
    call.db.prepare("UPDATE users SET voice_file = ? WHERE id = ?").with(url, call.userId).run();
    return Answer::ok(Json::object().set("userid", call.userId).set("url", url));
}

// Empties the column without touching the stored recording. userVoice then answers with an empty
// voice_file, which is how a user without a recording appears.
Answer deleteVoice(Call& call) {
    call.db.prepare("UPDATE users SET voice_file = '' WHERE id = ?").with(call.userId).run();
    return Answer::ok();
}

Answer userVoice(Call& call) {
    long long userId = call.form.number("userid");
    Statement row = call.db.prepare("SELECT voice_file FROM users WHERE id = ?");
    row.with(userId);
    // An unknown user is an error, unlike a known user whose voice_file is empty.
    if (!row.step()) return Answer::error(code::kNotFound, "no such user");
    return Answer::ok(Json::object().set("userid", userId).set("voice_file", row.text(0)));
}

}  // namespace

void addProfileScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"GetUserDetail.php", Access::Anyone, userDetail});
    table.push_back({"UpdateNickName.php", Access::User, updateNickname});
    table.push_back({"updatepersonaldata.php", Access::User, updatePersonalData});
    table.push_back({"setcuravar.php", Access::User, setCurrentAvatar});
    table.push_back({"deleteavar.php", Access::User, deleteAvatar});
    table.push_back({"UpdateNotifyStat.php", Access::User, updateNotifyState});
    table.push_back({"UploadAvar.php", Access::User, uploadAvatar});
    table.push_back({"UploadCover.php", Access::User, uploadCover});
    table.push_back({"UploadUserVoice.php", Access::User, uploadVoice});
    table.push_back({"DeleteUserVoice.php", Access::User, deleteVoice});
    table.push_back({"GetUserVoice.php", Access::Anyone, userVoice});
}

}  // namespace service
