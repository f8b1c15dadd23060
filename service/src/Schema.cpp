/*
 * Lays out the service's SQLite tables and brings an older database up to that layout.
 * createSchema first runs one long batch of CREATE statements, which leaves existing tables as
 * they are, and then a small helper adds late columns to the pictures table where they are
 * missing. Both steps go by what the database already holds, not by a stored version number, so
 * the function can run at each start. It has to run before other code prepares statements on these
 * tables, because SQLite refuses to prepare a statement that names an unknown table or column.
 */
#include "Schema.h"

#include <string>

#include "Database.h"

namespace service {

// Works in two passes: the CREATE batch, then addColumn for columns that joined a table later. On
// a new database the first pass makes everything and the addColumn calls find their columns
// present. On an older one the first pass skips the pictures table it finds, and only addColumn
// changes it. A new column for an existing table therefore needs two edits with the same type and
// default: one in the CREATE statement and one addColumn call. A new table or index needs only its
// CREATE statement, with IF NOT EXISTS. No transaction is opened here.
void createSchema(Database& database) {
    // The constraints hold rules that queries can lean on. Neither golds nor the count in bags can
    // drop below zero: with golds at 5, an UPDATE that takes away 8 fails and the row keeps 5.
    // Two-column keys allow one row per pair, so a second like by the same user on the same work
    // conflicts with the first. A follow has a direction, so two users who follow each other take
    // two rows. An id declared INTEGER PRIMARY KEY is SQLite's row id, which SQLite picks itself
    // when an INSERT leaves it out.
    database.execute(R"SQL(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  account TEXT NOT NULL UNIQUE,
  salt TEXT NOT NULL,
  password TEXT NOT NULL,
  nickname TEXT NOT NULL DEFAULT '',
  avar TEXT NOT NULL DEFAULT '',
  cover TEXT NOT NULL DEFAULT '',
  profile TEXT NOT NULL DEFAULT '',
  level TEXT NOT NULL DEFAULT '1-1',
  exp INTEGER NOT NULL DEFAULT 0,
  golds INTEGER NOT NULL DEFAULT 0 CHECK (golds >= 0),
  wealthscore INTEGER NOT NULL DEFAULT 0,
  ladderlevel INTEGER NOT NULL DEFAULT 1,
  ladderscore INTEGER NOT NULL DEFAULT 0,
  judgelevel INTEGER NOT NULL DEFAULT 1,
  judgescore INTEGER NOT NULL DEFAULT 0,
  judgecorrect INTEGER NOT NULL DEFAULT 0,
  judgecount INTEGER NOT NULL DEFAULT 0,
  socialscore INTEGER NOT NULL DEFAULT 0,
  sex INTEGER NOT NULL DEFAULT 0,
  birth TEXT NOT NULL DEFAULT '',
  place TEXT NOT NULL DEFAULT '',
  signature TEXT NOT NULL DEFAULT '',
  voice_file TEXT NOT NULL DEFAULT '',
  notifystat INTEGER NOT NULL DEFAULT 1,
  invitationstatus INTEGER NOT NULL DEFAULT 1,
  bindtype INTEGER NOT NULL DEFAULT 0,
  social_id TEXT NOT NULL DEFAULT '',
  is_admin INTEGER NOT NULL DEFAULT 0,
  devicetoken TEXT NOT NULL DEFAULT '',
  userdata TEXT NOT NULL DEFAULT '',
  last_signed TEXT NOT NULL DEFAULT '',
  last_online TEXT NOT NULL DEFAULT '',
  news_seen INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS sessions (
  token TEXT PRIMARY KEY,
  userid INTEGER NOT NULL REFERENCES users(id),
  created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS avatars (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL REFERENCES users(id),
  url TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS pictures (
  picid INTEGER PRIMARY KEY,
  zh_name TEXT NOT NULL DEFAULT '',
  en_name TEXT NOT NULL DEFAULT '',
  s_url TEXT NOT NULL DEFAULT '',
  m_url TEXT NOT NULL DEFAULT '',
  b_url TEXT NOT NULL DEFAULT '',
  d_url TEXT NOT NULL DEFAULT '',
  w INTEGER NOT NULL DEFAULT 640,
  h INTEGER NOT NULL DEFAULT 640,
  updatetime TEXT NOT NULL DEFAULT '',
  isnew INTEGER NOT NULL DEFAULT 0,
  zipsize INTEGER NOT NULL DEFAULT 0,
  uploadLimit INTEGER NOT NULL DEFAULT 0,
  bonusrange TEXT NOT NULL DEFAULT '',
  backgroudMode INTEGER NOT NULL DEFAULT 0,
  transparent TEXT NOT NULL DEFAULT '[]',
  buttons TEXT NOT NULL DEFAULT '[]'
);
CREATE TABLE IF NOT EXISTS catalogues (
  id INTEGER PRIMARY KEY,
  catalogid INTEGER NOT NULL,
  catalogtype INTEGER NOT NULL DEFAULT 0,
  catalogname TEXT NOT NULL DEFAULT '',
  catalogname_en TEXT NOT NULL DEFAULT '',
  url TEXT NOT NULL DEFAULT '',
  urlbig TEXT NOT NULL DEFAULT '',
  displayRule TEXT NOT NULL DEFAULT '',
  subcatalogid TEXT NOT NULL DEFAULT '',
  subpicid TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS gift_kinds (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  diamond INTEGER NOT NULL,
  type INTEGER NOT NULL DEFAULT 0,
  exp INTEGER NOT NULL DEFAULT 0,
  wealth_score INTEGER NOT NULL DEFAULT 0,
  gift_score INTEGER NOT NULL DEFAULT 0,
  image TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS frames (
  id INTEGER PRIMARY KEY,
  idx INTEGER NOT NULL,
  name TEXT NOT NULL,
  width INTEGER NOT NULL,
  height INTEGER NOT NULL,
  small TEXT NOT NULL DEFAULT '',
  big TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS signed_awards (
  id INTEGER PRIMARY KEY,
  signed_type INTEGER NOT NULL,
  threshold INTEGER NOT NULL,
  award_type INTEGER NOT NULL,
  award_quantity INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS works (
  id INTEGER PRIMARY KEY,
  ownerid INTEGER NOT NULL REFERENCES users(id),
  picid TEXT NOT NULL DEFAULT '',
  mdesc TEXT NOT NULL DEFAULT '',
  canvasfile TEXT NOT NULL DEFAULT '',
  canvasinfo TEXT NOT NULL DEFAULT '',
  preview TEXT NOT NULL DEFAULT '',
  preview_m TEXT NOT NULL DEFAULT '',
  preview_big TEXT NOT NULL DEFAULT '',
  photourl TEXT NOT NULL DEFAULT '',
  uploadtime INTEGER NOT NULL,
  gmscore INTEGER NOT NULL DEFAULT 0,
  covercolor INTEGER NOT NULL DEFAULT 16777215,
  islaunchcover INTEGER NOT NULL DEFAULT 0,
  cover_desc TEXT NOT NULL DEFAULT '',
  activity_id INTEGER NOT NULL DEFAULT 0,
  judge_like_count INTEGER NOT NULL DEFAULT 0,
  judgescore INTEGER NOT NULL DEFAULT 0,
  namingid INTEGER NOT NULL DEFAULT 0,
  namingcontent TEXT NOT NULL DEFAULT '',
  namingtime TEXT NOT NULL DEFAULT '',
  gift_score INTEGER NOT NULL DEFAULT 0,
  deleted INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS works_by_owner ON works(ownerid);
CREATE TABLE IF NOT EXISTS likes (
  id INTEGER PRIMARY KEY,
  workid INTEGER NOT NULL REFERENCES works(id),
  userid INTEGER NOT NULL REFERENCES users(id),
  time INTEGER NOT NULL,
  unread INTEGER NOT NULL DEFAULT 1,
  UNIQUE (workid, userid)
);
CREATE TABLE IF NOT EXISTS comments (
  id INTEGER PRIMARY KEY,
  workid INTEGER NOT NULL REFERENCES works(id),
  userid INTEGER NOT NULL REFERENCES users(id),
  viaid INTEGER NOT NULL DEFAULT 0,
  viacommentid INTEGER NOT NULL DEFAULT 0,
  content TEXT NOT NULL,
  time INTEGER NOT NULL,
  unread INTEGER NOT NULL DEFAULT 1,
  type INTEGER NOT NULL DEFAULT 0,
  extra_info TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS follows (
  follower INTEGER NOT NULL REFERENCES users(id),
  followee INTEGER NOT NULL REFERENCES users(id),
  time INTEGER NOT NULL,
  unread INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (follower, followee)
);
CREATE TABLE IF NOT EXISTS bags (
  userid INTEGER NOT NULL REFERENCES users(id),
  giftid INTEGER NOT NULL REFERENCES gift_kinds(id),
  count INTEGER NOT NULL CHECK (count >= 0),
  PRIMARY KEY (userid, giftid)
);
CREATE TABLE IF NOT EXISTS gift_log (
  id INTEGER PRIMARY KEY,
  sender INTEGER NOT NULL REFERENCES users(id),
  workid INTEGER NOT NULL REFERENCES works(id),
  giftid INTEGER NOT NULL,
  count INTEGER NOT NULL,
  comment TEXT NOT NULL DEFAULT '',
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS notifications (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  notify_type INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '',
  content TEXT NOT NULL DEFAULT '',
  time INTEGER NOT NULL,
  delivered INTEGER NOT NULL DEFAULT 0,
  competitionid INTEGER NOT NULL DEFAULT 0,
  award_exp INTEGER NOT NULL DEFAULT 0,
  award_diamond INTEGER NOT NULL DEFAULT 0,
  award_status INTEGER NOT NULL DEFAULT 0,
  refid INTEGER NOT NULL DEFAULT 0,
  url TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS activities (
  id INTEGER PRIMARY KEY,
  activitytype INTEGER NOT NULL DEFAULT 0,
  rule_judge INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  title TEXT NOT NULL DEFAULT '',
  subtitle TEXT NOT NULL DEFAULT '',
  coverimage TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  detail TEXT NOT NULL DEFAULT '',
  is_pk INTEGER NOT NULL DEFAULT 0,
  rule_userlevel INTEGER NOT NULL DEFAULT 0,
  rule_local_work INTEGER NOT NULL DEFAULT 1,
  local_work_cost INTEGER NOT NULL DEFAULT 20,
  rule_picids TEXT NOT NULL DEFAULT '',
  rule_colorpelette TEXT NOT NULL DEFAULT '',
  award_describe TEXT NOT NULL DEFAULT '',
  previewdate INTEGER NOT NULL,
  startdate INTEGER NOT NULL,
  enddate INTEGER NOT NULL,
  judgestart INTEGER NOT NULL,
  judgeend INTEGER NOT NULL,
  destroydate INTEGER NOT NULL,
  award_judge_diamond INTEGER NOT NULL DEFAULT 2,
  calculated INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS activity_awards (
  id INTEGER PRIMARY KEY,
  activityid INTEGER NOT NULL REFERENCES activities(id),
  range_start INTEGER NOT NULL,
  range_end INTEGER NOT NULL,
  diamond INTEGER NOT NULL,
  exp INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS judgements (
  userid INTEGER NOT NULL,
  workid INTEGER NOT NULL,
  liked INTEGER NOT NULL,
  time INTEGER NOT NULL,
  PRIMARY KEY (userid, workid)
);
CREATE TABLE IF NOT EXISTS pk_supports (
  activityid INTEGER NOT NULL,
  userid INTEGER NOT NULL,
  picid TEXT NOT NULL,
  PRIMARY KEY (activityid, userid)
);
CREATE TABLE IF NOT EXISTS pk_comments (
  id INTEGER PRIMARY KEY,
  activityid INTEGER NOT NULL,
  userid INTEGER NOT NULL,
  viaid INTEGER NOT NULL DEFAULT 0,
  content TEXT NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ladder_log (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  round INTEGER NOT NULL,
  competitionid INTEGER NOT NULL,
  workid INTEGER NOT NULL,
  change_type INTEGER NOT NULL,
  level_before INTEGER NOT NULL,
  level_after INTEGER NOT NULL,
  rank INTEGER NOT NULL,
  defeat_rate INTEGER NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS albums (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  preview TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS album_works (
  albumid INTEGER NOT NULL REFERENCES albums(id),
  workid INTEGER NOT NULL REFERENCES works(id),
  PRIMARY KEY (albumid, workid)
);
CREATE TABLE IF NOT EXISTS samples (
  id INTEGER PRIMARY KEY,
  workid INTEGER NOT NULL DEFAULT 0,
  picid TEXT NOT NULL,
  sample_type INTEGER NOT NULL DEFAULT 0,
  author TEXT NOT NULL DEFAULT '',
  canvasfile TEXT NOT NULL DEFAULT '',
  canvasinfo TEXT NOT NULL DEFAULT '',
  ownerid INTEGER NOT NULL DEFAULT 0,
  updatetime INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS linedrafts (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  url TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS feedback (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  content TEXT NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS reports (
  id INTEGER PRIMARY KEY,
  reporterid INTEGER NOT NULL,
  workid INTEGER NOT NULL,
  reason TEXT NOT NULL DEFAULT '',
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS gold_events (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  gold_type INTEGER NOT NULL,
  quantity INTEGER NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS friend_applications (
  id INTEGER PRIMARY KEY,
  applicant INTEGER NOT NULL,
  target INTEGER NOT NULL,
  time INTEGER NOT NULL,
  state INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS friend_events (
  id INTEGER PRIMARY KEY,
  userid INTEGER NOT NULL,
  other INTEGER NOT NULL,
  event_enum INTEGER NOT NULL,
  applyid INTEGER NOT NULL,
  time INTEGER NOT NULL,
  delivered INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS friends (
  userid INTEGER NOT NULL,
  friendid INTEGER NOT NULL,
  PRIMARY KEY (userid, friendid)
);
CREATE TABLE IF NOT EXISTS rooms (
  id INTEGER PRIMARY KEY,
  picid INTEGER NOT NULL,
  creator INTEGER NOT NULL,
  ispublic INTEGER NOT NULL DEFAULT 1,
  preview TEXT NOT NULL DEFAULT '',
  createtime INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS room_members (
  roomid INTEGER NOT NULL REFERENCES rooms(id),
  userid INTEGER NOT NULL,
  last_draw_time INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (roomid, userid)
);
CREATE TABLE IF NOT EXISTS room_actions (
  roomid INTEGER NOT NULL REFERENCES rooms(id),
  step INTEGER NOT NULL,
  userid INTEGER NOT NULL,
  pos_x INTEGER NOT NULL, pos_y INTEGER NOT NULL,
  new_colortype INTEGER NOT NULL, new_color INTEGER NOT NULL, new_color_additional INTEGER NOT NULL,
  old_colortype INTEGER NOT NULL, old_color INTEGER NOT NULL, old_color_additional INTEGER NOT NULL,
  PRIMARY KEY (roomid, step)
);
CREATE TABLE IF NOT EXISTS invitations (
  id INTEGER PRIMARY KEY,
  roomid INTEGER NOT NULL REFERENCES rooms(id),
  inviter INTEGER NOT NULL,
  invitee INTEGER NOT NULL,
  time INTEGER NOT NULL,
  state INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS room_news (
  id INTEGER PRIMARY KEY,
  roomid INTEGER NOT NULL,
  userid INTEGER NOT NULL,
  eventtype INTEGER NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)SQL");

    // Databases made before these columns existed get them added.
    auto addColumn = [&](const char* table, const char* column, const char* definition) {
        Statement info = database.prepare(std::string("PRAGMA table_info(") + table + ")");
        while (info.step()) {
            // Field 1 of a table_info row is the column's name; field 0 is its position. The
            // return leaves only the lambda, so the next addColumn call still runs. Without this
            // check a second start would fail, since SQLite's ADD COLUMN has no IF NOT EXISTS form
            // and rejects a name that is already there. Spell the name as in the CREATE statement,
            // capitals included: the comparison is exact, while SQLite takes uploadLimit and
            // uploadlimit for the same column.
            if (info.text(1) == column) return;
        }
        // Reached only when no row carried the name. For the last call below the text becomes
        // ALTER TABLE pictures ADD COLUMN buttons TEXT NOT NULL DEFAULT '[]'. The default is
        // required: SQLite refuses to add a NOT NULL column without a non-null one, because rows
        // already in the table need a value for it. The same definition without a default would be
        // accepted in a CREATE statement. SQLite cannot add PRIMARY KEY or UNIQUE columns this way
        // either.
        database.execute(std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " " + definition);
    };
    // ADD COLUMN puts a column last, and these calls follow the order of the CREATE statement,
    // where the same columns come after zipsize. A table that lacks all of them thus ends with the
    // same column positions as a new one. Each call checks for itself: a table that lacks only
    // buttons passes four calls untouched and is altered by the fifth.
    addColumn("pictures", "uploadLimit", "INTEGER NOT NULL DEFAULT 0");
    addColumn("pictures", "bonusrange", "TEXT NOT NULL DEFAULT ''");
    addColumn("pictures", "backgroudMode", "INTEGER NOT NULL DEFAULT 0");
    // The default is the text of an empty JSON array, not an empty string, so older rows read as a
    // list with no entries, just as new rows do when the column is left out.
    addColumn("pictures", "transparent", "TEXT NOT NULL DEFAULT '[]'");
    addColumn("pictures", "buttons", "TEXT NOT NULL DEFAULT '[]'");
}

}  // namespace service
