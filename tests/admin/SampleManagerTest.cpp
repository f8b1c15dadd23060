// The back stage's sample management against the local service: a work the administrator made a
// sample in the review shows on its picture's page and is deleted from there; a colouring file is
// previewed and uploaded as a new sample with its author, after the dialog refused a missing file
// and authors of the wrong length.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "admin/BackStageFixture.h"
#include "colouring/CanvasImageView.h"
#include "colouring/WorkFiles.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "engine/io/Base64.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "records/ColorInfo.h"
#include "screens/admin/GMSampleManagerLayer.h"
#include "support/ServicePlayer.h"

namespace {

using admin_support::BackStageTest;
using admin_support::kAnswerFrames;

class SampleManagerTest : public BackStageTest {
  protected:
    engine::ui::PageView* pages() const {
        return g_GMSampleManagerLayer->findAs<engine::ui::PageView>("PageView_main");
    }

    void openSamples() {
        enterAsAdministrator();
        ASSERT_TRUE(driver.tap("Button_samplemanager"));
        ASSERT_TRUE(
            driver.stepUntil([this] { return pages() && pages()->getPageCount() > 0; }, kAnswerFrames));
        settle();
    }

    // The buttons named `name` below the page of the current picture.
    std::vector<engine::ui::Widget*> onCurrentPage(const std::string& name) const {
        std::vector<engine::ui::Widget*> found;
        engine::ui::Widget* page = pages()->getPage(pages()->getCurrentPageIndex());
        std::function<void(engine::Node*)> seek = [&](engine::Node* node) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            if (widget && widget->getName() == name) found.push_back(widget);
            for (const auto& child : node->getChildren()) seek(child.get());
        };
        if (page) seek(page);
        return found;
    }

    // Chooses row `row` of menu `panel`.
    void choose(const char* panel, int row) {
        Widget* menu = g_GMSampleManagerLayer->findInUI(panel);
        ASSERT_NE(menu, nullptr);
        tapWidget(g_GMSampleManagerLayer->findInUI("Button_first", menu));
        auto* list = g_GMSampleManagerLayer->findAs<engine::ui::ListView>("ListView_menu", menu);
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_LT(static_cast<size_t>(row), list->getItems().size());
        tapWidget(
            g_GMSampleManagerLayer->findInUI("Button_btn", list->getItems()[static_cast<size_t>(row)].get()));
    }

    // Turns the pages with the arrows to the picture's page.
    void turnTo(const std::string& pictureId) {
        const auto& shown = g_GMSampleManagerLayer->pagePictures();
        int wanted = -1;
        for (size_t at = 0; at < shown.size(); ++at) {
            if (std::to_string(shown[at].picid) == pictureId) wanted = static_cast<int>(at);
        }
        ASSERT_GE(wanted, 0) << "picture " << pictureId << " is not among the pages";
        while (pages()->getCurrentPageIndex() < wanted) {
            ASSERT_TRUE(driver.tap("Button_right"));
            driver.step(30);
        }
        settle();
    }

    // The canvas views on the current picture's page.
    size_t canvasViews() const {
        size_t count = 0;
        std::function<void(engine::Node*)> seek = [&](engine::Node* node) {
            if (dynamic_cast<CanvasImageView*>(node) && node->getName() == "Image_main") ++count;
            for (const auto& child : node->getChildren()) seek(child.get());
        };
        seek(pages()->getPage(pages()->getCurrentPageIndex()));
        return count;
    }

    static bool boxSays(int message) {
        return boxShown() && g_MessageBoxLayer->findAs<engine::ui::Text>("Text_content") &&
               g_MessageBoxLayer->getTextHelper("content") == getMessage(message);
    }
    void closeBox() {
        ASSERT_TRUE(driver.tap("Button_ok"));
        driver.step(30);
    }
};

TEST_F(SampleManagerTest, AWorkMadeASampleShowsOnItsPicturesPageAndIsDeletedThere) {
    PINTAVO_REQUIRE_SERVICE(service);
    enterAsAdministrator();
    const auto& shown = g_GMUserSubmmitLayer->shownWorks();
    size_t index = 0;
    while (index < shown.size() && shown[index].issample != 0) ++index;
    ASSERT_LT(index, shown.size());
    const WorkDetaile work = shown[index];
    testing_support::ServicePlayer reader(service, "5A00BB0002");
    ASSERT_TRUE(reader.ready());
    auto sampled = [&reader, &work] {
        rapidjson::Document samples = reader.post("GetSamples.php", "picid=" + work.picid);
        if (!samples.IsObject() || !samples.HasMember("list")) return false;
        for (const auto& sample : samples["list"].GetArray()) {
            if (sample["workid"].GetInt() == work.workid) return true;
        }
        return false;
    };
    openDetail(static_cast<int>(index));
    settle();
    ASSERT_TRUE(driver.tap("Button_setsample"));
    ASSERT_TRUE(driver.stepUntil([this] { return driver.isShown("Button_cancelsample"); }, kAnswerFrames));
    ASSERT_TRUE(sampled());
    ASSERT_TRUE(driver.tap("Button_back"));
    settle();

    ASSERT_TRUE(driver.tap("Button_samplemanager"));
    ASSERT_TRUE(driver.stepUntil([this] { return pages() && pages()->getPageCount() > 0; }, kAnswerFrames));
    settle();
    // The pages show the first catalogue; the work's picture may lie in another.
    const auto catalogues = AssetManager::getInstance()->getTopCatelogList();
    int catalogue = -1;
    for (size_t at = 0; at < catalogues.size() && catalogue < 0; ++at) {
        for (const auto& picture : AssetManager::getInstance()->getSubPictureList(catalogues[at], false)) {
            if (std::to_string(picture.picid) == work.picid) catalogue = static_cast<int>(at);
        }
    }
    ASSERT_GE(catalogue, 0);
    if (catalogue > 0) {
        choose("Panel_menu_theme", catalogue);
        settle();
        EXPECT_EQ(g_GMSampleManagerLayer->currentCatalogue(), catalogue);
    }
    turnTo(work.picid);
    EXPECT_FALSE(driver.isShown("Button_left") && pages()->getCurrentPageIndex() == 0);
    EXPECT_EQ(driver.isShown("Button_right"), pages()->getCurrentPageIndex() < pages()->getPageCount() - 1);

    // The work's cell names its owner under the players' type.
    engine::ui::Widget* remove = nullptr;
    const auto& samples = g_GMSampleManagerLayer->shownSamples();
    for (engine::ui::Widget* button : onCurrentPage("Button_del")) {
        const size_t at = static_cast<size_t>(button->getTag() - 500);
        ASSERT_LT(at, samples.size());
        if (samples[at].workid == work.workid) remove = button;
    }
    ASSERT_NE(remove, nullptr) << "the new sample is not on its picture's page";
    const std::vector<engine::ui::Widget*> names = onCurrentPage("Text_name");
    EXPECT_NE(std::find_if(names.begin(), names.end(),
                           [&](engine::ui::Widget* text) {
                               return g_GMSampleManagerLayer->getTextHelper(
                                          dynamic_cast<engine::ui::Text*>(text)) == work.ownernickname;
                           }),
              names.end());
    EXPECT_EQ(canvasViews(), samples.size()) << "every sample is drawn in its cell";
    driver.saveScreenshot("GMSampleManagerLayer-page");

    tapWidget(remove);
    ASSERT_TRUE(driver.stepUntil([] { return boxSays(236); }, kAnswerFrames));
    tapWidget(g_MessageBoxLayer->findInUI("Button_ok_2"));
    ASSERT_TRUE(driver.stepUntil([&] { return !sampled(); }, kAnswerFrames));
    settle();
    for (const auto& sample : g_GMSampleManagerLayer->shownSamples()) EXPECT_NE(sample.workid, work.workid);
}

TEST_F(SampleManagerTest, TheDialogChecksPreviewsAndUploadsAColouringFile) {
    PINTAVO_REQUIRE_SERVICE(service);
    openSamples();
    const std::string picture = std::to_string(g_GMSampleManagerLayer->pagePictures().front().picid);
    const size_t before = g_GMSampleManagerLayer->shownSamples().size();
    CanvasMap canvas;
    for (int region = 1; region <= 40; ++region) {
        ColorInfo colour;
        colour.setColor3B({static_cast<uint8_t>(region * 6), 120, 200},
                          {static_cast<uint8_t>(region * 6), 120, 200});
        canvas[region] = colour;
    }
    const std::filesystem::path file = driver.dataFolder() / ("sample_" + picture + ".bin");
    std::ofstream(file, std::ios::binary) << workfiles::encodeCanvas(canvas);

    ASSERT_TRUE(driver.tap("Button_commit"));
    driver.step(2);
    ASSERT_TRUE(driver.isShown("Panel_samplecommit"));
    EXPECT_EQ(g_GMSampleManagerLayer->uploadPictureId(), picture);
    auto* author = g_GMSampleManagerLayer->findAs<engine::ui::EditBox>("EditBox_author");
    auto* path = g_GMSampleManagerLayer->findAs<engine::ui::EditBox>("EditBox_filepath");
    ASSERT_TRUE(author && path);

    struct Case {
        const char* author;
        bool withFile;
        int refusal;
    };
    const Case refused[] = {
        {"Ana", false, 237},
        {"A", true, 238},
        {"一二三四五六七八九", true, 238},
    };
    for (const Case& entry : refused) {
        author->setText(entry.author);
        path->setText(entry.withFile ? file.string() : "");
        ASSERT_TRUE(driver.tap("Button_send"));
        driver.step(2);
        EXPECT_TRUE(boxSays(entry.refusal)) << entry.author;
        EXPECT_EQ(engine::net::HttpClient::transfersInFlight(), 0) << "nothing is sent";
        closeBox();
    }

    // The sample type menu and the preview.
    choose("Panel_menu_c_type", 1);
    EXPECT_EQ(g_GMSampleManagerLayer->uploadSampleType(), 1);
    path->setText(file.string());
    ASSERT_TRUE(driver.tap("Button_yulan"));
    driver.step(10);
    EXPECT_TRUE(driver.isShown("Panel_yulan"));
    driver.saveScreenshot("GMSampleManagerLayer-upload");

    author->setText("一二三四五六七八");  // eight characters are still a name
    ASSERT_TRUE(driver.tap("Button_send"));
    ASSERT_TRUE(driver.stepUntil([] { return boxSays(612); }, kAnswerFrames));
    EXPECT_FALSE(driver.isShown("Panel_samplecommit"));
    closeBox();
    ASSERT_TRUE(driver.stepUntil(
        [before] { return g_GMSampleManagerLayer->shownSamples().size() == before + 1; }, kAnswerFrames));
    const Sampleinfo& added = g_GMSampleManagerLayer->shownSamples().back();
    EXPECT_EQ(added.author, "一二三四五六七八");
    EXPECT_EQ(added.sample_type, 1);
    EXPECT_EQ(added.picid, picture);
    EXPECT_EQ(workfiles::loadCanvasFromMemory(engine::base64Decode(added.canvasinfo).value_or("")).size(),
              canvas.size())
        << "the service keeps the uploaded colouring";
    settle();
    driver.saveScreenshot("GMSampleManagerLayer-uploaded");
}

}  // namespace
