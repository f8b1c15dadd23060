// The review's comparison of a work's stored previews with a fresh render of its colours, and the
// re-upload of the three previews (640, 480 and 150 pixels) drawn from those colours, one work
// after the other.
#include <string>

#include "colouring/BackgroundPlacement.h"
#include "colouring/CanvasImageView.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/io/Paths.h"
#include "engine/widgets/ImageView.h"
#include "net/ProtocolManager.h"
#include "net/WorkDetailManager.h"
#include "screens/admin/AdminCanvas.h"
#include "screens/admin/GMUserSubmmitLayer.h"
#include "ui/ScreenRequest.h"
#include "util/Strings.h"

namespace {

// Cell buttons carry this base plus an index into shown: tag 103 means the fourth work, index 3.
constexpr int kCellTagBase = 100;
constexpr int kRenderSide = 640;
constexpr int kMiddleSide = 480;
constexpr int kSmallSide = 150;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kSlideAway = 800.0f;
constexpr float kSlideAwaySeconds = 0.2f;
constexpr float kSlideBackSeconds = 0.01f;
constexpr const char* kEmptyFrame = "res/UI/BG_fankuang16.png";
constexpr const char* kLargeFile = "screenShot_640.jpg";
constexpr const char* kMiddleFile = "screenShot_480.jpg";
constexpr const char* kSmallFile = "screenShot_150.jpg";

// The placement file of a background photo lies beside it.
std::string placementAddress(std::string photo) {
    // Works on its own copy of the address: "a/12.jpg" becomes "a/12.bin", and an address without
    // ".jpg" comes back unchanged.
    string_replace(photo, ".jpg", ".bin");
    return photo;
}

// The cached detail of a work, when the prefetch has brought one.
const WorkDetaile* cachedDetail(int workId) {
    // Null means the detail is not there yet; callers then fetch it instead of drawing.
    return WorkDetailManager::isWorkExist(workId) ? DataManager::getInstance()->getWork(workId) : nullptr;
}

}  // namespace

// Made from "Image_restore" on the first call and reused after that. The comparison and the upload
// pass share this one view, so each has to reset what the other may have left on it.
CanvasImageView* GMUserSubmmitLayer::restoreView() {
    if (CanvasImageView* view = restore.get()) return view;
    auto* image = findAs<engine::ui::ImageView>("Image_restore");
    restore = UiRef<CanvasImageView>(this, CanvasImageView::createFromImageView(image));
    return restore.get();
}

void GMUserSubmmitLayer::updatePicByWorkid(int workId) {
    const auto found = cellsByWork.find(workId);
    const WorkDetaile* detail = DataManager::getInstance()->getWork(workId);
    if (found == cellsByWork.end() || !detail) return;
    Widget* cell = found->second.cell;
    setTextHelper("name", detail->ownernickname, false, cell);
    setTextHelper("zan", std::to_string(detail->likecounts), false, cell);
    setTextHelper("time", detail->uploadtime, false, cell);
    setImageHelper("avar", detail->owneravar, cell);
    // The cell is drawn from the work's colours, not from its stored preview, so it also shows
    // works whose preview is missing.
    admin_canvas::show(found->second.canvas, detail->picid, admin_canvas::decode(detail->canvasinfo, true),
                       kMiddleSide);
    // A copy is kept, so the upload queue can be filled from shown without pointing into the store
    // of details.
    shown.push_back(*detail);
}

void GMUserSubmmitLayer::showPreview(int index) {
    if (index < 0 || index >= static_cast<int>(shown.size())) return;
    const int workId = shown[static_cast<size_t>(index)].workid;
    const WorkDetaile* detail = cachedDetail(workId);
    if (!detail) {
        // A later tap shows the panel once the detail is there.
        WorkDetailManager::getInstance()->addWork(workId);
        return;
    }
    auto* small = findAs<engine::ui::ImageView>("Image_smallPic");
    auto* big = findAs<engine::ui::ImageView>("Image_bigPic");
    for (engine::ui::ImageView* image : {small, big}) {
        if (!image) continue;
        image->setVisible(true);
        // The empty frame replaces the picture of the work shown before, which would otherwise
        // stay when this one has no preview address.
        image->loadTexture(kEmptyFrame);
    }
    if (Widget* panel = findInUI("Panel_pic")) panel->setVisible(true);
    if (small && !detail->preview_m.empty()) setImageUrl(small, detail->preview_m, true);
    if (big && !detail->preview_big.empty()) setImageUrl(big, detail->preview_big, true);
    if (CanvasImageView* view = restoreView()) {
        // An upload pass may have left a photo on the shared view.
        view->loadBackgroudTexture("");
        admin_canvas::show(view, detail->picid, admin_canvas::decode(detail->canvasinfo, true), kRenderSide);
        view->setTag(index);
    }
    setTextHelper("info", "Preview");
}

// Clearing passRunning is what lets uploadPreview start again. Failures drop the whole queue, so
// one bad work ends the run; after a success the queue is kept and the next work follows.
void GMUserSubmmitLayer::endPass(bool dropQueue) {
    passRunning = false;
    passWorkId = 0;
    if (dropQueue) queue.clear();
}

// Handles the work at the head of the queue. The steps are renderHead, saveThreeSizeImages and the
// upload, which removes the head and calls this again until the queue is empty.
void GMUserSubmmitLayer::uploadPreview() {
    // A tap on upload during a pass only adds to the queue; the running pass reaches the new work
    // later.
    if (passRunning) return;
    if (queue.empty()) {
        if (Widget* panel = findInUI("Panel_pic")) panel->setVisible(false);
        setTextHelper("info", " ");
        // One work, or one user's works, have no further pages to ask for.
        if (mode != static_cast<int>(ReviewMode::WorkId) && mode != static_cast<int>(ReviewMode::UserWorks))
            requestNextPage();
        return;
    }
    passRunning = true;
    const int workId = queue.front().workid;
    // The later steps run from callbacks and compare this id with the head of the queue before
    // they act.
    passWorkId = workId;
    const WorkDetaile* detail = cachedDetail(workId);
    if (!detail || detail->canvasinfo.empty()) {
        // Without its colours the work cannot be drawn: its detail is fetched first.
        ScreenRequest::send(
            *this, [workId] { ProtocolManager::getInstance()->SendGetWorkDetaile(workId, 0); },
            [this, workId] {
                const WorkDetaile* fetched = DataManager::getInstance()->getWork(workId);
                // The answer must be for this very work and bring colours, or the run stops here
                // with nothing drawn.
                if (!fetched || fetched->workid != workId || fetched->canvasinfo.empty()) {
                    endPass(true);
                    return;
                }
                renderHead();
            },
            {.keepAlive = true}, [this] { endPass(true); });
        return;
    }
    if (detail->photourl.empty()) {
        renderHead();
        return;
    }
    // The photo and its placement are fetched afresh before the work is drawn over them.
    PictureManager* pictures = PictureManager::getInstance();
    // Address and callback must be set before doWorkDownload, which is given only the failure
    // handler.
    pictures->workAddress = detail->photourl;
    pictures->setCallback([this] { renderHead(); });
    pictures->doWorkDownload([this] { endPass(true); });
}

void GMUserSubmmitLayer::renderHead() {
    const WorkDetaile* detail = DataManager::getInstance()->getWork(passWorkId);
    CanvasImageView* view = restoreView();
    // The queue can change while the data is being fetched: "onUploadAll" replaces it as a whole.
    // If its head is no longer the work of this pass, the pass ends instead of drawing one work
    // under another's id.
    if (queue.empty() || queue.front().workid != passWorkId || !detail || !view) {
        endPass(true);
        return;
    }
    for (const char* name : {"Image_bigPic", "Image_smallPic"}) {
        if (Widget* image = findInUI(name)) image->setVisible(false);
    }
    // The count includes the work being uploaded: with three queued, the first shows "3 left".
    setTextHelper("info", "Uploading..." + std::to_string(queue.size()) + " left");
    if (Widget* panel = findInUI("Panel_pic")) panel->setVisible(true);
    admin_canvas::show(view, detail->picid, admin_canvas::decode(detail->canvasinfo, true), kRenderSide);
    if (detail->photourl.empty()) {
        // A work without a photo must not show the photo of the work drawn before it.
        view->loadBackgroudTexture("");
    } else {
        view->setBackgroundPlacement(BackgroundPlacement::loadFromFile(
            PictureManager::GetCacheFilePath(placementAddress(detail->photourl))));
        view->loadBackgroudTexture(PictureManager::GetCacheFilePath(detail->photourl));
    }
    // ScaleTo takes absolute scales, so the pulse is worked out from the current one: 0.5 goes to
    // 0.6 and back to 0.5. Saving starts only after that, with the view at its own scale again.
    const float base = view->getScale();
    view->runAction(engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, base * kPulseScale),
                                              engine::ScaleTo::create(kPulseSeconds, base),
                                              engine::CallFunc::create([this] { saveThreeSizeImages(); })}));
}

// The three file names are the same for each work and are overwritten every time, so the next work
// must not be saved before this upload has been answered.
void GMUserSubmmitLayer::saveThreeSizeImages() {
    const std::string folder = engine::writablePath();
    const std::string large = folder + kLargeFile;
    const std::string middle = folder + kMiddleFile;
    const std::string small = folder + kSmallFile;
    CanvasImageView* view = restoreView();
    if (queue.empty() || queue.front().workid != passWorkId || !view) {
        if (Widget* panel = findInUI("Panel_pic")) panel->setVisible(false);
        endPass(true);
        return;
    }
    // Stops at the first size that fails, and nothing is sent unless all three were written.
    const bool saved = view->saveImageToFile(large, kRenderSide, kRenderSide) &&
                       view->saveImageToFile(middle, kMiddleSide, kMiddleSide) &&
                       view->saveImageToFile(small, kSmallSide, kSmallSide);
    if (!saved) {
        endPass(true);
        return;
    }
    const int workId = passWorkId;
    ScreenRequest::send(
        *this,
        [workId, small, large, middle] {
            // The order is small, large, middle, not by size. All three are strings, so the
            // compiler would not notice a swap.
            ProtocolManager::getInstance()->SendReUpLoadworksPreview(workId, small, large, middle);
        },
        [this, workId] {
            // The head is removed only if it is still the work that was sent, as the queue may
            // have been replaced meanwhile.
            if (!queue.empty() && queue.front().workid == workId) queue.erase(queue.begin());
            CanvasImageView* drawn = restoreView();
            if (!drawn) {
                endPass(true);
                return;
            }
            // The two moves are relative and cancel out, 800 up and 800 down, so the view is back
            // in place for the next work.
            drawn->runAction(
                engine::Sequence::create({engine::MoveBy::create(kSlideAwaySeconds, {0, kSlideAway}),
                                          engine::MoveBy::create(kSlideBackSeconds, {0, -kSlideAway}),
                                          engine::CallFunc::create([this] {
                                              // Must come before uploadPreview, which returns at
                                              // once while passRunning is set.
                                              endPass(false);
                                              uploadPreview();
                                          })}));
        },
        {.keepAlive = true}, [this] { endPass(true); });
}

void GMUserSubmmitLayer::saveImage(const std::function<void()>& done, const std::string& fileName) {
    CanvasImageView* view = restoreView();
    if (!view) return;
    std::string name = fileName;
    const std::string folder = engine::writablePath();
    // The name may come with the writable folder in front; it is cut off so that the folder is not
    // put there twice.
    if (name.rfind(folder, 0) == 0) name = name.substr(folder.size());
    view->setVisible(false);
    const bool small = view->saveImageToFile(folder + name, kSmallSide, kSmallSide);
    view->setVisible(true);
    std::string big = name;
    // "a.png" gives "a_big.png" for the large image. The name must contain ".png", or both images
    // would go to the same file.
    string_replace(big, ".png", "_big.png");
    const bool large = view->saveImageToFile(folder + big, kRenderSide, kRenderSide);
    // Called only when both images were written; a failure is not reported to the caller.
    if (small && large && done) done();
}

bool GMUserSubmmitLayer::onPreviewClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    // Means something only for the buttons in a work's cell; the panel-wide commands below do not
    // use it.
    const int index = button->getTag() - kCellTagBase;
    if (name == "onPic") {
        showPreview(index);
    } else if (name == "hidePic") {
        if (Widget* panel = findInUI("Panel_pic")) panel->setVisible(false);
    } else if (name == "onUpload") {
        if (index >= 0 && index < static_cast<int>(shown.size()))
            queue.push_back(shown[static_cast<size_t>(index)]);
        uploadPreview();
    } else if (name == "onUploadAll") {
        // Replaces the queue instead of adding to it, so works queued earlier are not uploaded
        // twice.
        queue = shown;
        uploadPreview();
    } else if (name == "onUploadMissing") {
        for (const WorkDetaile& work : shown) {
            // If no work lacks a preview and the queue is empty, uploadPreview goes straight on to
            // its empty case, which may ask for the next page.
            if (work.preview.empty()) queue.push_back(work);
        }
        uploadPreview();
    } else {
        // False tells the caller that the name is not one of the preview commands.
        return false;
    }
    return true;
}
