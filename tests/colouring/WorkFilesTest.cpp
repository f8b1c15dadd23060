/*
 * Checks how a coloured work is stored and read back: the exact bytes of canvas and action files,
 * damaged input, file names, the photo's placement, and saving through DrawManager. The WorkFiles
 * tests call the encoders, readers and path builders directly, mostly on strings in memory. The
 * DrawManagerFiles tests open a work in a temporary folder, change the engine's canvas, save, and
 * open it again or compare the files. They share the one DrawManager, so each closes its work and
 * lifts read-only mode at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasHistory.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkFiles.h"
#include "colouring/WorkPaths.h"
#include "engine/io/Files.h"
#include "util/Files.h"

namespace {

namespace fs = std::filesystem;

// Takes all four fields, so the byte layouts below depend on no default. Type and brightness are
// cut to 16 bits, as they are stored.
ColorInfo colour(int code, int brush, int bright, std::uint32_t additional) {
    ColorInfo value;
    value.color = code;
    value.colortype = std::int16_t(brush);
    value.bright = std::int16_t(bright);
    value.color_additional = additional;
    return value;
}

// Goes through unsigned char because a plain char may be negative, and the shift would then index
// before the digits.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A folder of its own for the running test. Process id and test name keep parallel runs apart. It
// must be created while a test runs, since current_test_info() is null otherwise.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        path = fs::temp_directory_path() / ("pintavo-canvas-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // A test may have taken away write permission, and the content could not be deleted then.
        // The error_code overloads keep the destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
    std::string folder() const { return path.string() + "/"; }
    fs::path path;
};

// Numbers are stored with the low byte first. A canvas file has an 8-byte tag, a 4-byte count, 16
// bytes per region and a closing 4-byte 1, so an empty canvas still takes 16 bytes.
TEST(WorkFiles, LayoutsAreByteExact) {
    EXPECT_EQ(hex(workfiles::encodeCanvas({})),
              "44524157434f4c4f"
              "00000000"
              "01000000");

    CanvasMap canvas;
    // Inserted before region 3 but written after it: entries go out in ascending order of region.
    // 2048 is 0x800 and becomes 00080000.
    canvas[2048] = colour(101, 0, 0, 0xFFFFFFFFu);
    canvas[3] = colour(-1, 2, -3, 0x12345678u);
    EXPECT_EQ(hex(workfiles::encodeCanvas(canvas)),
              "44524157434f4c4f"
              "02000000"
              "03000000"
              "0200"
              "fdff"
              "ffffffff"
              "78563412"
              "00080000"
              "0000"
              "0000"
              "65000000"
              "ffffffff"
              "01000000");

    DrawActionInfo step;
    step.user = 0x01020304;
    step.index = 7;
    step.step = 9;
    step.group = 1;
    step.oldcolor = colour(-1, 0, 0, 0xFFFFFFFFu);
    step.newcolor = colour(20108, 1, 8, 0xF800001Fu);
    const std::string bytes = workfiles::encodeActions({step, step});
    // A step takes 36 bytes: user and index 4 each, step and group 2 each, then old and new colour
    // 12 each. With the 12-byte head and the closing 4, two steps make 88.
    ASSERT_EQ(bytes.size(), 16u + 36u * 2);
    EXPECT_EQ(hex(bytes.substr(0, 48)),
              "4452415741435449"
              "02000000"
              "04030201"
              "07000000"
              "0900"
              "0100"
              "0000"
              "0000"
              "ffffffff"
              "ffffffff"
              "0100"
              "0800"
              "8c4e0000"
              "1f0000f8");
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 4)), "01000000");

    EXPECT_EQ(workfiles::loadActionFromMemory(bytes), (DrawActionList{step, step}));
    EXPECT_EQ(workfiles::loadCanvasFromMemory(workfiles::encodeCanvas(canvas)), canvas);
}

// The tag decides how the data is read, whichever loader is called. A canvas becomes one step per
// region, numbered from 0. Steps become a canvas by replay, so of two steps on region 4 the later
// colour, 104, remains.
TEST(WorkFiles, ReadersAcceptEitherLayout) {
    CanvasMap canvas;
    canvas[1] = colour(101, 0, 0, 0xFFFFFFFFu);
    canvas[4] = colour(102, 3, 0, 0xFFFFFFFFu);
    const DrawActionList fromCanvas = workfiles::loadActionFromMemory(workfiles::encodeCanvas(canvas));
    ASSERT_EQ(fromCanvas.size(), 2u);
    EXPECT_EQ(fromCanvas[1].index, 4);
    EXPECT_EQ(fromCanvas[1].step, 1);

    DrawActionInfo first;
    first.index = 4;
    first.newcolor = colour(103, 0, 0, 0xFFFFFFFFu);
    DrawActionInfo second = first;
    second.newcolor = colour(104, 0, 0, 0xFFFFFFFFu);
    const CanvasMap replayed = workfiles::loadCanvasFromMemory(workfiles::encodeActions({first, second}));
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(replayed.at(4).color, 104);
}

// Readers keep each whole entry before the damage and drop the rest. Data with an unknown tag or
// without a full 12-byte head gives nothing.
TEST(WorkFiles, DamagedDataNeverReadsPastTheEnd) {
    CanvasMap canvas;
    for (int region = 0; region < 5; ++region) canvas[region] = colour(101 + region, 0, 0, 0xFFFFFFFFu);
    const std::string whole = workfiles::encodeCanvas(canvas);
    DrawActionList steps = getActionFromCanvas(canvas);
    const std::string actions = workfiles::encodeActions(steps);

    struct Case {
        const char* name;
        std::string bytes;
        std::size_t canvasEntries;
        std::size_t steps;
    };
    std::string bigCount = whole;
    // The count is in bytes 8 to 11, low byte first, so 5 becomes 0x7F0000FF. The reader must stop
    // at the data's end: after five entries only the closing 4 bytes remain, too few for a sixth.
    bigCount[8] = char(0xFF);
    bigCount[11] = char(0x7F);
    std::string wrongKind = whole;
    wrongKind[4] = 'X';
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"shorter than the header", whole.substr(0, 11), 0, 0},
        {"only the tag", "DRAWCOLO", 0, 0},
        {"cut inside the third entry", whole.substr(0, 12 + 16 * 2 + 7), 2, 2},
        {"count beyond the data", bigCount, 5, 5},
        {"foreign tag", "PACK" + whole.substr(4), 0, 0},
        {"unknown kind", wrongKind, 0, 0},
        {"action file cut in its second step", actions.substr(0, 12 + 36 + 20), 1, 1},
    };
    // Each input goes through both loaders, so the conversion between layouts must cope with
    // damage as well.
    for (const auto& c : cases) {
        EXPECT_EQ(workfiles::loadCanvasFromMemory(c.bytes).size(), c.canvasEntries) << c.name;
        EXPECT_EQ(workfiles::loadActionFromMemory(c.bytes).size(), c.steps) << c.name;
    }
    // A null pointer must give an empty canvas even when a length comes with it.
    EXPECT_TRUE(workfiles::loadCanvasFromMemory(nullptr, 40).empty());
}

TEST(WorkFiles, NamesComeFromDecimalIdsOnly) {
    const WorkPaths plain = WorkPaths::plain("/w/", "1234");
    EXPECT_EQ(plain.action, "/w/SavedAction_1234.bin");
    EXPECT_EQ(plain.canvas, "/w/SavedCanvas_1234.bin");
    EXPECT_EQ(plain.info, "/w/SavedInfo_1234.bin");
    EXPECT_EQ(plain.background, "/w/SavedBG_1234.png");
    EXPECT_EQ(plain.image, "/w/SavedImage_1234.png");
    EXPECT_EQ(plain.smallImage, "/w/SavedSmallImage_1234.png");
    // The folder is given without its final slash here and the path still comes out right.
    const WorkPaths activity = WorkPaths::activity("/w", "17", "1234");
    EXPECT_EQ(activity.action, "/w/SavedActivityAction_17_1234.bin");
    EXPECT_EQ(activity.smallImage, "/w/SavedActivitySmallImage_17_1234.png");
    const WorkPaths slot = WorkPaths::slot(plain, "/w/Gallery/Slot_2/", "1234");
    // Only the work's data moves into the slot's folder; the image path stays that of the plain
    // work.
    EXPECT_EQ(slot.canvas, "/w/Gallery/Slot_2/SavedCanvas_1234.bin");
    EXPECT_EQ(slot.image, plain.image);

    // An id becomes part of a file name, so anything but decimal digits is refused, and so is one
    // of eleven digits. A refused id gives empty paths rather than an error.
    for (const char* bad : {"", ".", "..", "../1", "12/3", "1 2", "-5", "12345678901"}) {
        EXPECT_FALSE(WorkPaths::isDecimalId(bad)) << bad;
        EXPECT_TRUE(WorkPaths::plain("/w/", bad).action.empty()) << bad;
    }
    EXPECT_TRUE(WorkPaths::activity("/w/", "../x", "12").canvas.empty());

    // The length of the id does not decide the size: two ids of five digits give 640 and 320.
    EXPECT_EQ(WorkPaths::imageSizeFor("29998"), 640);
    EXPECT_EQ(WorkPaths::imageSizeFor("12998"), 320);
    EXPECT_EQ(WorkPaths::imageSizeFor("2905"), 640);
}

// A missing or empty file gives the default placement. Text that is not JSON gives four zeros,
// scale included, and keys absent from valid JSON are read as 0, not as their defaults.
TEST(WorkFiles, PlacementFileReadsDefaultsAndZeros) {
    TemporaryFolder temporary;
    const std::string path = temporary.folder() + "SavedInfo_1.bin";
    EXPECT_EQ(BackgroundPlacement::loadFromFile(path), BackgroundPlacement{});
    ASSERT_TRUE(engine::replaceFile(path, "").ok());
    EXPECT_EQ(BackgroundPlacement::loadFromFile(path), BackgroundPlacement{});
    ASSERT_TRUE(engine::replaceFile(path, "{not json").ok());
    EXPECT_EQ(BackgroundPlacement::loadFromFile(path), (BackgroundPlacement{0, 0, 0, 0}));
    // These values are exact in binary, so both the comparison and the JSON text can be checked
    // without a tolerance.
    const BackgroundPlacement placed{0.25f, -0.5f, 1.5f, 90.0f};
    ASSERT_TRUE(engine::replaceFile(path, placed.saveToJson()).ok());
    EXPECT_EQ(BackgroundPlacement::loadFromFile(path), placed);
    EXPECT_EQ(placed.saveToJson(),
              R"({"bg_offsetX":0.25,"bg_offsetY":-0.5,"bg_scale":1.5,"bg_rotation":90.0})");
    ASSERT_TRUE(engine::replaceFile(path, R"({"bg_scale":2})").ok());
    EXPECT_EQ(BackgroundPlacement::loadFromFile(path), (BackgroundPlacement{0, 0, 2, 0}));
}

// Opens work 77 in a temporary folder over an image of four pixels: the first two belong to region
// 1, the others to region 2.
class DrawManagerFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        manager.setReadOnly(false);
        manager.engine().setIndexImage(4, 1, {0xFF000001u, 0xFF000001u, 0xFF000002u, 0xFF000002u});
        manager.openWork("77", WorkPaths::plain(temporary.folder(), "77"), false);
    }
    // Runs before the folder is deleted, so the shared manager no longer points into it.
    void TearDown() override {
        manager.setReadOnly(false);
        manager.openWork("", {}, false);
    }

    TemporaryFolder temporary;
    DrawManager& manager = DrawManager::getInstance();
};

TEST_F(DrawManagerFiles, SavedWorkReopensWithQueuedGroupsApplied) {
    CanvasEngine& engine = manager.engine();
    // Tapping region 1 in group mode colours it at once, hence the result 1, and leaves region 2
    // in the fill queue. Saving has to apply the queue first, or region 2 would be missing from
    // the file.
    engine.groups()[1] = {1, 2};
    DrawActionList out;
    ColorInfo red;
    red.color = 101;
    ASSERT_EQ(engine.drawOnPixel(0, 0, red, DrawMode::Group, out), 1);
    manager.background() = BackgroundPlacement{0.5f, 0.5f, 1, 45};
    ASSERT_TRUE(manager.saveWorkFiles());
    EXPECT_TRUE(engine.fillQueue().empty());
    // A copy, so it stays as it was when openWork replaces the engine's canvas.
    const CanvasMap saved = engine.canvas();
    EXPECT_EQ(saved.at(2).color, 101);

    manager.openWork("77", WorkPaths::plain(temporary.folder(), "77"), false);
    EXPECT_EQ(engine.canvas(), saved);
    // The queued fill is recorded as a step of its own, so the history holds two and the action
    // file 16 + 72 = 88 bytes.
    EXPECT_EQ(engine.history().size(), 2u);
    EXPECT_EQ(manager.background(), (BackgroundPlacement{0.5f, 0.5f, 1, 45}));
    EXPECT_EQ(fs::file_size(manager.paths().action), 16u + 36u * 2);
    // The canvas can be skipped, as replay does.
    manager.openWork("77", WorkPaths::plain(temporary.folder(), "77"), true);
    EXPECT_TRUE(engine.canvas().empty());
    EXPECT_EQ(engine.history().size(), 2u);

    // A reset removes the files from the disk, not just the colours in memory.
    manager.onReset();
    EXPECT_FALSE(fs::exists(manager.paths().action));
    EXPECT_FALSE(fs::exists(manager.paths().canvas));
    EXPECT_FALSE(fs::exists(manager.paths().info));
}

TEST_F(DrawManagerFiles, FailedOrRefusedSavesKeepTheOldFiles) {
    CanvasEngine& engine = manager.engine();
    engine.canvas()[1].color = 101;
    ASSERT_TRUE(manager.saveWorkFiles());
    const std::string before = *readWholeFile(manager.paths().canvas);

    // A work opened for replay never reaches the own files.
    manager.setReadOnly(true);
    // Differs from the saved 101, so a save that slipped through would change the bytes compared
    // below.
    engine.canvas()[1].color = 555;
    EXPECT_FALSE(manager.saveWorkFiles());
    manager.onReset();
    EXPECT_EQ(*readWholeFile(manager.paths().canvas), before);
    manager.setReadOnly(false);

    // A folder that cannot be written: the save fails and reports it.
    if (::geteuid() != 0) {
        fs::permissions(temporary.path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(manager.saveWorkFiles());
        // Given back at once, so that later steps can use the folder again.
        fs::permissions(temporary.path, fs::perms::owner_all);
        EXPECT_EQ(*readWholeFile(manager.paths().canvas), before);
    }
    // A missing file opens as an empty work.
    manager.openWork("78", WorkPaths::plain(temporary.folder(), "78"), false);
    EXPECT_TRUE(engine.canvas().empty());
    EXPECT_TRUE(engine.history().empty());
    EXPECT_EQ(manager.background(), BackgroundPlacement{});
}

}  // namespace
