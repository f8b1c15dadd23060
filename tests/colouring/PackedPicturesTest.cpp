// Checks every picture the build packed: its zip loads through the region data
// readers, its region count lies in its table row's range, and its catalogue
// record in the manifest points at real files.
#include "colouring/RegionData.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace regiondata;

namespace {

// This is 64 MiB. The size a zip entry states is held against it before memory is reserved, so a
// damaged entry fails the test instead of asking for a huge buffer.
constexpr zip_uint64_t kMemberCap = 64u << 20;

fs::path resourceFolder() {
    // A variable that is set but empty still counts as set and gives an empty path.
    const char* fromEnvironment = std::getenv("PINTAVO_RES_DIR");
    return fromEnvironment ? fs::path(fromEnvironment) : fs::path(PINTAVO_BUILD_DIR) / "res";
}

// Cells are cut at every comma with no regard for quotes, so a comma inside a cell would shift all
// later columns. An empty last cell is not stored, which leaves the row shorter. A table that
// can't be opened gives no rows, and the test's minimum of 16 catches that.
std::vector<std::vector<std::string>> pictureRows() {
    std::ifstream in(fs::path(PINTAVO_SOURCE_DIR) / "assets/tables/Picture.csv");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// Gives nothing when the member is absent, over the cap, can't be opened or yields fewer bytes
// than its entry states. The file is closed before the length is compared, so a short read
// releases it too.
std::optional<std::vector<std::uint8_t>> readMember(zip_t* archive, const char* name) {
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0 || stat.size > kMemberCap) return std::nullopt;
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes(stat.size);
    const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}

// A column past the end of a short row reads as empty text, which std::atoi turns into 0.
std::string field(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string();
}

}  // namespace

// Walks the table row by row and compares three sources for each picture: the row itself, the
// members of its zip and its manifest record. An ASSERT in the loop ends the whole test at that
// picture, while an EXPECT lets the remaining checks and pictures run.
TEST(PackedPictures, EveryPictureLoadsWithinItsRegionRange) {
    const auto rows = pictureRows();
    ASSERT_GE(rows.size(), 16u);
    std::ifstream manifestFile(resourceFolder() / "drawdata/pictures.json");
    std::stringstream text;
    text << manifestFile.rdbuf();
    rapidjson::Document manifest;
    // The iterative flag makes RapidJSON parse without recursion, so nesting depth doesn't use up
    // the stack.
    manifest.Parse<rapidjson::kParseIterativeFlag>(text.str().c_str());
    ASSERT_TRUE(manifest.IsObject() && manifest.HasMember("m_picinfo") && manifest["m_picinfo"].IsArray());
    std::set<int> catalogues;
    // The smallest count starts at 2^30, above any real one, so the first picture replaces it.
    int withBonus = 0, withWindow = 0, largest = 0, smallest = 1 << 30;
    for (const auto& row : rows) {
        const std::string id = field(row, 1);
        SCOPED_TRACE("picture " + id);
        const int width = std::atoi(field(row, 4).c_str());
        const int height = std::atoi(field(row, 5).c_str());
        const int low = std::atoi(field(row, 9).c_str());
        const int high = std::atoi(field(row, 10).c_str());
        catalogues.insert(std::atoi(field(row, 6).c_str()));
        EXPECT_TRUE(fs::exists(resourceFolder() / "Draw" / (id + ".png")));

        int error = 0;
        zip_t* archive =
            zip_open((resourceFolder() / "drawdata" / (id + ".zip")).c_str(), ZIP_RDONLY, &error);
        ASSERT_NE(archive, nullptr);
        const auto draw = readMember(archive, "Draw.bin");
        const auto group = readMember(archive, "Group.bin");
        const auto usage = readMember(archive, "IndexUsage.bin");
        // The members were copied out, so the archive can be closed here, before the check below
        // may leave the test.
        zip_close(archive);
        ASSERT_TRUE(draw && group && usage);

        PixelImage index;
        ASSERT_EQ(readDrawBin(*draw, width, height, index), Error::None);
        Groups groups;
        ASSERT_EQ(readGroupBin(*group, groups), Error::None);
        std::vector<PictureUsage> records;
        ASSERT_EQ(readIndexUsageBin(*usage, records), Error::None);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].pictureId, std::atoi(id.c_str()));
        const int regions = static_cast<int>(records[0].regions.size());
        EXPECT_GE(regions, low);
        EXPECT_LE(regions, high);
        largest = std::max(largest, regions);
        smallest = std::min(smallest, regions);
        // Bytes 4 and 5 of the group file hold the region count with the low byte first: 0x34 and
        // 0x08 would give 0x0834, or 2100.
        EXPECT_EQ((*group)[4] | (*group)[5] << 8, regions);

        std::set<int> listed;
        for (const auto& entry : records[0].regions) {
            listed.insert(entry.region);
            EXPECT_GT(entry.pixelCount, 0);
            // A usage record's y is one more than the row of its pixel, so y = 1 means row 0. The
            // bounds are asserted first because the next line reads that pixel.
            ASSERT_TRUE(index.contains(entry.x, entry.y - 1));
            EXPECT_EQ(static_cast<int>(regionOf(index.at(entry.x, entry.y - 1))), entry.region);
        }
        EXPECT_FALSE(listed.count(kLineLayer));
        // Collects the regions that really have covered pixels. The sets must be equal both ways:
        // no record without pixels and no painted region without a record.
        std::set<int> painted;
        for (std::uint32_t pixel : index.pixels) {
            if (coverageOf(pixel) != 0) painted.insert(static_cast<int>(regionOf(pixel)));
        }
        EXPECT_EQ(painted, listed);
        // Only rows marked true must have groups. Groups found in other rows are still checked
        // below, since each member has to be a listed region.
        if (field(row, 15) == "true") {
            EXPECT_FALSE(groups.empty());
        }
        for (const auto& [key, members] : groups) {
            for (int member : members) EXPECT_TRUE(listed.count(member)) << "group member " << member;
        }

        const rapidjson::Value* record = nullptr;
        // The pointer leads into the manifest, which outlives the loop. If an id occurred twice,
        // the later record would be used.
        for (const auto& entry : manifest["m_picinfo"].GetArray()) {
            if (entry["picid"].GetInt() == std::atoi(id.c_str())) record = &entry;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ((*record)["regions"].GetInt(), regions);
        EXPECT_TRUE(fs::exists(resourceFolder() / (*record)["m_url"].GetString()));
        EXPECT_TRUE(fs::exists(resourceFolder() / "demo" / (id + "_1_640.jpg")));
        const auto& transparent = (*record)["TransparentIndexes"].GetArray();
        // A number above 0 in column 11 demands at least one transparent region; a row without it
        // may still name some, and those must be listed as well.
        if (std::atoi(field(row, 11).c_str()) > 0) {
            ++withWindow;
            EXPECT_FALSE(transparent.Empty());
        }
        for (const auto& region : transparent) EXPECT_TRUE(listed.count(region.GetInt()));
        if (!field(row, 12).empty()) ++withBonus;
    }
    // These checks look at the table as a whole: it must keep at least four catalogues, a bonus, a
    // window, one picture above 2100 regions and one with at most 60.
    EXPECT_GE(catalogues.size(), 4u);
    EXPECT_GE(withBonus, 1);
    EXPECT_GE(withWindow, 1);
    EXPECT_GT(largest, 2100);
    EXPECT_LE(smallest, 60);
}
