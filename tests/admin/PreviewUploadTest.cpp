// The review's previews against the local service: a work's stored previews beside a fresh render
// of its colours, and the re-upload of a photo work's three previews, drawn over its photo after
// the photo and its placement were downloaded afresh.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "admin/BackStageFixture.h"
#include "data/PictureManager.h"
#include "engine/io/Paths.h"
#include "engine/widgets/EditBox.h"
#include "screens/admin/GMUserSubmmitLayer.h"

namespace {

using admin_support::BackStageTest;
using admin_support::kAnswerFrames;

struct StoredWork {
    int id = 0;
    std::string preview, previewMiddle, previewBig, photo;
};

// Runs `sql` on the service's database; the callback gets each row's columns as text.
bool query(const testing_support::LocalService& service, const std::string& sql,
           const std::function<void(char**)>& row = nullptr) {
    sqlite3* db = nullptr;
    const std::string path = (service.dataFolder() / "data" / "service.db").string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    auto each = [](void* context, int, char** values, char**) {
        auto* callback = static_cast<const std::function<void(char**)>*>(context);
        if (*callback) (*callback)(values);
        return 0;
    };
    const bool ok = sqlite3_exec(db, sql.c_str(), each, const_cast<std::function<void(char**)>*>(&row),
                                 nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

StoredWork storedWork(const testing_support::LocalService& service, int id) {
    StoredWork work;
    query(service,
          "SELECT id, preview, preview_m, preview_big, photourl FROM works WHERE id = " + std::to_string(id),
          [&work](char** values) {
              work = {std::atoi(values[0]), values[1], values[2], values[3], values[4]};
          });
    return work;
}

// The service's file behind a stored address ("files/FOLDER/NAME").
std::filesystem::path storedFile(const testing_support::LocalService& service, const std::string& address) {
    return service.dataFolder() / "data" / address;
}

class PreviewUploadTest : public BackStageTest {
  protected:
    // Gives every work one background photo, with its placement beside it, before the game reads
    // the works.
    bool givePhotoToEveryWork() {
        std::string big;
        query(service, "SELECT preview_big FROM works WHERE deleted = 0 AND preview_big != '' LIMIT 1",
              [&](char** values) { big = values[0]; });
        if (big.empty()) return false;
        std::filesystem::copy_file(storedFile(service, big), storedFile(service, kPhoto),
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(storedFile(service, "files/works/shared_photo.bin"))
            << R"({"bg_offsetX":0.05,"bg_offsetY":0.05,"bg_scale":0.9,"bg_rotation":0})";
        return query(service, std::string("UPDATE works SET photourl = '") + kPhoto + "'");
    }

    static constexpr const char* kPhoto = "files/works/shared_photo.jpg";

    // The cell button of a shown work.
    engine::ui::Widget* cellButton(const std::string& name, int index) const {
        engine::ui::Widget* found = nullptr;
        std::function<void(engine::Node*)> seek = [&](engine::Node* node) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            if (widget && widget->getName() == name && widget->getTag() == 100 + index) found = widget;
            for (const auto& child : node->getChildren()) seek(child.get());
        };
        seek(reviewList());
        return found;
    }
};

TEST_F(PreviewUploadTest, APhotoWorksThreePreviewsAreDrawnAgainAndUploadedInOneRequest) {
    PINTAVO_REQUIRE_SERVICE(service);
    ASSERT_TRUE(givePhotoToEveryWork());
    enterAsAdministrator();
    const int index = 1;
    const int workId = g_GMUserSubmmitLayer->shownWorks()[index].workid;
    const StoredWork before = storedWork(service, workId);
    ASSERT_EQ(before.photo, kPhoto);

    // The comparison: the stored previews beside the work drawn again.
    tapWidget(cellButton("Button_pic", index));
    ASSERT_TRUE(driver.stepUntil([this] { return driver.isShown("Panel_pic"); }, kAnswerFrames));
    EXPECT_EQ(driver.textOf("Text_info"), "Preview");
    EXPECT_TRUE(driver.isShown("Image_smallPic"));
    settle();
    driver.saveScreenshot("GMUserSubmmitLayer-preview");
    ASSERT_TRUE(driver.tap("Button_hidepic"));
    driver.step(2);
    EXPECT_FALSE(driver.isShown("Panel_pic"));

    tapWidget(cellButton("Button_up", index));
    EXPECT_TRUE(g_GMUserSubmmitLayer->uploadRunning());
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_GMUserSubmmitLayer->uploadQueue().empty() && !g_GMUserSubmmitLayer->uploadRunning(); },
        kAnswerFrames * 2));
    const StoredWork after = storedWork(service, workId);
    EXPECT_NE(after.preview, before.preview);
    EXPECT_NE(after.previewMiddle, before.previewMiddle) << "the 480-pixel preview travelled too";
    EXPECT_NE(after.previewBig, before.previewBig);
    for (const std::string& address : {after.preview, after.previewMiddle, after.previewBig})
        EXPECT_TRUE(std::filesystem::exists(storedFile(service, address))) << address;
    EXPECT_TRUE(std::filesystem::exists(engine::writablePath() + "screenShot_480.jpg"));
    EXPECT_TRUE(std::filesystem::exists(PictureManager::GetCacheFilePath(before.photo)))
        << "the photo was fetched before the work was drawn";
    EXPECT_FALSE(driver.isShown("Panel_pic"));
}

TEST_F(PreviewUploadTest, OneWorkModeAsksForNoFurtherPageWhenTheQueueRunsOut) {
    PINTAVO_REQUIRE_SERVICE(service);
    enterAsAdministrator();
    const int wanted = g_GMUserSubmmitLayer->shownWorks().front().workid;
    chooseMode(244);
    g_GMUserSubmmitLayer->findAs<engine::ui::EditBox>("EditBox_zuopininput")->setText(std::to_string(wanted));
    settle();
    ASSERT_TRUE(driver.tap("Button_sortbyzuopin"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_GMUserSubmmitLayer->shownWorks().size() == 1; }, kAnswerFrames));
    settle();
    const int page = g_GMUserSubmmitLayer->nextPage();
    ASSERT_TRUE(driver.tap("Button_upAll"));
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_GMUserSubmmitLayer->uploadQueue().empty() && !g_GMUserSubmmitLayer->uploadRunning(); },
        kAnswerFrames * 2));
    settle();
    EXPECT_EQ(g_GMUserSubmmitLayer->shownWorks().size(), 1u) << "the work is not shown twice";
    EXPECT_EQ(g_GMUserSubmmitLayer->nextPage(), page);
}

}  // namespace
