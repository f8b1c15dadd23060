// The content store's developer tools: the picture table, the region statistics files and the
// statistics and recommended colours taken from a sample colouring.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataFixture.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkFiles.h"
#include "data/AssetManager.h"
#include "support/ZipFixture.h"

namespace {

using DeveloperTables = DataFixture;

// Makes a colour of kind 0 from a palette code. The brightness is narrowed to the 16 bits in which
// ColorInfo keeps it.
ColorInfo colour(int code, int bright = 0) {
    ColorInfo info;
    info.colortype = 0;
    info.color = code;
    info.bright = static_cast<std::int16_t>(bright);
    return info;
}

TEST_F(DeveloperTables, StatisticsFileRoundTripsInRegionOrder) {
    AssetManager& assets = *AssetManager::getInstance();
    // Region 5 is given before 2 and both totals are 0, so the order and the totals checked below
    // come from the map and the file, not from this line. The values are total, count, x and y.
    assets.indexUsage["7"] = {{5, {0, 40, 3, 4}}, {2, {0, 12, 1, 9}}};
    assets.saveIndexUsageBin();
    // Emptied so that whatever is found afterwards can only have come from the file.
    assets.indexUsage.clear();
    ASSERT_EQ(assets.loadIndexUsageBin(path("res/Data/IndexUsage.bin")), 1);
    const auto& regions = assets.indexUsage.at("7");
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions.begin()->first, 2);
    EXPECT_EQ(regions.at(2).total, 2) << "the total is the record's entry count";
    EXPECT_EQ(regions.at(5).count, 40);
    EXPECT_EQ(regions.at(5).y, 4);
    // Loading fills this second table as well, with the number of regions of each picture.
    EXPECT_EQ(assets.regionCount.at("7"), 2);

    // Saves one picture to a file of its own at the top of the writable folder, apart from the
    // full table under res/Data.
    assets.saveSingleIndexUsageBin("7");
    assets.indexUsage.clear();
    ASSERT_EQ(assets.loadIndexUsageBin(path("IndexUsage.bin")), 1);
    EXPECT_EQ(assets.indexUsage.at("7").size(), 2u);

    // Missing data or another kind of file leaves the statistics as they are.
    write("other.bin", "XNDEXUSE\1\0\0\0");
    EXPECT_EQ(assets.loadIndexUsageBin(path("other.bin")), 0);
    EXPECT_EQ(assets.loadIndexUsageBin(path("none.bin")), 0);
    EXPECT_EQ(assets.indexUsage.size(), 1u);
}

TEST_F(DeveloperTables, TextStatisticsKeepTheLastRunOfAPictureAndAreWrittenAsBinary) {
    // Two heading lines, names and then types, come before the data. Rows 1 and 2 are a first run
    // of picture 11, row 3 breaks it with picture 12, and row 4 opens a new run of 11, so region 7
    // alone is left for 11.
    write("IndexUsage.csv",
          "id,pic,total,index,count,x,y\nint,string,int,int,int,int,int\n"
          "1,11,2,1,10,1,1\n2,11,2,2,20,2,2\n3,12,1,1,30,3,3\n4,11,1,7,70,7,7\n");
    AssetManager& assets = *AssetManager::getInstance();
    // The binary file is tried first; as it does not exist, the text file is read and its content
    // is then saved as binary.
    assets.initIndexUsage(path("missing.bin"), path("IndexUsage.csv"));
    ASSERT_EQ(assets.indexUsage.at("11").size(), 1u) << "a later run of a picture replaces the earlier";
    EXPECT_EQ(assets.indexUsage.at("11").at(7).count, 70);
    EXPECT_EQ(assets.indexUsage.at("12").at(1).total, 1);
    EXPECT_EQ(assets.regionCount.at("12"), 1);
    EXPECT_TRUE(std::filesystem::exists(path("res/Data/IndexUsage.bin")));
}

TEST_F(DeveloperTables, ColoursCountedByKindAndCodeMostFirst) {
    // Neither is less than the other, which is how std::map decides that two keys are the same.
    // The two increments below therefore land on one entry and make 2.
    EXPECT_FALSE(colour(101, 0) < colour(101, 3)) << "brightness takes no part";
    EXPECT_FALSE(colour(101, 3) < colour(101, 0));
    std::map<ColorInfo, int> counts;
    ++counts[colour(101, 0)];
    ++counts[colour(101, 2)];
    counts[colour(103)] = 5;
    counts[colour(108)] = 1;
    std::vector<std::pair<ColorInfo, int>> sorted;
    // The counts 5, 2 and 1 come out in falling order: 103, 101, 108.
    sortMapByValue(counts, sorted);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].first.color, 103);
    EXPECT_EQ(sorted[1].first.color, 101);
    EXPECT_EQ(sorted[1].second, 2);
}

TEST_F(DeveloperTables, RecommendedColoursAreOrderedByHueOncePerColour) {
    // Colour 101 stands in places 1 and 3, so four rows make three colours. The place and count
    // columns do not decide the final order; the hue does.
    write("Recommend.csv",
          "index,pic,order,count,colortype,paletteindex\nint,string,int,int,int,int\n"
          "1,9,1,50,0,101\n2,9,2,40,0,231\n3,9,3,30,0,101\n4,9,4,20,0,455\n");
    AssetManager& assets = *AssetManager::getInstance();
    assets.initRecommend(path("Recommend.csv"));
    const std::vector<ColorInfo>& colours = assets.recommendColors.at("9");
    ASSERT_EQ(colours.size(), 3u);
    // Above the largest possible hue of 360, so the first colour passes whatever it is.
    double previous = 361;
    for (const ColorInfo& info : colours) {
        const double hue = Color3B_TO_HSV(DrawManager::getColorByPaletteIndex(info.color).rgb2).h;
        // Compared in whole degrees: 120.9 after 120.2 still counts as in order, since both become
        // 120.
        EXPECT_LE(static_cast<int>(hue), static_cast<int>(previous)) << info.color;
        previous = hue;
        EXPECT_EQ(info.color_additional, ColorInfo::kNoOwnColours);
    }
}

// Adds the real archive of picture 102 and the picture table to the fixture, so that statistics
// can be taken from actual region data.
class SampleStatistics : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Must follow the base SetUp, which empties and recreates the folder that the archive is
        // copied into.
        std::filesystem::create_directories(folder / "drawdata");
        std::filesystem::copy_file(engine::resourcePath("drawdata/102.zip"), folder / "drawdata" / "102.zip");
        AssetManager::getInstance()->initPicture();
    }
};

TEST_F(SampleStatistics, PictureTableNamesThePackAndScale) {
    AssetManager& assets = *AssetManager::getInstance();
    const PictureInfoData picture = assets.getPicture("102");
    EXPECT_EQ(picture.name, "102");
    EXPECT_EQ(picture.catalogueId, 1);
    EXPECT_EQ(picture.packName, "102.zip");
    EXPECT_FLOAT_EQ(picture.scale, 1.0f);
    EXPECT_EQ(assets.getPackPath("102"), AssetManager::packFolder() + "102.zip");
    // An unknown id answers a record with an empty pack name instead of failing.
    EXPECT_EQ(assets.getPicture("no such").packName, "");
    EXPECT_FALSE(assets.isUnLimitCommitPic(102));
}

TEST_F(SampleStatistics, WithoutASampleTheRecommendationsAreTheFirstFlatColours) {
    AssetManager& assets = *AssetManager::getInstance();
    // This also opens the picture in DrawManager's engine, which is why the engine can be asked
    // for its size and regions further down.
    assets.parseSampleCanvas("102");
    std::vector<int> codes;
    for (const ColorInfo& info : assets.recommendColors.at("102")) codes.push_back(info.color);
    EXPECT_EQ(codes, (std::vector<int>{101, 102, 103, 104, 105}));
    const CanvasEngine& engine = DrawManager::getInstance().engine();
    ASSERT_GT(engine.width(), 0);
    int pixels = 0;
    for (const auto& [region, data] : assets.indexUsage.at("102")) pixels += data.count;
    int regionPixels = 0;
    for (int x = 0; x < engine.width(); ++x)
        for (int y = 0; y < engine.height(); ++y) regionPixels += engine.getIndex(x, y) >= 0 ? 1 : 0;
    // Pixels with a negative index belong to no region. The counts of all regions must add up to
    // the remaining pixels, so a lost region or a pixel counted twice shows here.
    EXPECT_EQ(pixels, regionPixels);
}

TEST_F(SampleStatistics, ASampleColouringGivesItsMostUsedColoursOnceEach) {
    // Open the picture once to learn two of its regions.
    AssetManager& assets = *AssetManager::getInstance();
    assets.parseSampleCanvas("102");
    const auto& regions = assets.indexUsage.at("102");
    ASSERT_GE(regions.size(), 3u);
    auto region = regions.begin();
    // The keys are copied as plain numbers because regions refers into the table that the second
    // parseSampleCanvas fills again.
    const int first = region->first;
    const int second = (++region)->first;
    const int third = (++region)->first;
    // Code 231 is used in two regions with different brightness and 437 in one, which must come
    // out as two colours with 231 in front.
    CanvasMap sample{{first, colour(231, 0)}, {second, colour(231, 4)}, {third, colour(437)}};
    std::filesystem::create_directories(AssetManager::packFolder());
    ASSERT_TRUE(
        testing_support::writeZipArchive(AssetManager::packFolder() + "102.zip",
                                         {{"Packed/SampleCanvas_102.bin", workfiles::encodeCanvas(sample)}}));
    // Reads the sample back on its own first, so that a failure further down points to the
    // statistics and not to the archive.
    ASSERT_EQ(DrawManager::loadSampleCanvasFromZipFile("102").size(), 3u);

    assets.parseSampleCanvas("102");
    const auto& usage = assets.sampleColorUsage.at("102");
    ASSERT_EQ(usage.size(), 2u) << "colours that differ in brightness only are one";
    const std::vector<ColorInfo>& recommended = assets.recommendColors.at("102");
    // There are five places in all. The sample fills the first two with 231 and 437, and the other
    // three take 103, 104 and 105, the flat colours that belong to places 3 to 5.
    ASSERT_EQ(recommended.size(), 5u);
    EXPECT_EQ(recommended[0].color, 231) << "the colour of two regions comes first";
    EXPECT_EQ(recommended[2].color, 103)
        << "the places after the sample's colours take the flat colour of their place";
    EXPECT_EQ(recommended[4].color, 105);

    // Writes both tables as text into the writable folder. Numbering starts at 1, so the first row
    // reads 1, picture 102, place 1.
    assets.ProcessRecommend();
    const std::string table = read("Recommend.csv");
    EXPECT_EQ(table.rfind("index,pic,order,count,colortype,paletteindex,color1_r", 0), 0u);
    EXPECT_NE(table.find("\n1,102,1,"), std::string::npos);
    EXPECT_NE(read("IndexUsage.csv").find("\n1,102,"), std::string::npos);
}

}  // namespace
