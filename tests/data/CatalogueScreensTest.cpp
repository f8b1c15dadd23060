// Journeys through the catalogue and the picture list, off screen with the whole game: open the
// catalogue, pick a class, see its pictures, open a sub-catalogue and tap a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/screens/CatalogListLayer.h"
#include "data/screens/PictureListLayer.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "util/Json.h"

namespace {

constexpr int kSettleFrames = 40;
constexpr int kAnimalsClass = 2;

// The packed catalogue stands in for the service's login data.
void loadPackedCatalogue() {
    std::ifstream file(engine::resourcePath("drawdata/pictures.json"));
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    ASSERT_TRUE(parseJson(document, text.str()));
    LoginData login;
    login.createFromJson(document);
    ASSERT_FALSE(login.m_picinfo.empty());
    DataManager::getInstance()->loginData = std::move(login);
}

// The shown cells of a screen, in layout order, by their buttons' tags.
std::vector<int> shownPictures(const BaseLayer& layer) {
    std::vector<int> tags;
    std::vector<Widget*> stack{layer.getUIRoot()};
    const std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool visible) {
        visible = visible && node->isVisible();
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && visible && widget->getName() == "Button_picidetail") tags.push_back(widget->getTag());
        for (const auto& child : node->getChildren()) walk(child.get(), visible);
    };
    if (layer.getUIRoot()) walk(layer.getUIRoot(), true);
    return tags;
}

Widget* shownNamed(const BaseLayer& layer, const std::string& name, int tag) {
    Widget* found = nullptr;
    const std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool visible) {
        visible = visible && node->isVisible();
        auto* widget = dynamic_cast<Widget*>(node);
        if (!found && widget && visible && widget->getName() == name && widget->getTag() == tag)
            found = widget;
        for (const auto& child : node->getChildren()) walk(child.get(), visible);
    };
    if (layer.getUIRoot()) walk(layer.getUIRoot(), true);
    return found;
}

void tapWidget(testing_support::GameDriver& driver, Widget* widget) {
    ASSERT_NE(widget, nullptr);
    const engine::Size size = widget->getContentSize();
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
}

class CatalogueScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        ASSERT_TRUE(driver.stepUntil([] { return g_BaseScene && g_CatalogListLayer; }, 400));
        driver.step(140);
        loadPackedCatalogue();
        setPictureOpener([this](const std::string& picid) { opened.push_back(picid); });
    }
    void TearDown() override { setPictureOpener(nullptr); }

    int childrenNamed(const std::string& name) const {
        int count = 0;
        for (const auto& child : g_BaseScene->getChildren())
            if (child.get() == g_CatalogListLayer && name == "catalogue") ++count;
        return count;
    }

    testing_support::GameDriver driver;
    std::vector<std::string> opened;
};

TEST_F(CatalogueScreens, PickAClassSeeItsPicturesAndOpenOne) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    ASSERT_TRUE(driver.isShown("ListView_scrolllist"));
    EXPECT_EQ(g_CatalogListLayer->currentClass(), 1) << "no recent pictures: the first catalogue";
    EXPECT_EQ(driver.textOf("Text_title").value_or(""), "Colour a picture");
    const std::vector<int> mandalas = shownPictures(*g_CatalogListLayer);
    EXPECT_EQ(mandalas, (std::vector<int>{101, 102, 103, 104, 105, 106, 107}));
    driver.saveScreenshot("CatalogListLayer");

    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", kAnimalsClass));
    driver.step(5);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), kAnimalsClass);
    EXPECT_EQ(shownPictures(*g_CatalogListLayer), (std::vector<int>{201, 202, 203, 204, 205, 206}));

    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_picidetail", 203));
    driver.step(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"203"}));

    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", 0));
    driver.step(5);
    EXPECT_TRUE(shownPictures(*g_CatalogListLayer).empty());
    EXPECT_EQ(driver.textOf("Text_nodata").value_or(""), "Pictures you colour will wait for you here.");
    driver.saveScreenshot("CatalogListLayer_recent");
}

TEST_F(CatalogueScreens, ATappedPictureOpensInTheColouringScreen) {
    setPictureOpener(nullptr);
    ASSERT_NE(g_DrawLayer, nullptr);
    const std::filesystem::path archive = engine::resourcePath("drawdata/102.zip");
    std::filesystem::create_directories(driver.dataFolder() / "drawdata");
    std::filesystem::copy_file(archive, driver.dataFolder() / "drawdata" / archive.filename());
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_picidetail", 102));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->imageName(), "102");
    EXPECT_NE(g_DrawLayer->getParent(), nullptr);
}

TEST_F(CatalogueScreens, OpeningTwiceAddsTheScreenOnce) {
    g_CatalogListLayer->attachUnlessAttached();
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    EXPECT_EQ(childrenNamed("catalogue"), 1);
}

TEST_F(CatalogueScreens, SubCatalogueBannerOpensThePictureListPageByPage) {
    // A sub-catalogue of 45 pictures under the first catalogue.
    LoginData& login = DataManager::getInstance()->loginData;
    CatelogServerData sub;
    sub.catalogid = 90;
    sub.catalogtype = 1;
    sub.catalogname = "Big garden";
    std::string ids;
    for (int i = 0; i < 45; ++i) {
        const PictureServerData& picture =
            login.m_picinfo[static_cast<std::size_t>(i) % login.m_picinfo.size()];
        ids += (ids.empty() ? "" : "|") + std::to_string(picture.picid);
    }
    sub.subpicid = ids;
    login.m_taginfo.front().subcatalogid = "90";
    login.m_taginfo.push_back(sub);

    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    EXPECT_TRUE(driver.isShown("Panel_recommendpicitem"));
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_recommendpicitem", 0));
    driver.step(kSettleFrames);
    ASSERT_NE(g_PictureListLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_catalog").value_or(""), "Big garden");
    const std::size_t firstPage = shownPictures(*g_PictureListLayer).size();
    driver.saveScreenshot("PictureListLayer");
    g_PictureListLayer->onUnderRefresh();
    driver.step(2);
    const std::size_t secondPage = shownPictures(*g_PictureListLayer).size();
    g_PictureListLayer->onUnderRefresh();
    driver.step(2);
    EXPECT_EQ(firstPage,
              std::min<std::size_t>(20, AssetManager::getInstance()->getSubPictureList(sub, false).size()));
    EXPECT_GE(secondPage, firstPage);
    EXPECT_FALSE(driver.isShown("Panel_under")) << "the footer goes once every picture is shown";
}

}  // namespace
