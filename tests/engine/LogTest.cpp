/*
 * Captures stderr around one log call to check prefix, formatted value and newline.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

TEST(Log, WritesOneLinePerCall) {
    testing::internal::CaptureStderr();
    engine::log("response failed {}", 404);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pintavo info: response failed 404\n");
}
