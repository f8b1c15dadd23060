// The linked account against the local service, with a stand-in for the phone's WeChat login: one
// phone links its device account to WeChat, another phone signs in with that WeChat account and takes
// the first phone's account over; the rules of the linked account's card, and what an external
// login leaves for it, are checked on their own.
#include <gtest/gtest.h>

#include <fstream>

#include "ServiceClientFixture.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/java/DesktopBridge.h"
#include "engine/render/Image.h"
#include "engine/widgets/ImageView.h"
#include "net/screens/CoverLayer.h"
#include "net/screens/UserIdManagerLayer.h"
#include "platform/SDKManager.h"
#include "support/GameDriver.h"
#include "support/OffscreenEngine.h"
#include "ui/BaseScene.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

using engine::java::JavaValue;
using testing_support::GameDriver;
using testing_support::LocalService;
using user_journey::idle;
using user_journey::kAnswerFrames;
using user_journey::shownOn;
using user_journey::tapOn;

constexpr const char* kWeChatOpenId = "wx-open-id-of-the-first-phone";

// The phone's side: WeChat is there, and a login request is only remembered; the test answers it.
struct PhoneWithWeChat {
    int loginsAsked = 0;
    void install() {
        auto bridge = std::make_unique<engine::java::DesktopBridge>();
        bridge->registerHandler("AppActivity", "isInstallWeiXin", "()Z",
                                [](auto&) { return JavaValue{true}; });
        bridge->registerHandler("AppActivity", "isInstallQQ", "()Z", [](auto&) { return JavaValue{false}; });
        bridge->registerHandler("AppActivity", "sendLoginWeiXin", "()V", [this](auto&) {
            ++loginsAsked;
            return JavaValue{};
        });
        engine::java::setPhoneBridge(std::move(bridge));
    }
};

bool boxShows(int messageId) {
    return g_MessageBoxLayer && g_MessageBoxLayer->getParent() &&
           g_MessageBoxLayer->getTextHelper("content") == getMessage(messageId);
}

bool tapBoxOk(GameDriver& driver) {
    if (!idle(driver)) return false;
    return tapOn(driver, *g_MessageBoxLayer,
                 shownOn(*g_MessageBoxLayer, "Button_ok_2") ? "Button_ok_2" : "Button_ok");
}

UserIdManagerLayer* openSettled(GameDriver& driver, AccountView view) {
    UserIdManagerLayer* screen = UserIdManagerLayer::openNew(view);
    if (!screen) return nullptr;
    return driver.stepUntil([&] { return screen->moveStateOf() == MoveState::Settled; }, kAnswerFrames)
               ? screen
               : nullptr;
}

TEST(AccountBinding, OnePhoneLinksWeChatAndAnotherSignsInWithIt) {
    LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    const auto firstPhone = testing_support::makeTemporaryFolder("pintavo-first-phone");
    const auto secondPhone = testing_support::makeTemporaryFolder("pintavo-second-phone");
    int linkedUser = 0;
    std::string linkedAccount;
    {
        GameDriver driver;
        ASSERT_TRUE(driver.startGame(service, firstPhone)) << driver.error();
        PhoneWithWeChat phone;
        phone.install();
        ASSERT_TRUE(driver.signIn()) << driver.error();
        DataManager* hub = DataManager::getInstance();
        linkedUser = hub->userid;
        linkedAccount = SaveManager::getInstance()->setting.UserAccount;
        EXPECT_EQ(UserIdManagerLayer::viewForOwnUser(), AccountView::Menu);

        // The menu offers two rows; the first opens the linking view.
        UserIdManagerLayer* menu = openSettled(driver, AccountView::Menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getTextHelper("layername"), getMessage(327));
        driver.saveScreenshot("UserIdManagerLayer_menu");
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *menu, "Button_useriditem"));
        UserIdManagerLayer* bind = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                for (const auto& child : g_BaseScene->getChildren()) {
                    auto* view = dynamic_cast<UserIdManagerLayer*>(child.get());
                    if (view && view != menu && view->getMode() == AccountView::Bind) bind = view;
                }
                return bind && bind->moveStateOf() == MoveState::Settled;
            },
            kAnswerFrames));
        auto* wechatLogo =
            bind->findAs<engine::ui::ImageView>("Image_wxlogo", bind->findInUI("Panel_unband"));
        ASSERT_NE(wechatLogo, nullptr);
        EXPECT_EQ(wechatLogo->getImagePath(), "res/UI/weixing_55-55.png");
        driver.saveScreenshot("UserIdManagerLayer_bind");

        // WeChat: the phone's login answers, then the link goes up and the card follows.
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *bind, "Button_weixin", bind->findInUI("Panel_unband")));
        ASSERT_EQ(phone.loginsAsked, 1);
        SDKManager::getInstance()->onLoginResult(true, "WeiXin", kWeChatOpenId, "Meadow", "");
        ASSERT_TRUE(driver.stepUntil([] { return boxShows(368); }, kAnswerFrames))
            << hub->lastErrorCode << " " << hub->lastErrorText;
        ASSERT_TRUE(tapBoxOk(driver));
        ASSERT_TRUE(driver.stepUntil([&] { return bind->getMode() == AccountView::Bound; }, kAnswerFrames));
        EXPECT_EQ(hub->GetLocalUserInfo().bindtype, 1);
        std::string boundTo = getMessage(335);
        string_replace(boundTo, "%platform%", getMessage(705));
        EXPECT_EQ(bind->getTextHelper("bang1"), boundTo);
        EXPECT_EQ(UserIdManagerLayer::viewForOwnUser(), AccountView::Bound);
        driver.step(30);
        driver.saveScreenshot("UserIdManagerLayer_bound");
    }
    DataManager::getInstance()->accessToken.clear();
    SaveManager::getInstance()->setting.UserAccount.clear();
    {
        GameDriver driver;
        ASSERT_TRUE(driver.startGame(service, secondPhone)) << driver.error();
        PhoneWithWeChat phone;
        phone.install();
        ASSERT_TRUE(driver.signIn()) << driver.error();
        DataManager* hub = DataManager::getInstance();
        ASSERT_NE(hub->userid, linkedUser) << "the second phone should start with an account of its own";

        // Held here: the screen lets itself go once it has closed, and the test still asks after it.
        const engine::RefPtr<UserIdManagerLayer> signIn(openSettled(driver, AccountView::SignIn));
        ASSERT_NE(signIn.get(), nullptr);
        driver.saveScreenshot("UserIdManagerLayer_signin");
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(tapOn(driver, *signIn, "Button_weixin", signIn->findInUI("Panel_login")));
        // Taking another account over asks first.
        ASSERT_TRUE(driver.stepUntil([] { return boxShows(1514); }, kAnswerFrames));
        ASSERT_TRUE(tapBoxOk(driver));
        ASSERT_TRUE(driver.stepUntil([&] { return phone.loginsAsked == 1; }, kAnswerFrames));
        SDKManager::getInstance()->onLoginResult(true, "WeiXin", kWeChatOpenId, "Meadow", "");
        ASSERT_TRUE(driver.stepUntil([] { return boxShows(369); }, kAnswerFrames))
            << hub->lastErrorCode << " " << hub->lastErrorText;
        EXPECT_EQ(SaveManager::getInstance()->setting.UserAccount, linkedAccount);
        ASSERT_TRUE(tapBoxOk(driver));
        // The cover comes back, and its start signs in as the linked account.
        ASSERT_TRUE(
            driver.stepUntil([] { return g_CoverLayer && g_CoverLayer->getParent(); }, kAnswerFrames));
        EXPECT_EQ(signIn->getParent(), nullptr);
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                auto* panel = driver.find("Panel_main");
                return panel && panel->getOpacity() == 255 && driver.isShown("Button_start");
            },
            kAnswerFrames));
        ASSERT_TRUE(idle(driver));
        ASSERT_TRUE(driver.tap("Button_start"));
        ASSERT_TRUE(driver.stepUntil([&] { return hub->userid == linkedUser && !hub->accessToken.empty(); },
                                     kAnswerFrames))
            << "signed in as " << hub->userid << " (linked " << linkedUser << "), token "
            << !hub->accessToken.empty() << ", account " << hub->account << " / " << linkedAccount << ": "
            << hub->lastErrorText;
    }
    std::error_code ignored;
    std::filesystem::remove_all(firstPhone, ignored);
    std::filesystem::remove_all(secondPhone, ignored);
}

TEST(AccountBinding, TheLinkedCardShowsTheSavedPictureUnlessItIsAGif) {
    const auto folder = testing_support::makeTemporaryFolder("pintavo-bindhead");
    const std::string saved = (folder / "bindhead.jpg").string();
    const std::string avatar = "files/avatars/own.png";
    EXPECT_EQ(linkedAccountPicture(saved, avatar), avatar) << "no saved picture";
    struct Case {
        std::string bytes;
        bool shown;
    };
    const Case cases[] = {
        {"", false},
        {"GIF89a picture bytes", false},
        {std::string("\x89PNG\r\n\x1a\n", 8) + "an ordinary picture", true},
        // The test looks at the first twenty bytes only.
        {std::string(24, 'x') + "GIF", true},
    };
    for (const Case& test : cases) {
        std::ofstream(saved, std::ios::binary | std::ios::trunc) << test.bytes;
        EXPECT_EQ(linkedAccountPicture(saved, avatar), test.shown ? saved : avatar) << test.bytes;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

namespace {

class ExternalLoginResult : public ServiceClientTest {
  protected:
    void TearDown() override {
        SDKManager::getInstance()->loginResultHook = nullptr;
        SDKManager::getInstance()->setUserCallback(nullptr, nullptr);
        ServiceClientTest::TearDown();
    }
    // A small picture with see-through pixels, as an external login service may hand one out.
    std::string pictureBytes() {
        engine::Image picture(4, 3);
        for (int index = 0; index < 4 * 3; ++index) {
            std::uint8_t* pixel = picture.data() + index * 4;
            pixel[0] = 200, pixel[1] = 40, pixel[2] = 40, pixel[3] = 128;
        }
        const std::string path = (folder / "external.png").string();
        EXPECT_TRUE(picture.saveToFile(path, engine::Image::Format::Png, nullptr));
        return engine::readFile(path).value();
    }
};

TEST_F(ExternalLoginResult, KeepsThePictureAndTheNameAndIsDoneWithTheLoginCallbacks) {
    answer("/faces/ann.png", {200, pictureBytes(), false});
    answer("/faces/gone.png", {404, "no such picture", false});
    SDKManager* sdk = SDKManager::getInstance();
    sdk->loginResultHook = keepExternalAccount;
    const std::string kept = engine::writablePath() + "pic/bindhead.jpg";

    int successes = 0;
    int failures = 0;
    sdk->setUserCallback([&] { ++successes; }, [&] { ++failures; });
    // A service the game does not know fills no open id, and the rest happens all the same.
    sdk->onLoginResult(true, "Elsewhere", "open-id", "Ann", server.url("/faces/ann.png"));
    EXPECT_EQ(successes, 1) << "the login goes on without waiting for the picture";
    EXPECT_EQ(SaveManager::getInstance()->setting.bindname, "Ann");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return std::filesystem::exists(kept); }));
    const std::string jpeg = engine::readFile(kept).value();
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8") << "kept as a JPEG";
    engine::Image loaded;
    ASSERT_TRUE(loaded.loadFromFile(kept, nullptr));
    EXPECT_EQ(loaded.getWidth(), 4);
    EXPECT_EQ(loaded.getHeight(), 3);
    // Once the picture has come, a later answer of the phone finds no callbacks of this login.
    sdk->onLoginResult(false, "Elsewhere", "", "", "");
    EXPECT_EQ(failures, 0);

    // A picture that cannot be fetched leaves the kept one alone and is done with the callbacks too.
    sdk->setUserCallback([&] { ++successes; }, [&] { ++failures; });
    sdk->onLoginResult(true, "Elsewhere", "open-id", "Bo", server.url("/faces/gone.png"));
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(SaveManager::getInstance()->setting.bindname, "Bo");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] {
        for (const SeenRequest& seen : requests())
            if (seen.path == "/faces/gone.png") return true;
        return false;
    }));
    testing_support::pumpMainFor(std::chrono::milliseconds(300));
    sdk->onLoginResult(false, "Elsewhere", "", "", "");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(engine::readFile(kept).value(), jpeg);
}

}  // namespace
