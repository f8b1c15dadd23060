/*
 * Fetches pictures and region data and hands the results to whoever waits for them. Picture
 * requests gather in m_queue; skipPicture moves one into m_current and sends it, and update()
 * polls the cache folder each frame until the file is there, then loads it into the waiting views.
 * Region data has a queue of its own, in which each answer starts the next request through
 * doDownload. The end of that chain only sets a flag, and the next update() runs the completion.
 * Both the polling and that completion depend on the manager being in the running scene.
 */
#include "data/PictureManager.h"

#include <algorithm>
#include <filesystem>

#include "data/AssetManager.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/MessageIds.h"
#include "data/RefreshTarget.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

namespace {

constexpr char kCacheFolder[] = "pic/";
constexpr std::uint64_t kRecentFrames = 9;

std::uint64_t drawnFrameOf(engine::ui::ImageView* view) {
    // A view of another type, or a null one, counts as last drawn in frame 0.
    const auto* cached = dynamic_cast<const CachedPictureView*>(view);
    return cached ? cached->lastDrawnFrame() : 0;
}

void removeLoadingMark(engine::ui::ImageView* view) {
    if (engine::Node* mark = view->getChildByTag(PictureManager::kLoadingMarkTag)) mark->removeFromParent();
}

void showError() {
    if (dataLinks().showNotice) {
        dataLinks().showNotice(DataManager::getInstance()->lastErrorText, getMessage(msg::ErrorTitle));
    }
}

}  // namespace

namespace {
// Kept apart from the instance so that hasInstance can answer without creating the manager.
bool instanceMade = false;
}  // namespace

bool PictureManager::hasInstance() {
    return instanceMade;
}

PictureManager* PictureManager::getInstance() {
    static engine::RefPtr<PictureManager> instance = [] {
        instanceMade = true;
        engine::RefPtr<PictureManager> manager(new PictureManager());
        manager->release();  // the RefPtr holds the one reference
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            scene->addChild(manager.get());
        manager->scheduleUpdate();
        return manager;
    }();
    return instance.get();
}

std::string PictureManager::GetCacheFilePath(const std::string& address) {
    const std::string folder = engine::writablePath() + kCacheFolder;
    if (!engine::folderExists(folder)) (void)engine::createFolders(folder);
    return folder + GetFileName(address);
}

bool PictureManager::isPictureExist(const std::string& address) {
    return engine::fileExists(GetCacheFilePath(address));
}

// Returns 1 when the picture is waiting for download and 0 when there is nothing to fetch, in
// which case the view is not touched. A second request for a queued address joins the existing
// task, whose keepMark stays as the first request set it.
int PictureManager::addPicture(engine::ui::ImageView* view, const std::string& address, bool keepMark) {
    if (address.empty() || address == "null" || isPictureExist(address)) return 0;
    // The manager runs its downloads from its frame update, which runs only while it is in the
    // running scene; the scene it first joined may have been replaced since.
    if (!isRunning()) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            engine::RefPtr<PictureManager> keep(this);
            removeFromParent();
            scene->addChild(this);
            // Leaving a scene cleans the node up, which drops its frame update.
            scheduleUpdate();
        }
    }
    for (PictureDownloadTask& task : m_queue) {
        if (task.address != address) continue;
        const bool present = std::any_of(task.views.begin(), task.views.end(),
                                         [&](const auto& held) { return held.get() == view; });
        if (!present && view) task.views.emplace_back(view);
        return 1;
    }
    PictureDownloadTask task;
    task.address = address;
    task.keepMark = keepMark;
    if (view) task.views.emplace_back(view);
    m_queue.push_back(std::move(task));
    return 1;
}

// Queued tasks left without views are dropped. The current download is not called off; it merely
// has one view fewer to fill when its file arrives.
void PictureManager::removeImageView(engine::ui::ImageView* view) {
    if (!view) return;
    removeLoadingMark(view);
    const auto isView = [&](const auto& held) { return held.get() == view; };
    for (PictureDownloadTask& task : m_queue) std::erase_if(task.views, isView);
    std::erase_if(m_queue, [](const PictureDownloadTask& task) { return task.views.empty(); });
    std::erase_if(m_current.views, isView);
}

void PictureManager::removeChildImageView(engine::Node* widget) {
    if (!widget) return;
    const auto children = widget->getChildren();  // a copy: removal changes the list
    for (const auto& child : children) {
        auto* childWidget = dynamic_cast<engine::ui::Widget*>(child.get());
        if (!childWidget) continue;
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(childWidget)) removeImageView(image);
        removeChildImageView(childWidget);
    }
}

void PictureManager::skipPicture() {
    if (m_queue.empty()) {
        m_current = PictureDownloadTask();
        return;
    }
    // Prefers the first task with a view drawn in the last few frames, so pictures on screen come
    // before those scrolled away. At frame 100 a view drawn in frame 91 still counts and one from
    // frame 90 does not. When no view qualifies, the task at the front of the queue goes.
    const std::uint64_t now = engine::Director::getInstance()->getTotalFrames();
    auto chosen = std::find_if(m_queue.begin(), m_queue.end(), [&](const PictureDownloadTask& task) {
        return std::any_of(task.views.begin(), task.views.end(),
                           [&](const auto& view) { return now - drawnFrameOf(view.get()) <= kRecentFrames; });
    });
    if (chosen == m_queue.end()) chosen = m_queue.begin();
    m_current = std::move(*chosen);
    m_queue.erase(chosen);
    ProtocolManager::getInstance()->SendPicture(m_current.address);
}

void PictureManager::update(float) {
    if (m_completionDue) {
        // Cleared before the call, so a chain that the completion starts and that ends at once can
        // set it again for the next frame.
        m_completionDue = false;
        runCompletion();
    }
    if (m_current.address.empty()) {
        skipPicture();
        return;
    }
    const std::string path = GetCacheFilePath(m_current.address);
    if (!engine::fileExists(path)) return;  // still on its way
    for (const auto& view : m_current.views) {
        if (auto* cached = dynamic_cast<CachedPictureView*>(view.get())) {
            cached->loadCachedPicture(path);
        } else {
            view->loadTexture(path);
        }
        if (!m_current.keepMark) removeLoadingMark(view.get());
    }
    skipPicture();
}

void PictureManager::pictureDownloadFailed() {
    const std::string& address = m_current.address;
    // Only addresses that contain one of these two markers are tried again, and they go to the
    // back of the queue; other pictures are given up. addPicture is called for each view, so the
    // first call makes the task and the others join it.
    if (address.find("_m.jpg") != std::string::npos || address.find("_big.jpg") != std::string::npos) {
        PictureDownloadTask failed = std::move(m_current);
        for (const auto& view : failed.views) addPicture(view.get(), failed.address, false);
    }
    m_current = PictureDownloadTask();
    skipPicture();
}

void PictureManager::pictureDownloadDropped() {
    m_current = PictureDownloadTask();
    skipPicture();
}

void PictureManager::clearCache() {
    std::error_code ignored;
    std::filesystem::remove_all(engine::writablePath() + kCacheFolder, ignored);
    // The download on its way is not stored; the waiting ones fill the new folder, so their views
    // still get their pictures.
    m_discardedDownload = GetFileName(m_current.address);
    m_current = PictureDownloadTask();
}

bool PictureManager::takeDiscardedDownload(const std::string& fileName) {
    // The mark works once: the matching file name clears it, so a later download of the same
    // picture is not discarded too. An empty name never matches.
    if (fileName.empty() || fileName != m_discardedDownload) return false;
    m_discardedDownload.clear();
    return true;
}

// --- the region-data chain -------------------------------------------------------

void PictureManager::addDrawData(const std::string& picid) {
    if (m_failedDrawData.count(picid)) return;
    m_drawDataQueue.push_back(picid);
}

void PictureManager::runCompletion() {
    // Moved out before it runs, so the completion can set a new one without having it wiped
    // afterwards.
    std::function<void()> completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion) completion();
    RefreshTargets& targets = RefreshTargets::instance();
    // A refresh may remove other targets, so the loop walks a snapshot and checks that each target
    // is still registered before touching it.
    for (RefreshTarget* target : targets.snapshot()) {
        if (targets.contains(target) && target->refreshKind() == RefreshKind::Catalogue &&
            target->isAttached()) {
            target->refreshFromLocalData();
        }
    }
    showProgress = false;
}

void PictureManager::finishDrawData() {
    // The completion runs from the next frame update, outside the network callback that may have
    // led here.
    m_completionDue = true;
}

void PictureManager::doDownload() {
    while (!m_drawDataQueue.empty()) {
        const std::string picid = m_drawDataQueue.front();
        const PictureServerData record = AssetManager::getInstance()->getPictureData(picid);
        std::string text = getMessage(msg::DownloadsLeft);
        // The count includes the picture about to be fetched, so three waiting ids read 3, 2 and
        // 1.
        string_replace(text, "[num]", to_string(static_cast<int>(m_drawDataQueue.size())));
        m_drawDataQueue.erase(m_drawDataQueue.begin());
        if (record.picid == 0 || record.d_url.empty()) {
            // Nothing to fetch: the picture waits for the next opening, and the chain goes on.
            m_failedDrawData.insert(picid);
            continue;
        }
        if (dataLinks().loadingAtOnce) dataLinks().loadingAtOnce();
        ProtocolManager::getInstance()->SendDrawData(record.d_url);
        // Copied for the callbacks, so the version recorded later is the one that was requested,
        // even if the picture table changes meanwhile.
        const std::string updatetime = record.updatetime;
        HTTPManager::getInstance()->setHttpCallback(
            [this, picid, updatetime] { drawDataAnswered(picid, updatetime, true); },
            [this, picid, updatetime] { drawDataAnswered(picid, updatetime, false); }, true);
        // The overlay is up now; the text goes on it after the request put up its own.
        if (dataLinks().setLoadingText) dataLinks().setLoadingText(text, showProgress);
        return;
    }
    finishDrawData();
}

void PictureManager::drawDataAnswered(const std::string& picid, const std::string& updatetime,
                                      bool succeeded) {
    if (succeeded) {
        // Recorded only now, so that an archive that never arrived does not count as current.
        SaveManager::getInstance()->saveDownloadedData(picid, updatetime);
    } else {
        m_failedDrawData.insert(picid);
        showError();
    }
    // Success and failure both go on with the queue; a failed id is remembered, and addDrawData
    // then ignores it.
    doDownload();
}

void PictureManager::doWorkDownload(std::function<void()> onFailure) {
    const std::string first = workAddress;
    auto failed = [onFailure] {
        showError();
        if (onFailure) onFailure();
    };
    ProtocolManager::getInstance()->SendDrawData(first);
    HTTPManager::getInstance()->setHttpCallback(
        [this, first, failed] {
            std::string second = first;
            // The second file differs only in its ending: "a/7.jpg" is followed by "a/7.bin".
            string_replace(second, ".jpg", ".bin");
            ProtocolManager::getInstance()->SendDrawData(second);
            HTTPManager::getInstance()->setHttpCallback(
                [this] {
                    // Here the completion runs straight from the callback, and the catalogue
                    // targets are not refreshed as they are in runCompletion.
                    std::function<void()> completion = std::move(m_completion);
                    m_completion = nullptr;
                    if (completion) completion();
                },
                failed, true);
        },
        failed, true);
}
