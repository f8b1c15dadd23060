// Journeys through the catalogue and the picture list, off screen with the whole game: open the
// catalogue, pick a class, page through its sub-catalogues, swipe between classes, open a
// sub-catalogue and tap a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "colouring/WorkFiles.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "data/screens/CatalogListLayer.h"
#include "data/screens/PictureListLayer.h"
#include "engine/io/Paths.h"
#include "engine/scene/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/screens/CoverLayer.h"
#include "screens/user/PhotoLayer.h"
#include "support/GameDriver.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "util/Json.h"

namespace {

// Frames stepped after a screen is opened or left, or a swipe ends, before a test looks at the
// result. Plain taps on a class get by with five.
constexpr int kSettleFrames = 40;
// Class numbers count from 1, because 0 is the recent pictures. Class n is therefore entry n - 1
// of getTopCatelogList(), and the last class number equals the size of that list.
constexpr int kAnimalsClass = 2;
constexpr int kScenesClass = 4;
constexpr int kArtistClass = 5;

// The packed catalogue stands in for the service's login data.
void loadPackedCatalogue() {
    std::ifstream file(engine::resourcePath("drawdata/pictures.json"));
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // because the function returns void.
    ASSERT_TRUE(parseJson(document, text.str()));
    LoginData login;
    login.createFromJson(document);
    // An empty picture list would make the later checks for shown cells fail far from the cause,
    // so it is caught here.
    ASSERT_FALSE(login.m_picinfo.empty());
    // Replaces the login data as a whole. The screen has to be attached afterwards for its cells
    // to come from this catalogue.
    DataManager::getInstance()->loginData = std::move(login);
}

// The shown cells of a screen, in layout order, by their buttons' tags.
std::vector<int> shownPictures(const BaseLayer& layer) {
    std::vector<int> tags;
    std::vector<Widget*> stack{layer.getUIRoot()};
    // A std::function, because the lambda has to call itself by name to go down the tree.
    const std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool visible) {
        // Visibility is handed down: a hidden panel hides the buttons below it even when their own
        // flags are set. Only flags count here, not position, so a cell scrolled out of view is
        // still listed.
        visible = visible && node->isVisible();
        auto* widget = dynamic_cast<Widget*>(node);
        // The tag of a picture button is its picture id, so the result can be compared with a
        // plain list such as 201, 202, 203.
        if (widget && visible && widget->getName() == "Button_picidetail") tags.push_back(widget->getTag());
        for (const auto& child : node->getChildren()) walk(child.get(), visible);
    };
    if (layer.getUIRoot()) walk(layer.getUIRoot(), true);
    return tags;
}

// Finds a widget by name and tag together, since the cells of a list share their widget names and
// differ only in the tag. Gives nullptr when there is no visible match, which tapWidget reports as
// a failure.
Widget* shownNamed(const BaseLayer& layer, const std::string& name, int tag) {
    Widget* found = nullptr;
    const std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool visible) {
        visible = visible && node->isVisible();
        auto* widget = dynamic_cast<Widget*>(node);
        // The first match in tree order is kept; the walk still visits the remaining nodes but no
        // longer changes the result.
        if (!found && widget && visible && widget->getName() == name && widget->getTag() == tag)
            found = widget;
        for (const auto& child : node->getChildren()) walk(child.get(), visible);
    };
    if (layer.getUIRoot()) walk(layer.getUIRoot(), true);
    return found;
}

void tapWidget(testing_support::GameDriver& driver, Widget* widget) {
    // Stops before the widget is used when a lookup found nothing. The failure is recorded, but
    // the calling test goes on to its next line.
    ASSERT_NE(widget, nullptr);
    const engine::Size size = widget->getContentSize();
    // The centre is given in the widget's own coordinates and has to be converted, because the
    // driver taps at a point of the world.
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// The later classes lie past the strip's right edge: the finger pulls the strip along first.
void tapClassAtTheEnd(testing_support::GameDriver& driver, int classIndex) {
    const float strip = driver.centreOf("ListView_itemclasslist").y;
    driver.drag({600, strip}, {40, strip}, 8);
    driver.step(30);
    // Looked up and measured only after the strip has moved. shownNamed would also find the item
    // beyond the edge, but a tap at that place would miss the strip.
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", classIndex));
    driver.step(5);
}

class CatalogueScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startGame()) << driver.error();
        // The launch creates both globals while frames run, so the driver steps until they exist
        // and gives up at the limit of 400.
        ASSERT_TRUE(driver.stepUntil([] { return g_BaseScene && g_CatalogListLayer; }, 400));
        driver.step(140);
        // As after an offline start: the launch cover has made way for the catalogue.
        if (g_CoverLayer && g_CoverLayer->getParent()) g_CoverLayer->removeFromParent();
        loadPackedCatalogue();
        // Taps on a picture are recorded in place of opening the colouring screen. Tapping picture
        // 201 with colourAtOnce false adds "201 preview".
        setPictureOpener([this](const std::string& picid, bool colourAtOnce) {
            opened.push_back(picid + (colourAtOnce ? " colour" : " preview"));
        });
    }
    // The opener holds a pointer to this fixture, so it has to be cleared before the fixture is
    // destroyed.
    void TearDown() override { setPictureOpener(nullptr); }

    // Counts by pointer, comparing each child of the base scene with the catalogue layer; a name
    // other than "catalogue" gives 0.
    int childrenNamed(const std::string& name) const {
        int count = 0;
        for (const auto& child : g_BaseScene->getChildren())
            if (child.get() == g_CatalogListLayer && name == "catalogue") ++count;
        return count;
    }

    // GoogleTest builds a new fixture for each test, so each test has its own driver and launches
    // the game in SetUp.
    testing_support::GameDriver driver;
    // One entry per picture opened, in the order of the taps.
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

    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_picidetail", 201));
    driver.step(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"201 preview"})) << "no work yet: the samples first";

    // Tag 0 is the recent pictures. No work has been saved in this test, so the class has no cells
    // and shows its text instead.
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", 0));
    driver.step(5);
    EXPECT_TRUE(shownPictures(*g_CatalogListLayer).empty());
    EXPECT_EQ(driver.textOf("Text_nodata").value_or(""), "Pictures you colour will wait for you here.");
    driver.saveScreenshot("CatalogListLayer_recent");
}

TEST_F(CatalogueScreens, ATappedPictureOpensInTheColouringScreen) {
    // Removes the recorder set in SetUp, so that the tap further down reaches the real colouring
    // screen.
    setPictureOpener(nullptr);
    ASSERT_NE(g_DrawLayer, nullptr);
    const std::filesystem::path archive = engine::resourcePath("drawdata/102.zip");
    std::filesystem::create_directories(driver.dataFolder() / "drawdata");
    // With the archive in the data folder the picture's region data counts as being on the phone,
    // which the catalogue needs before it shows a work in a cell.
    std::filesystem::copy_file(archive, driver.dataFolder() / "drawdata" / archive.filename());
    // A work of the picture, without its image yet: its cell draws it from the saved colours.
    std::ofstream(driver.dataFolder() / "SavedCanvas_102.bin", std::ios::binary)
        << workfiles::encodeCanvas({});
    // Attached only now, because the archive and the saved canvas have to be there when the cells
    // are filled.
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    EXPECT_TRUE(driver.isShown("Image_canvas")) << "the work is drawn in its cell";
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_picidetail", 102));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->imageName(), "102");
    ASSERT_NE(g_DrawLayer->getParent(), nullptr);

    // Leaving the colouring screen shows the work's new image in its cell.
    const auto cellImage = [&] {
        // Looked up afresh on each call, so no widget pointer is kept across the frames in which
        // the catalogue may refill its cells.
        Widget* button = shownNamed(*g_CatalogListLayer, "Button_picidetail", 102);
        return button ? dynamic_cast<engine::ui::ImageView*>(
                            button->getParent()->getChildByName("Image_picdetail"))
                      : nullptr;
    };
    // Going back has to do two things before the next checks hold: detach the colouring screen and
    // leave an image of the work for the cell to load.
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_DrawLayer->getParent(), nullptr);
    ASSERT_NE(cellImage(), nullptr);
    EXPECT_TRUE(cellImage()->isVisible());
    // Only the file name is compared, since the path starts with the data folder of this run.
    EXPECT_NE(cellImage()->getImagePath().find("SavedImage_102.png"), std::string::npos)
        << cellImage()->getImagePath();
}

// The two lists' cell rules: in debug mode the catalogue names each picture with its id, and the
// picture list shows a work's image even before the picture's region data is on the phone.
TEST_F(CatalogueScreens, DebugTitlesInTheCatalogueAndWorkImagesInThePictureList) {
    engine::UserDefault::getInstance()->setBoolForKey("Debug", true);
    // Any valid image will do as the saved work. The archive of picture 101 is deliberately not
    // copied, which is the case where the two lists differ.
    std::filesystem::copy_file(engine::resourcePath("res/UI/BT_white.png"),
                               driver.dataFolder() / "SavedImage_101.png");
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    Widget* button = shownNamed(*g_CatalogListLayer, "Button_picidetail", 101);
    ASSERT_NE(button, nullptr);
    const PictureServerData picture = AssetManager::getInstance()->getPictureData("101");
    const auto titleOf = [](Widget* cellButton) {
        auto* text = dynamic_cast<engine::ui::Text*>(cellButton->getParent()->getChildByName("Text_picname"));
        return text ? text->getString() : std::string("<none>");
    };
    const auto imageOf = [](Widget* cellButton) {
        auto* image =
            dynamic_cast<engine::ui::ImageView*>(cellButton->getParent()->getChildByName("Image_picdetail"));
        return image ? image->getImagePath() : std::string("<none>");
    };
    EXPECT_EQ(titleOf(button), picture.zh_name + "(101)");
    EXPECT_EQ(imageOf(button).find("SavedImage_101.png"), std::string::npos)
        << "without its region data the catalogue shows the preview";

    // A sub-catalogue built by hand with a single id, so the picture list has exactly one cell to
    // look at.
    CatelogServerData sub;
    sub.catalogname = "One picture";
    sub.subpicid = "101";
    ASSERT_NE(g_PictureListLayer, nullptr);
    // The false asks for the pictures whether or not their region data is on the phone; with true,
    // picture 101 would be left out here.
    g_PictureListLayer->open(sub, AssetManager::getInstance()->getSubPictureList(sub, false));
    driver.step(kSettleFrames);
    // The button found earlier belongs to the catalogue's cell, so the one in the picture list has
    // to be looked up before titles and images are compared.
    button = shownNamed(*g_PictureListLayer, "Button_picidetail", 101);
    ASSERT_NE(button, nullptr);
    // Debug is still on at this point: the id after the title is a rule of the catalogue alone.
    EXPECT_EQ(titleOf(button), picture.zh_name);
    EXPECT_NE(imageOf(button).find("SavedImage_101.png"), std::string::npos) << imageOf(button);
    // The flag is stored in the user defaults and not in the fixture, so it is put back by hand.
    engine::UserDefault::getInstance()->setBoolForKey("Debug", false);
}

// While the input lock is up the catalogue's buttons do nothing.
TEST_F(CatalogueScreens, ButtonsWaitWhileTheInputLockIsUp) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    Widget* animals = shownNamed(*g_CatalogListLayer, "Button_itemclass", kAnimalsClass);
    ASSERT_NE(animals, nullptr);
    ASSERT_NE(g_AnimationMaskLayer, nullptr);
    g_AnimationMaskLayer->lockUI(1, "");
    // Calling the handler directly leaves touch handling out, so the refusal has to come from the
    // handler itself. The same call after unlockUI succeeds, which shows that the lock alone made
    // the difference.
    g_CatalogListLayer->onButtonClick(animals);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), 1);
    g_AnimationMaskLayer->unlockUI();
    g_CatalogListLayer->onButtonClick(animals);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), kAnimalsClass);
}

TEST_F(CatalogueScreens, CarouselPagesKeepOneDotEachAcrossRebuilds) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    ASSERT_EQ(g_CatalogListLayer->currentClass(), 1);
    ASSERT_TRUE(driver.isShown("PageView_recommenditem"));
    auto* pages = driver.findAs<engine::ui::PageView>("PageView_recommenditem");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2);
    // Counts the page view's siblings named Image_progress. It captures the pages variable by
    // reference, so after pages is assigned again below it counts beside the new page view.
    const auto dots = [&] {
        int count = 0;
        for (const auto& child : pages->getParent()->getChildren())
            if (child->getName() == "Image_progress") ++count;
        return count;
    };
    EXPECT_EQ(dots(), 2);
    // Class 1 is already showing; tapping it again makes the catalogue rebuild its list without
    // changing the class.
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", 1));
    driver.step(5);
    // Found again after the rebuild, since the earlier pointer may belong to a page view that has
    // been replaced.
    pages = driver.findAs<engine::ui::PageView>("PageView_recommenditem");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(dots(), 2) << "a rebuild leaves no old dots behind";
    const float firstDot = driver.findAs<Widget>("Image_progressselected")->getPositionX();
    // Pages count from 0, so this is the second of the two. The marker of the selected dot has to
    // follow it to the right.
    pages->scrollToPage(1, 0);
    driver.step(3);
    EXPECT_GT(driver.findAs<Widget>("Image_progressselected")->getPositionX(), firstDot);
    driver.saveScreenshot("CatalogListLayer_carousel");

    // The tag picks the sub-catalogue within the carousel, and its title and pictures below show
    // that the matching one was opened.
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_recommenditempic", 1));
    driver.step(kSettleFrames);
    ASSERT_NE(g_PictureListLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_catalog").value_or(""), "Windows of light");
    EXPECT_EQ(shownPictures(*g_PictureListLayer), (std::vector<int>{104, 105, 107}));
}

TEST_F(CatalogueScreens, SwipesMoveBetweenClassesAndStopAtTheEnds) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    // The recent pictures take number 0 and are not in this list, so its size is the number of the
    // last class and not one past it.
    const int last = static_cast<int>(AssetManager::getInstance()->getTopCatelogList().size());
    const auto swipe = [&](float fromX, float toX) {
        // The height is read for each swipe, so the finger starts on the list as it is laid out at
        // that moment.
        const float middle = driver.centreOf("ListView_scrolllist").y;
        driver.drag({fromX, middle}, {toX, middle}, 8);
        driver.step(kSettleFrames);
    };
    swipe(560, 80);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), 2) << "a swipe to the left shows the next class";
    EXPECT_EQ(shownPictures(*g_CatalogListLayer).front(), 201);
    swipe(80, 560);
    // From class 2 the first swipe to the right leads to class 1 and the second to class 0. The
    // third, below, has nowhere to go.
    swipe(80, 560);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), 0);
    swipe(80, 560);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), 0) << "no class before the recent pictures";
    auto* list = driver.findAs<Widget>("ListView_scrolllist");
    ASSERT_NE(list, nullptr);
    // A refused swipe still drags the list along with the finger, so it must return to 0 and not
    // stay shifted.
    EXPECT_FLOAT_EQ(list->getPositionX(), 0) << "the list is back in place";
    tapClassAtTheEnd(driver, last);
    ASSERT_EQ(g_CatalogListLayer->currentClass(), last);
    // At the other end a swipe to the left must not go past the last class either.
    swipe(560, 80);
    EXPECT_EQ(g_CatalogListLayer->currentClass(), last);
}

TEST_F(CatalogueScreens, EnlargedBannersAndTheArtistClass) {
    const auto swipe = [&](float fromX, float toX) {
        const float middle = driver.centreOf("ListView_scrolllist").y;
        driver.drag({fromX, middle}, {toX, middle}, 8);
        driver.step(kSettleFrames);
    };
    // A reference to the live settings, so the check further down sees the flag that the catalogue
    // itself sets.
    LocalSetting& setting = SaveManager::getInstance()->setting;
    // Set before the screen is attached, because the mark on the class item depends on it.
    setting.isLookedUSubmmitUserpic = false;
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    Widget* artistItem = shownNamed(*g_CatalogListLayer, "Button_itemclass", kArtistClass);
    ASSERT_NE(artistItem, nullptr);
    EXPECT_TRUE(artistItem->getParent()->getChildByName("Image_newimage")->isVisible())
        << "a class of painters' pictures is marked new until it was seen";

    tapClassAtTheEnd(driver, kScenesClass);
    driver.step(kSettleFrames);
    EXPECT_TRUE(driver.isShown("Panel_recommendpicitem"));
    EXPECT_FALSE(driver.isShown("Panel_recommenditem")) << "banners, not the carousel";
    driver.saveScreenshot("CatalogListLayer_enlarged");

    // Showing this class is what counts as having seen it: the flag turns true and the mark has to
    // go.
    tapClassAtTheEnd(driver, kArtistClass);
    driver.step(kSettleFrames);
    EXPECT_TRUE(setting.isLookedUSubmmitUserpic);
    EXPECT_TRUE(driver.isShown("Button_toSubUserPic"));
    driver.saveScreenshot("CatalogListLayer_artist");
    // Moves from class 5 back to class 4, where the submit button has no place.
    swipe(80, 560);
    EXPECT_FALSE(driver.isShown("Button_toSubUserPic"));
    // Looked up again, since the strip may have been refilled since the first lookup.
    artistItem = shownNamed(*g_CatalogListLayer, "Button_itemclass", kArtistClass);
    ASSERT_NE(artistItem, nullptr);
    EXPECT_FALSE(artistItem->getParent()->getChildByName("Image_newimage")->isVisible());
}

TEST_F(CatalogueScreens, LeavingTheOfflineCatalogueShowsTheLaunchCover) {
    // SetUp has taken the cover off the scene, so a parent at the end can only come from leaving
    // the catalogue.
    ASSERT_NE(g_CoverLayer, nullptr);
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    ASSERT_TRUE(driver.tap("Button_back"));
    driver.step(kSettleFrames);
    EXPECT_EQ(g_CatalogListLayer->getParent(), nullptr);
    EXPECT_NE(g_CoverLayer->getParent(), nullptr);
}

TEST_F(CatalogueScreens, AnEnlargedSubCatalogueShowsOneRowOfCardsAndItsPageWhileOnTop) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    tapClassAtTheEnd(driver, kScenesClass);
    driver.step(kSettleFrames);
    // The first banner of the class; the tag is its position, counted from 0.
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_recommendpicitem", 0));
    driver.step(kSettleFrames);
    ASSERT_NE(g_PictureListLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_catalog").value_or(""), "Out and about");
    EXPECT_TRUE(driver.isShown("ListView_advance"));
    EXPECT_FALSE(driver.isShown("Panel_web")) << "no description page to show";
    EXPECT_EQ(shownPictures(*g_PictureListLayer), (std::vector<int>{401, 402, 405}));
    driver.saveScreenshot("PictureListLayer_enlarged");

    // The same screen with a description page, and then without pictures.
    const std::filesystem::path page = driver.dataFolder() / "about.html";
    std::ofstream(page) << "<html><body><p>Hills, boats and balloons.</p></body></html>";
    // Class 4 is entry 3 of the top catalogues. The sub-catalogue is copied, so the page set below
    // does not reach the login data.
    CatelogServerData sub = AssetManager::getInstance()->getSubCatelogList(
        AssetManager::getInstance()->getTopCatelogList()[kScenesClass - 1])[0];
    sub.descUrl = page.string();
    // The panel is expected to take its height from this value.
    sub.descWebHeight = 200;
    // The layer is still attached from the first half of the test and is taken off so that open()
    // starts afresh with the new data.
    g_PictureListLayer->removeFromParent();
    g_PictureListLayer->open(sub, {});
    driver.step(kSettleFrames);
    ASSERT_TRUE(driver.isShown("Panel_web"));
    EXPECT_FLOAT_EQ(driver.findAs<Widget>("Panel_web")->getContentSize().height, 200);
    EXPECT_TRUE(driver.isShown("WebView_desc"));
    EXPECT_TRUE(driver.isShown("Text_nodata")) << "an enlarged sub-catalogue without pictures says so";
    ShowMessageBox("Over the page", " ");
    driver.step(2);
    // The page is tied to the screen being on top: it goes while the box is up and returns once
    // the box is removed, without the screen being opened again.
    EXPECT_FALSE(driver.isShown("WebView_desc")) << "a box over the screen hides the page";
    g_MessageBoxLayer->removeFromParent();
    driver.step(2);
    EXPECT_TRUE(driver.isShown("WebView_desc"));
}

TEST_F(CatalogueScreens, TheDownloadPanelShowsOnlyThePicturesOnThePhone) {
    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    // Makes the last check meaningful: the cells are there first, so an empty list afterwards is
    // the work of the filter.
    ASSERT_FALSE(shownPictures(*g_CatalogListLayer).empty());
    ASSERT_TRUE(driver.tap("Button_download"));
    driver.step(kSettleFrames);
    ASSERT_NE(g_PhotoLayer->getParent(), nullptr);
    EXPECT_EQ(g_PhotoLayer->getPurpose(), PhotoPurpose::DownloadAll);
    driver.saveScreenshot("CatalogListLayer_download");
    ASSERT_TRUE(driver.tap("Button_showdownloadpic"));
    driver.step(kSettleFrames);
    EXPECT_TRUE(g_CatalogListLayer->isLocalOnly());
    EXPECT_TRUE(shownPictures(*g_CatalogListLayer).empty()) << "no picture's region data is on the phone yet";
}

TEST_F(CatalogueScreens, OpeningTwiceAddsTheScreenOnce) {
    g_CatalogListLayer->attachUnlessAttached();
    // No frame runs between the two calls, so the second one has to notice the first at once.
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
        // The index wraps around, so with fewer than 45 packed pictures some ids repeat. Repeated
        // ids keep their own cells, which still makes 45.
        const PictureServerData& picture =
            login.m_picinfo[static_cast<std::size_t>(i) % login.m_picinfo.size()];
        ids += (ids.empty() ? "" : "|") + std::to_string(picture.picid);
    }
    sub.subpicid = ids;
    // Entry 1 is the animals class. Its subcatalogid names the catalogid 90 of the new entry, and
    // that link makes the banner appear. Both changes have to be made before the screen is
    // attached.
    login.m_taginfo[kAnimalsClass - 1].subcatalogid = "90";
    login.m_taginfo.push_back(sub);

    g_CatalogListLayer->attachUnlessAttached();
    driver.step(kSettleFrames);
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_itemclass", kAnimalsClass));
    driver.step(5);
    EXPECT_TRUE(driver.isShown("Panel_recommendpicitem"));
    tapWidget(driver, shownNamed(*g_CatalogListLayer, "Button_recommendpicitem", 0));
    driver.step(kSettleFrames);
    ASSERT_NE(g_PictureListLayer->getParent(), nullptr);
    EXPECT_EQ(driver.textOf("Text_catalog").value_or(""), "Big garden");
    const std::size_t firstPage = shownPictures(*g_PictureListLayer).size();
    driver.saveScreenshot("PictureListLayer");
    // Stands for pulling at the end of the list. With pages of 20, the 45 pictures are shown as
    // 20, 40 and then 45, so two calls reach the end.
    g_PictureListLayer->onUnderRefresh();
    driver.step(2);
    const std::size_t secondPage = shownPictures(*g_PictureListLayer).size();
    g_PictureListLayer->onUnderRefresh();
    driver.step(2);
    // The first page holds 20 cells, or fewer when the sub-catalogue is smaller.
    EXPECT_EQ(firstPage,
              std::min<std::size_t>(20, AssetManager::getInstance()->getSubPictureList(sub, false).size()));
    EXPECT_GE(secondPage, firstPage);
    EXPECT_FALSE(driver.isShown("Panel_under")) << "the footer goes once every picture is shown";
}

}  // namespace
