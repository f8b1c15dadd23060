// In-app web pages of the local service and the share panel over them: the user id on the
// address, sharing an album page through the phone, copying, the room given back on the back key,
// and the invitation command that is taken or dropped.
#include <gtest/gtest.h>

#include "engine/java/DesktopBridge.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/WebView.h"
#include "shell/ShellJourney.h"
#include "support/PhoneCalls.h"
#include "ui/ShareLayer.h"
#include "ui/WebViewLayer.h"
#include "util/MessageTable.h"

namespace {

using namespace shell_journey;
using engine::java::JavaValue;
using testing_support::GameDriver;
using testing_support::LocalService;
using testing_support::PhoneCall;
using testing_support::recordPhoneCalls;

// The heights a page's view gives up to the share panel in its two modes. The tests subtract them
// from the panel height, so they have to match what the page itself takes off.
constexpr float kPlainShareRoom = 220;
constexpr float kInviteShareRoom = 320;

// The height the page's view keeps of its panel.
float viewHeight(const WebViewLayer& page) {
    // No real view has a height of -1, so a page without its web view stands out in a comparison.
    return page.webView() ? page.webView()->getContentSize().height : -1;
}
float panelHeight(const WebViewLayer& page) {
    Widget* panel = page.findInUI("Panel_containersize");
    return panel ? panel->getContentSize().height : -1;
}

// Taps the first link of the page whose address is `address`; false when the page shows none.
bool tapLink(GameDriver& driver, engine::ui::WebView* view, const std::string& address) {
    // Tries points 8 apart across and 4 apart down, from the top left, so a link smaller than that
    // grid can be missed.
    const engine::Size size = view->getContentSize();
    for (float y = 0; y < size.height; y += 4) {
        for (float x = 0; x < size.width; x += 8) {
            if (view->linkAt({x, y}) != address) continue;
            // Links are looked up with y counted from the top, while node space counts it from the
            // bottom. In a view 400 high, a link found at y 40 is tapped at 360.
            driver.tapAt(view->convertToWorldSpace({x, size.height - y}));
            return true;
        }
    }
    return false;
}

// Gives each test a signed-in game, a record of its phone calls and a way to open pages. The
// members are destroyed in reverse order, so the service outlives the game that talks to it.
class WebAndShareTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a service nothing is started, and the test body has to begin with its own
        // service check before it touches the game.
        if (!service.available()) return;
        ASSERT_TRUE(startGame(driver, service, true)) << driver.error();
        // Recording starts after the sign-in, so calls made during the launch are not counted and
        // a test's first share is entry 0.
        recordPhoneCalls(calls);
    }
    // GoogleTest runs this after a failed ASSERT as well. The bridge and the command handler are
    // shared by the whole process, and the handler refers to locals of a test body that has
    // already ended.
    void TearDown() override {
        engine::java::setPhoneBridge(nullptr);
        WebViewLayer::setCommandHandler(nullptr);
    }

    // Fills in the page before it joins the scene, then steps until it has loaded and no screen
    // slides. An album id of 0 means a page without a share button; any other id also becomes the
    // page's tag. Running out of frames is not reported here, so the caller has to check hasLoaded
    // itself.
    engine::RefPtr<WebViewLayer> openPage(const std::string& address, int albumId) {
        engine::RefPtr<WebViewLayer> page(WebViewLayer::create());
        page->address = address;
        page->title = "Summer garden";
        page->shareButton = albumId != 0 ? 1 : 0;
        page->setTag(albumId);
        g_BaseScene->addChild(page.get());
        driver.stepUntil([&] { return page->hasLoaded(); }, kAnswerFrames);
        settled(driver);
        return page;
    }

    LocalService service;
    GameDriver driver;
    std::vector<PhoneCall> calls;
};

TEST_F(WebAndShareTest, AnAlbumPageSharesThroughThePhoneAndGetsItsRoomBackOnTheBackKey) {
    PINTAVO_REQUIRE_SERVICE(service);
    DataManager* hub = DataManager::getInstance();
    // The album record is fetched first, because the shared description and picture are compared
    // with it later.
    ASSERT_TRUE(answered(driver, [] { ProtocolManager::getInstance()->SendGetalbumlist(0, 10); }));
    ASSERT_FALSE(hub->albumIds.empty());
    const Albuminfo album = hub->albumMap[hub->albumIds.front()];
    auto page = openPage(service.url() + "/painting/painting.php?albumid=" + std::to_string(album.albumid),
                         album.albumid);
    ASSERT_TRUE(page->hasLoaded());
    // The address already carries a query, so the user id is joined with "&"; the invitation page
    // below has none and gets "?".
    EXPECT_EQ(page->address, service.url() + "/painting/painting.php?albumid=" +
                                 std::to_string(album.albumid) + "&bvu=" + std::to_string(hub->userid));
    EXPECT_TRUE(driver.isShown("Button_share"));
    EXPECT_EQ(viewHeight(*page), panelHeight(*page));
    driver.step(kSettleFrames);
    driver.saveScreenshot("WebViewLayer");

    ASSERT_TRUE(driver.tap("Button_share"));
    ASSERT_TRUE(settled(driver));
    ASSERT_EQ(g_ShareLayer->getParent(), g_BaseScene);
    EXPECT_EQ(g_ShareLayer->mode, kShareModePlain);
    EXPECT_FALSE(driver.isShown("Panel_shar1"));
    // The view shrinks by the plain room: a panel 800 high would leave it 580.
    EXPECT_FLOAT_EQ(viewHeight(*page), panelHeight(*page) - kPlainShareRoom);
    EXPECT_FALSE(page->webView()->isTouchEnabled());
    EXPECT_EQ(hub->shareData.title, getMessage(1687) + "Summer garden");
    EXPECT_EQ(hub->shareData.description, album.desc);
    EXPECT_EQ(hub->shareData.link, page->address);
    EXPECT_EQ(hub->shareData.pictureUrl, album.workpreview);
    driver.saveScreenshot("ShareLayer");

    ASSERT_TRUE(driver.tap("Button_penyouquan"));
    // The exact count comes first, as it guards the index and shows that one tap makes one call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "sendWeiXinCircleLink");
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), page->address);
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[2]), hub->shareData.title);
    EXPECT_EQ(std::get<int>(calls[0].arguments[4]), 0);
    ASSERT_TRUE(driver.tap("Button_weibo"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::get<std::string>(calls[1].arguments[2]), "") << "the microblog share carries no title";

    // Two copies in quick succession leave one notice, shown for the whole time after the second.
    g_ShareLayer->copyText = "http://invite.example/7";
    // The notice is still up 40 steps after the second copy, which is 70 after the first, and gone
    // 70 steps after the second. If the first copy's timing still ran, it would already have
    // vanished at the earlier check.
    ASSERT_TRUE(driver.tap("Button_copylink"));
    driver.step(30);
    ASSERT_TRUE(driver.tap("Button_copylink"));
    driver.step(40);
    EXPECT_TRUE(driver.isShown("Panel_copynotice")) << "the second copy starts the notice again";
    EXPECT_EQ(driver.textOf("Text_copied"), getMessage(1703));
    // Two shares and two copies make four calls, so entry 3 is the second copy.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(std::get<std::string>(calls[3].arguments[0]), "http://invite.example/7");
    driver.step(30);
    EXPECT_FALSE(driver.isShown("Panel_copynotice"));

    driver.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(driver.stepUntil([] { return g_ShareLayer->getParent() == nullptr; }, kAnswerFrames));
    driver.step(2);
    EXPECT_EQ(viewHeight(*page), panelHeight(*page)) << "the back key gives the page its room back";
    EXPECT_TRUE(page->webView()->isTouchEnabled());
}

// The same link is tapped twice and the handler is called both times. Only its return value
// differs, so that value alone decides whether the page shrinks and the mode changes.
TEST_F(WebAndShareTest, TheInvitationCommandMakesRoomOnlyWhenItIsTaken) {
    PINTAVO_REQUIRE_SERVICE(service);
    std::vector<std::string> commands;
    bool take = false;
    WebViewLayer::setCommandHandler([&](const std::string& address) {
        commands.push_back(address);
        return take;
    });
    auto page = openPage(service.url() + "/Invite/2_4/invite.php", 0);
    ASSERT_TRUE(page->hasLoaded());
    EXPECT_EQ(page->address, service.url() + "/Invite/2_4/invite.php?bvu=" +
                                 std::to_string(DataManager::getInstance()->userid));
    EXPECT_FALSE(driver.isShown("Button_share"));
    // Starting from the plain mode makes a later change to the invitation mode visible as the
    // command's doing.
    g_ShareLayer->mode = kShareModePlain;

    ASSERT_TRUE(tapLink(driver, page->webView(), "bvlvdr://showinvitesharelayer"));
    ASSERT_EQ(commands, std::vector<std::string>{"bvlvdr://showinvitesharelayer"});
    EXPECT_EQ(viewHeight(*page), panelHeight(*page)) << "a dropped command leaves the page alone";
    EXPECT_EQ(g_ShareLayer->mode, kShareModePlain);

    take = true;
    ASSERT_TRUE(tapLink(driver, page->webView(), "bvlvdr://showinvitesharelayer"));
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(g_ShareLayer->mode, kShareModeInvite);
    EXPECT_FLOAT_EQ(viewHeight(*page), panelHeight(*page) - kInviteShareRoom);

    // The invitation panel as the command opens it.
    g_ShareLayer->copyText = service.url() + "/?id=7";
    // The handler in this test only records the address, so the panel is attached and switched to
    // its mode by hand.
    g_ShareLayer->attachUnlessAttached();
    g_ShareLayer->setMode(kShareModeInvite);
    ASSERT_TRUE(settled(driver));
    EXPECT_TRUE(driver.isShown("Panel_shar1"));
    std::string invitation = getMessage(1701);
    // The placeholder "%url%" is 5 characters long. If the message lacked it, find would return
    // npos and replace would throw.
    invitation.replace(invitation.find("%url%"), 5, g_ShareLayer->copyText);
    EXPECT_EQ(driver.textOf("Text_inviteLink"), invitation);
    EXPECT_EQ(driver.textOf("Text_shareto"), getMessage(1704));
    driver.step(kSettleFrames);
    driver.saveScreenshot("ShareLayer_invite");
}

}  // namespace
