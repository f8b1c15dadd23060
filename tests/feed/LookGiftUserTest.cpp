// One gift event's card: its lines read as sentences centred in their buttons, the back key leaves
// it open, and tapping the giver opens the giver's page and closes the card.
#include <gtest/gtest.h>

#include "engine/widgets/Text.h"
#include "screens/gifts/LookGiftUserLayer.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/Openers.h"

namespace {
constexpr int kFrames = 120;
}

TEST(LookGiftUser, CentresItsLinesAndOpensTheGiver) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    testing_support::GameDriver driver;
    ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
    ASSERT_NE(g_LookGiftUserLayer, nullptr);
    int opened = 0;
    // registerOpener hands back the opener that stood before. It is kept because the recording one
    // refers to the local `opened` and has to be replaced before this test ends.
    const Opener before =
        registerOpener(OpenedThing::User, [&opened](int id, const std::vector<int>&) { opened = id; });
    int closed = 0;
    g_LookGiftUserLayer->onClosed = [&closed] { ++closed; };
    GiftLog event;
    event.sender = 41;
    event.reciever = 42;
    event.workid = 7;
    event.sender_name = "Ana Ferreira";
    event.reciever_name = "";  // an empty name reads as "this player"
    g_LookGiftUserLayer->giftEvent = event;
    g_LookGiftUserLayer->attachUnlessAttached(20);
    driver.step(10);
    ASSERT_NE(g_LookGiftUserLayer->getUIRoot(), nullptr);

    Widget* sender = g_LookGiftUserLayer->findInUI("Button_sender");
    auto* lead = g_LookGiftUserLayer->findAs<engine::ui::Text>("Text_sender1");
    auto* name = g_LookGiftUserLayer->findAs<engine::ui::Text>("Text_sendername");
    auto* tail = g_LookGiftUserLayer->findAs<engine::ui::Text>("Text_sender2");
    ASSERT_TRUE(sender && lead && name && tail);
    EXPECT_EQ(name->getString(), "Ana Ferreira");
    // The button's tag carries the giver's user id, the same 41 that the opener receives after the
    // tap.
    EXPECT_EQ(sender->getTag(), 41);
    // The three texts form one sentence, so their rendered widths are summed and the rest of the
    // button is split evenly. With a button 400 wide and texts of 60, 120 and 40, `left` is 90,
    // the name starts at 150 and the tail at 270.
    const float w1 = lead->getAutoRenderSize().width, w2 = name->getAutoRenderSize().width,
                w3 = tail->getAutoRenderSize().width;
    const float left = (sender->getContentSize().width - w1 - w2 - w3) * 0.5f;
    // Position less anchor times width is a text's left edge, so the check holds whatever anchor
    // the layout uses.
    EXPECT_NEAR(lead->getPositionX() - lead->getAnchorPoint().x * w1, left, 1.0f);
    EXPECT_NEAR(name->getPositionX() - name->getAnchorPoint().x * w2, left + w1, 1.0f);
    EXPECT_NEAR(tail->getPositionX() - tail->getAnchorPoint().x * w3, left + w1 + w2, 1.0f);
    // The line stands in the middle of its button.
    for (Widget* text : std::initializer_list<Widget*>{lead, name, tail}) {
        // Half heights are compared in world space, since positions local to different widgets
        // can't be compared directly.
        EXPECT_NEAR(text->convertToWorldSpace({0, text->getContentSize().height / 2}).y,
                    sender->convertToWorldSpace({0, sender->getContentSize().height / 2}).y, 1.0f);
    }
    EXPECT_EQ(g_LookGiftUserLayer->getTextHelper("receivername"), "this player");
    driver.saveScreenshot("LookGiftUserLayer");

    driver.pressKey(engine::KeyCode::Back);
    driver.step(10);
    EXPECT_NE(g_LookGiftUserLayer->getParent(), nullptr) << "the back key leaves the card open";

    // The tap waits until the shared click-busy flag is clear, so that it meets a screen ready for
    // input.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kFrames));
    ASSERT_TRUE(driver.tap("Button_sender"));
    driver.step(5);
    EXPECT_EQ(opened, 41);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(g_LookGiftUserLayer->getParent(), nullptr);
    registerOpener(OpenedThing::User, before);
}
