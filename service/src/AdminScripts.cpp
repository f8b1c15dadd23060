// The administrator's scripts: submission counts, scores, the launch cover and picture samples.
// Only an account marked as administrator in the database may call them.
#include <cstdlib>

#include "Rows.h"
#include "Service.h"

namespace service {

namespace {

// Counted in bytes, since substr on a std::string works on bytes.
constexpr size_t kCoverTextLimit = 64;
// Serves both as the default cover colour and as the mask that keeps a parsed colour within 24
// bits.
constexpr long long kWhite = 0xFFFFFF;

Answer worksCounts(Call& call) {
    // Rounds down to a whole multiple of 86400, the seconds in a day: with now = 1000000 the
    // remainder is 49600 and the day starts at 950400.
    long long dayStart = call.now - call.now % 86400;
    return Answer::ok(
        Json::object()
            .set("todaycounts",
                 call.db.scalar("SELECT COUNT(*) FROM works WHERE deleted = 0 AND uploadtime >= ?", 0,
                                dayStart))
            .set("totalcounts", call.db.scalar("SELECT COUNT(*) FROM works WHERE deleted = 0", 0)));
}

// Ranks by gmscore from high to low, with the lower id first among equal scores, by counting the
// works ahead and adding one. If work 9 has 70 points and works 3 and 5 have 50 each, two works
// stand ahead of work 5, so its rank is 3.
Answer workRank(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    long long score = call.db.scalar("SELECT gmscore FROM works WHERE id = ?", 0, workId);
    long long rank =
        call.db.scalar(
            "SELECT COUNT(*) FROM works WHERE deleted = 0 AND (gmscore > ?1 OR (gmscore = ?1 AND id < ?2))",
            0, score, workId) +
        1;
    return Answer::ok(Json::object().set("workid", workId).set("myrank", rank));
}

// Replaces the stored gmscore with the form's value instead of adding to it; workRank sees the new
// value on its next call.
Answer addScore(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    call.db.prepare("UPDATE works SET gmscore = ? WHERE id = ?")
        .with(call.form.number("gmscore"), workId)
        .run();
    return Answer::ok();
}

Answer setLaunchCover(Call& call) {
    long long workId = call.form.number("workid");
    if (!workExists(call.db, workId)) return Answer::error(code::kNotFound, "this work no longer exists");
    std::string text = call.form.text("mdesc").substr(0, kCoverTextLimit);
    std::string colourText = call.form.text("covercolor");
    size_t hex = colourText.find("0x");
    // Reads the hex digits after "0x", so "0xFF8800" gives 0xFF8800. Digits beyond 24 bits lose
    // their upper part to the mask, and text without "0x" gives white.
    long long colour =
        hex == std::string::npos ? kWhite : std::strtoll(colourText.c_str() + hex + 2, nullptr, 16) & kWhite;
    // The old cover is cleared before the new one is set; in the reverse order this statement
    // would also clear the new one.
    call.db.prepare("UPDATE works SET islaunchcover = 0 WHERE islaunchcover = 1").run();
    call.db.prepare("UPDATE works SET islaunchcover = 1, cover_desc = ?, covercolor = ? WHERE id = ?")
        .with(text, colour, workId)
        .run();
    return Answer::ok();
}

Answer cancelLaunchCover(Call& call) {
    call.db.prepare("UPDATE works SET islaunchcover = 0 WHERE id = ?").with(call.form.number("workid")).run();
    // The count covers matched rows, so an existing work that was not the cover still answers ok.
    // It must be read before another write runs on the connection.
    if (call.db.changes() == 0) return Answer::error(code::kNotFound, "no such work");
    return Answer::ok();
}

Answer makeSample(Call& call) {
    long long workId = call.form.number("workid");
    Statement work = call.db.prepare(
        "SELECT w.picid, w.canvasfile, w.canvasinfo, w.ownerid, u.nickname FROM works w JOIN users u ON u.id "
        "= w.ownerid "
        "WHERE w.id = ? AND w.deleted = 0");
    work.with(workId);
    if (!work.step()) return Answer::error(code::kNotFound, "this work no longer exists");
    // A work gets no second sample from here: a repeated call answers ok and leaves the first row
    // as it was.
    if (call.db.scalar("SELECT COUNT(*) FROM samples WHERE workid = ?", 0, workId) > 0) return Answer::ok();
    // The sample takes the work's own picture and files, whatever the form names.
    call.db
        .prepare(
            "INSERT INTO samples (workid, picid, sample_type, author, canvasfile, canvasinfo, ownerid, "
            "updatetime) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .with(workId, work.text(0), call.form.number("sampletype"), work.text(4), work.text(1), work.text(2),
              work.integer(3), call.now)
        .run();
    return Answer::ok();
}

Answer cancelSample(Call& call) {
    // The workid is bound twice so that a value of zero or less matches nothing: sampleid 7 with
    // workid 0 deletes row 7 alone, while a positive workid also deletes that work's samples.
    call.db.prepare("DELETE FROM samples WHERE id = ? OR (workid = ? AND ? > 0)")
        .with(call.form.number("sampleid"), call.form.number("workid"), call.form.number("workid"))
        .run();
    if (call.db.changes() == 0) return Answer::error(code::kNotFound, "no such sample");
    return Answer::ok();
}

}  // namespace

// The handlers above check no account themselves, so a new entry here needs the Administrator mark
// too.
void addAdminScripts(std::vector<ScriptEntry>& table) {
    table.push_back({"GetWorksCounts.php", Access::Administrator, worksCounts});
    table.push_back({"GetWorkRank.php", Access::Administrator, workRank});
    table.push_back({"AddGMScore.php", Access::Administrator, addScore});
    table.push_back({"GMUpdatelaunchcover.php", Access::Administrator, setLaunchCover});
    table.push_back({"cancellaunchcover.php", Access::Administrator, cancelLaunchCover});
    table.push_back({"SetUsersWorktAsSample.php", Access::Administrator, makeSample});
    table.push_back({"CancelSample.php", Access::Administrator, cancelSample});
}

}  // namespace service
