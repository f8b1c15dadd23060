// The colour egg: when a work counts as complete, the rules of the bonus numbers and their shows,
// then the notice and the show on the colouring screen, driven by taps.
#include "DrawJourney.h"
#include "colouring/ColourCodes.h"
#include "colouring/screens/BonusAnimationLayer.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/ColourEgg.h"
#include "data/UserStatManager.h"
#include "ui/AnimationMaskLayer.h"
#include "ui/PopupLayer.h"
#include "util/Clock.h"

namespace {

using namespace draw_journey;

// The two remaining fields stay 0, as the cases differ only in region and pixel count.
regiondata::RegionUsage usageOf(int region, int pixels) {
    return {region, pixels, 0, 0};
}

ColorInfo painted(int code) {
    ColorInfo colour;
    colour.color = code;
    return colour;
}

// Walks one canvas from unfinished to finished. Regions 1, 3 and 4 make up the total; region 2
// misses the limit by one pixel.
TEST(ColourEggRules, OnlyLargeRegionsCountAndHollowOnesAreDone) {
    const std::map<int, regiondata::RegionUsage> usage = {{1, usageOf(1, 400)},
                                                          {2, usageOf(2, 19)},
                                                          {3, usageOf(3, 20)},
                                                          {4, usageOf(4, 900)},
                                                          {kLineLayerIndex, usageOf(kLineLayerIndex, 5000)}};
    const auto hollow = [](int region) { return region == 4; };
    // Region 1 is done through its canvas entry and region 4 through the hollow test without any
    // entry, which gives 2 of 3.
    CanvasMap canvas = {{1, painted(101)}};
    colouregg::Completion counted = colouregg::completion(usage, canvas, hollow);
    EXPECT_EQ(counted.total, 3) << "regions of 20 pixels and more, the lines left out";
    EXPECT_EQ(counted.coloured, 2);
    EXPECT_FALSE(counted.complete());
    // An entry alone is not enough: its code has to be a colour or the hollow marker, as the next
    // two checks show.
    canvas[3] = painted(kColorNone);
    EXPECT_FALSE(colouregg::completion(usage, canvas, hollow).complete()) << "no colour is no colour";
    canvas[3] = painted(kColorHollow);
    EXPECT_TRUE(colouregg::completion(usage, canvas, hollow).complete());
    // Zero of zero regions must not pass as complete, or a picture with no usage data would earn
    // the egg at once.
    EXPECT_FALSE(colouregg::completion({}, canvas, hollow).complete()) << "a picture without regions";
}

TEST(ColourEggRules, BonusNumbersAndTheirShows) {
    EXPECT_EQ(colouregg::drawBonusNumber({}), 0);
    EXPECT_EQ(colouregg::drawBonusNumber({7}), 7);
    // The fixed seed makes the draws repeatable. Collecting them in a set checks both that each
    // listed number turns up and that nothing outside the list does.
    Random::seed(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(colouregg::drawBonusNumber({1, 2, 3}));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    // Valid numbers run from 1 to 9, so 0 and 10 probe both edges. 0 is also what an empty list
    // draws, which is how a picture without bonus numbers ends up without moves.
    for (int none : {0, 10, -1}) EXPECT_FALSE(colouregg::movesOf(none)) << none;
    const struct {
        // The rows are filled by position, so a new field has to go in at the same place in each
        // row. {4, 15, 2, 0, 2, 1} reads as number 4, path 15, order 2, no trails, speed 2, icon
        // 1.
        int number, path, order, trails, speed, icon;
    } rows[] = {{1, 1, 0, 5, 1, 0}, {4, 15, 2, 0, 2, 1}, {6, 20, 0, 0, 1, 0}, {9, 14, 0, 5, 1, 0}};
    for (const auto& row : rows) {
        const auto moves = colouregg::movesOf(row.number);
        ASSERT_TRUE(moves) << row.number;
        EXPECT_EQ(moves->path, row.path) << row.number;
        EXPECT_EQ(moves->order, row.order) << row.number;
        EXPECT_EQ(moves->trails, row.trails) << row.number;
        EXPECT_EQ(moves->speed, row.speed) << row.number;
        EXPECT_EQ(moves->icon, row.icon) << row.number;
    }
}

class ColourEgg : public SignedInDrawJourney {
  protected:
    // Opens the picture and colours every large region but one, which it returns with a pixel of it.
    int openAlmostDone(const std::string& pic, engine::Vec2& pixel) {
        // Callers take a negative result as a picture that did not open and stop there.
        if (!openSignedIn(pic)) return -1;
        CanvasEngine& engine = DrawManager::getInstance().engine();
        // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions that return
        // void.
        EXPECT_TRUE(findInnerPixel(pixel));
        const int last = engine.getIndex(int(pixel.x), int(pixel.y));
        for (const auto& [region, usage] : DrawManager::getInstance().regionUsage) {
            // Writes straight into the canvas map without a tap, so the tap a test makes
            // afterwards is the one that finishes the work. There is no size check here: small
            // regions are painted as well.
            if (region != last && region != kLineLayerIndex) engine.canvas()[region] = painted(kPaintCode);
        }
        // The map was changed behind the layer's back, so the layer has to be told to show it.
        g_DrawLayer->updateCanvas();
        driver.step(2);
        return last;
    }
    bool popupShown() const {
        // The popup object exists even when it is not on screen, so the type counts only while it
        // has a parent.
        return g_PopupLayer->getParent() && g_PopupLayer->type() == PopupType::ColourEgg;
    }
    // Taps the notice once it takes taps, and waits until it has gone.
    void closeNotice() {
        // A tap before the Shown state would come too early. The last wait matters too, because
        // the show follows the notice.
        ASSERT_TRUE(driver.stepUntil([] { return g_PopupLayer->state() == PopupState::Shown; }, 200));
        ASSERT_TRUE(driver.tap("Button_bg"));
        ASSERT_TRUE(driver.stepUntil([] { return g_PopupLayer->getParent() == nullptr; }, 200));
    }

    // Completes picture 102 with its last region and waits until the show is under way; gives the
    // finished canvas.
    void startTheShow(CanvasMap& finished) {
        engine::Vec2 pixel{0, 0};
        ASSERT_GE(openAlmostDone("102", pixel), 0) << "no packed picture 102";
        driver.tapAt(screenOf(pixel));
        driver.step(20);
        // Has to be a copy taken before the notice closes, since the show empties the live canvas
        // and fills it again.
        finished = DrawManager::getInstance().engine().canvas();
        ASSERT_TRUE(popupShown());
        closeNotice();
        ASSERT_TRUE(driver.stepUntil([] { return g_BonusLayer->pendingCount() > 0; }, 200));
    }

    static constexpr int kPaintCode = 101;
};

// Follows the egg through its whole life: last tap, notice, show, skip, the record written on
// leaving, and no second egg. The order matters, as each stage builds on the state the one before
// left behind.
TEST_F(ColourEgg, TheLastRegionBringsTheShowWhichColoursTheWorkAgain) {
    engine::Vec2 pixel{0, 0};
    const int last = openAlmostDone("102", pixel);
    if (last < 0) GTEST_FAIL() << "no packed picture 102";
    // A picture whose egg is already used up would bring no notice, so the stored status must
    // start out false.
    ASSERT_FALSE(SaveManager::getInstance()->getBonusStatusByPic(102));
    driver.tapAt(screenOf(pixel));
    driver.step(20);
    ASSERT_TRUE(popupShown()) << "the work is complete: the notice springs up";
    EXPECT_TRUE(SaveManager::getInstance()->getBonusStatusByPic(102)) << "the egg is used up at once";
    EXPECT_GE(g_BonusLayer->bonusNumber(), 1);
    EXPECT_LE(g_BonusLayer->bonusNumber(), 9);
    const CanvasMap finished = DrawManager::getInstance().engine().canvas();
    driver.saveScreenshot("ColourEgg_notice");

    closeNotice();
    ASSERT_TRUE(
        driver.stepUntil([] { return g_BonusLayer->getParent() && g_BonusLayer->pendingCount() > 0; }, 200));
    EXPECT_TRUE(g_BonusLayer->showRunning());
    // Taken as soon as regions are waiting, to compare with the count 30 steps later.
    const std::size_t atStart = g_BonusLayer->pendingCount();
    driver.step(30);
    EXPECT_LT(g_BonusLayer->pendingCount(), atStart) << "regions are launched frame by frame";
    EXPECT_LT(DrawManager::getInstance().engine().canvas().size(), finished.size())
        << "the show starts again from blank";
    driver.saveScreenshot("ColourEgg_show");

    // A tap skips the show: everything arrives at once and the tool bar rises.
    driver.tapAt({320, 600});
    driver.step(10);
    EXPECT_NE(g_AnimationMaskLayer->getParent(), nullptr) << "input waits while the tool bar rises";
    // Together with the 10 steps above this makes 80 after the tap, enough for the tool bar to
    // arrive and the input mask to go.
    driver.step(70);
    EXPECT_EQ(g_AnimationMaskLayer->getParent(), nullptr) << "the risen tool bar takes taps";
    EXPECT_FALSE(g_BonusLayer->showRunning());
    EXPECT_TRUE(g_BonusLayer->wasBroken());
    EXPECT_EQ(DrawManager::getInstance().engine().canvas(), finished) << "not a colour lost";
    EXPECT_TRUE(driver.isShown("Button_commit"));
    driver.saveScreenshot("ColourEgg_end");

    // The size is read before leaving, because the statistics entry is added on the way out
    // through the back button, not when the show ends.
    const std::size_t recorded = UserStatManager::getInstance()->stat_data.history.stat_bonuscount.size();
    ASSERT_TRUE(driver.tap("Button_back1"));
    driver.step(20);
    EXPECT_EQ(g_BonusLayer->getParent(), nullptr);
    const auto& records = UserStatManager::getInstance()->stat_data.history.stat_bonuscount;
    ASSERT_EQ(records.size(), recorded + 1);
    EXPECT_EQ(records.back().image, 102);
    EXPECT_TRUE(records.back().isBreak);
    // False here: Button_commit was on screen, but the test left through Button_back1.
    EXPECT_FALSE(records.back().isSubmmitInBonus);

    // The egg comes once: taking the last region back and colouring it again shows nothing.
    ASSERT_TRUE(g_DrawLayer->undo());
    driver.tapAt(screenOf(pixel));
    driver.step(20);
    EXPECT_FALSE(popupShown());
}

TEST_F(ColourEgg, LeavingDuringTheShowKeepsEveryColour) {
    CanvasMap finished;
    // An ASSERT failing inside a helper returns only from that helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(startTheShow(finished));
    driver.step(12);
    // Takes the layer away directly while regions are still on their way. Removal itself has to
    // put the missing colours back, as no later frame of the show will.
    g_BonusLayer->removeFromParent();
    driver.step(2);
    EXPECT_EQ(DrawManager::getInstance().engine().canvas(), finished);
    EXPECT_EQ(g_AnimationMaskLayer->getParent(), nullptr) << "input is not left locked";
}

// Aims at the short phase between the end of the show and the release of input. The mask is up 10
// steps after the skipping tap, so removing the layer then must also take the mask down.
TEST_F(ColourEgg, LeavingWhileTheToolBarRisesLeavesInputFree) {
    CanvasMap finished;
    ASSERT_NO_FATAL_FAILURE(startTheShow(finished));
    driver.step(30);
    driver.tapAt({320, 600});
    driver.step(10);
    ASSERT_FALSE(g_BonusLayer->showRunning()) << "the tap skipped the show";
    ASSERT_NE(g_AnimationMaskLayer->getParent(), nullptr);
    g_BonusLayer->removeFromParent();
    driver.step(2);
    EXPECT_EQ(g_AnimationMaskLayer->getParent(), nullptr) << "input is not left locked";
}

// Picture 101 draws bonus number 0: the egg is still marked as used, but the bonus layer never
// gets attached.
TEST_F(ColourEgg, APictureWithoutBonusNumbersGivesTheNoticeAlone) {
    engine::Vec2 pixel{0, 0};
    const int last = openAlmostDone("101", pixel);
    if (last < 0) GTEST_FAIL() << "no packed picture 101";
    driver.tapAt(screenOf(pixel));
    driver.step(20);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(g_BonusLayer->bonusNumber(), 0);
    EXPECT_TRUE(SaveManager::getInstance()->getBonusStatusByPic(101));
    closeNotice();
    driver.step(60);
    EXPECT_EQ(g_BonusLayer->getParent(), nullptr) << "no show follows";
}

// The pictures with a presentation of their own: 1504's animation screen over the background,
// 1501's and 1502's work in the canvas view; each counts a found egg, any other picture nothing.
TEST_F(DrawLayerJourney, BonusPicturesBringTheirOwnPresentation) {
    open();
    // The presentations are started directly through initImage, so no work has to be finished
    // first.
    g_BonusLayer->attachUnlessAttached();
    driver.step(10);
    // A reference to the live counter, while before is a copy; the later comparisons rely on the
    // difference.
    const int& found = UserStatManager::getInstance()->stat_data.history.find_coloregg_count;
    const int before = found;

    g_BonusLayer->initImage("1504");
    driver.step(10);
    // The counted pointer keeps the animation alive after the bonus layer lets go of it, so its
    // parent can still be checked after the back button.
    engine::RefPtr<BonusAnimationLayer> animation(g_BonusLayer->animationLayer());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getLayerName(), "Bonus/Bonus_1504");
    EXPECT_EQ(animation->getParent(), g_BonusLayer->findInUI("Panel_bg"));
    ASSERT_NE(animation->findInUI("Image_dot1"), nullptr) << "the picture's own layout is loaded";
    EXPECT_EQ(found, before + 1);
    driver.saveScreenshot("ColourEgg_animation");
    g_BonusLayer->onBackButtonClick(nullptr);
    EXPECT_EQ(g_BonusLayer->animationLayer(), nullptr);
    EXPECT_EQ(animation->getParent(), nullptr) << "the back button takes the animation away";

    for (const char* pic : {"1501", "1502"}) {
        g_BonusLayer->initImage(pic);
        ASSERT_NE(g_BonusLayer->canvasView(), nullptr);
        EXPECT_TRUE(g_BonusLayer->canvasView()->isVisible()) << pic;
    }
    // One egg for 1504 and one each for 1501 and 1502.
    EXPECT_EQ(found, before + 3);
    g_BonusLayer->initImage("101");
    EXPECT_EQ(found, before + 3) << "an ordinary picture has no presentation";
    g_BonusLayer->removeFromParent();
}

}  // namespace
