/*
 * Loads a content folder into database rows, stored files and canvas data. importContent checks
 * the JSON catalogue, then copies files and inserts rows as it walks the entries, and hands the
 * demo colourings back to its caller instead of storing them. canvasFromColouring builds the
 * binary canvas for each of those demos. importRobots works separately, from a CSV table. Absent
 * files and JSON members mostly turn into empty values or skipped entries, while a failing SQL
 * statement throws and ends the import.
 */
#include "ContentImport.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "Codec.h"
#include "Database.h"
#include "FileStore.h"

namespace service {

namespace {

constexpr int kDemoColourings = 3;
constexpr uint32_t kPaletteColours = 0xFFFFFFFF;  // the region uses its code's palette colours
constexpr uint32_t kFormatVersion = 1;

// An empty optional means the file could not be opened; an empty file gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Writes the low byte first whatever the machine's byte order: 0x1234 in two bytes becomes 34 12.
void appendWord(std::string& out, uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index)
        out.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
}

// Packs eight bits per channel into 5, 6 and 5 bits by dropping the low ones: 0xFF8000 gives 31,
// 32 and 0, packed as 0xFC00. Black comes out as 1 and white as 0xFFFE.
uint32_t rgb565(uint32_t rgb) {
    uint32_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    uint32_t packed = ((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3);
    // 0 and 0xFFFF would read as "no own colours".
    if (packed == 0) packed = 1;
    if (packed == 0xFFFF) packed = 0xFFFE;
    return packed;
}

// The value must be a JSON object, which the callers check first. A missing member and one that is
// not a string both give "".
std::string text(const rapidjson::Value& value, const char* key) {
    auto member = value.FindMember(key);
    return member != value.MemberEnd() && member->value.IsString() ? member->value.GetString()
                                                                   : std::string();
}

// Only JSON integers count: 3.5 or the string "3" gives 0, the same as a missing member.
long long number(const rapidjson::Value& value, const char* key) {
    auto member = value.FindMember(key);
    return member != value.MemberEnd() && member->value.IsInt64() ? member->value.GetInt64() : 0;
}

// Writes the array back as compact JSON text for a text column; anything but an array becomes
// "[]", so the column still holds valid JSON.
std::string arrayText(const rapidjson::Value& value, const char* key) {
    auto member = value.FindMember(key);
    if (member == value.MemberEnd() || !member->value.IsArray()) return "[]";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    member->value.Accept(writer);
    return buffer.GetString();
}

// Copies a file of the content build into the file root under its own name; "" when it is missing.
std::string storeContentFile(FileStore& files, const std::filesystem::path& res, const std::string& address) {
    if (address.empty()) return {};
    std::filesystem::path relative(address);
    // Only the last part of the address names the stored copy: "a/7.zip" is read from that
    // subfolder of res but stored as "7.zip".
    std::string name = relative.filename().string();
    if (!FileStore::safeName(name)) return {};
    auto bytes = readFile(res / relative);
    if (!bytes) return {};
    return files.storeNamed("drawdata", name, *bytes);
}

}  // namespace

// The layout is an 8-byte tag, a 4-byte region count, 16 bytes per region and a 4-byte version, so
// two regions take 8 + 4 + 32 + 4 = 48 bytes. The field widths must stay as they are for the file
// to be replayed.
std::string canvasFromColouring(const std::string& colouring) {
    // Collecting the regions first gives the count that precedes them, writes them in ascending
    // order and lets a later line for the same region replace an earlier one.
    std::map<int32_t, std::pair<int32_t, uint32_t>> regions;
    std::istringstream lines(colouring);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long long region = 0, code = 0;
        std::string colour;
        if (!(fields >> region >> code >> colour)) continue;
        // This runs for every line with three fields, so the colour must start with hex digits
        // even when a positive code makes it unused; otherwise stoul throws.
        uint32_t rgb = static_cast<uint32_t>(std::stoul(colour, nullptr, 16));
        // Without a positive code the packed colour fills both halves: FF8000 gives 0xFC00FC00.
        // Since rgb565 never returns 0xFFFF, this cannot be mistaken for kPaletteColours.
        uint32_t own = code > 0 ? kPaletteColours : (rgb565(rgb) << 16) | rgb565(rgb);
        regions[static_cast<int32_t>(region)] = {static_cast<int32_t>(code > 0 ? code : 20000), own};
    }
    std::string out = "DRAWCOLO";
    appendWord(out, static_cast<uint32_t>(regions.size()), 4);
    for (const auto& [region, colour] : regions) {
        appendWord(out, static_cast<uint32_t>(region), 4);
        appendWord(out, 0, 2);  // flat colour
        appendWord(out, 0, 2);  // no brightness step
        appendWord(out, static_cast<uint32_t>(colour.first), 4);
        appendWord(out, colour.second, 4);
    }
    appendWord(out, kFormatVersion, 4);
    return out;
}

int importRobots(Database& db, const std::string& resFolder, const std::string& password, long long now) {
    constexpr int kHeaderLines = 2;  // the names and the types of the columns
    if (resFolder.empty()) return 0;
    auto table = readFile(std::filesystem::path(resFolder) / "Data" / "RegularServerRobot.csv");
    if (!table) return 0;
    std::istringstream lines(*table);
    std::string line;
    int made = 0;
    // Counts every line read, including those skipped further down, so the header test depends on
    // position alone.
    for (int number = 0; std::getline(lines, line); ++number) {
        if (number < kHeaderLines) continue;
        std::istringstream fields(line);
        std::string index, userId, account;
        if (!std::getline(fields, index, ',') || !std::getline(fields, userId, ',') ||
            !std::getline(fields, account, ',')) {
            continue;
        }
        while (!account.empty() && (account.back() == '\r' || account.back() == ' ')) account.pop_back();
        // The id must be digits only, as stoll would throw on letters; an id with a leading space
        // is skipped too.
        if (account.empty() || userId.empty() || userId.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A fresh salt per robot gives each one a different digest although they share one
        // password.
        std::string salt = randomHex(16);
        db.prepare(
              "INSERT OR IGNORE INTO users (id, account, salt, password, nickname, golds, created) VALUES "
              "(?, ?, ?, ?, "
              "?, 500, ?)")
            .with(std::stoll(userId), account, salt, passwordDigest(password, salt), "Robot " + index, now)
            .run();
        // An insert that was ignored, for instance because the id is already taken, adds 0, so a
        // repeated import counts only new accounts.
        made += db.changes();
    }
    return made;
}

std::vector<ImportedPicture> importContent(Database& db, FileStore& files, const std::string& resFolder) {
    std::vector<ImportedPicture> pictures;
    if (resFolder.empty()) return pictures;
    std::filesystem::path res(resFolder);
    auto catalogue = readFile(res / "drawdata" / "pictures.json");
    if (!catalogue) return pictures;
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested JSON cannot exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(catalogue->c_str(), catalogue->size());
    // Both arrays are checked before the first insert, so a malformed catalogue leaves the
    // database untouched. HasMember has to come before each [] lookup, which requires the member
    // to exist.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("m_picinfo") ||
        !document["m_picinfo"].IsArray() || !document.HasMember("m_taginfo") ||
        !document["m_taginfo"].IsArray()) {
        return pictures;
    }
    // Row ids count the accepted entries from 1; the catalogue's own number goes into catalogid.
    int id = 0;
    for (const auto& entry : document["m_taginfo"].GetArray()) {
        if (!entry.IsObject()) continue;
        db.prepare(
              "INSERT INTO catalogues (id, catalogid, catalogtype, catalogname, catalogname_en, url, urlbig, "
              "displayRule, subcatalogid, subpicid, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .with(++id, number(entry, "catalogid"), number(entry, "catalogtype"), text(entry, "catalogname"),
                  text(entry, "catalogname"), storeContentFile(files, res, text(entry, "url")),
                  storeContentFile(files, res, text(entry, "urlbig")), text(entry, "displayRule"),
                  text(entry, "subcatalogid"), text(entry, "subpicid"), text(entry, "desc"))
            .run();
    }
    for (const auto& entry : document["m_picinfo"].GetArray()) {
        // A picid that is missing or not an integer reads as 0 and is skipped here as well.
        if (!entry.IsObject() || number(entry, "picid") <= 0) continue;
        int picid = static_cast<int>(number(entry, "picid"));
        // One stored preview serves both s_url and m_url in the row below.
        std::string middle = storeContentFile(files, res, text(entry, "m_url"));
        std::string big = storeContentFile(files, res, text(entry, "b_url"));
        // The region archive keeps its name ("<picid>.zip"); "updatetime" tells the game it changed.
        std::string archive = storeContentFile(files, res, text(entry, "d_url"));
        // Read again only for its size, which goes into zipsize; an archive that cannot be read
        // counts as 0.
        auto zipSize = readFile(res / text(entry, "d_url"));
        db.prepare(
              "INSERT INTO pictures (picid, zh_name, en_name, s_url, m_url, b_url, d_url, w, h, updatetime, "
              "isnew, "
              "zipsize, uploadLimit, bonusrange, backgroudMode, transparent, buttons) VALUES (?, ?, ?, ?, ?, "
              "?, ?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .with(picid, text(entry, "zh_name"), text(entry, "zh_name"), middle, middle, big, archive,
                  number(entry, "w"), number(entry, "h"), text(entry, "updatetime"), number(entry, "isnew"),
                  static_cast<long long>(zipSize ? zipSize->size() : 0), number(entry, "uploadLimit"),
                  text(entry, "bonusrange"), number(entry, "backgroudMode"),
                  arrayText(entry, "TransparentIndexes"), arrayText(entry, "buttonPos"))
            .run();

        ImportedPicture picture{picid, text(entry, "zh_name"), {}};
        for (int k = 1; k <= kDemoColourings; ++k) {
            // Picture 12 with k = 2 gives "12_2", and so the files 12_2_640.jpg, 12_2_480.jpg,
            // 12_2_150.jpg and 12_2.txt.
            std::string stem = std::to_string(picid) + "_" + std::to_string(k);
            auto demo = res / "demo";
            auto large = readFile(demo / (stem + "_640.jpg")), medium = readFile(demo / (stem + "_480.jpg")),
                 small = readFile(demo / (stem + "_150.jpg")), colouring = readFile(demo / (stem + ".txt"));
            // A demo needs all four files. A gap does not end the search: with number 2
            // incomplete, 1 and 3 are still taken and become neighbours in the vector.
            if (!large || !medium || !small || !colouring) continue;
            picture.colourings.push_back({*large, *medium, *small, canvasFromColouring(*colouring)});
        }
        // A picture without any complete demo is returned too, with an empty list of colourings.
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace service
