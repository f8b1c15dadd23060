/*
 * Posts work from another thread and checks that it runs, in order, only inside drainMainQueue.
 */
#include "engine/base/MainQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(MainQueue, RunsPostedWorkInOrderOnDrainOnly) {
    std::vector<int> seen;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) engine::postToMain([&seen, i] { seen.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(seen.empty());
    // Work posted while draining waits for the next drain.
    engine::postToMain([&] { engine::postToMain([&] { seen.push_back(99); }); });
    // Three pushes from the worker plus the outer lambda make 4; the inner one is left for the
    // second drain.
    EXPECT_EQ(engine::drainMainQueue(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine::drainMainQueue(), 1);
    EXPECT_EQ(seen.back(), 99);
}
