// The gift shop and the record of gifts sent against the local service, by touches.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/UserStatManager.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "screens/gifts/GiftPropLayer.h"
#include "screens/user/MySubmmitLayer.h"
#include "support/FloatingNotices.h"
#include "support/GameDriver.h"
#include "support/ScreenSteps.h"
#include "support/SignedInGame.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/MessageBoxLayer.h"
#include "user/UserJourney.h"
#include "util/MessageTable.h"

namespace {

using testing_support::answered;
using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
// Gold for one gift of the item at index 1. Item indexes start at 0 while the bag's fields start
// at gift01, so the same gift is counted in gift02.
constexpr int kPaintbrushPrice = 10;
constexpr int kBought = 2;
constexpr int kNothingSentOwnMessage = 1649;
constexpr int kBoughtMessage = 158;

// Taps the select button of the gift item with that index.
bool tapGift(GameDriver& driver, int index) {
    // The items' buttons share one name, so the tag has to tell them apart. The whole tree below
    // the shop is walked, and nodes that are not widgets are passed through because a button may
    // lie beneath them.
    Widget* found = nullptr;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (const auto& child : node->getChildren()) {
            auto* widget = dynamic_cast<Widget*>(child.get());
            if (widget && widget->getName() == "Button_selectgift" && widget->getTag() == index)
                found = widget;
            // Once a button is found the walk goes no deeper.
            if (!found) walk(child.get());
        }
    };
    walk(g_GiftPropLayer);
    // No button carries that index, so nothing is tapped and the caller's assertion fails.
    if (!found) return false;
    // The tap needs world coordinates, so the button's own middle is converted first.
    driver.tapAt(found->convertToWorldSpace(
        engine::Vec2(found->getContentSize().width / 2, found->getContentSize().height / 2)));
    return true;
}

}  // namespace

// Each journey starts signed in to a local service of its own.
class GiftShop : public testing_support::SignedInGame {};

TEST_F(GiftShop, BuysTheWholeCountThenShowsTheEmptyOwnRecord) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    // The bag is loaded before the shop opens, so that the counts it shows start from the
    // service's answer.
    ASSERT_TRUE(answered(driver, [client] { client->SendGetMyGiftBag(); }));
    // The mode is set before the layer is attached, so it enters as the shop and not with a mode
    // left from earlier use.
    g_GiftPropLayer->setMode(GiftPropMode::Shop);
    g_GiftPropLayer->detachThenAttach(10);
    ASSERT_TRUE(
        driver.stepUntil([] { return g_GiftPropLayer->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    // Read before anything is bought; the later gold check is measured against this value.
    const int gold = UserStatManager::getInstance()->stat_data.user_golds;
    EXPECT_EQ(driver.textOf("Text_mygoldcount"), std::to_string(gold));

    ASSERT_TRUE(tapGift(driver, 1));
    driver.step(5);
    EXPECT_EQ(g_GiftPropLayer->selectedItem(), 1);
    // Sets the count directly, without the count box: two at 10 gold each must show a cost of 20.
    // The box is opened afterwards only to check its place and its cancelling.
    g_GiftPropLayer->updatePurchasebar(kBought);
    EXPECT_EQ(g_GiftPropLayer->shownCost(), kBought * kPaintbrushPrice);
    driver.saveScreenshot("GiftPropLayer_shop");

    // The count box opens above the purchase bar and leaves the count button in sight.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    Widget* countButton = g_GiftPropLayer->findInUI("Button_count");
    ASSERT_NE(countButton, nullptr);
    const engine::Size buttonSize = countButton->getContentSize();
    driver.tapAt(countButton->convertToWorldSpace({buttonSize.width / 2, buttonSize.height / 2}));
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    // Gives the box time to come to rest, since its position is measured next.
    driver.step(20);
    Widget* countPanel = g_MessageBoxLayer->findInUI("Panel_selectcount");
    ASSERT_NE(countPanel, nullptr);
    // World y grows upwards, so this compares the panel's lower edge with the button's upper edge.
    // Converting both to world space is needed because they belong to different layers.
    EXPECT_GE(countPanel->convertToWorldSpace({0, 0}).y,
              countButton->convertToWorldSpace({0, buttonSize.height}).y);
    driver.saveScreenshot("GiftPropLayer_count");
    g_MessageBoxLayer->onCancelButtonClick(nullptr);
    driver.step(5);
    EXPECT_EQ(g_GiftPropLayer->shownCost(), kBought * kPaintbrushPrice) << "a cancelled box keeps the count";

    ASSERT_TRUE(driver.tap("Button_purchase"));
    // The box opens in response to the purchase, so waiting for it also waits for the outcome; its
    // text then tells success from a refusal.
    ASSERT_TRUE(driver.stepUntil([] { return g_MessageBoxLayer->getParent() != nullptr; }, kAnswerFrames));
    EXPECT_EQ(g_MessageBoxLayer->getTextHelper("content"), getMessage(kBoughtMessage));
    driver.step(30);
    // Two at 10 gold take 20 off, once for the whole count.
    EXPECT_EQ(UserStatManager::getInstance()->stat_data.user_golds, gold - kBought * kPaintbrushPrice);
    EXPECT_EQ(g_GiftPropLayer->bagCountOf(1), kBought);
    // The bag is fetched again so that the service's own count is checked too, not only the number
    // the shop shows.
    ASSERT_TRUE(answered(driver, [client] { client->SendGetMyGiftBag(); }));
    EXPECT_EQ(hub->myGiftBag.gift02, kBought);
    // The box is closed before the record tab is tapped, as it would otherwise still lie over the
    // shop.
    g_MessageBoxLayer->onOKButtonClick(nullptr);
    driver.step(5);

    // The record tab shows the own record, which holds nothing yet.
    hub->mySentGifts.total_gift_counts = 99;  // a record loaded earlier must not show
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    ASSERT_TRUE(driver.tap("Button_sendrecord"));
    ASSERT_TRUE(
        driver.stepUntil([] { return g_GiftPropLayer->getMode() == GiftPropMode::Record; }, kAnswerFrames));
    driver.step(10);
    // The tab must show the signed-in user's record, whichever user the layer was last set to.
    EXPECT_EQ(g_GiftPropLayer->getUserId(), hub->userid);
    EXPECT_EQ(driver.textOf("Text_total_count"), "0");
    // Read in the shop itself: the main screen's pages hold empty notices of the same name.
    auto* nothingSent = dynamic_cast<engine::ui::Text*>(g_GiftPropLayer->getChildByName("Text_nomess"));
    ASSERT_NE(nothingSent, nullptr);
    EXPECT_EQ(nothingSent->getString(), getMessage(kNothingSentOwnMessage));
    EXPECT_TRUE(nothingSent->isVisibleInTree());
    driver.step(30);
    // An empty record shows no pull texts at rest: the head waits above the list, the foot below.
    auto* record = g_GiftPropLayer->findAs<engine::ui::ListView>("ListView_main");
    // The head and foot exist even at rest, so the check is whether they lie in the list's visible
    // part and not whether they are there.
    EXPECT_FALSE(testing_support::inSightOfList(g_GiftPropLayer->findInUI("Panel_freshhead", record), record))
        << "the pull-down head shows at rest";
    EXPECT_FALSE(testing_support::inSightOfList(g_GiftPropLayer->findInUI("Panel_under", record), record))
        << "the load-more foot shows under an empty record";
    driver.saveScreenshot("GiftPropLayer_record_empty");
    // Pulled down, it asks for the record again and says so.
    ASSERT_TRUE(driver.stepUntil([] { return !BaseScene::getClickBusy(); }, kAnswerFrames));
    // The drag starts at the list's middle, in world coordinates, and goes to a lower y, which is
    // down the screen.
    const engine::Vec2 middle = record->convertToWorldSpace(
        {record->getContentSize().width / 2, record->getContentSize().height / 2});
    driver.drag(middle, {middle.x, middle.y - 300}, 12);
    ASSERT_TRUE(driver.stepUntil(
        [] {
            // The notice appears only when the refresh is done, so waiting for its text also waits
            // for the new rows.
            return testing_support::floatingNotice(*g_GiftPropLayer) ==
                   testing_support::noticeText(kRefreshDone);
        },
        kAnswerFrames));
    driver.step(30);
    // The list is looked up again after the refresh instead of relying on the pointer taken before
    // it.
    record = g_GiftPropLayer->findAs<engine::ui::ListView>("ListView_main");
    EXPECT_FALSE(testing_support::inSightOfList(g_GiftPropLayer->findInUI("Panel_freshhead", record), record))
        << "the new head rests above the list again";
}

TEST_F(GiftShop, TheSentGiftRowsShowEachGiftItsReceiverAndWork) {
    DataManager* hub = DataManager::getInstance();
    ProtocolManager* client = ProtocolManager::getInstance();
    constexpr int kDemoWork = 3;
    constexpr int kRose = 1;
    constexpr int kSentToMessage = 1126;
    constexpr int kNothingSentMessage = 1626;
    ASSERT_TRUE(answered(driver, [client] { client->SendGetWorkDetaile(kDemoWork, 1); }));
    // A copy, so the owner and nickname compared further down stay as they were before the gift.
    const WorkDetaile work = hub->workMap[kDemoWork];
    ASSERT_NE(work.ownerid, hub->userid);

    // Before any gift the rows say that nothing was sent.
    ASSERT_TRUE(answered(driver, [client] { client->SendSendGiftLog(0, 10); }) || hub->lastErrorCode == 4038);
    // Both stores of sent gifts are emptied, so the rows built next can come only from what this
    // test puts there.
    hub->sentGiftLog = GiftLogList{};
    hub->mySentGifts = GetMySendGiftLogResult{};
    // A second layer of the same class, apart from the global shop. The reference held here keeps
    // it alive to the end of the test.
    engine::RefPtr<GiftPropLayer> record(GiftPropLayer::create());
    ASSERT_TRUE(record);
    // User and mode are both set before attaching, so the layer enters as this user's record.
    record->setUserId(hub->userid);
    record->setMode(GiftPropMode::Record);
    record->attachUnlessAttached(10);
    ASSERT_TRUE(driver.stepUntil([&] { return record->moveStateOf() == MoveState::Settled; }, kAnswerFrames));
    auto* list = record->findAs<engine::ui::ListView>("ListView_main");
    ASSERT_NE(list, nullptr);
    // The rows are rebuilt by hand here and again after the gift: empty the list, put one plain
    // layout where the head stands, then let initfriendpanel add rows from the hub's data. Without
    // the clearing, old rows would remain beside the new ones.
    list->removeAllItems();
    list->pushBackCustomItem(engine::ui::Layout::create());  // the head alone
    record->initfriendpanel();
    EXPECT_TRUE(record->logsShown().empty());
    Widget* notice = record->findInUI("Panel_nomess", list);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(record->getTextHelper("nomess", notice), getMessage(kNothingSentMessage));

    // Two roses bought and given: the log's row shows them, the receiver and the work.
    ASSERT_TRUE(answered(driver, [client] { client->SendBuyGift(kRose, 2); }));
    // Sending draws on the bag, so the purchase before it must have been answered first.
    ASSERT_TRUE(answered(driver, [client] { client->SendSendGift(kDemoWork, kRose, 2, "for you"); }));
    // The log was emptied above and does not hold the new gift until it is asked for again.
    ASSERT_TRUE(answered(driver, [client] { client->SendSendGiftLog(0, 10); }));
    ASSERT_FALSE(hub->sentGiftLog.giftLogs.empty());
    // A long name is cut to its line and stops short of the work's picture.
    hub->sentGiftLog.giftLogs.front().reciever_name += " of the Very Long Family Name";
    list->removeAllItems();
    list->pushBackCustomItem(engine::ui::Layout::create());
    record->initfriendpanel();
    // One row is expected for each log entry, with neither the head nor a notice counted.
    ASSERT_EQ(record->logsShown().size(), hub->sentGiftLog.giftLogs.size());
    Widget* row = record->findInUI("Panel_sendrecorditem", list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(record->findInUI("Panel_nomess", list), nullptr);
    EXPECT_EQ(record->getTextHelper("giftnum", row), "x2");
    EXPECT_EQ(record->getTextHelper("sendto", row), getMessage(kSentToMessage));
    const std::string shownName = record->getTextHelper("name", row);
    // A match at position 0 means that the shown text starts with the whole nickname, so the cut
    // falls within the words added above.
    EXPECT_EQ(shownName.rfind(work.ownernickname, 0), 0u);
    EXPECT_EQ(shownName.substr(shownName.size() - 3), "...") << "the name is cut to its line";
    Widget* nameText = record->findInUI("Text_name", row);
    Widget* picture = record->findInUI("Button_toWorkDetail", row);
    ASSERT_TRUE(nameText && picture);
    // The name's right edge is compared with the picture's left edge in world space, as the two
    // may have different parents.
    EXPECT_LE(nameText->convertToWorldSpace({nameText->getContentSize().width, 0}).x,
              picture->convertToWorldSpace({0, 0}).x);
    // The row's buttons carry their targets as tags: the work's id on the picture, the owner's id
    // on the receiver's button.
    EXPECT_EQ(record->findInUI("Button_toWorkDetail", row)->getTag(), kDemoWork);
    Widget* receiver = record->findInUI("Button_toBeSender", row);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->getTag(), work.ownerid);
    driver.step(30);
    driver.saveScreenshot("GiftPropLayer_sent_rows");

    // The receiver's button opens the receiver's home page.
    record->onButtonClick(receiver);
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            // There is no such page until it opens, so the pointer is checked first. Comparing the
            // user id then makes sure that it is the receiver's page and not one for another user.
            MySubmmitLayer* page = user_journey::topmost<MySubmmitLayer>();
            return page && page->getUserId() == work.ownerid;
        },
        kAnswerFrames))
        << "the receiver's home page did not open";
}
