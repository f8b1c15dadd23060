// The work-detail prefetch queue against a recording service: what is queued, one request at a
// time, moving on when the work arrives, waiting when it does not, and a failed download.
#include <gtest/gtest.h>

#include <chrono>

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

TEST_F(WorkDetailPrefetch, MovesOnWhenTheWorkArrivesAndWaitsWhenItDoesNot) {
    answer("/GetWorkDetaile.php", {200, R"({"code":200,"desc":"","workid":8,"picid":"1001"})"});
    ASSERT_EQ(prefetch->addWork(8), 1);
    ASSERT_EQ(prefetch->addWork(9), 1);
    ASSERT_TRUE(frameUntil([&] { return prefetch->currentWork() == 9 && detailRequests() == 2u; }));
    EXPECT_TRUE(WorkDetailManager::isWorkExist(8));
    // The answer for 9 brings work 8 again: the queue keeps waiting on 9 and sends nothing more.
    // Frames for a while longer: time enough for the answer to land and for any further request.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    frameUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(prefetch->currentWork(), 9);
    EXPECT_EQ(detailRequests(), 2u);
}

TEST_F(WorkDetailPrefetch, AFailedDownloadTellsTheShellToMoveOn) {
    answer("/GetWorkDetaile.php", {500, "broken"});
    ASSERT_EQ(prefetch->addWork(12), 1);
    prefetch->update(0);
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return shell.prefetchesFailed == 1; }));
    EXPECT_FALSE(WorkDetailManager::isWorkExist(12));
    prefetch->skipWorkDetail();
    EXPECT_EQ(prefetch->currentWork(), 0) << "nothing else waits";
}

}  // namespace
