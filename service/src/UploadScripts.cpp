// Scripts that take files: submitting a work with its previews, a user's own line drawing, a room's
// preview or a shared work's, and the administrator's sample upload and preview re-upload.
#include "Activities.h"
#include "Codec.h"
#include "Rows.h"
#include "Service.h"
#include "Uploads.h"
#include "WorkFiles.h"

namespace service {

namespace {

// Counted in bytes, since std::string::size() is compared, so text in multi-byte UTF-8 reaches the
// limit with fewer characters. uploadWork refuses a longer description, while uploadLineDraft cuts
// it.
constexpr size_t kDescriptionLimit = 200;
constexpr long long kFirstWorkGold = 10;
// Goes into award_type when the upload earned gold; an upload without an award sends 0 there.
constexpr long long kAwardGold = 1;

// Accepts 1 to 11 ASCII digits: "40712" passes, while an empty text, "-5", "4.2" and a text of 12
// digits do not. uploadSample builds a file name from such a text, so letting other characters in
// would change what names can arise there.
bool numericText(const std::string& text) {
    return !text.empty() && text.size() < 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Every check on the form and the files comes before storeWorkFiles, so a refused upload leaves
// neither files nor rows behind. Keep new checks above that call.
Answer uploadWork(Call& call) {
    if (!uploadNamesAreSafe(call)) return Answer::error(code::kUploadRefused, "bad file name");
    std::string canvas = uploadedBytes(call, "file");
    std::string small = uploadedBytes(call, "file0"), middle = uploadedBytes(call, "file1"),
                big = uploadedBytes(call, "file2");
    // The middle preview may be missing, because storeWorkFiles puts the big one in its place;
    // when it is sent, it must be a picture like the others. The canvas is only checked for being
    // there, as its format is not examined here.
    if (canvas.empty() || !looksLikeImage(small) || !looksLikeImage(big) ||
        (!middle.empty() && !looksLikeImage(middle))) {
        return Answer::error(code::kUploadRefused, "a work needs its file and its previews");
    }
    std::string picid = call.form.text("picid");
    std::string description = call.form.text("mdesc");
    if (!numericText(picid)) return Answer::error(code::kBadRequest, "bad picture id");
    if (description.size() > kDescriptionLimit)
        return Answer::error(code::kBadRequest, "description too long");
    long long activity = call.form.number("competitionid");
    // A competitionid of 0 enters the work in no activity and skips the phase test. Any other id
    // must belong to an activity that is in its playing phase at the time fixed for this request.
    if (activity != 0 && activityPhase(call.db, activity, call.now) != Phase::Playing) {
        return Answer::error(code::kForbidden, "this activity takes no works now");
    }

    // Has to be asked before the INSERT below, or the new work would count itself and no upload
    // would earn the gold. Deleted works count too, as the query has no test on deleted, so
    // deleting a work and uploading the same picture again earns nothing.
    bool firstOfPicture = call.db.scalar("SELECT COUNT(*) FROM works WHERE ownerid = ? AND picid = ?", 0,
                                         call.userId, picid) == 0;
    std::string photo = uploadedBytes(call, "file3"), placement = uploadedBytes(call, "file4");
    if (!photo.empty() && !looksLikeImage(photo))
        return Answer::error(code::kUploadRefused, "the background is no picture");
    WorkFiles stored = storeWorkFiles(call.service.files(), "works", call.userId, canvas, small, middle, big);
    std::string photoUrl;
    if (!photo.empty()) {
        // The placement of the photo lies beside it, with ".bin" for ".jpg", where the game looks for it.
        std::string photoStem = stored.canvasfile.substr(stored.canvasfile.rfind('/') + 1);
        // Cuts the four characters of ".bin" off the canvas name: "w7_0123456789ab.bin" becomes
        // "w7_0123456789ab_photo". The cut depends on the extension that storeWorkFiles gives the
        // canvas, so the two must change together.
        photoStem = photoStem.substr(0, photoStem.size() - 4) + "_photo";
        photoUrl = call.service.files().storeNamed("works", photoStem + ".jpg", photo);
        call.service.files().storeNamed("works", photoStem + ".bin", placement);
    }
    // The canvas is kept twice: as a file, named by canvasfile, and as base64 text in canvasinfo.
    // photourl stays empty when no background photo came.
    call.db
        .prepare(
            "INSERT INTO works (ownerid, picid, mdesc, canvasfile, canvasinfo, preview, preview_m, "
            "preview_big, "
            "photourl, uploadtime, activity_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .with(call.userId, picid, description, stored.canvasfile, base64Encode(canvas), stored.preview,
              stored.preview_m, stored.preview_big, photoUrl, call.now, activity)
        .run();
    long long award = firstOfPicture ? kFirstWorkGold : 0;
    // The gold is added before the answer reads golds again, so hadgolds already includes the
    // award: a user with 50 gets award_quantity 10 and hadgolds 60.
    if (award)
        call.db.prepare("UPDATE users SET golds = golds + ? WHERE id = ?").with(award, call.userId).run();
    return Answer::ok(
        Json::object()
            .set("res", 1)
            .set("award_type", award ? kAwardGold : 0)
            .set("award_quantity", award)
            .set("hadgolds", call.db.scalar("SELECT golds FROM users WHERE id = ?", 0, call.userId))
            .set("url", stored.preview_big)
            .set("competition_result", activity ? 1 : 0)
            .set("award_gift", 0));
}

// Stores the picture under a name that starts with the user's id, then records its address. A
// description over the limit is cut to its first 200 bytes instead of being refused as in
// uploadWork.
Answer uploadLineDraft(Call& call) {
    std::string image = uploadedBytes(call, "file");
    if (!uploadNamesAreSafe(call) || !looksLikeImage(image))
        return Answer::error(code::kUploadRefused, "not a picture");
    std::string url = call.service.files().store("drafts", "d" + std::to_string(call.userId), ".jpg", image);
    call.db.prepare("INSERT INTO linedrafts (userid, url, description, time) VALUES (?, ?, ?, ?)")
        .with(call.userId, url, call.form.text("desc").substr(0, kDescriptionLimit), call.now)
        .run();
    return Answer::ok(Json::object().set("url", url));
}

// Serves two purposes, told apart by gameid. With a room id, the new picture replaces the room's
// preview address; without one, the picture is stored and no table changes.
Answer uploadRoomPreview(Call& call) {
    long long roomId = call.form.number("gameid");
    std::string image = uploadedBytes(call, "file");
    if (!uploadNamesAreSafe(call) || !looksLikeImage(image))
        return Answer::error(code::kUploadRefused, "not a picture");
    // A game id of 0 or below is no room: the picture is a work's preview for sharing, filed
    // under the user and answered with its address.
    if (roomId <= 0) {
        std::string url =
            call.service.files().store("shares", "s" + std::to_string(call.userId), ".jpg", image);
        return Answer::ok(Json::object().set("url", url));
    }
    // Tested before the picture is stored, so a user outside the room neither adds a file nor
    // changes the room's row. An unknown room has no members and ends here as well.
    if (call.db.scalar("SELECT COUNT(*) FROM room_members WHERE roomid = ? AND userid = ?", 0, roomId,
                       call.userId) == 0) {
        return Answer::error(code::kForbidden, "only members update a room");
    }
    std::string url = call.service.files().store("rooms", "r" + std::to_string(roomId), ".jpg", image);
    call.db.prepare("UPDATE rooms SET preview = ? WHERE id = ?").with(url, roomId).run();
    return Answer::ok(Json::object().set("url", url));
}

// Adds a sample canvas for a picture, in the same layout storeWorkFiles uses: the canvas in a
// ".bin" file and the big preview beside it.
Answer uploadSample(Call& call) {
    std::string canvas = uploadedBytes(call, "file");
    std::string picid = call.form.text("picid");
    if (!uploadNamesAreSafe(call) || canvas.empty())
        return Answer::error(code::kUploadRefused, "no sample file");
    // Must stay ahead of store(), because picid becomes part of the file name.
    if (!numericText(picid)) return Answer::error(code::kBadRequest, "bad picture id");
    std::string url = call.service.files().store("samples", "s" + picid, ".bin", canvas);
    // The game shows a sample through the big preview beside its file; an uploaded sample brings
    // none, so the picture's own big image stands there.
    Statement picture = call.db.prepare("SELECT b_url FROM pictures WHERE picid = ?");
    picture.with(picid);
    // A picture without a row, or whose file cannot be read, gives an empty preview; the sample is
    // added all the same.
    std::string preview =
        picture.step() ? call.service.files().read(picture.text(0)).value_or(std::string()) : "";
    std::string name = url.substr(url.rfind('/') + 1);
    // Replaces ".bin" by "_big.jpg", so a canvas stored as X.bin gets its preview at X_big.jpg.
    call.service.files().storeNamed("samples", name.substr(0, name.size() - 4) + "_big.jpg", preview);
    call.db
        .prepare(
            "INSERT INTO samples (picid, sample_type, author, canvasfile, canvasinfo, ownerid, updatetime) "
            "VALUES "
            "(?, ?, ?, ?, ?, ?, ?)")
        .with(picid, call.form.number("sampletype"), call.form.text("author").substr(0, 64), url,
              base64Encode(canvas), call.userId, call.now)
        .run();
    return Answer::ok(Json::object().set("url", url));
}

// Replaces the previews of an existing work. The digest in the stem covers the previews, so new
// ones lead to a new stem, and the canvas has to move along with them.
Answer reuploadPreviews(Call& call) {
    long long workId = call.form.number("workid");
    Statement work =
        call.db.prepare("SELECT ownerid, canvasfile, preview_m FROM works WHERE id = ? AND deleted = 0");
    work.with(workId);
    if (!work.step()) return Answer::error(code::kNotFound, "this work no longer exists");
    std::string small = uploadedBytes(call, "file0"), middle = uploadedBytes(call, "file1"),
                big = uploadedBytes(call, "file2");
    if (!uploadNamesAreSafe(call) || !looksLikeImage(small) || !looksLikeImage(big) ||
        (!middle.empty() && !looksLikeImage(middle))) {
        return Answer::error(code::kUploadRefused, "previews missing");
    }
    std::string canvas = call.service.files().read(work.text(1)).value_or(std::string());
    // Without a new middle preview the stored one is kept, and if that cannot be read the new big
    // one stands in.
    if (middle.empty()) middle = call.service.files().read(work.text(2)).value_or(big);
    // The canvas is stored again under the new stem, so that its big preview stays beside it.
    WorkFiles stored =
        storeWorkFiles(call.service.files(), "works", work.integer(0), canvas, small, middle, big);
    // The four addresses share one stem and are changed together. photourl stays as it is, because
    // the photo's placement is looked for beside the photo and not beside the canvas.
    call.db
        .prepare("UPDATE works SET canvasfile = ?, preview = ?, preview_m = ?, preview_big = ? WHERE id = ?")
        .with(stored.canvasfile, stored.preview, stored.preview_m, stored.preview_big, workId)
        .run();
    // Samples made from this work point at its canvas file. They must follow it to the new stem,
    // or they would go on showing the old big preview.
    call.db.prepare("UPDATE samples SET canvasfile = ?, updatetime = ? WHERE workid = ?")
        .with(stored.canvasfile, call.now, workId)
        .run();
    return Answer::ok();
}

}  // namespace

// Service::handle checks the access level before it runs a script. The scripts here therefore
// count on a real user in call.userId, and the two administrator scripts make no check of their
// own.
void addUploadScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"UpLoadWork.php", Access::User, uploadWork});
    table.push_back({"UploadLinedraft.php", Access::User, uploadLineDraft});
    table.push_back({"UploadPreview.php", Access::User, uploadRoomPreview});
    table.push_back({"UploadSample.php", Access::Administrator, uploadSample});
    table.push_back({"ReUpLoadworksPreview.php", Access::Administrator, reuploadPreviews});
}

}  // namespace service
