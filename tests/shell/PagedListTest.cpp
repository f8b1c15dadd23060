// The paged list, the work card and the like against the local service: pulling up pages until the
// service has no more, pulling down refreshes, a failed first page shows the failed look with its
// retry, reused rows come back as their template, and a refused like rolls back.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/RefreshTarget.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "support/GameDriver.h"
#include "ui/BaseScene.h"
#include "ui/FloatingNotice.h"
#include "ui/FollowButton.h"
#include "ui/LikeButton.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/PagedList.h"
#include "ui/ScreenRequest.h"
#include "ui/WorkCard.h"
#include "util/MessageTable.h"

namespace {

using testing_support::GameDriver;
using testing_support::LocalService;

constexpr int kAnswerFrames = 600;
constexpr int kLatest = 2;
constexpr int kFollowed = 3;
constexpr int kPageSize = 10;
constexpr int kMissingWork = 987654;
// Above the main screen, below the boxes and overlays.
constexpr int kProbeDrawOrder = 50;

// A screen with one paged list of works of a sort type; the hub's like updates reach its cards.
class WorkListProbe : public BaseLayer, public RefreshTarget {
  public:
    RefreshKind refreshKind() const override { return RefreshKind::Feed; }
    bool isAttached() const override { return getParent() != nullptr; }
    void markForRefresh() override {}
    void updateZanByWorkId(int workId) override {
        if (const WorkDetaile* work = DataManager::getInstance()->getWork(workId))
            WorkCard::showLike(*this, works.rowOf(workId), *work);
    }

    static WorkListProbe* create(int sortType) {
        auto* probe = engine::create<WorkListProbe>();
        if (probe) probe->sort = sortType;
        return probe;
    }
    std::string getLayerName() const override { return "SampleListLayer"; }
    void initUIData() override {
        BaseLayer::initUIData();
        works.attach(*this,
                     {.row = "Panel_workcard",
                      .load =
                          [this](int page) {
                              ++loads;
                              ScreenRequest::send(
                                  *this,
                                  [this, page] {
                                      ProtocolManager::getInstance()->SendGetOpenWorkList(sort, page, "", 0,
                                                                                          "", "", "");
                                  },
                                  [this] { works.pageLoaded(DataManager::getInstance()->openWorkIds); },
                                  {.showLoading = false, .showFailureBox = false},
                                  [this] { works.pageFailed(DataManager::getInstance()->lastErrorCode); });
                          },
                      .fill =
                          [this](Widget* card, int id) {
                              if (const WorkDetaile* work = DataManager::getInstance()->getWork(id))
                                  WorkCard::fill(*this, card, *work);
                          }});
    }
    void initFromLocalData() override { works.reload(); }
    void onButtonClick(Widget* button) override {
        if (works.onClick(button->getCallbackName())) return;
        const int workId = button->getTag();
        if (button->getCallbackName() == "onLike")
            LikeButton::like(*this, workId, WorkCard::heartOf(*this, works.rowOf(workId)));
    }

    PagedList works;
    int sort = kLatest;
    int loads = 0;
    RefreshRegistration registration{this};
};

class PagedListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!service.available()) return;
        // Signed in through the launch cover, which then leaves the main screen on top.
        ASSERT_TRUE(driver.startGame(service) && driver.signIn()) << driver.error();
        driver.step(60);
    }
    void TearDown() override {
        if (probe && probe->getParent()) probe->removeFromParent();
        driver.step(2);
    }

    WorkListProbe* open(int sortType) {
        probe = WorkListProbe::create(sortType);
        g_BaseScene->addChild(probe.get(), kProbeDrawOrder);
        return probe.get();
    }
    // Drags the list: a positive distance moves the finger up the screen (pulls the content up).
    void pull(float distance) {
        Widget* list = probe->works.listView();
        const engine::Vec2 centre =
            list->convertToWorldSpace({list->getContentSize().width / 2, list->getContentSize().height / 2});
        driver.drag(centre, {centre.x, centre.y + distance}, 12);
    }
    // Taps a widget of the probe's own layout (the main screen below has widgets of the same names).
    void tapOwn(Widget* widget) {
        ASSERT_NE(widget, nullptr);
        // The main screen's own loads raise the loading overlay, which holds taps while it shows.
        ASSERT_TRUE(driver.stepUntil(
            [] { return (!g_LoadingLayer || !g_LoadingLayer->getParent()) && !BaseScene::getClickBusy(); },
            kAnswerFrames));
        const engine::Size size = widget->getContentSize();
        driver.tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    std::string footText() const {
        auto* text = probe->findAs<engine::ui::Text>("Text_undermes", probe->works.listView());
        return text ? text->getString() : "";
    }

    LocalService service;
    GameDriver driver;
    engine::RefPtr<WorkListProbe> probe;
};

TEST_F(PagedListTest, PullingUpPagesUntilTheEndAndPullingDownStartsAgain) {
    PINTAVO_REQUIRE_SERVICE(service);
    WorkListProbe* screen = open(kLatest);
    PagedList& works = screen->works;
    ASSERT_TRUE(driver.stepUntil([&] { return works.ids().size() == kPageSize; }, kAnswerFrames));
    EXPECT_EQ(works.look(), PagedList::Look::Rows);
    EXPECT_EQ(works.nextPage(), 1);
    // Each card shows its work.
    const WorkDetaile* first = DataManager::getInstance()->getWork(works.ids().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen->getTextHelper("name", works.rowOf(first->workid)), first->ownernickname);
    EXPECT_EQ(screen->getTextHelper("likecount", works.rowOf(first->workid)),
              std::to_string(first->likecounts));
    driver.step(30);
    driver.saveScreenshot("SampleListLayer_rows");

    // Pull up at the end, page after page, until the service answers 4038.
    for (int page = 1; page < 20 && !works.hasEnded(); ++page) {
        const std::size_t before = works.ids().size();
        works.listView()->jumpToBottom();
        driver.step(2);
        pull(400);
        ASSERT_TRUE(
            driver.stepUntil([&] { return works.ids().size() > before || works.hasEnded(); }, kAnswerFrames))
            << "pulling up on page " << page << " loaded nothing";
        driver.step(2);
        EXPECT_EQ(works.lastNotice(), works.hasEnded() ? kNoMoreData : kLoadDone);
    }
    ASSERT_TRUE(works.hasEnded());
    EXPECT_GT(works.ids().size(), static_cast<std::size_t>(kPageSize));
    EXPECT_EQ(footText(), getMessage(PagedList::kEndMessage));
    // An ended list asks for nothing more when pulled up.
    const int loadsAtEnd = screen->loads;
    works.listView()->jumpToBottom();
    driver.step(2);
    pull(400);
    driver.step(30);
    EXPECT_EQ(screen->loads, loadsAtEnd);

    // Pull down at the top: page 0 again replaces the rows and the list may page once more.
    works.listView()->jumpToTop();
    driver.step(2);
    pull(-400);
    ASSERT_TRUE(driver.stepUntil([&] { return works.ids().size() == kPageSize && !works.isLoading(); },
                                 kAnswerFrames));
    driver.step(2);
    EXPECT_FALSE(works.hasEnded());
    EXPECT_EQ(works.nextPage(), 1);
    EXPECT_EQ(works.lastNotice(), kRefreshDone);
    EXPECT_EQ(footText(), getMessage(96));
    // The rows beyond the first page are hidden for reuse, not left showing old works.
    int shownCards = 0;
    for (const auto& item : works.listView()->getItems()) {
        if (item->getName() == "Panel_workcard" && item->isVisible()) ++shownCards;
    }
    EXPECT_EQ(shownCards, kPageSize);
}

TEST_F(PagedListTest, AFailedFirstPageShowsTheFailedLookAndRetries) {
    PINTAVO_REQUIRE_SERVICE(service);
    // A new user follows nobody: the service refuses the followed list.
    WorkListProbe* screen = open(kFollowed);
    PagedList& works = screen->works;
    EXPECT_EQ(works.look(), PagedList::Look::Loading);
    ASSERT_TRUE(driver.stepUntil([&] { return works.look() == PagedList::Look::Failed; }, kAnswerFrames));
    Widget* failed = screen->findInUI("Panel_failed");
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->isVisible());
    EXPECT_FALSE(screen->findInUI("Panel_under")->isVisible()) << "no foot under the failed look";
    driver.step(5);
    driver.saveScreenshot("SampleListLayer_failed");

    tapOwn(screen->findInUI("Button_retry"));
    EXPECT_EQ(screen->loads, 2) << "the retry asked for page 0 again";
    ASSERT_TRUE(driver.stepUntil([&] { return works.look() == PagedList::Look::Failed; }, kAnswerFrames));
}

TEST_F(PagedListTest, ARefusedLikeRollsBackAndAnAcceptedOneStays) {
    PINTAVO_REQUIRE_SERVICE(service);
    WorkListProbe* screen = open(kLatest);
    PagedList& works = screen->works;
    ASSERT_TRUE(driver.stepUntil([&] { return works.ids().size() == kPageSize; }, kAnswerFrames));
    driver.step(30);
    DataManager* hub = DataManager::getInstance();

    // A work the service no longer has: shown liked at once, put back when the answer refuses.
    WorkDetaile& gone = hub->workMap[kMissingWork];
    gone.workid = kMissingWork;
    gone.likecounts = 3;
    gone.alreadylike = 0;
    ASSERT_TRUE(LikeButton::like(*screen, kMissingWork, nullptr));
    EXPECT_EQ(hub->workMap[kMissingWork].likecounts, 4);
    EXPECT_EQ(hub->workMap[kMissingWork].alreadylike, 1);
    EXPECT_FALSE(LikeButton::like(*screen, kMissingWork, nullptr)) << "one like on its way at a time";
    ASSERT_TRUE(driver.stepUntil([] { return !LikeButton::isPending(kMissingWork); }, kAnswerFrames));
    EXPECT_EQ(hub->workMap[kMissingWork].likecounts, 3);
    EXPECT_EQ(hub->workMap[kMissingWork].alreadylike, 0);
    if (g_MessageBoxLayer && g_MessageBoxLayer->getParent()) g_MessageBoxLayer->removeFromParent();
    driver.step(5);

    // A shown work: its card's count and heart change at once and stay after the answer.
    const int workId = works.ids().front();
    const int before = hub->workMap[workId].likecounts;
    Widget* card = works.rowOf(workId);
    ASSERT_NE(card, nullptr);
    tapOwn(screen->findInUI("Button_like", card));
    EXPECT_EQ(screen->getTextHelper("likecount", card), std::to_string(before + 1));
    auto* heart = screen->findAs<engine::ui::ImageView>("Image_like", card);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getImagePath(), LikeButton::heartOf(true));
    EXPECT_TRUE(LikeButton::isBursting());
    ASSERT_TRUE(driver.stepUntil([workId] { return !LikeButton::isPending(workId); }, kAnswerFrames));
    EXPECT_EQ(hub->workMap[workId].likecounts, before + 1);
    EXPECT_EQ(screen->getTextHelper("likecount", card), std::to_string(before + 1));
}

TEST_F(PagedListTest, TheFollowButtonFollowsAndStopsFollowing) {
    PINTAVO_REQUIRE_SERVICE(service);
    WorkListProbe* screen = open(kLatest);
    ASSERT_TRUE(driver.stepUntil([&] { return screen->works.ids().size() == kPageSize; }, kAnswerFrames));
    DataManager* hub = DataManager::getInstance();
    const int author = hub->getWork(screen->works.ids().front())->ownerid;
    ASSERT_NE(author, hub->userid);
    auto* image =
        screen->findAs<engine::ui::ImageView>("Image_like", screen->works.rowOf(screen->works.ids().front()));
    ASSERT_NE(image, nullptr);
    FollowButton::show(image, kNotFollowing);

    std::vector<int> states;
    ASSERT_TRUE(FollowButton::toggle(*screen, author, image, [&](int state) { states.push_back(state); }));
    EXPECT_FALSE(FollowButton::toggle(*screen, author, image)) << "one request per user at a time";
    ASSERT_TRUE(driver.stepUntil([&] { return !FollowButton::isBusy(author); }, kAnswerFrames));
    ASSERT_EQ(states.size(), 1u);
    EXPECT_NE(states[0], kNotFollowing);
    EXPECT_EQ(image->getTag(), states[0]);
    EXPECT_EQ(image->getImagePath(), FollowButton::imageOf(states[0]));
    EXPECT_EQ(hub->userMap[author].alreadyfollow, states[0]);

    // The image's tag says the user is followed now: the next tap stops following.
    ASSERT_TRUE(FollowButton::toggle(*screen, author, image, [&](int state) { states.push_back(state); }));
    ASSERT_TRUE(driver.stepUntil([&] { return !FollowButton::isBusy(author); }, kAnswerFrames));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], kNotFollowing);
    EXPECT_EQ(image->getImagePath(), FollowButton::imageOf(kNotFollowing));
    EXPECT_FALSE(FollowButton::toggle(*screen, hub->userid, image)) << "nobody follows themselves";
}

// A reused row gets back all that its template had before it is filled again.
TEST(RowReset, AReusedRowComesBackAsItsTemplate) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    auto* model = engine::ui::Layout::create();
    model->setName("Panel_row");
    model->setTag(0);
    auto* text = engine::ui::Text::create("0", 28);
    text->setName("Text_count");
    model->addChild(text);
    auto* badge = engine::ui::ImageView::create();
    badge->setName("Image_badge");
    badge->setVisible(false);
    model->addChild(badge);
    engine::RefPtr<Widget> keepModel(model);

    engine::RefPtr<Widget> row(model->clone());
    row->setTag(41);
    row->find<engine::ui::Text>("Text_count")->setString("17");
    row->find<engine::ui::Text>("Text_count")->setTextColor({223, 48, 49, 255});
    row->findWidget("Image_badge")->setVisible(true);
    auto* spinner = engine::ui::ImageView::create();
    spinner->setTag(PictureManager::kLoadingMarkTag);
    row->findWidget("Image_badge")->addChild(spinner);
    // The filled row drew its text above the badge: its children are in another order than the model's.
    row->findWidget("Text_count")->setLocalZOrder(1);
    row->sortAllChildren();

    resetRowFrom(row.get(), model);
    // Each child takes back its own template's look, whatever order the row's children are in.
    ASSERT_NE(row->find<engine::ui::Text>("Text_count"), nullptr);
    ASSERT_NE(row->find<engine::ui::ImageView>("Image_badge"), nullptr);
    EXPECT_EQ(row->getTag(), 0);
    EXPECT_EQ(row->find<engine::ui::Text>("Text_count")->getString(), "0");
    EXPECT_EQ(row->find<engine::ui::Text>("Text_count")->getTextColor(), text->getTextColor());
    EXPECT_FALSE(row->findWidget("Image_badge")->isVisible());
    EXPECT_EQ(row->findWidget("Image_badge")->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);
}

TEST(FloatingNoticeLooks, EachCodeHasItsTextAndIconAndANewNoticeReplacesTheOld) {
    GameDriver driver;
    ASSERT_TRUE(driver.startEngine()) << driver.error();
    EXPECT_EQ(noticeLookOf(kRefreshDone).messageId, 605);
    EXPECT_EQ(noticeLookOf(kNoMoreData).messageId, 623);
    EXPECT_EQ(noticeLookOf(kNoMoreAlbums).messageId, 1709);
    EXPECT_EQ(noticeLookOf(99).messageId, 0);
    auto* root = engine::ui::Layout::create();
    root->setContentSize({640, 1136});
    engine::RefPtr<Widget> keep(root);
    Widget* first = showFloatingNotice(root, kRefreshDone, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getContentSize().width, 290);
    Widget* second = showFloatingNotice(root, kNoMoreData, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the first notice went at once";
    EXPECT_EQ(root->getChildren().size(), 1u);
    auto* line = dynamic_cast<engine::ui::Text*>(second->getChildren().front().get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), getMessage(623));
}

TEST(FloatingNoticeLooks, EveryTextStandsClearOfTheIconInsideItsFrame) {
    GameDriver driver;
    ASSERT_TRUE(driver.startGame()) << driver.error();
    auto* root = engine::ui::Layout::create();
    root->setContentSize({640, 1136});
    engine::RefPtr<Widget> keep(root);
    for (int code = kRefreshDone; code <= kNoMoreAlbums; ++code) {
        // A few codes no screen passes have no text in the tables.
        if (getMessage(noticeLookOf(code).messageId).find_first_not_of(' ') == std::string::npos) continue;
        Widget* notice = showFloatingNotice(root, code, nullptr);
        ASSERT_NE(notice, nullptr);
        ASSERT_EQ(notice->getChildren().size(), 2u);
        const auto* line = dynamic_cast<engine::ui::Text*>(notice->getChildren()[0].get());
        const Widget* icon = dynamic_cast<Widget*>(notice->getChildren()[1].get());
        ASSERT_TRUE(line && icon);
        const float half = line->getAutoRenderSize().width / 2;
        ASSERT_GT(half, 0) << "code " << code;
        const float textLeft = line->getPositionX() - half;
        const float textRight = line->getPositionX() + half;
        const float iconRight = icon->getPositionX() + icon->getContentSize().width / 2;
        EXPECT_GE(textLeft, iconRight) << "code " << code;
        EXPECT_LE(textRight, notice->getContentSize().width - 16) << "code " << code;
    }
}

}  // namespace
