/*
 * Exercises the file, Base64, bzip2 and zip helpers, together with the image and settings writers
 * that store through them. The tests work in a temporary folder of their own or purely in memory.
 * Much of the weight is on failure: a size cap, damaged data or a full disk must give an error and
 * leave earlier files as they were. For the full disk, a process-wide hook makes the file
 * operations fail while a guard object is alive.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/io/Base64.h"
#include "engine/io/Bzip2.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Image.h"
#include "engine/scene/UserDefault.h"
#include "support/Bzip2Compress.h"

namespace fs = std::filesystem;

namespace {

// A folder for one test, removed with its contents when the object goes out of scope, which also
// happens when a failed ASSERT returns early. Two random numbers in the name keep runs apart.
class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path = fs::temp_directory_path() / ("pintavo-io-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

// Builds a zip whose members are given as (name, bytes).
void writeZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& members) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // A failed ASSERT here leaves this helper but not the test that called it, which then goes on
    // without a finished zip.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : members) {
        // The final 0 means libzip neither copies nor frees the bytes. They are read at zip_close,
        // so the members must stay alive until then; the caller's vector sees to that.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    // The zip is written to disk at this point, so errors in storing the members show up here and
    // not in the loop.
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

TEST(Files, ReadWriteReplaceAndErrorsNameTheFile) {
    TempFolder temp;
    const fs::path file = temp.path / "a" / "b" / "data.bin";
    ASSERT_TRUE(engine::createFolders(file.parent_path()));
    // The length is given because the zero byte would otherwise end the string after "x".
    const std::string binary("x\0y\xff", 4);
    ASSERT_TRUE(engine::writeFile(file, binary));
    EXPECT_EQ(engine::readFile(file).value(), binary);
    EXPECT_EQ(engine::fileSize(file).value(), 4u);

    ASSERT_TRUE(engine::replaceFile(file, "new"));
    EXPECT_EQ(engine::readFile(file).value(), "new");
    // Nothing is left beside the file after a replacement.
    EXPECT_EQ(engine::listFolder(file.parent_path()).value(), std::vector<std::string>{"data.bin"});

    // The file holds three bytes, so a cap of two is an error that names the file, not a shortened
    // read.
    auto capped = engine::readFile(file, 2);
    EXPECT_FALSE(capped);
    EXPECT_NE(capped.error().find("data.bin"), std::string::npos);

    const fs::path missing = temp.path / "missing.txt";
    auto absent = engine::readFile(missing);
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.error().find(missing.string()), std::string::npos);
    EXPECT_FALSE(engine::fileSize(missing));
    // Removing a file that isn't there counts as success, while reading it or asking its size
    // fails.
    EXPECT_TRUE(engine::removeFile(missing));

    // Writing into a folder that does not exist fails and leaves nothing behind.
    const fs::path nowhere = temp.path / "no-such-folder" / "x.bin";
    auto replaced = engine::replaceFile(nowhere, "data");
    ASSERT_FALSE(replaced);
    EXPECT_NE(replaced.error().find("no-such-folder"), std::string::npos);
    EXPECT_FALSE(engine::createFolders(file));  // a file is in the way
}

// The disk as the fault hook makes it: full for every operation while set.
int diskFull(engine::FileOperation, const fs::path&) {
    return ENOSPC;
}

// Keeps the disk "full" for a scope. The destructor clears the hook, so an ASSERT that returns
// early can't pass the fault on to later tests.
struct FaultyDisk {
    FaultyDisk() { engine::setFileFaultHook(diskFull); }
    ~FaultyDisk() { engine::setFileFaultHook(nullptr); }
};

// Gives a marker text instead of an error, so a file that has vanished shows up as a plain
// mismatch in the comparisons.
std::string bytesOf(const fs::path& path) {
    auto read = engine::readFile(path);
    return read ? read.value() : std::string("<unreadable>");
}

TEST(Files, AFailingDiskFailsEveryWriterAndLeavesTheOldFiles) {
    TempFolder temp;
    const fs::path data = temp.path / "data.bin";
    const fs::path png = temp.path / "work.png";
    const fs::path jpg = temp.path / "work.jpg";
    engine::Image image(8, 4);
    // 8 by 4 pixels at four bytes each: 128 bytes, all set to 200.
    std::fill(image.data(), image.data() + 8 * 4 * 4, std::uint8_t(200));
    ASSERT_TRUE(engine::writeFile(data, "old"));
    std::string error;
    ASSERT_TRUE(image.saveToFile(png.string(), &error)) << error;
    ASSERT_TRUE(image.saveToFile(jpg.string(), &error)) << error;
    // Encoded images go to the disk whole and read back.
    engine::Image loaded;
    ASSERT_TRUE(loaded.loadFromFile(png.string(), &error)) << error;
    EXPECT_EQ(loaded.getWidth(), 8);
    // PNG is lossless, so a pixel must match exactly. For the JPEG, which may shift colours, the
    // test checks the size instead.
    EXPECT_EQ(loaded.pixelAt(3, 2), image.pixelAt(3, 2));
    ASSERT_TRUE(loaded.loadFromFile(jpg.string(), &error)) << error;
    EXPECT_EQ(loaded.getHeight(), 4);

    // The writable path is shared by the whole process and decides where the settings file goes,
    // so the old value is kept and put back at the end.
    const std::string previousFolder = engine::writablePath();
    engine::setWritablePath(temp.path);
    engine::UserDefault& settings = *engine::UserDefault::getInstance();
    settings.setIntegerForKey("torture", 1);
    // The settings must reach the disk once while it works, or there would be no earlier file for
    // the failing flush to preserve.
    ASSERT_TRUE(settings.flush());
    const fs::path settingsFile = temp.path / engine::UserDefault::kFileName;
    const std::string before[] = {bytesOf(png), bytesOf(jpg), bytesOf(settingsFile)};

    {
        // The hook answers for whatever operation it is asked about, so the files are compared
        // after this block has ended.
        FaultyDisk full;
        auto written = engine::writeFile(data, "new");
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().find(std::strerror(ENOSPC)), std::string::npos) << written.error();
        EXPECT_FALSE(engine::replaceFile(data, "new"));
        EXPECT_FALSE(engine::createFolders(temp.path / "more"));
        EXPECT_FALSE(engine::removeFile(data));
        EXPECT_FALSE(image.saveToFile(png.string(), &error));
        EXPECT_FALSE(image.saveToFile(jpg.string(), &error));
        // The value in memory moves on to 2, but the failed flush must leave the file holding the
        // 1 written earlier.
        settings.setIntegerForKey("torture", 2);
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(bytesOf(data), "old");
    EXPECT_EQ(bytesOf(png), before[0]);
    EXPECT_EQ(bytesOf(jpg), before[1]);
    EXPECT_EQ(bytesOf(settingsFile), before[2]);
    EXPECT_FALSE(fs::exists(temp.path / "more"));
    // Nothing was left beside the files.
    EXPECT_EQ(engine::listFolder(temp.path).value(),
              (std::vector<std::string>{engine::UserDefault::kFileName, "data.bin", "work.jpg", "work.png"}));
    // With the hook gone the disk works again.
    settings.deleteValueForKey("torture");
    EXPECT_TRUE(settings.flush());
    engine::setWritablePath(previousFolder);
}

// A process that dies between writing a replacement and renaming it leaves "X.newPID" beside X.
TEST(Files, LeftoversOfDeadReplacementsAreRemovedAndEverythingElseIsKept) {
    TempFolder temp;
    // A suffix with this process's own id may belong to a replacement still under way, so such a
    // file has to be kept.
    const std::string own = ".new" + std::to_string(::getpid());
    fs::create_directories(temp.path / "Group");
    const std::vector<std::string> leftovers = {"SavedInfo_101.bin.new4242", "Group/Group_101.bin.new7"};
    // Near misses of the pattern: the running process's own id, no digits after ".new", a letter
    // after the digits, nothing before the suffix, and "new" in the middle of a name.
    const std::vector<std::string> kept = {
        "SavedInfo_101.bin", "Group/Group_101.bin", "work.bin" + own, "news.new", "a.new12x", ".new99",
        "renewal2.png"};
    for (const auto& name : leftovers) ASSERT_TRUE(engine::writeFile(temp.path / name, "half"));
    for (const auto& name : kept) ASSERT_TRUE(engine::writeFile(temp.path / name, "whole"));
    // The name fits the pattern, but it is a folder, and the sweep removes files.
    fs::create_directories(temp.path / "folder.new31");

    // Expects 2: one leftover at the top and one inside Group, so subfolders are searched too.
    EXPECT_EQ(engine::removeReplacementLeftovers(temp.path), leftovers.size());
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(temp.path / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(bytesOf(temp.path / name), "whole") << name;
    EXPECT_TRUE(fs::is_directory(temp.path / "folder.new31"));
    EXPECT_EQ(engine::removeReplacementLeftovers(temp.path / "missing"), 0U);
}

TEST(Base64, RoundTripsAndRejectsForeignBytes) {
    using namespace std::string_literals;
    // The last case needs the s suffix: its middle byte is zero, and a plain literal would stop
    // there.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\x00\x10"s, "/wAQ"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(engine::base64Encode(plain), coded);
        EXPECT_EQ(engine::base64Decode(coded).value(), plain);
    }
    // The line break is skipped and the missing "==" is tolerated: "Zm9v" gives "foo" and "Yg"
    // gives "b".
    EXPECT_EQ(engine::base64Decode("Zm9v\nYg").value(), "foob");
    EXPECT_FALSE(engine::base64Decode("Zm9v*"));
    // Padding ends the data, so more characters after it are an error. A lone character, as in the
    // next case, carries six bits and can't make a byte.
    EXPECT_FALSE(engine::base64Decode("Zg==Zg"));
    EXPECT_FALSE(engine::base64Decode("Z"));
}

TEST(Bzip2, DecodesUpToTheCapAndRejectsDamage) {
    const std::string plain(5000, 'q');
    const std::string packed = testing_support::bzip2Compress(plain);
    EXPECT_EQ(engine::bzip2Decompress(packed, plain.size()).value(), plain);  // exactly the cap
    EXPECT_FALSE(engine::bzip2Decompress(packed, plain.size() - 1));
    // Half a stream must fail rather than return the part that could be unpacked.
    EXPECT_FALSE(engine::bzip2Decompress(packed.substr(0, packed.size() / 2), 1 << 20));
    EXPECT_FALSE(engine::bzip2Decompress("{\"code\":200}", 1 << 20));
    std::string damaged = packed;
    // XOR with a value other than zero changes the byte whatever it was, so the damage is certain.
    damaged[damaged.size() / 2] ^= 0x55;
    EXPECT_FALSE(engine::bzip2Decompress(damaged, 1 << 20));
    // A large answer grows the buffer past its first step.
    std::string big(300000, '\0');
    // 7 and 26 share no factor, so the pattern runs a, h, o, v, c and on through all 26 letters
    // before it repeats.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i * 7 % 26);
    EXPECT_EQ(engine::bzip2Decompress(testing_support::bzip2Compress(big), big.size()).value(), big);
}

TEST(ZipArchive, ReadsMembersWithinTheirCap) {
    TempFolder temp;
    const fs::path path = temp.path / "data.zip";
    const std::string zeros(1 << 20, '\0');  // inflates far beyond its packed size
    writeZip(path, {{"small.txt", "hello"}, {"dir/zeros.bin", zeros}});
    auto archive = engine::ZipArchive::open(path);
    ASSERT_TRUE(archive) << archive.error();
    EXPECT_EQ(archive.value().memberNames(), (std::vector<std::string>{"small.txt", "dir/zeros.bin"}));
    // "hello" is five bytes long, so a cap equal to the size is enough; one byte less than the
    // size fails for the zeros below.
    EXPECT_EQ(archive.value().readMember("small.txt", 5).value(), "hello");
    EXPECT_EQ(archive.value().readMember("dir/zeros.bin", zeros.size()).value().size(), zeros.size());
    auto capped = archive.value().readMember("dir/zeros.bin", zeros.size() - 1);
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.error().find("dir/zeros.bin"), std::string::npos);
    EXPECT_FALSE(archive.value().readMember("absent", 100));

    // The two members together are five bytes over this cap, yet extraction succeeds: the cap
    // applies to each member and not to their sum.
    ASSERT_TRUE(archive.value().extractAll(temp.path / "out", zeros.size()));
    EXPECT_EQ(engine::readFile(temp.path / "out" / "small.txt").value(), "hello");
    EXPECT_EQ(engine::fileSize(temp.path / "out" / "dir" / "zeros.bin").value(), zeros.size());

    auto notZip = engine::ZipArchive::open(temp.path / "out" / "small.txt");
    ASSERT_FALSE(notZip);
    EXPECT_NE(notZip.error().find("small.txt"), std::string::npos);
}

TEST(ZipArchive, RefusesMembersThatLeaveTheFolder) {
    TempFolder temp;
    const fs::path path = temp.path / "evil.zip";
    writeZip(path, {{"fine.txt", "ok"}, {"../escaped.txt", "bad"}});
    auto archive = engine::ZipArchive::open(path);
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive.value().extractAll(temp.path / "out", 100));
    EXPECT_FALSE(fs::exists(temp.path / "escaped.txt"));
    // fine.txt comes first in the archive, yet it must be absent too: one bad name refuses the
    // whole extraction, not just its own member.
    EXPECT_FALSE(fs::exists(temp.path / "out" / "fine.txt"));
}
