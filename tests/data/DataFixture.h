#pragma once
// A fresh writable folder, the built content tables and a pinned clock for
// the tests of the local data. Each test runs in a process of its own, so the
// managers start fresh too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/AssetManager.h"
#include "engine/io/Paths.h"
#include "util/Clock.h"
#include "util/Files.h"

class DataFixture : public ::testing::Test {
  protected:
    // 2026-03-09 14:05:33 UTC.
    static constexpr std::time_t kNow = 1773065133;

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        Clock::setFixed(kNow);
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("pintavo-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::setWritablePath(folder);
        AssetManager::getInstance()->init();
    }
    void TearDown() override {
        Clock::reset();
        std::filesystem::remove_all(folder);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    std::string read(const std::string& name) const {
        return readWholeFile(path(name)).value_or("<missing>");
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::filesystem::path folder;
};
