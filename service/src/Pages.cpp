#include "Pages.h"

#include <vector>

#include "FileStore.h"

namespace service {

namespace {

// The title is escaped here but the body goes in as it stands, so callers pass a raw title and a
// body whose texts they have escaped themselves.
std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + htmlEscape(title) +
           "</"
           "title><style>body{background:#F6F5F2;color:#333333;font-family:Inter,sans-serif;margin:24px;font-"
           "size:28px}"
           "h1{font-size:34px}p{color:#626262}.card{background:#FFFFFF;border:1px solid "
           "#E7E5E0;border-radius:16px;"
           "padding:16px;margin:0 0 24px "
           "0}img{width:100%;border-radius:16px}a{color:#4C74B1;text-decoration:none}"
           "</style></head><body>" +
           body + "</body></html>";
}

// Relative addresses of the file root resolve against the page's own address.
std::string fileAddress(const std::string& address) {
    return "../" + address;
}

}  // namespace

// Works in one pass over the source, so the "&" of an entity just written is not escaped again.
// Running it twice on a text would do that, turning "<" into "&amp;lt;". Both kinds of quotes are
// covered, so the result also fits inside an attribute.
std::string htmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string albumPage(Database& db, long long albumId) {
    Statement album = db.prepare("SELECT name, description FROM albums WHERE id = ?");
    album.with(albumId);
    if (!album.step()) return page("Album", "<h1>This album is gone</h1>");
    struct Card {
        std::string id, preview, text, owner, nickname;
    };
    // The rows are collected before any HTML is written because each card's link lists the ids of
    // all the cards, which are known only after the last row.
    std::vector<Card> cards;
    // The inner joins leave out an entry whose work or owner has no row. Ordering by work id fixes
    // both the order of the cards and the swipe order.
    Statement rows = db.prepare(
        "SELECT w.id, w.preview_m, w.mdesc, u.id, u.nickname FROM album_works r JOIN works w ON w.id = "
        "r.workid JOIN users "
        "u ON u.id = w.ownerid WHERE r.albumid = ? AND w.deleted = 0 ORDER BY w.id");
    rows.with(albumId);
    while (rows.step()) {
        cards.push_back({std::to_string(rows.integer(0)), rows.text(1), rows.text(2),
                         std::to_string(rows.integer(3)), rows.text(4)});
    }
    // Each work opens with the album's works as its swipe list.
    std::string swipe;
    // Works 7 and 9 give "=7=9", so the link on work 7 ends in "paintsworkid=7=7=9": the work to
    // open first, then the whole list including itself.
    for (const auto& card : cards) swipe += "=" + card.id;
    std::string body;
    for (const auto& card : cards) {
        body += "<div class=\"card\"><a href=\"bvlvdr://paintsworkid=" + card.id + swipe + "\"><img src=\"" +
                htmlEscape(fileAddress(card.preview)) + "\"></a><p>" + htmlEscape(card.text) +
                "</p><a href=\"bvlvdr://paintsuserid=" + card.owner + "\">" + htmlEscape(card.nickname) +
                "</a></div>";
    }
    // The album statement must still stand on its row here, as its name and description are read
    // after the works query has run.
    return page(album.text(0),
                "<h1>" + htmlEscape(album.text(0)) + "</h1><p>" + htmlEscape(album.text(1)) + "</p>" + body);
}

std::string sharePage(Database& db, long long userId, const std::string& picture, long long level) {
    Statement user = db.prepare("SELECT nickname FROM users WHERE id = ?");
    user.with(userId);
    std::string nickname = user.step() ? user.text(0) : std::string("A painter");
    std::string image;
    // Only an address inside the file root is shown as the picture.
    size_t slash = picture.rfind('/');
    // The address must start with "files/", and the parts before and after the last slash are
    // checked apart. For "files/works/a.png" the last slash is at 11, so the name is "a.png" and
    // the folder, 5 characters from position 6, is "works". An address that fails leaves the page
    // without a picture.
    if (picture.rfind("files/", 0) == 0 && slash != std::string::npos &&
        FileStore::safeName(picture.substr(slash + 1)) && FileStore::safeName(picture.substr(6, slash - 6))) {
        image = "<img src=\"" + htmlEscape(fileAddress(picture)) + "\">";
    }
    std::string stars;
    // A level above 5 shows five stars, and zero or less shows none.
    for (long long star = 0; star < level && star < 5; ++star) stars += "&#9733;";
    // The nickname goes raw into the title, which page escapes, and escaped into the heading,
    // which page leaves alone.
    return page(nickname + " on Pintavo", "<div class=\"card\">" + image + "<h1>" + htmlEscape(nickname) +
                                              " coloured this on Pintavo</h1><p>" + stars + "</p></div>");
}

// The invitation code is the user's id in decimal, so whatever accepts the code has to read it as
// an id.
std::string invitationPage(Database& db, long long userId) {
    Statement user = db.prepare("SELECT nickname FROM users WHERE id = ?");
    user.with(userId);
    std::string nickname = user.step() ? user.text(0) : std::string("A friend");
    return page("Join me on Pintavo",
                "<div class=\"card\"><h1>" + htmlEscape(nickname) +
                    " invites you to Pintavo</h1><p>Colour pictures together, share your works "
                    "and send gifts to the ones you love. Use the invitation code " +
                    std::to_string(userId) + " when you join.</p></div>");
}

std::string inviteFriendsPage(Database& db, long long userId) {
    long long friends = db.scalar("SELECT COUNT(*) FROM friends WHERE userid = ?", 0, userId);
    return page(
        "Invite friends",
        "<div id=\"appmask\"></div><h1>Invite friends</h1><div class=\"card\"><p>Colouring is better "
        "together. Send your friends your invitation and colour side by side.</p><p>Friends so far: " +
            std::to_string(friends) +
            "</p><a href=\"bvlvdr://showinvitesharelayer\">Send an invitation</a></div>");
}

// The percentages and the lowest level are plain text here, so a change to the ladder's rules has
// to be repeated by hand.
std::string ladderRulesPage() {
    return page(
        "Ladder rules",
        "<h1>Ladder rules</h1><div class=\"card\"><p>Every settled activity is one ladder round. Entries are "
        "ranked by their judging likes plus their likes.</p><p>The top 30 % of the entries of a round climb "
        "one "
        "level; the bottom 30 % drop one level, never below level 1. Everyone else keeps the "
        "level.</p><p>The "
        "ladder board ranks players by the scores of all their rounds.</p></div>");
}

}  // namespace service
