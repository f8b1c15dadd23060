// The work-detail prefetch queue against a recording service: what is queued, one request at a
// time, and moving on when the work arrives or a download ends without it.
#include <gtest/gtest.h>

#include "ServiceClientFixture.h"
#include "net/WorkDetailManager.h"

namespace {

class WorkDetailPrefetch : public ServiceClientTest {
  protected:
    void SetUp() override {
        ServiceClientTest::SetUp();
        DataManager::getInstance()->workMap.clear();
        prefetch = WorkDetailManager::getInstance();
        // Drop what an earlier test left waiting.
        prefetch->dropQueue();
        prefetch->clearCache();
    }

    std::size_t detailRequests() {
        std::size_t count = 0;
        for (const SeenRequest& seen : requests()) count += seen.path == "/GetWorkDetaile.php";
        return count;
    }
    // Runs frames of the queue until the service has seen that many detail requests and answered.
    bool frameUntil(const std::function<bool()>& condition) {
        return testing_support::pumpMainUntil([&] {
            prefetch->update(0);
            return condition();
        });
    }

    WorkDetailManager* prefetch = nullptr;
};

TEST_F(WorkDetailPrefetch, OnlyNewPositiveIdsAreQueued) {
    EXPECT_EQ(prefetch->addWork(0), 0);
    EXPECT_EQ(prefetch->addWork(-5), 0);
    DataManager::getInstance()->workMap[8].workid = 8;
    EXPECT_EQ(prefetch->addWork(8), 0) << "the hub holds it already";
    EXPECT_EQ(prefetch->addWork(9), 1);
    EXPECT_EQ(prefetch->addWork(9), 1) << "an id may wait twice";
    EXPECT_EQ(prefetch->queue().size(), 2u);
    prefetch->update(0);
    EXPECT_EQ(prefetch->currentWork(), 9);
    EXPECT_EQ(prefetch->queue().size(), 1u) << "one request at a time";
}

TEST_F(WorkDetailPrefetch, MovesOnWhenTheWorkArrives) {
    answer("/GetWorkDetaile.php", {200, R"({"code":200,"desc":"","workid":8,"picid":"1001"})"});
    ASSERT_EQ(prefetch->addWork(8), 1);
    ASSERT_EQ(prefetch->addWork(9), 1);
    ASSERT_TRUE(frameUntil([&] { return prefetch->currentWork() == 9 && detailRequests() == 2u; }));
    EXPECT_TRUE(WorkDetailManager::isWorkExist(8));
}

// Whatever way a download ends without its work, the next queued id is sent.
TEST_F(WorkDetailPrefetch, MovesOnAfterEveryDownloadThatDidNotBringTheWork) {
    const struct {
        const char* what;
        Answer reply;
    } cases[] = {
        {"transfer failure", {500, "broken"}},
        {"server error code", {200, R"({"code":4001,"desc":"no such work"})"}},
        {"answer without the work", {200, R"({"code":200,"desc":"","workid":77})"}},
    };
    shell.prefetchEnded = [this] { prefetch->downloadEnded(); };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        DataManager::getInstance()->workMap.clear();
        const std::size_t before = detailRequests();
        answer("/GetWorkDetaile.php", each.reply);
        ASSERT_EQ(prefetch->addWork(12), 1);
        ASSERT_EQ(prefetch->addWork(13), 1);
        prefetch->update(0);
        ASSERT_EQ(prefetch->currentWork(), 12);
        // No further frame runs: only the completions can start the second download and then
        // leave the queue idle.
        ASSERT_TRUE(testing_support::pumpMainUntil(
            [&] { return detailRequests() == before + 2 && prefetch->currentWork() == 0; }));
        EXPECT_FALSE(WorkDetailManager::isWorkExist(12));
        const auto seen = requests();
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[seen.size() - 2].body, "workid=12");
        EXPECT_EQ(seen.back().body, "workid=13");
    }
    shell.prefetchEnded = nullptr;
}

}  // namespace
