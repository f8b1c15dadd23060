// The content store's developer side: the picture table, the recommended colours and the region
// statistics derived from the pictures' sample colourings, written out as the tables that ship
// with the game. Nothing in the game calls these; they are run by hand when content changes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include "colouring/DrawManager.h"
#include "colouring/ImageFile.h"
#include "colouring/PackManager.h"
#include "colouring/RegionData.h"
#include "data/AssetManager.h"
#include "data/CsvParser.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "util/Colors.h"
#include "util/Files.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

// Message ids are a base plus a number: picture "101" takes its title from message 100101, and
// catalogue 3 takes its name from message 110003.
constexpr int kPictureTitleMessages = 100000;
constexpr int kCatalogueNameMessages = 110000;
constexpr int kUnlimitedCatalogueMessage = 303;
constexpr std::size_t kRecommendedColours = 5;
constexpr int kFirstFlatColour = 101;
constexpr char kSingleIndexUsageFile[] = "IndexUsage.bin";

bool isTrue(const std::string& text) {
    return toLower(text) == "true";
}

// The number in a picture id such as "101"; 0 when there is none.
int numberIn(const std::string& name) {
    // Parsing starts at the first digit and stops at the next character that is not one, so
    // "ab12c3" gives 12.
    const auto digit = std::find_if(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digit == name.end() ? 0 : std::atoi(std::string(digit, name.end()).c_str());
}

// The regions go out in ascending order of region number, as the map holds them. IndexData::total
// is left out, because loadIndexUsageBin sets it again from the number of entries.
regiondata::PictureUsage usageOf(const std::string& picid, const std::map<int, IndexData>& regions) {
    regiondata::PictureUsage picture;
    picture.pictureId = std::atoi(picid.c_str());
    for (const auto& [region, data] : regions)
        picture.regions.push_back({region, data.count, data.x, data.y});
    return picture;
}

// A table that cannot be written is skipped; the tool says so and goes on.
void writeTable(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!engine::createFolders(folder).ok() || !engine::replaceFile(path, bytes).ok())
        engine::logError("{} could not be written", path);
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    writeTable(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

bool cmp(const std::pair<ColorInfo, int>& a, const std::pair<ColorInfo, int>& b) {
    return a.second > b.second;
}

// Appends to out without clearing it, so callers pass an empty vector. Entries with equal values
// keep the map's ColorInfo order, which makes the result the same on every run.
void sortMapByValue(const std::map<ColorInfo, int>& counts, std::vector<std::pair<ColorInfo, int>>& out) {
    for (const auto& pair : counts) out.push_back(pair);
    std::stable_sort(out.begin(), out.end(), cmp);
}

// Rebuilds the picture table from scratch, grouped by catalogue. developerPictureIds and
// isUnLimitCommitPic work from this table, so while it is empty they find no picture.
void AssetManager::initPicture() {
    picturesByCatalogue.clear();
    CsvParser table(",");
    table.openFile("res/Data/Picture.csv");
    for (unsigned row = 1; row < table.rowCount(); ++row) {
        if (toLower(table.getData(row, 3)) == "test") continue;
        PictureInfoData picture;
        picture.name = table.getData(row, 1);
        // An empty or non-numeric cell gives catalogue 0, which developerPictureIds leaves out.
        picture.catalogueId = std::atoi(table.getData(row, 6).c_str());
        picture.title = getMessage(kPictureTitleMessages + numberIn(picture.name));
        picture.catalogueName = getMessage(kCatalogueNameMessages + picture.catalogueId);
        picture.text16 = table.getData(row, 16);
        picture.text20 = table.getData(row, 20);
        picture.number7 = std::atoi(table.getData(row, 7).c_str());
        picture.number9 = std::atoi(table.getData(row, 9).c_str());
        picture.number10 = std::atoi(table.getData(row, 10).c_str());
        picture.flag8 = isTrue(table.getData(row, 8));
        picture.flag15 = isTrue(table.getData(row, 15));
        picture.packName = table.getData(row, 18);
        picture.scale = static_cast<float>(std::atof(table.getData(row, 19).c_str()));
        picturesByCatalogue[picture.catalogueId].push_back(std::move(picture));
    }
}

std::vector<std::string> AssetManager::developerPictureIds() const {
    std::vector<std::string> ids;
    for (const auto& [catalogue, pictures] : picturesByCatalogue) {
        if (catalogue <= 0) continue;
        for (const PictureInfoData& picture : pictures) ids.push_back(picture.name);
    }
    return ids;
}

// The catalogue is recognised by its name in the message table and not by its number. A look at
// the first picture is enough, because initPicture derives the name from the catalogue id that
// groups them.
bool AssetManager::isUnLimitCommitPic(int picid) const {
    const std::string unlimited = getMessage(kUnlimitedCatalogueMessage);
    const std::string name = std::to_string(picid);
    for (const auto& [catalogue, pictures] : picturesByCatalogue) {
        if (pictures.empty() || pictures.front().catalogueName != unlimited) continue;
        for (const PictureInfoData& picture : pictures)
            if (picture.name == name) return true;
    }
    return false;
}

// --- region statistics ---------------------------------------------------------------------------

int AssetManager::loadIndexUsageBin(const std::string& table) {
    const std::optional<std::string> bytes = readWholeFile(table);
    if (!bytes || bytes->empty()) return 0;
    std::vector<regiondata::PictureUsage> pictures;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // Nothing has been stored up to here, so a missing, empty or malformed file leaves the
    // statistics as they were, and the 0 tells initIndexUsage to read the text table.
    if (regiondata::readIndexUsageBin(std::span(data, bytes->size()), pictures) != regiondata::Error::None)
        return 0;
    for (const regiondata::PictureUsage& picture : pictures) {
        std::map<int, IndexData> regions;
        for (const regiondata::RegionUsage& entry : picture.regions) {
            regions[entry.region] = {static_cast<int>(picture.regions.size()), entry.pixelCount, entry.x,
                                     entry.y};
        }
        const std::string picid = std::to_string(picture.pictureId);
        regionCount[picid] = static_cast<int>(regions.size());
        indexUsage[picid] = std::move(regions);
    }
    return 1;
}

void AssetManager::initIndexUsage(const std::string& binaryTable, const std::string& textTable) {
    // The binary table wins when it loads. The text table is the fallback, and reading it ends
    // with a binary copy under the writable path.
    if (loadIndexUsageBin(binaryTable)) return;
    CsvParser table(",");
    table.openFile(textTable);
    std::map<int, IndexData> gathered;
    // Rows 0 and 1 are the column names and the column types, the same two heading lines that
    // ProcessRecommend writes.
    for (unsigned row = 2; row < table.rowCount(); ++row) {
        const std::string& picid = table.getData(row, 1);
        IndexData data;
        data.total = std::atoi(table.getData(row, 2).c_str());
        data.count = std::atoi(table.getData(row, 4).c_str());
        data.x = std::atoi(table.getData(row, 5).c_str());
        data.y = std::atoi(table.getData(row, 6).c_str());
        gathered[std::atoi(table.getData(row, 3).c_str())] = data;
        // The rows of one picture are consecutive: the run ends where the next row's picture differs.
        if (row + 1 == table.rowCount() || table.getData(row + 1, 1) != picid) {
            // A picture whose rows come in two separate runs ends up with the second run alone,
            // since each run replaces what is stored under the id.
            regionCount[picid] = static_cast<int>(gathered.size());
            indexUsage[picid] = std::move(gathered);
            // A moved-from map has no guaranteed content, so it is emptied before the next
            // picture's rows go in.
            gathered.clear();
        }
    }
    saveIndexUsageBin();
}

void AssetManager::saveIndexUsageBin() const {
    std::vector<regiondata::PictureUsage> pictures;
    for (const auto& [picid, regions] : indexUsage) pictures.push_back(usageOf(picid, regions));
    writeBytes(engine::writablePath() + kIndexUsageTable, regiondata::writeIndexUsageBin(pictures));
}

void AssetManager::saveSingleIndexUsageBin(const std::string& picid) const {
    std::vector<regiondata::PictureUsage> pictures;
    const auto found = indexUsage.find(picid);
    // A picture without statistics is written as a record without entries.
    pictures.push_back(
        usageOf(picid, found == indexUsage.end() ? std::map<int, IndexData>{} : found->second));
    writeBytes(engine::writablePath() + kSingleIndexUsageFile, regiondata::writeIndexUsageBin(pictures));
}

// --- recommended colours -------------------------------------------------------------------------

void AssetManager::initRecommend(const std::string& table) {
    // The work is done in two passes: the rows are first collected per picture, then each
    // picture's colours are put in descending order of hue.
    recommendColors.clear();
    CsvParser rows(",");
    rows.openFile(table);
    for (unsigned row = 2; row < rows.rowCount(); ++row) {
        ColorInfo colour;
        colour.colortype = static_cast<std::int16_t>(std::atoi(rows.getData(row, 4).c_str()));
        colour.color = std::atoi(rows.getData(row, 5).c_str());
        colour.bright = 0;
        colour.color_additional = ColorInfo::kNoOwnColours;
        recommendColors[rows.getData(row, 1)].push_back(colour);
    }
    for (auto& [picid, colours] : recommendColors) {
        // With the colour as the key, repeated rows for one colour collapse into a single entry.
        std::map<ColorInfo, int> hues;
        for (const ColorInfo& colour : colours) {
            const HSV hsv = Color3B_TO_HSV(DrawManager::getColorByPaletteIndex(colour.color).rgb2);
            // The fraction of the hue is dropped, so 120.2 and 120.7 tie at 120 and keep the map's
            // order.
            hues[colour] = static_cast<int>(hsv.h);
        }
        std::vector<std::pair<ColorInfo, int>> ordered;
        sortMapByValue(hues, ordered);
        colours.clear();
        for (const auto& [colour, hue] : ordered) colours.push_back(colour);
    }
}

// One pass over the picture's pixels gives its recommended colours, the pixel count of each sample
// colour, and the size and a position of each region.
void AssetManager::parseSampleCanvas(const std::string& picid) {
    DrawManager& manager = DrawManager::getInstance();
    const CanvasMap sample = DrawManager::loadSampleCanvasFromZipFile(picid);
    // A picture that cannot be opened keeps its statistics, rather than taking the last one's.
    if (!manager.initPicture(picid, false, std::string(), false)) return;
    const CanvasEngine& engine = manager.engine();
    std::map<ColorInfo, int> colourCounts;
    std::map<int, IndexData> regions;
    for (int x = 0; x < engine.width(); ++x) {
        for (int y = 0; y < engine.height(); ++y) {
            const int region = engine.getIndex(x, y);
            if (region < 0) continue;
            const auto coloured = sample.find(region);
            // Colours are counted by pixel and not by region, so one large region can outweigh
            // many small ones. A region that the sample leaves uncoloured still gets its
            // statistics below.
            if (coloured != sample.end()) ++colourCounts[coloured->second];
            IndexData& data = regions[region];
            ++data.count;
            // Each pixel overwrites the position, so the last one visited stays: the region's
            // largest x and, within that column, its largest y. The stored y is counted from the
            // other edge: with a height of 100, y 0 becomes 100 and y 99 becomes 1.
            data.x = x;
            data.y = engine.height() - y;
        }
    }
    std::vector<std::pair<ColorInfo, int>> sorted;
    sortMapByValue(colourCounts, sorted);
    std::vector<ColorInfo> recommended;
    // The list always ends up with five entries. With two sample colours, places 2, 3 and 4 are
    // filled with the flat colours 103, 104 and 105.
    for (std::size_t place = 0; place < kRecommendedColours; ++place) {
        if (place < sorted.size()) {
            recommended.push_back(sorted[place].first);
            continue;
        }
        ColorInfo flat;
        flat.colortype = 0;
        flat.bright = 0;
        flat.color = kFirstFlatColour + static_cast<int>(place);
        flat.color_additional = ColorInfo::kNoOwnColours;
        recommended.push_back(flat);
    }
    recommendColors[picid] = std::move(recommended);
    sampleColorUsage[picid] = std::move(sorted);
    indexUsage[picid] = std::move(regions);
}

// --- batch tools ---------------------------------------------------------------------------------

void AssetManager::ProcessImage(const std::string& picid, const std::string& outputPath) {
    PackManager& packer = *PackManager::getInstance();
    if (!packer.initPicture(picid, true)) return;
    const std::string folder = engine::writablePath() + "Packed/";
    if (!engine::createFolders(folder).ok()) return;
    saveImageFile(folder + "Packed_" + picid + ".png", packer.workingImage(), ImageFormat::Png);
    // outputPath redirects only the region data; the PNG stays in the Packed folder. With an empty
    // path, picture 101 has its data written to Packed_101.bin beside the image.
    writeBytes(outputPath.empty() ? folder + "Packed_" + picid + ".bin" : outputPath,
               regiondata::writeDrawBin(packer.indexImage()));
}

void AssetManager::ProcessData() {
    for (const std::string& picid : developerPictureIds()) {
        ProcessImage(picid, "");
        parseSampleCanvas(picid);
    }
}

void AssetManager::ProcessRecommend() {
    // This fills sampleColorUsage and indexUsage, which are then written out whole, so entries
    // that were loaded earlier for other pictures appear in the tables too.
    for (const std::string& picid : developerPictureIds()) parseSampleCanvas(picid);

    // initRecommend reads pic, colortype and paletteindex from columns 1, 4 and 5 and skips both
    // heading lines, so a change of layout has to be made there as well.
    std::string recommend =
        "index,pic,order,count,colortype,paletteindex,color1_r,color1_g,color1_b,color2_r,color2_g,color2_b\n"
        "int,string,int,int,int,int,int,int,int,int,int,int\n";
    int index = 0;
    char line[256];
    for (const auto& [picid, colours] : sampleColorUsage) {
        int order = 0;
        for (const auto& [colour, count] : colours) {
            const PaletteColor rgb = DrawManager::getColorByPaletteIndex(colour.color);
            // The index runs on through the whole table, while the order starts again at 1 for
            // each picture. snprintf cuts a row that would not fit the buffer.
            std::snprintf(line, sizeof line, "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", ++index, picid.c_str(),
                          ++order, count, colour.colortype, colour.color, rgb.rgb1.r, rgb.rgb1.g, rgb.rgb1.b,
                          rgb.rgb2.r, rgb.rgb2.g, rgb.rgb2.b);
            recommend += line;
        }
    }
    writeTable(engine::writablePath() + "Recommend.csv", recommend);

    // These are the columns that initIndexUsage reads by position, from pic in column 1 to y in
    // column 6.
    std::string usage = "id,pic,total,index,count,x,y\nint,string,int,int,int,int,int\n";
    int id = 0;
    for (const auto& [picid, regions] : indexUsage) {
        for (const auto& [region, data] : regions) {
            // The total is worked out from the map here, since parseSampleCanvas does not fill
            // IndexData::total.
            std::snprintf(line, sizeof line, "%d,%s,%d,%d,%d,%d,%d\n", ++id, picid.c_str(),
                          static_cast<int>(regions.size()), region, data.count, data.x, data.y);
            usage += line;
        }
    }
    writeTable(engine::writablePath() + "IndexUsage.csv", usage);
}

void AssetManager::fixAllCanvas() {
    for (const std::string& picid : developerPictureIds())
        PackManager::getInstance()->fixCanvasFromOldImage(picid);
}

void AssetManager::fixAllGroup() {
    for (const std::string& picid : developerPictureIds())
        PackManager::getInstance()->fixGroupFromOldImage(picid);
}
