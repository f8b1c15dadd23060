#pragma once
// The cache of pictures from the service's file server: every downloaded
// image is a file under "pic/" of the writable folder, downloaded one at a
// time into the image views that wait for it, the views drawn lately first.
// It also runs the chain that downloads the region data of a list of
// pictures, and the two files of one work for the back stage. It is a node of
// the scene so that the engine steps it every frame.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/RefPtr.h"
#include "engine/widgets/ImageView.h"

// What a view that shows cached pictures can do beyond a plain image view.
class CachedPictureView {
  public:
    virtual ~CachedPictureView() = default;
    // The engine's frame count when the view was last drawn; 0 when never.
    virtual std::uint64_t lastDrawnFrame() const = 0;
    // Shows a cached picture file with the view's own texture loading.
    virtual void loadCachedPicture(const std::string& path) = 0;
};

struct PictureDownloadTask {
    std::string address;
    bool keepMark = false;
    // Held, so that a view freed with its layout is never touched afterwards.
    std::vector<engine::RefPtr<engine::ui::ImageView>> views;
};

class PictureManager : public engine::Node {
  public:
    // The loading mark that the screen base class puts on a waiting view.
    static constexpr int kLoadingMarkTag = 6666;

    static PictureManager* getInstance();
    // Whether the manager has been made (asking for it makes it).
    static bool hasInstance();

    static std::string GetCacheFilePath(const std::string& address);
    static bool isPictureExist(const std::string& address);

    int addPicture(engine::ui::ImageView* view, const std::string& address, bool keepMark);
    void removeImageView(engine::ui::ImageView* view);
    void removeChildImageView(engine::Node* widget);
    void update(float delta) override;
    void skipPicture();
    // The download of the current picture failed: medium and big pictures go
    // back to the end of the queue; the next download starts.
    void pictureDownloadFailed();
    // The current picture could not be stored: it is dropped.
    void pictureDownloadDropped();
    void clearCache();
    // Whether an arriving download is the one that was on its way when the cache was cleared
    // (then it is not stored); true once.
    bool takeDiscardedDownload(const std::string& fileName);
    void clearCacheOutOfDate() {}
    int getCacheSize() const { return 0; }

    // --- the region-data chain ---
    // Queues a picture's region data, unless its download failed since the
    // last `forgetFailures` (the next opening of a screen tries it again).
    void addDrawData(const std::string& picid);
    void forgetFailures() { m_failedDrawData.clear(); }
    const std::vector<std::string>& drawDataQueue() const { return m_drawDataQueue; }
    void clearDrawDataQueue() { m_drawDataQueue.clear(); }
    void setCallback(std::function<void()> callback) { m_completion = std::move(callback); }
    bool showProgress = false;
    void doDownload();

    // --- the two files of one work ---
    // Downloads the photo at `workAddress` and then its placement file (".bin" for ".jpg") into the
    // cache and runs the completion; a failure shows the error and runs `onFailure` instead.
    std::string workAddress;
    void doWorkDownload(std::function<void()> onFailure = nullptr);

    const PictureDownloadTask& currentTask() const { return m_current; }
    const std::vector<PictureDownloadTask>& queue() const { return m_queue; }
    // Drops the pending downloads; the running one still answers.
    void clearPendingDownloads() { m_queue.clear(); }

  private:
    PictureManager() = default;
    std::string m_discardedDownload;
    void finishDrawData();
    void runCompletion();
    void drawDataAnswered(const std::string& picid, const std::string& updatetime, bool succeeded);

    std::vector<PictureDownloadTask> m_queue;
    PictureDownloadTask m_current;
    std::vector<std::string> m_drawDataQueue;
    std::set<std::string> m_failedDrawData;
    std::function<void()> m_completion;
    // The completion runs on the next frame, never inside the caller's own call.
    bool m_completionDue = false;
};
