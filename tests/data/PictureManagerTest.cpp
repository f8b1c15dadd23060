/*
 * Drives PictureManager against a web server on the same machine, through its two queues: pictures
 * wanted by views, and region archives fetched one after another. Adding only queues an address;
 * update starts the next task and later hands the finished file to its views. The tests therefore
 * call update by hand, once to start and again to deliver, and pump the main queue in between so
 * that the answer can arrive. Server handlers run on another thread, so what they record is
 * guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "DataFixture.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/SaveManager.h"
#include "engine/scene/Director.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "support/LoopbackServer.h"
#include "support/MainQueuePump.h"
#include "util/Json.h"

namespace {

// A view that says when it was last drawn.
class StampedView : public engine::ui::ImageView, public CachedPictureView {
  public:
    static StampedView* create() { return engine::create<StampedView>(); }
    std::uint64_t lastDrawnFrame() const override { return frame; }
    // Notes the path instead of decoding the file, so the server need not send a real image.
    void loadCachedPicture(const std::string& path) override { loaded = path; }
    std::uint64_t frame = 0;
    std::string loaded;
};

// What the test server sends for a picture: the frame of a PNG or JPEG around a marker.
std::string pictureBytes(const std::string& path) {
    // The lengths are given because the text is binary: a PNG signature in front and the closing
    // IEND chunk at the end, with no image data between them.
    if (path.ends_with(".png"))
        return std::string("\x89PNG\r\n\x1a\n", 8) + "bytes of " + path +
               std::string("IEND\xae\x42\x60\x82", 8);
    // The blank after the last \xff of the opening is needed: without it the b of "bytes" would be
    // read as one more hex digit.
    if (path.ends_with(".jpg")) return "\xff\xd8\xff bytes of " + path + "\xff\xd9";
    return "bytes of " + path;
}

class Pictures : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The handler keeps a pointer to the fixture, so the server has to be stopped before the
        // fixture goes away. Any path with "missing" in it is answered with 404.
        server.server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            paths.push_back(request.path);
            if (request.path.find("missing") != std::string::npos) {
                response.status = 404;
                return;
            }
            response.set_content(pictureBytes(request.path), "application/octet-stream");
        });
        server.start();
        DataManager::getInstance()->baseServerAddress = server.url("/");
        // The result is not used; the call makes sure that the manager exists before the first
        // download.
        ProtocolManager::getInstance();
        dataLinks().showNotice = [this](const std::string&, const std::string&) { ++notices; };
    }
    void TearDown() override {
        // The links may hold lambdas that point into this fixture or a test's local variables, so
        // they are dropped first. The server stops before the base class deletes the folder.
        resetDataLinks();
        server.stop();
        DataFixture::TearDown();
    }
    std::vector<std::string> requested() {
        std::lock_guard lock(mutex);
        return paths;
    }

    PictureManager& pictures = *PictureManager::getInstance();
    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> paths;
    int notices = 0;
};

TEST_F(Pictures, ViewsShareATaskAndEmptyOrCachedAddressesAreNotQueued) {
    engine::RefPtr<StampedView> first(StampedView::create());
    engine::RefPtr<StampedView> second(StampedView::create());
    EXPECT_EQ(pictures.addPicture(first.get(), "", false), 0);
    // The text "null" counts as no address, just like an empty one.
    EXPECT_EQ(pictures.addPicture(first.get(), "null", false), 0);
    EXPECT_EQ(pictures.addPicture(first.get(), "u/a.png", false), 1);
    EXPECT_EQ(pictures.addPicture(second.get(), "u/a.png", false), 1);
    // Adding the same view again still answers 1 but does not list it twice, so the task ends up
    // with two views.
    EXPECT_EQ(pictures.addPicture(second.get(), "u/a.png", false), 1);
    ASSERT_EQ(pictures.queue().size(), 1u);
    EXPECT_EQ(pictures.queue()[0].views.size(), 2u);
    // A cached file is found by the last part of the address: u/b.png is looked for as pic/b.png.
    // As it is already there, nothing is queued.
    write("pic/b.png", "cached");
    EXPECT_EQ(pictures.addPicture(first.get(), "u/b.png", false), 0);

    // A task lives as long as some view waits for it; taking away the second view removes the task
    // too.
    pictures.removeImageView(first.get());
    pictures.removeImageView(second.get());
    EXPECT_TRUE(pictures.queue().empty());
}

TEST_F(Pictures, AViewDrawnLatelyGoesFirstAndTheFileReachesIt) {
    engine::RefPtr<StampedView> old(StampedView::create());
    engine::RefPtr<StampedView> seen(StampedView::create());
    pictures.addPicture(old.get(), "u/old.png", false);
    pictures.addPicture(old.get(), "u/old2.png", false);
    pictures.addPicture(seen.get(), "u/seen.png", false);
    engine::Director::getInstance()->startAnimation();
    // Moves the frame counter on, so that frame 5 lies well in the past while the current total
    // counts as just drawn.
    engine::Director::getInstance()->stepFrames(20);
    old->frame = 5;
    seen->frame = engine::Director::getInstance()->getTotalFrames();
    // Stands in for the loading mark; delivering the picture must remove the child with this tag.
    seen->addChild(engine::Node::create(), 0, PictureManager::kLoadingMarkTag);
    pictures.update(0);
    // It was queued last, behind two addresses of the other view, so being drawn lately outweighs
    // the order of arrival.
    EXPECT_EQ(pictures.currentTask().address, "u/seen.png");
    ASSERT_TRUE(testing_support::pumpMainUntil([&] { return PictureManager::isPictureExist("u/seen.png"); }));
    // One call does two things: it hands the finished file to its view and starts the next task.
    pictures.update(0);
    EXPECT_EQ(seen->loaded, PictureManager::GetCacheFilePath("u/seen.png"));
    EXPECT_EQ(seen->getChildByTag(PictureManager::kLoadingMarkTag), nullptr);
    // Nothing drawn lately: the oldest task is next.
    EXPECT_EQ(pictures.currentTask().address, "u/old.png");
}

// Clearing the cache empties its folder and the running task; the waiting views still get their
// pictures, downloaded into the new folder.
TEST_F(Pictures, ClearingTheCacheKeepsTheWaitingDownloads) {
    engine::RefPtr<StampedView> view(StampedView::create());
    write("pic/kept.png", "cached");
    pictures.addPicture(view.get(), "u/running.png", false);
    pictures.addPicture(view.get(), "u/waiting.png", false);
    // Takes the first address out of the queue and makes it the current task, so a single one is
    // left waiting.
    pictures.update(0);
    ASSERT_EQ(pictures.currentTask().address, "u/running.png");
    pictures.clearCache();
    EXPECT_FALSE(PictureManager::isPictureExist("u/kept.png"));
    // The running download is given up and not queued again; its view gets no picture from it.
    EXPECT_TRUE(pictures.currentTask().address.empty());
    ASSERT_EQ(pictures.queue().size(), 1u);
    pictures.update(0);
    EXPECT_EQ(pictures.currentTask().address, "u/waiting.png");
    ASSERT_TRUE(
        testing_support::pumpMainUntil([&] { return PictureManager::isPictureExist("u/waiting.png"); }));
    pictures.update(0);
    EXPECT_EQ(view->loaded, PictureManager::GetCacheFilePath("u/waiting.png"));
}

TEST_F(Pictures, AFailedBigPictureComesBackAndASmallOneDoesNot) {
    engine::RefPtr<StampedView> view(StampedView::create());
    pictures.addPicture(view.get(), "u/a_big.jpg", false);
    pictures.update(0);
    // Called directly, as if the download had failed. The name with _big goes back into the queue
    // and, with nothing else there, starts at once.
    pictures.pictureDownloadFailed();
    EXPECT_EQ(pictures.currentTask().address, "u/a_big.jpg");  // started again, as the only one
    pictures.addPicture(view.get(), "u/b.jpg", false);
    // Dropping differs from failing: even the big picture is not queued again, as the empty queue
    // at the end shows.
    pictures.pictureDownloadDropped();
    EXPECT_EQ(pictures.currentTask().address, "u/b.jpg");
    pictures.pictureDownloadFailed();
    EXPECT_TRUE(pictures.currentTask().address.empty());
    EXPECT_TRUE(pictures.queue().empty());
}

TEST_F(Pictures, TheRegionDataChainSkipsWhatItCannotFetchAndCompletesOnceAfterwards) {
    rapidjson::Document document;
    // Picture 3 can be fetched, 5 leads to a 404 and 4 has no address. Picture 9, queued below, is
    // not in the list at all.
    ASSERT_TRUE(parseJson(document, R"({"m_picinfo":[
        {"picid":3,"d_url":"drawdata/3.zip","updatetime":"2026-03-01"},
        {"picid":5,"d_url":"drawdata/missing5.zip","updatetime":"2026-03-02"},
        {"picid":4}]})"));
    DataManager::getInstance()->loginData.createFromJson(document);
    std::vector<std::string> texts;
    dataLinks().setLoadingText = [&](const std::string& text, bool) { texts.push_back(text); };
    int completions = 0;
    pictures.addDrawData("4");
    pictures.addDrawData("9");
    pictures.addDrawData("5");
    pictures.addDrawData("3");
    pictures.doDownload();
    // May be set after doDownload, because completion is reported from a later update and not
    // inside that call.
    pictures.setCallback([&] { ++completions; });
    // The chain moves on in update, so the condition calls it on every turn; waiting alone would
    // not reach the end.
    ASSERT_TRUE(testing_support::pumpMainUntil([&] {
        pictures.update(0);
        return completions > 0;
    }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(notices, 1);
    // The update time is stored after a successful download only, so 5 keeps an empty one.
    EXPECT_EQ(SaveManager::getInstance()->getDownloadedTime("3"), "2026-03-01");
    EXPECT_EQ(SaveManager::getInstance()->getDownloadedTime("5"), "");
    // Four ids were queued but two texts shown: 5 and 3 are tried, while 4 and 9 are passed over.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find('2'), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "drawdata" / "3.zip"));

    // The failed and the unfetchable ones wait for the next opening.
    pictures.addDrawData("5");
    pictures.addDrawData("4");
    EXPECT_TRUE(pictures.drawDataQueue().empty());
    // Clears the memory of failures but queues nothing by itself, so the id has to be added again.
    pictures.forgetFailures();
    pictures.addDrawData("5");
    EXPECT_EQ(pictures.drawDataQueue().size(), 1u);
}

TEST_F(Pictures, AnEmptyChainCompletesOnTheNextFrameNotInsideTheCall) {
    int completions = 0;
    pictures.doDownload();
    pictures.setCallback([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    pictures.update(0);
    EXPECT_EQ(completions, 1);
    // A further frame must not report again: the callback runs once per chain, not once per
    // update.
    pictures.update(0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
