// Submitting a coloured work: the interval, the files of the upload, and a real
// upload to the local service that then lists the work with its preview.
#include <gtest/gtest.h>

#include <filesystem>

#include "colouring/CanvasImageView.h"
#include "colouring/CanvasPalette.h"
#include "colouring/CanvasShaders.h"
#include "colouring/ColourFixtures.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "colouring/WorkSubmission.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Image.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "records/WorkRecords.h"
#include "support/GameDriver.h"
#include "support/MainQueuePump.h"
#include "support/OffscreenEngine.h"
#include "util/MessageTable.h"

namespace {

namespace fs = std::filesystem;
using colourfixtures::code;

// Also bounds the rows that SetUp taps, so each tap lies inside the picture's square.
constexpr int kSide = 850;
constexpr const char* kPicture = "101";
// SetUp stores this as the last upload time and the tests pass begin() offsets from it, so the
// interval does not depend on the real clock.
constexpr int kLastUpload = 100000;

// A file that cannot be read gives an empty string, just as an empty file does. Two equal results
// therefore prove something only if one is known to hold data.
std::string bytesOf(const std::string& path) {
    auto read = engine::readFile(path);
    return read ? read.value() : std::string();
}

// Gives each test an open picture with one to three taps of colour on it and a view over the
// engine's canvas. The managers are singletons that outlive the test, so SetUp sets the state it
// relies on and TearDown puts it back.
class SubmitWork : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(offscreen.ready()) << offscreen.error();
        engine::setResourceRoot(PINTAVO_BUILD_DIR "/res");
        const fs::path archive =
            fs::path(PINTAVO_BUILD_DIR) / "res" / "drawdata" / (std::string(kPicture) + ".zip");
        if (!fs::exists(archive)) GTEST_FAIL() << "no packed picture " << kPicture;
        // Without options copy_file throws if the target exists, so the writable folder must not
        // hold this archive yet.
        fs::create_directories(offscreen.writableFolder() / "drawdata");
        fs::copy_file(archive, offscreen.writableFolder() / "drawdata" / archive.filename());
        // The shader object is shared while each test has its own offscreen engine. It is told
        // that the former context is gone before it initialises for the new one.
        CanvasShaders::shared().onContextLost();
        ASSERT_TRUE(CanvasShaders::shared().initCustomShaders());
        ASSERT_TRUE(CanvasShaders::shared().initBrushes());
        CanvasPalette::shared().clear();
        CanvasPalette::shared().set(101, {229, 57, 53}, {229, 57, 53});

        manager.setReadOnly(false);
        ASSERT_TRUE(manager.initPicture(kPicture, false, "", false));
        // Colour a few regions by tapping them, as a player would.
        DrawActionList out;
        // Taps go down the middle column at y = 100, 250, 400, 550 and 700 until three have filled
        // something. The comparison adds at most 1 per tap, however many regions that tap filled.
        int filled = 0;
        for (int y = 100; y < kSide && filled < 3; y += 150)
            filled += manager.engine().drawOnPixel(kSide / 2, y, code(101), DrawMode::Single, out) > 0;
        ASSERT_GT(filled, 0);
        view = CanvasImageView::createFromPic(kPicture, kSide, kSide);
        ASSERT_NE(view, nullptr);
        view->setAnchorPoint({0, 0});
        view->enableCanvas();
        view->setCanvas(manager.engine().canvas());
        manager.setScreenCanvasView(view);
        // Set last, as the common starting point: begin() measures its interval from this value.
        SaveManager::getInstance()->setting.lastUploadWorkTime = kLastUpload;
    }
    // Runs even when an ASSERT in SetUp has failed, so view may still be null here. The manager
    // lets go of the view before the canvas is disabled, and read-only mode is lifted because one
    // test ends with it on.
    void TearDown() override {
        manager.setScreenCanvasView(nullptr);
        if (view) view->disableCanvas();
        manager.openWork("", {}, false);
        manager.setReadOnly(false);
        CanvasPalette::shared().clear();
        HTTPManager::getInstance()->previewFiles.clear();
    }

    // Registers and logs in a fresh account on the service.
    void logIn(const testing_support::LocalService& service) {
        DataManager* hub = DataManager::getInstance();
        // The hub is shared, so addresses and a token left by an earlier login are dropped first.
        // Otherwise the final token check could pass on an old one.
        hub->serverUrls.clear();
        hub->accessToken.clear();
        hub->baseServerAddress = service.url() + "/";
        ProtocolManager* protocol = ProtocolManager::getInstance();
        bool done = false;
        bool ok = false;
        // Called after each Send. It clears done, or the second wait would end at once on the
        // registration's answer. Both callbacks set done, so a refusal ends the wait too, and ok
        // tells the two apart.
        const auto attach = [&] {
            done = false;
            HTTPManager::getInstance()->setHttpCallback([&] { done = ok = true; },
                                                        [&] { done = true, ok = false; }, false);
        };
        protocol->SendRegister("submitter", "colours");
        attach();
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return done; }));
        ASSERT_TRUE(ok) << hub->lastErrorText;
        protocol->SendLogin("submitter", "colours", "2.4");
        attach();
        ASSERT_TRUE(testing_support::pumpMainUntil([&] { return done; }));
        ASSERT_TRUE(ok) << hub->lastErrorText;
        ASSERT_FALSE(hub->accessToken.empty());
    }

    // Turns the upload's callback into a return value by pumping the main queue until the result
    // arrives. Call begin() first and get Ready. If no answer comes, the EXPECT fails and Failed
    // is returned.
    WorkSubmission::Result submit(const std::string& description) {
        std::optional<WorkSubmission::Result> result;
        WorkSubmission::shared().upload(description, 0, [&](WorkSubmission::Result r) { result = r; });
        EXPECT_TRUE(testing_support::pumpMainUntil([&] { return result.has_value(); }));
        return result.value_or(WorkSubmission::Result::Failed);
    }

    // Declared first and so destroyed last, after TearDown has detached the view and closed the
    // work.
    testing_support::OffscreenEngine offscreen;
    DrawManager& manager = DrawManager::getInstance();
    CanvasImageView* view = nullptr;
};

// The kind picks the message: 0 takes 1583, 1 takes 1584 and 2 takes 1643. Every %num% in the text
// is replaced, as the third case shows with its two places, and |name| takes the item name passed
// in.
TEST(SubmissionReward, TheBoxTellsTheKindAndAmountOfTheReward) {
    MessageTable::instance().set(1583, "You earned %num% experience.", "");
    MessageTable::instance().set(1584, "You earned %num% gold.", "");
    MessageTable::instance().set(1643, "You received %num% x |name|, %num% in all.", "");
    struct Case {
        int kind;
        int quantity;
        const char* expected;
    };
    const Case cases[] = {
        {0, 30, "You earned 30 experience."},
        {1, 10, "You earned 10 gold."},
        {2, 2, "You received 2 x Rose, 2 in all."},
        {3, 5, ""},  // a kind the game does not know tells nothing
    };
    for (const Case& test : cases) {
        UploadWorkResult answer;
        answer.res = 1;
        answer.award_type = test.kind;
        answer.award_quantity = test.quantity;
        EXPECT_EQ(WorkSubmission::rewardText(answer, "Rose"), test.expected) << test.kind;
    }
    // The table is shared, so the texts set here must not reach other tests.
    MessageTable::instance().clear();
}

TEST(SubmissionShare, TargetsAndThePreviewsGameId) {
    EXPECT_EQ(WorkSubmission::shareGameId("1504"), -1504);
    EXPECT_EQ(WorkSubmission::shareGameId(""), 0);
    for (ShareTarget type : {kShareMicroblog, kShareChat, kShareTimeline, kShareQZone})
        EXPECT_TRUE(WorkSubmission::sharesSomething(type)) << type;
    // The casts let enumerators and plain numbers stand in one list; sharesSomething must also
    // answer for numbers such as -1.
    for (int type : {int(kShareNone), int(kShareQQ), 6, -1})
        EXPECT_FALSE(WorkSubmission::sharesSomething(type)) << type;
    EXPECT_TRUE(WorkSubmission::needsWeChat(kShareChat));
    EXPECT_FALSE(WorkSubmission::needsWeChat(kShareQZone));
}

// More than 60 must have passed: 100060 - 100000 = 60 is refused and 61 is accepted. A negative
// difference is refused as well. commitTime() takes the given time even when the answer is
// TooSoon.
TEST_F(SubmitWork, TheIntervalAfterTheLastUploadRefusesAndTheAttemptIsNoted) {
    struct Case {
        int now;
        WorkSubmission::Start expected;
    };
    const Case cases[] = {
        {kLastUpload + 60, WorkSubmission::Start::TooSoon},
        {kLastUpload + 61, WorkSubmission::Start::Ready},
        {kLastUpload - 500, WorkSubmission::Start::TooSoon},  // a clock set back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkSubmission::shared().begin(c.now), c.expected) << c.now;
        EXPECT_EQ(WorkSubmission::shared().commitTime(), c.now);
    }
    // The previews were rendered by the save.
    engine::Image preview;
    ASSERT_TRUE(preview.loadFromFile(engine::writablePath() + "SavedImage_150x150.jpg", nullptr));
    EXPECT_EQ(preview.getWidth(), 150);
    EXPECT_TRUE(fs::exists(manager.paths().canvas));

    // A work opened for replay is someone else's: it is neither saved nor sent.
    WorkSubmission::shared().reset();
    manager.setReadOnly(true);
    // The interval has long passed, so only read-only mode can refuse here. The commit time stays
    // at the 0 left by reset(), which shows that this refusal, unlike TooSoon, notes nothing.
    EXPECT_EQ(WorkSubmission::shared().begin(kLastUpload + 1000), WorkSubmission::Start::NothingOpen);
    EXPECT_EQ(WorkSubmission::shared().commitTime(), 0);
}

// Three files go up without a photo and five with one. The photo and its placement file are added
// together, and only if the photo decodes; an existing file is not enough.
TEST_F(SubmitWork, OnlyAReadablePhotoIsSentWithItsPlacement) {
    const std::string folder = engine::writablePath();
    const WorkPaths paths = manager.paths();
    EXPECT_EQ(WorkSubmission::uploadFiles(folder, paths).size(), 3u);  // no photo file at all
    ASSERT_TRUE(engine::writeFile(paths.background, std::string()));
    EXPECT_EQ(WorkSubmission::uploadFiles(folder, paths).size(), 3u);
    ASSERT_TRUE(engine::writeFile(paths.background, std::string("not a picture")));
    EXPECT_EQ(WorkSubmission::uploadFiles(folder, paths).size(), 3u);
    // A photo that decodes: one of the previews the save renders.
    ASSERT_EQ(WorkSubmission::shared().begin(kLastUpload + 100), WorkSubmission::Start::Ready);
    engine::Image photo;
    ASSERT_TRUE(photo.loadFromFile(folder + "SavedImage_150x150.jpg", nullptr));
    ASSERT_TRUE(photo.saveToFile(paths.background, nullptr));
    const auto files = WorkSubmission::uploadFiles(folder, paths);
    // The keys are fixed places in the upload: previews come first, then the photo at 3 and its
    // placement at 4.
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files.at(0), folder + "SavedImage_150x150.jpg");
    EXPECT_EQ(files.at(2), folder + "SavedImage_640x640.jpg");
    EXPECT_EQ(files.at(3), paths.background);
    EXPECT_EQ(files.at(4), paths.info);
}

TEST_F(SubmitWork, AnUploadedWorkIsListedWithItsPreview) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    logIn(service);
    ASSERT_EQ(WorkSubmission::shared().begin(kLastUpload + 61), WorkSubmission::Start::Ready);
    ASSERT_EQ(submit("red stripes"), WorkSubmission::Result::Uploaded)
        << DataManager::getInstance()->lastErrorText;
    // The stored time is the one given to begin(), not the moment the answer came.
    EXPECT_EQ(SaveManager::getInstance()->setting.lastUploadWorkTime, kLastUpload + 61);

    DataManager* hub = DataManager::getInstance();
    // Emptied so that the ids looped over below come from this listing alone.
    hub->openWorkIds.clear();
    bool done = false;
    ProtocolManager::getInstance()->SendGetOpenWorkList(2, 0, kPicture, 0, "", "", "");
    // Either outcome ends the wait; a failed listing then shows up as a work that was not found.
    HTTPManager::getInstance()->setHttpCallback([&] { done = true; }, [&] { done = true; }, false);
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return done; }));
    bool found = false;
    for (int id : hub->openWorkIds) {
        const WorkDetaile& work = hub->workMap[id];
        // The list may hold other works, so this one is known by its description.
        if (work.mdesc != "red stripes") continue;
        found = true;
        EXPECT_EQ(work.picid, kPicture);
        EXPECT_FALSE(work.preview_big.empty());
    }
    EXPECT_TRUE(found);
}

// A failed upload must cost the player nothing: the files stay as begin() saved them and the old
// upload time stays, so the next attempt need not wait again.
TEST_F(SubmitWork, ARefusedUploadLeavesTheWorkAndTheIntervalAlone) {
    testing_support::LocalService service;
    PINTAVO_REQUIRE_SERVICE(service);
    logIn(service);
    ASSERT_EQ(WorkSubmission::shared().begin(kLastUpload + 61), WorkSubmission::Start::Ready);
    // Read after begin(), because begin() itself saves the work; an earlier copy could differ for
    // that reason alone.
    const std::string canvas = bytesOf(manager.paths().canvas);
    const std::string history = bytesOf(manager.paths().action);
    // Guards the comparison below, since bytesOf also gives an empty string for a missing file.
    ASSERT_FALSE(canvas.empty());
    // The service takes no work without its previews.
    fs::remove(engine::writablePath() + "SavedImage_150x150.jpg");
    fs::remove(engine::writablePath() + "SavedImage_640x640.jpg");
    EXPECT_EQ(submit("no previews"), WorkSubmission::Result::Failed);
    EXPECT_NE(DataManager::getInstance()->lastErrorCode, 200);
    EXPECT_EQ(SaveManager::getInstance()->setting.lastUploadWorkTime, kLastUpload);
    EXPECT_EQ(bytesOf(manager.paths().canvas), canvas);
    EXPECT_EQ(bytesOf(manager.paths().action), history);
}

}  // namespace
