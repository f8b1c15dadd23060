#pragma once
// A journey that begins with the game signed in to a local service of its own: the fixture starts
// both and signs in before the test runs.
#include <gtest/gtest.h>

#include "support/GameDriver.h"

namespace testing_support {

class SignedInGame : public ::testing::Test {
  protected:
    void SetUp() override {
        PINTAVO_REQUIRE_SERVICE(service);
        ASSERT_TRUE(driver.startGame(service)) << driver.error();
        ASSERT_TRUE(driver.signIn()) << driver.error();
    }

    LocalService service;
    GameDriver driver;
};

}  // namespace testing_support
