/*
 * Runs UpdateManager against a loopback HTTP server and a recording presenter, so a test can see
 * which files were requested, what the box said and whether login went on. A test fills the
 * offered packages, lets GetUpdateAssetsDwonloadInfo compare them with the installed ones, and
 * starts the download thread with CreateThreadtoUpdate. The end of a run is seen by pumping the
 * main queue until isRunning turns false. The managers are singletons, so the fixture resets the
 * two asset records before a test and detaches its presenter afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "DataFixture.h"
#include "data/DataManager.h"
#include "data/UpdateManager.h"
#include "data/UserStatManager.h"
#include "net/ProtocolManager.h"
#include "support/LoopbackServer.h"
#include "support/MainQueuePump.h"
#include "util/MessageTable.h"

namespace {

// The contents of new boxes and of later text changes go into one list, so texts.back() is the
// newest content whichever call brought it. Removing the box clears the flag but leaves texts and
// onOk, which lets a test press OK afterwards.
struct BoxLog : UpdatePresenter {
    void showBox(const std::string& content, const std::string&, int mode, int,
                 std::function<void()> ok) override {
        shown = true;
        texts.push_back(content);
        modes.push_back(mode);
        onOk = std::move(ok);
    }
    bool isBoxShown() const override { return shown; }
    void setBoxTexts(const std::string&, const std::string& content) override { texts.push_back(content); }
    void removeBox() override { shown = false; }
    void continueLogin() override { ++logins; }

    bool shown = false;
    std::vector<std::string> texts;
    std::vector<int> modes;
    std::function<void()> onOk;
    int logins = 0;
};

// Here c is the number of files inside the package and s its size in bytes; the box message adds
// up both.
AssetsZipInfo package(const std::string& version, const std::string& name, int files, int bytes) {
    AssetsZipInfo info;
    info.v = version;
    info.n = name;
    info.c = files;
    info.s = bytes;
    return info;
}

// The server is declared before the mutex and the counters that its handler uses, so those are
// destroyed before it. For that reason TearDown stops the server itself and does not leave this to
// the destructor.
class Updates : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        UserStatManager::getInstance()->installedAssets = {};
        DataManager::getInstance()->assetsUpdateInfo = {};
        server.server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on the server's own threads, so the log and the two counters
            // are touched under this mutex.
            std::unique_lock lock(mutex);
            requested.push_back(request.path);
            if (request.path.find("broken") != std::string::npos) {
                response.status = 404;
                return;
            }
            if (request.path.find("slow") != std::string::npos) {
                ++active;
                mostAtOnce = std::max(mostAtOnce, active);
                // Letting go of the lock during the sleep gives a second slow request the chance
                // to enter and raise active to 2. With the lock held, mostAtOnce would stay at 1
                // even for parallel downloads.
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
                lock.lock();
                --active;
            }
            response.set_content(std::string(1000, 'z'), "application/zip");
        });
        server.start();
        DataManager::getInstance()->baseServerAddress = server.url("/");
        updates.setPresenter(&boxes);
    }
    void TearDown() override {
        // The manager outlives the fixture and must not keep a pointer to boxes, which is
        // destroyed with it.
        updates.setPresenter(nullptr);
        server.stop();
        DataFixture::TearDown();
    }
    LocalAssetsUpdateInfo& offered = DataManager::getInstance()->assetsUpdateInfo;
    UpdateManager& updates = *UpdateManager::getInstance();
    BoxLog boxes;
    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> requested;
    int active = 0;
    int mostAtOnce = 0;
};

TEST_F(Updates, TheListHoldsWhatIsMissingAndOnlyPlainNames) {
    // Two of the four names contain a path, one leading out of the folder and one into a
    // subfolder, and neither may become a download.
    offered.assetsziplist = {package("1", "a.zip", 3, 1048576), package("2", "b.zip", 2, 524288),
                             package("3", "../escape.zip", 1, 10), package("4", "sub/c.zip", 1, 10)};
    UserStatManager::getInstance()->installedAssets.assetsziplist = {package("9", "old.zip", 1, 1)};
    updates.GetUpdateAssetsDwonloadInfo();
    ASSERT_EQ(updates.downloadList().size(), 2u);
    EXPECT_EQ(updates.downloadList()[0].storagePath, updates.storageFolder() + "a.zip");
    updates.showNewVersionMsg(30001);
    ASSERT_EQ(boxes.texts.size(), 1u);
    // The accepted packages hold 3 + 2 = 5 files and 1048576 + 524288 = 1572864 bytes, which is
    // 1.5 times 1048576. Counting the refused ones would give 7 files.
    EXPECT_NE(boxes.texts[0].find("5 files"), std::string::npos) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find("1.5 MB"), std::string::npos) << boxes.texts[0];

    UserStatManager::getInstance()->installedAssets.assetsziplist = offered.assetsziplist;
    updates.GetUpdateAssetsDwonloadInfo();
    EXPECT_TRUE(updates.downloadList().empty());
}

TEST_F(Updates, TheTablesCompleteTheUpdateOnlyWhenEveryFileArrived) {
    offered.assetsziplist = {package("1", "a.zip", 1, 1000)};
    // The tables are a download of their own beside the package list, so one package and csvzip
    // make two entries.
    offered.csvzip = "2";
    updates.GetUpdateAssetsDwonloadInfo();
    ASSERT_EQ(updates.downloadList().size(), 2u);
    boxes.shown = true;
    updates.CreateThreadtoUpdate();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !updates.isRunning(); }));
    EXPECT_EQ(boxes.logins, 1);
    EXPECT_EQ(UserStatManager::getInstance()->installedAssets.csvzip, "2");
    EXPECT_EQ(UserStatManager::getInstance()->installedAssets.assetsziplist.size(), 1u);
    // A percent sign marks a progress text, and its number is read from the first digit on. The
    // test gives no size for the tables, yet the server sends 1000 bytes for them too, and the
    // percentage must still stay within 100.
    for (const std::string& text : boxes.texts) {
        if (text.find('%') == std::string::npos) continue;
        const int percent = std::atoi(text.substr(text.find_first_of("0123456789")).c_str());
        EXPECT_LE(percent, 100) << text;
    }
}

TEST_F(Updates, AnEarlierFailureKeepsTheUpdateFromCompletingAndOkRetries) {
    // The failing file comes first, so a run that judged itself by its last file would wrongly
    // count as complete.
    offered.assetsziplist = {package("1", "broken.zip", 1, 1000), package("2", "b.zip", 1, 1000)};
    updates.GetUpdateAssetsDwonloadInfo();
    boxes.shown = true;
    updates.CreateThreadtoUpdate();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !updates.isRunning(); }));
    EXPECT_EQ(boxes.logins, 0);
    ASSERT_TRUE(boxes.onOk);
    EXPECT_EQ(boxes.texts.back().find("%error%"), std::string::npos);
    // The offer is changed, not the download list, because the retry builds its list from the
    // offer again.
    offered.assetsziplist[0].n = "a.zip";
    boxes.onOk();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return boxes.logins == 1; }));
    EXPECT_EQ(updates.downloadList().size(), 1u);  // b.zip arrived the first time
    EXPECT_TRUE(testing_support::pumpMainUntil([&] { return !updates.isRunning(); }));
}

TEST_F(Updates, ADownloadThreadFetchesTheFilesOneAfterAnotherInListOrder) {
    offered.assetsziplist = {package("1", "slow-a.zip", 1, 1000), package("2", "slow-b.zip", 1, 1000),
                             package("3", "slow-c.zip", 1, 1000)};
    updates.GetUpdateAssetsDwonloadInfo();
    boxes.shown = true;
    updates.CreateThreadtoUpdate();
    EXPECT_TRUE(updates.isRunning()) << "the call returns while the files come";
    updates.CreateThreadtoUpdate();  // a second start during the run starts nothing
    offered.assetsziplist.clear();
    updates.GetUpdateAssetsDwonloadInfo();
    EXPECT_EQ(updates.downloadList().size(), 3u) << "the list stays while the thread reads it";
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !updates.isRunning(); }));
    EXPECT_EQ(boxes.logins, 1);
    // The request log is written by server threads, so it is read under the same lock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(requested, (std::vector<std::string>{"/Upgrade/data/slow-a.zip", "/Upgrade/data/slow-b.zip",
                                                   "/Upgrade/data/slow-c.zip"}));
    EXPECT_EQ(mostAtOnce, 1);
}

TEST_F(Updates, ProgressCountsTheBytesOfEveryFileAgainstTheTotal) {
    // A run over nothing starts the counts afresh.
    offered.assetsziplist.clear();
    updates.GetUpdateAssetsDwonloadInfo();
    updates.CreateThreadtoUpdate();
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return !updates.isRunning(); }));
    offered.assetsziplist = {package("1", "a.zip", 1, 1000), package("2", "b.zip", 1, 1000)};
    updates.GetUpdateAssetsDwonloadInfo();
    boxes.shown = true;
    const auto lastPercent = [&] {
        const std::string& text = boxes.texts.back();
        return std::atoi(text.substr(text.find_first_of("0123456789")).c_str());
    };
    // The two packages total 2000 bytes, so 400 bytes of the first are 20 percent. The callbacks
    // are called directly here, without a thread or a server.
    updates.onProgress(1000, 400, "", "1");
    EXPECT_EQ(lastPercent(), 20);
    updates.onProgress(1000, 1000, "", "1");
    updates.onSuccess("", "", "1");
    EXPECT_EQ(boxes.logins, 0) << "the first of two files does not complete the update";
    updates.onProgress(1000, 500, "", "2");
    // The finished first file still counts: 1000 + 500 of 2000 bytes are 75 percent.
    EXPECT_EQ(lastPercent(), 75);
    updates.onSuccess("", "", "2");
    EXPECT_EQ(boxes.logins, 1);
}

}  // namespace
