// The avatar album against the local service: photos added from the phone through the home page's
// photos tab and the album, shown in the grid and the pager, one set as the avatar and one deleted.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/AlbumLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "screens/user/PhotoLayer.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "support/SignedInGame.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MoreLayer.h"
#include "user/PhonePhoto.h"
#include "user/UserJourney.h"

namespace {

using testing_support::GameDriver;
using user_journey::shownOn;
using user_journey::tapOn;

using user_journey::idle;
using user_journey::kAnswerFrames;

// The newest screen of a kind in the base scene.
template <typename T>
T* topmost() {
    T* found = nullptr;
    if (!g_BaseScene) return nullptr;
    for (const auto& child : g_BaseScene->getChildren()) {
        if (auto* screen = dynamic_cast<T*>(child.get())) found = screen;
    }
    return found;
}

// The photo tile of the list that shows the photo at `index` of the user's list.
Widget* photoTile(BaseLayer& screen, int index) {
    auto* list = screen.findAs<engine::ui::ListView>("ListView_main");
    if (!list) return nullptr;
    for (const auto& line : list->getItems()) {
        if (!line->isVisible() || line->getName() != "Panel_photoline") continue;
        auto* tiles = screen.findAs<engine::ui::ListView>("ListView_photoline", line.get());
        if (!tiles) continue;
        for (const auto& tile : tiles->getItems()) {
            Widget* button = screen.findInUI("Button_photo", tile.get());
            if (tile->isVisible() && button && button->getTextMark().empty() && button->getTag() == index)
                return button;
        }
    }
    return nullptr;
}

bool tapWidget(GameDriver& driver, Widget* widget) {
    if (!widget || !idle(driver)) return false;
    const engine::Size size = widget->getContentSize();
    driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    driver.step(2);
    return true;
}

// Taps the add tile, chooses a photo on the panel, and lets the phone answer with one.
bool addPhotoFrom(GameDriver& driver, BaseLayer& screen, const std::string& photo,
                  std::size_t expectedCount) {
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;
    Widget* add = nullptr;
    auto* list = screen.findAs<engine::ui::ListView>("ListView_main");
    for (const auto& line : list ? list->getItems() : std::vector<engine::RefPtr<Widget>>{}) {
        if (!line->isVisible() || line->getName() != "Panel_photoline") continue;
        if (Widget* button = screen.findInUI("Button_photo", line.get());
            button && button->getTextMark() == "AddPhoto") {
            add = button;
            break;
        }
    }
    if (!tapWidget(driver, add)) return false;
    if (!driver.stepUntil(
            [] { return g_PhotoLayer->getParent() && g_PhotoLayer->moveStateOf() != MoveState::SlidingIn; },
            kAnswerFrames))
        return false;
    if (g_PhotoLayer->getPurpose() != PhotoPurpose::Avatar) return false;
    driver.step(20);
    driver.saveScreenshot("PhotoLayer");
    if (!idle(driver) || !tapOn(driver, *g_PhotoLayer, "Button_select")) return false;
    driver.step(2);
    SDKManager::getInstance()->onPhotoPicked(photo);
    return driver.stepUntil([&] { return hub->userMap[own].avarlist.size() == expectedCount; },
                            kAnswerFrames);
}

// The main screen's last tab, once the own page shows the own name.
bool openOwnPage(GameDriver& driver) {
    if (!idle(driver) || !driver.tap("Button_5")) return false;
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;
    return driver.stepUntil(
        [&] {
            return !hub->userMap[own].nickname.empty() &&
                   g_MySubmmitLayer->getTextHelper("nickname") == hub->userMap[own].nickname;
        },
        kAnswerFrames);
}

}  // namespace

using AvatarAlbum = testing_support::SignedInGame;

TEST_F(AvatarAlbum, PhotosFromThePhoneBecomeAvatarsThatCanBeSetAndDeleted) {
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;

    // The own page's photos tab starts with the add tile alone.
    ASSERT_TRUE(openOwnPage(driver));
    MySubmmitLayer* home = g_MySubmmitLayer;
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *home, "Button_album"));
    ASSERT_TRUE(driver.stepUntil([&] { return home->getCurrentTab() == UserTab::Photos; }, kAnswerFrames));
    EXPECT_EQ(photoTile(*home, 0), nullptr);
    driver.step(5);
    driver.saveScreenshot("PhotoLayer_empty_tab");

    // A photo from the phone becomes the avatar; the tab shows it marked.
    const std::string first = user_journey::phonePhoto(driver.dataFolder(), "first", 60);
    ASSERT_TRUE(addPhotoFrom(driver, *home, first, 1)) << hub->lastErrorText;
    ASSERT_TRUE(driver.stepUntil([&] { return photoTile(*home, 0) != nullptr; }, kAnswerFrames));
    const std::string firstUrl = hub->userMap[own].avarlist[0].avarurl;
    EXPECT_EQ(hub->userMap[own].avar, firstUrl);
    EXPECT_TRUE(shownOn(*home, "Panel_iscover", dynamic_cast<Widget*>(photoTile(*home, 0)->getParent())));

    // The album page: a second photo through its own add tile.
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *home, "Button_head"));
    ASSERT_TRUE(driver.stepUntil([] { return topmost<AlbumLayer>() != nullptr; }, kAnswerFrames));
    AlbumLayer* album = topmost<AlbumLayer>();
    ASSERT_TRUE(driver.stepUntil([&] { return album->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    EXPECT_EQ(album->getTextHelper("title"), "My photos");
    const std::string second = user_journey::phonePhoto(driver.dataFolder(), "second", 120);
    ASSERT_TRUE(addPhotoFrom(driver, *album, second, 2)) << hub->lastErrorText;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return photoTile(*album, 1) != nullptr && photoTile(*album, 0) != nullptr; }, kAnswerFrames));
    driver.step(120);
    driver.saveScreenshot("AlbumLayer");
    const std::string secondUrl = hub->userMap[own].avarlist[1].avarurl;
    EXPECT_EQ(hub->userMap[own].avar, secondUrl);

    // The older photo, full size: it is not the avatar, so its menu sets it as one.
    ASSERT_TRUE(tapWidget(driver, photoTile(*album, 0)));
    ASSERT_TRUE(driver.stepUntil([] { return topmost<LookAlbumLayer>() != nullptr; }, kAnswerFrames));
    LookAlbumLayer* pager = topmost<LookAlbumLayer>();
    EXPECT_EQ(pager->getMode(), LookAlbumMode::Pager);
    EXPECT_EQ(pager->getIndex(), 0);
    EXPECT_EQ(pager->getTextHelper("photos"), "2/2");
    ASSERT_TRUE(driver.stepUntil([&] { return shownOn(*pager, "Button_menu"); }, kAnswerFrames));
    driver.step(20);
    driver.saveScreenshot("LookAlbumLayer");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *pager, "Button_menu"));
    ASSERT_TRUE(driver.stepUntil([&] { return topmost<LookAlbumLayer>() != pager; }, kAnswerFrames));
    LookAlbumLayer* menu = topmost<LookAlbumLayer>();
    EXPECT_EQ(menu->getMode(), LookAlbumMode::OwnMenu);
    driver.step(5);
    driver.saveScreenshot("LookAlbumLayer_menu");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *menu, "Button_MSetTouxiang"));
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userMap[own].avar == firstUrl; }, kAnswerFrames));
    // The pager, still open, floats the notice that the photo is the avatar now.
    EXPECT_EQ(testing_support::floatingNotice(*pager), testing_support::noticeText(kSetAsAvatar));
    driver.step(30);

    // Now the newer photo is not the avatar: delete it from its menu.
    ASSERT_TRUE(pager->isOpen());
    driver.drag({120, 568}, {560, 568}, 12);
    ASSERT_TRUE(driver.stepUntil([&] { return pager->getIndex() == 1 && shownOn(*pager, "Button_menu"); },
                                 kAnswerFrames))
        << pager->getIndex();
    EXPECT_EQ(pager->getTextHelper("photos"), "1/2");
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *pager, "Button_menu"));
    ASSERT_TRUE(driver.stepUntil([&] { return topmost<LookAlbumLayer>() != pager; }, kAnswerFrames));
    menu = topmost<LookAlbumLayer>();
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *menu, "Button_MDelete"));
    ASSERT_TRUE(driver.stepUntil([&] { return hub->userMap[own].avarlist.size() == 1; }, kAnswerFrames));
    EXPECT_EQ(hub->userMap[own].avarlist[0].avarurl, firstUrl);
    EXPECT_EQ(pager->getTextHelper("photos"), "1/1");

    // The service agrees.
    hub->userMap.erase(own);
    int outcome = 0;
    ProtocolManager::getInstance()->SendGetUserDetail(own);
    HTTPManager::getInstance()->setHttpCallback([&outcome] { outcome = 1; }, [&outcome] { outcome = -1; },
                                                false);
    ASSERT_TRUE(driver.stepUntil([&] { return outcome != 0; }, kAnswerFrames));
    ASSERT_EQ(hub->userMap[own].avarlist.size(), 1u);
    EXPECT_EQ(hub->userMap[own].avar, firstUrl);
}

// The settings screen stays under the personal data and the album that it led to; a photo added there
// shows at once on its header.
TEST_F(AvatarAlbum, APhotoAddedFromTheSettingsShowsOnTheirHeader) {
    DataManager* hub = DataManager::getInstance();
    const int own = hub->userid;

    ASSERT_TRUE(openOwnPage(driver));
    MySubmmitLayer* home = g_MySubmmitLayer;
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *home, "Button_setting"));
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_MoreLayer->getParent() && g_MoreLayer->moveStateOf() == MoveState::Settled; },
        kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_MoreLayer, "Button_avter"));
    ASSERT_TRUE(driver.stepUntil(
        [] { return g_PersonalLayer->getParent() && g_PersonalLayer->moveStateOf() == MoveState::Settled; },
        kAnswerFrames));
    ASSERT_TRUE(idle(driver));
    ASSERT_TRUE(tapOn(driver, *g_PersonalLayer, "Button_avter"));
    ASSERT_TRUE(driver.stepUntil([] { return topmost<AlbumLayer>() != nullptr; }, kAnswerFrames));
    AlbumLayer* album = topmost<AlbumLayer>();
    ASSERT_TRUE(driver.stepUntil([&] { return album->moveStateOf() == MoveState::Settled; }, kAnswerFrames));

    driver.step(20);
    driver.saveScreenshot("AlbumLayer_from_settings");
    const std::string photo = user_journey::phonePhoto(driver.dataFolder(), "settings", 90);
    ASSERT_TRUE(addPhotoFrom(driver, *album, photo, 1)) << hub->lastErrorText;
    const std::string shown = PictureManager::GetCacheFilePath(hub->userMap[own].avar);
    ASSERT_NE(g_MoreLayer->getUIRoot(), nullptr);
    auto* avatar = g_MoreLayer->findAs<engine::ui::ImageView>("Image_avar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(driver.stepUntil([&] { return avatar->getImagePath() == shown; }, kAnswerFrames))
        << avatar->getImagePath();
}
