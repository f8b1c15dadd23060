/*
 * Runs the sheet from which a photo is taken or chosen, and sends the result where the current
 * purpose wants it. initFromLocalData shows the rows for that purpose; the buttons then open the
 * camera or the album, and the phone's answer comes back through photoResultHook to UploadAvar,
 * often after the sheet has closed itself, so the purpose has to outlast the closing. For a photo
 * behind a colouring the sheet stays open instead and lets the user move, zoom and turn it. That
 * placement lives in DrawManager and is shared by the zoom view, the preview under it and the
 * drawing screen.
 */
#include "screens/user/PhotoLayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "colouring/CanvasImageView.h"
#include "colouring/DrawManager.h"
#include "colouring/WorkPaths.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "data/screens/CatalogListLayer.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/ZoomScrollView.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "platform/SDKManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "screens/user/PersonalLayer.h"
#include "screens/user/RowGeometry.h"
#include "screens/user/SubmmitUserPictureLayer.h"
#include "ui/BaseScene.h"
#include "ui/MainLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/MoreLayer.h"
#include "ui/ScreenRegistry.h"
#include "ui/ScreenRequest.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

PhotoLayer* g_PhotoLayer = nullptr;

namespace {

namespace photomsg {
constexpr int Cancel = 3;
constexpr int NoticeTitle = 17;
constexpr int ChangeCover = 648;
constexpr int DownloadAll = 699;
constexpr int DownloadNote = 695;
constexpr int ShowDownloaded = 694;
constexpr int ShowAll = 696;
constexpr int NothingToDownload = 719;
constexpr int CloseOne = 200280;
constexpr int CloseTwo = 200212;
constexpr int Done = 9;
constexpr int PlacedOne = 200288;
constexpr int PlacedTwo = 200289;
}  // namespace photomsg

// The photo behind a picture: the picture's side in view units, how far the photo may be moved past
// each edge, its zoom range, and how clearly it shows over the picture while it is placed.
constexpr float kViewUnits = 640.0f;
constexpr float kPanMargin = 320.0f;
constexpr float kSmallestPhoto = 0.5f;
constexpr float kLargestPhoto = 5.0f;
// Of 255, so the photo shows at about 38 percent and the picture under it stays readable.
constexpr std::uint8_t kPlacingOpacity = 96;
constexpr int kOpaque = 255;
// The handle sits at the photo's upper right corner, which lies 135 degrees round from straight
// below the photo's centre.
constexpr float kHandleCornerDegrees = 135.0f;
// 180 divided by pi, for the radians that atan2 returns.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr const char* kBlankPhoto = "res/UI/white.png";

constexpr int kDimmedBackdrop = 128;
constexpr float kPhotoDelay = 0.1f;
constexpr float kSheetFoot = 96.0f;
constexpr const char* kSmallSuffix = ".png";
constexpr const char* kBigSuffix = "_big.png";

// The hook is set together with the layer and goes through the global, so a photo can be delivered
// while the sheet is not on the screen.
const ScreenRegistration registration(RegistryStep::Second, 3, "g_PhotoLayer", [] {
    g_PhotoLayer = PhotoLayer::create();
    SDKManager::getInstance()->photoResultHook = [](const std::string& path) {
        if (g_PhotoLayer) g_PhotoLayer->UploadAvar(path);
    };
    return g_PhotoLayer;
});

}  // namespace

// The phone's photo "x.png" has its larger copy under "x_big.png". Only the name is formed here;
// whether the file exists is checked where it matters, in placeBackgroundPhoto.
std::string PhotoLayer::bigPhotoPath(const std::string& path) {
    std::string big = path;
    string_replace(big, kSmallSuffix, kBigSuffix);
    return big;
}

// Puts purpose and opener back to their defaults, so whoever opens the sheet has to set its own
// values after this has run.
void PhotoLayer::initLogicData() {
    purpose = PhotoPurpose::Avatar;
    openerPage = nullptr;
}

// The page is used by the Cover purpose alone, which refreshes it once the upload has been
// answered.
void PhotoLayer::setOpenerPage(MySubmmitLayer* page) {
    openerPage = page;
}

void PhotoLayer::initUIData() {
    BaseLayer::initUIData();
    setTextHelper("ret0", getMessage(photomsg::Cancel));
    setTextHelper("ret1", getMessage(photomsg::CloseOne));
    setTextHelper("ret2", getMessage(photomsg::CloseTwo));
    setTextHelper("changebg", getMessage(photomsg::ChangeCover));
    setTextHelper("download1", getMessage(photomsg::DownloadAll));
    setTextHelper("download2", getMessage(photomsg::DownloadNote));
    setTextHelper("showdownloadpic", getMessage(photomsg::ShowDownloaded));
    // The second language says it in one word, the first in two.
    const bool secondLanguage = AssetManager::getInstance()->getLanguage() == 1;
    if (auto* one = findInUI("Text_ret0")) one->setVisible(secondLanguage);
    for (const char* name : {"Text_ret1", "Text_ret2"}) {
        if (auto* text = findInUI(name)) text->setVisible(!secondLanguage);
    }
    for (const char* name : {"Button_zoomout", "Button_zoomin"}) {
        if (auto* button = findInUI(name)) button->setVisible(false);
    }
    prepareZoomView();
}

// The photo goes into a zoomable view over the picture's area, with its turning handle at its corner.
void PhotoLayer::prepareZoomView() {
    auto* image = findAs<engine::ui::ImageView>("Image_pic");
    auto* area = image ? dynamic_cast<Widget*>(image->getParent()) : nullptr;
    Widget* mask = findInUI("Image_picMask");
    // Without these three widgets the view, photo, handle and preview references stay unset; the
    // methods that use them test for that and do nothing.
    if (!image || !area || !mask) return;
    // View and inner container both get the picture's size, so at zoom 1 and position 0 the photo
    // covers its area exactly.
    const engine::Size size = image->getContentSize();
    auto* view = engine::ui::ZoomScrollView::create();
    view->setName("ZoomScrollView_photo");
    view->setFrameRule(image->getFrameRule());
    view->setContentSize(size);
    view->setInnerContainerSize(size);
    view->setDirection(engine::ui::ScrollDirection::Both);
    // The layers from below are the mask with the coloured picture, the translucent photo, and the
    // handle at one order more.
    area->addChild(view, mask->getLocalZOrder() + 1);
    // Removing the image from its parent drops the parent's reference; this one keeps it alive
    // until the view has taken it as a child.
    engine::RefPtr<engine::ui::ImageView> kept(image);
    image->removeFromParent();
    // The old frame rule belonged to the former parent. With it cleared and the anchor in the
    // middle, the photo sits centred in the view and turns about its own centre.
    image->setFrameRule({});
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition({size.width / 2, size.height / 2});
    view->addChild(image);
    // The handle stays above the view, at the photo's upper right corner wherever the photo goes.
    if (Widget* control = findInUI("Button_control")) {
        control->setFrameRule({});
        control->setAnchorPoint({0.5f, 0.5f});
        control->setLocalZOrder(mask->getLocalZOrder() + 2);
        control->addTouchEventListener(
            [this](Widget* sender, engine::ui::TouchEventType type) { onButtonTouchRef(sender, type); });
        handle = UiRef<Widget>(this, control);
    }
    view->setZoomRange(kSmallestPhoto, kLargestPhoto);
    view->setZoom(1);
    view->setInnerContainerPosition({0, 0});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    // The photo may move half a picture past every edge.
    view->setLeftBoundary(kPanMargin);
    view->setBottomBoundary(kPanMargin);
    // The far limits are counted back from the size: in a view 640 wide the right one is 640 - 320
    // = 320, the same line as the left one.
    view->setRightBoundary(size.width - kPanMargin);
    view->setTopBoundary(size.height - kPanMargin);
    // Attached only after the starting zoom and position are set, so that preparing the view does
    // not write into the colouring's placement.
    view->addScrollEventListener([this](Widget*, engine::ui::ScrollEventType) { updateBGTransInfo(); });
    zoomView = UiRef<engine::ui::ZoomScrollView>(this, view);
    photo = UiRef<engine::ui::ImageView>(this, image);
    // The picture as it is coloured now, under the photo being placed.
    CanvasImageView* canvas = CanvasImageView::create();
    canvas->setAnchorPoint({0.5f, 0.5f});
    canvas->setPosition({mask->getContentSize().width / 2, mask->getContentSize().height / 2});
    // The canvas is a child of the mask, so showing or hiding the mask does the same to the
    // preview. Its scale is set in showPlacement, when the size of the picture is known.
    mask->addChild(canvas);
    pictureMask = UiRef<CanvasImageView>(this, canvas);
}

// Can run again on an open sheet, as it does after a new background photo. It therefore first
// hides everything that belongs to placing and lets the purpose bring back what it needs.
void PhotoLayer::initFromLocalData() {
    if (auto* backdrop = findInUI("Button_1")) backdrop->setOpacity(kDimmedBackdrop);
    for (const char* name : {"Image_pic", "Image_picMask", "Panel_drawmodebg", "Panel_drawmodebg_2"}) {
        if (auto* widget = findInUI(name)) widget->setVisible(false);
    }
    if (auto* view = zoomView.get()) view->setVisible(false);
    if (auto* control = handle.get()) control->setVisible(false);
    // showPlacedLabels may have changed these texts during an earlier placing, so they are set
    // back here.
    setTextHelper("ret0", getMessage(photomsg::Cancel));
    setTextHelper("ret1", getMessage(photomsg::CloseOne));
    setTextHelper("ret2", getMessage(photomsg::CloseTwo));
    struct Look {
        const char* widget;
        bool shown;
    };
    // A name that the layout does not contain is skipped, so one list can serve differing layouts.
    auto apply = [this](std::initializer_list<Look> looks) {
        for (const Look& look : looks) {
            if (auto* widget = findInUI(look.widget)) widget->setVisible(look.shown);
        }
    };
    switch (purpose) {
        case PhotoPurpose::Avatar:
        case PhotoPurpose::ColourFromPhoto:
            apply({{"Button_ret", false},
                   {"Button_cancel", true},
                   {"Button_changebg", false},
                   {"Button_photo", true},
                   {"Button_select", true},
                   {"Button_download", false},
                   {"Button_showdownloadpic", false}});
            break;
        case PhotoPurpose::Cover:
            apply({{"Button_ret", true},
                   {"Button_cancel", false},
                   {"Button_changebg", true},
                   {"Button_photo", false},
                   {"Button_select", false},
                   {"Image_1", false},
                   {"Button_download", false},
                   {"Button_showdownloadpic", false}});
            break;
        case PhotoPurpose::DownloadAll:
            apply({{"Button_ret", true},
                   {"Button_cancel", false},
                   {"Button_changebg", false},
                   {"Button_photo", false},
                   {"Button_select", false},
                   {"Image_1", false},
                   {"Button_download", true},
                   {"Button_showdownloadpic", true}});
            // The button offers the opposite of what the catalogue shows now: all pictures while
            // it is limited to the downloaded ones, and the other way round.
            setTextHelper("showdownloadpic",
                          getMessage(g_CatalogListLayer && g_CatalogListLayer->isLocalOnly()
                                         ? photomsg::ShowAll
                                         : photomsg::ShowDownloaded));
            break;
        case PhotoPurpose::ColouringBackground:
            apply({{"Button_ret", true},
                   {"Button_cancel", false},
                   {"Button_changebg", false},
                   {"Button_photo", false},
                   {"Button_select", true},
                   {"Image_1", true},
                   {"Button_download", false},
                   {"Button_showdownloadpic", false}});
            break;
        case PhotoPurpose::LineDrawing:
            break;
    }
    // The rows its purpose shows stack from the top, and the sheet is as tall as they are.
    Widget* rows = findInUI("Panel_rows");
    float height = 0.0f;
    if (rows) {
        for (const auto& child : rows->getChildren()) {
            auto* row = dynamic_cast<Widget*>(child.get());
            // A hidden row takes no height and so leaves no gap.
            if (!row || !row->isVisible()) continue;
            row_geometry::setTop(row, height);
            height += row->getContentSize().height;
        }
    }
    // With two visible rows of 100 units each, they start at 0 and 100 and the sheet becomes 200 +
    // 96 = 296 tall.
    row_geometry::setHeight(findInUI("Panel_sheet"), height + kSheetFoot);
    if (Widget* root = getUIRoot()) root->doLayout();
    // The photo is placed once the view has its size: sizing the view moves its content.
    if (purpose == PhotoPurpose::ColouringBackground) showPlacement();
}

// The photo behind the picture as the colouring has it, over the picture as it is coloured now.
void PhotoLayer::showPlacement() {
    auto* view = zoomView.get();
    auto* image = photo.get();
    if (!view || !image) return;
    for (const char* name : {"Panel_drawmodebg", "Panel_drawmodebg_2"}) {
        if (auto* panel = findInUI(name)) panel->setVisible(true);
    }
    view->setVisible(true);
    image->setVisible(true);
    image->loadTexture(kBlankPhoto);
    if (auto* backdrop = findInUI("Button_1")) backdrop->setOpacity(kOpaque);
    DrawManager& manager = DrawManager::getInstance();
    // The colouring keeps its background photo under one fixed path; whether a photo lies there
    // decides between placing it and showing the picture alone.
    const std::string& saved = manager.paths().background;
    const bool placed = WorkPaths::hasPhoto(saved);
    // The handle turns and sizes a photo; without one it has nothing to hold and stays hidden.
    if (auto* control = handle.get()) control->setVisible(placed);
    if (placed) {
        // A new photo overwrites the file under the same path, so a cached texture with that key
        // could still hold the previous one.
        engine::TextureCache::getInstance()->removeTextureForKey(saved);
        image->loadTexture(saved);
        image->setOpacity(kPlacingOpacity);
        // This has to be a copy. Setting the zoom can fire the scroll listener, and
        // updateBGTransInfo would then write the half-set view into the manager's placement before
        // the offset has been read from it.
        const BackgroundPlacement placement = manager.background();
        view->setZoom(placement.scale);
        view->setInnerContainerPosition(offsetForPlacement(placement));
        image->setRotation(placement.rotation);
        // The handle's place is worked out from the photo's position on the screen, so zoom and
        // offset must be set before.
        placeHandle();
        showPlacedLabels();
    } else {
        // Zoom 1 at position 0 corresponds to a placement with no offset and scale 1.
        view->setZoom(1);
        view->setInnerContainerPosition({0, 0});
        image->setVisible(false);
    }
    if (CanvasImageView* canvas = pictureMask.get()) {
        CanvasEngine& engine = manager.engine();
        canvas->enableCanvas();
        // The preview's texture takes the size of the colouring engine's canvas before the picture
        // is loaded, and the current colours are handed over last, after the background and its
        // placement.
        canvas->resizeTexture(engine.width(), engine.height());
        canvas->initPicture(manager.pictureId());
        canvas->reloadTexture();
        if (placed) {
            canvas->loadBackgroudTexture(saved);
            canvas->setBackgroundPlacement(manager.background());
        }
        canvas->setCanvas(engine.canvas());
        if (Widget* mask = findInUI("Image_picMask")) {
            const engine::Size own = canvas->getContentSize();
            const engine::Size room = mask->getContentSize();
            // The smaller ratio fits the whole picture into the mask: a canvas of 1024 by 1024 in
            // a room of 640 by 640 is scaled by 0.625. The test keeps an empty canvas from
            // dividing by zero.
            if (own.width > 0 && own.height > 0)
                canvas->setScale(std::min(room.width / own.width, room.height / own.height));
            mask->setVisible(true);
        }
    }
}

// Turns the cancel texts into texts for finishing. It has to run after initFromLocalData has set
// the cancel texts, or they would replace these.
void PhotoLayer::showPlacedLabels() {
    setTextHelper("ret0", getMessage(photomsg::Done));
    setTextHelper("ret1", getMessage(photomsg::PlacedOne));
    setTextHelper("ret2", getMessage(photomsg::PlacedTwo));
}

// Turns a placement, counted in picture sides with y downwards from the top edge, into the view's
// position, which counts upwards in view units. With offsetX 0.25, offsetY -0.5 and scale 2 this
// gives x = 160 and y = (-0.5 + 2 - 1) * -640 = -320.
engine::Vec2 PhotoLayer::offsetForPlacement(const BackgroundPlacement& placement) {
    return {placement.offsetX * kViewUnits, (placement.offsetY + placement.scale - 1) * -kViewUnits};
}

void PhotoLayer::updateBGTransInfo() {
    auto* view = zoomView.get();
    // Scroll events under another purpose must not alter the colouring's stored placement.
    if (!view || purpose != PhotoPurpose::ColouringBackground) return;
    // A reference this time: the lines below write straight into the placement that the manager
    // holds. The rotation is not among them; the handle's touch stores it.
    BackgroundPlacement& placement = DrawManager::getInstance().background();
    const engine::Vec2 offset = view->getInnerContainerPosition();
    const float zoom = view->getZoom();
    placement.offsetX = offset.x / kViewUnits;
    // The inverse of offsetForPlacement, and the two must be changed together. Zoom 2 at y = -320
    // gives 1 - 2 + 0.5 = -0.5 again.
    placement.offsetY = 1 - zoom - offset.y / kViewUnits;
    placement.scale = zoom;
    placeHandle();
    if (CanvasImageView* canvas = pictureMask.get()) {
        // Only the preview in this sheet follows each movement; the drawing screen's canvas gets
        // the placement when the user leaves with onRet.
        canvas->setBackgroundPlacement(placement);
        canvas->setCanvas(DrawManager::getInstance().engine().canvas());
    }
}

void PhotoLayer::placeHandle() {
    Widget* control = handle.get();
    auto* image = photo.get();
    auto* holder = control ? control->getParent() : nullptr;
    if (!control || !image || !holder) return;
    const engine::Size size = image->getContentSize();
    // The unturned photo's corner, so that the handle does not run round the photo while it turns.
    const float rotation = image->getRotation();
    image->setRotation(0);
    // Photo and handle have different parents, so the corner goes through world space into the
    // coordinates of the handle's parent.
    const engine::Vec2 corner =
        holder->convertToNodeSpace(image->convertToWorldSpace({size.width, size.height}));
    image->setRotation(rotation);
    control->setPosition(corner);
}

// Returns the clockwise turn that brings the photo's upper right corner under the finger. A touch
// at the upper right gives 135 - 135 = 0, one straight to the right 135 - 90 = 45, and one
// straight below 135. Results lie between -45 and 315.
float PhotoLayer::handleRotation(engine::Vec2 centre, engine::Vec2 touch) {
    return kHandleCornerDegrees + std::atan2(centre.x - touch.x, centre.y - touch.y) * kDegreesPerRadian;
}

// The zoom at which the photo's corner reaches the finger. A photo of 640 by 640 has a half
// diagonal of about 452.5, so a touch 905 units from the centre gives 2. Only the lower limit is
// kept here; the upper one belongs to the view's zoom range.
float PhotoLayer::handleScale(engine::Vec2 centre, engine::Vec2 touch, float halfDiagonal) {
    if (halfDiagonal <= 0) return kSmallestPhoto;
    const float distance = std::hypot(touch.x - centre.x, touch.y - centre.y);
    return std::max(kSmallestPhoto, distance / halfDiagonal);
}

void PhotoLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    auto* view = zoomView.get();
    auto* image = photo.get();
    // Touches on other widgets, or before the zoom view exists, go the usual way.
    if (!sender || sender != handle.get() || !view || !image)
        return BaseLayer::onButtonTouchRef(sender, type);
    using engine::ui::TouchEventType;
    // While the handle is held the view neither scrolls nor takes the touch over.
    if (type == TouchEventType::Began) {
        view->setEnabled(false);
    } else if (type == TouchEventType::Moved) {
        const engine::Size size = image->getContentSize();
        // The photo turns about its centre, so this point stays put under rotation and can serve
        // as the pivot for both angle and zoom.
        const engine::Vec2 centre = image->convertToWorldSpace({size.width / 2, size.height / 2});
        const engine::Vec2 touch = sender->getTouchMovePosition();
        const float rotation = handleRotation(centre, touch);
        image->setRotation(rotation);
        // The half diagonal comes from the unzoomed size, so the result is an absolute zoom and
        // repeated moves do not multiply up.
        view->setZoom(handleScale(centre, touch, std::hypot(size.width / 2, size.height / 2)), centre);
        // Stored before the call below, because that call passes the whole placement to the
        // preview but does not read the rotation from the photo.
        DrawManager::getInstance().background().rotation = rotation;
        updateBGTransInfo();
    } else {
        // Reached when the touch ends and also when it is cancelled, so the view does not stay
        // disabled.
        view->setEnabled(true);
    }
}

// A new photo behind the picture: it replaces the saved one, and the placement starts afresh.
void PhotoLayer::placeBackgroundPhoto(const std::string& bigPath) {
    // The photo belongs to the open drawing; without that screen there is nothing to place it in.
    if (!g_DrawLayer || !g_DrawLayer->getUIRoot()) return;
    std::error_code error;
    // The phone keeps the larger copy beside the photo; without it the saved photo stays.
    if (bigPath.empty() || !std::filesystem::is_regular_file(bigPath, error)) return;
    // A copy of the path, since the delayed step below uses it after this method has returned.
    const std::string saved = DrawManager::getInstance().paths().background;
    if (saved.empty()) return;
    // With the error code passed in, a failed copy is reported there instead of being thrown, and
    // the method ends before the placement or any display is touched.
    std::filesystem::copy_file(bigPath, saved, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return;
    // The wait runs on this sheet, which works because onButtonClick leaves it open for this
    // purpose.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPhotoDelay), engine::CallFunc::create([this, saved] {
             // The old texture and the old placement go first, since initFromLocalData reaches
             // showPlacement, which reads both the file and the placement again.
             engine::TextureCache::getInstance()->removeTextureForKey(saved);
             DrawManager::getInstance().background() = BackgroundPlacement{};
             if (getUIRoot()) initFromLocalData();
             if (g_DrawLayer && g_DrawLayer->getUIRoot()) {
                 if (CanvasImageView* canvas = g_DrawLayer->canvasView()) {
                     // The drawing screen has its own canvas and is given the new photo and the
                     // fresh placement separately.
                     canvas->loadBackgroudTexture(saved);
                     canvas->setBackgroundPlacement(DrawManager::getInstance().background());
                 }
                 g_DrawLayer->updateCameraButtons();
             }
             showPlacedLabels();
         })}));
}

void PhotoLayer::close() {
    // Does nothing when the sheet is already off the screen, as is usual when refreshAfterAvatar
    // calls it after an upload.
    if (getParent()) removeFromParent();
}

void PhotoLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    SDKManager* phone = SDKManager::getInstance();
    if (name == "onPhoto") {
        phone->openCamera();
        // Placing continues in this sheet once the photo arrives, so it stays open for that; the
        // other purposes need no more from it than the photo.
        if (purpose != PhotoPurpose::ColouringBackground) close();
    } else if (name == "onSelect") {
        phone->openPhoto();
        if (purpose != PhotoPurpose::ColouringBackground) close();
    } else if (name == "onChangebg") {
        phone->openPhoto();
        close();
    } else if (name == "onDownLoadData") {
        close();
        downloadAllPictures();
    } else if (name == "onShowDownLoadData") {
        if (g_CatalogListLayer) {
            g_CatalogListLayer->setLocalOnly(!g_CatalogListLayer->isLocalOnly());
            // A catalogue that is not on the screen just keeps the new setting and is not rebuilt.
            if (g_CatalogListLayer->getParent()) g_CatalogListLayer->initFromLocalData();
        }
        close();
    } else if (name == "onHide") {
        // Ignored while a photo is being placed; onRet leaves the sheet then, after handing over
        // the placement.
        if (purpose != PhotoPurpose::ColouringBackground) onBackButtonClick(button);
    } else if (name == "onRet") {
        if (purpose == PhotoPurpose::ColouringBackground) {
            // Takes the view's last state into the placement before the drawing screen's canvas
            // receives it.
            updateBGTransInfo();
            if (g_DrawLayer)
                if (CanvasImageView* canvas = g_DrawLayer->canvasView())
                    canvas->setBackgroundPlacement(DrawManager::getInstance().background());
        }
        onBackButtonClick(button);
    } else if (name == "onZoomOut" || name == "onZoomIn") {
        // Each press changes the zoom by a tenth, from 1 to 1.1 or 0.9.
        if (auto* view = zoomView.get()) view->setZoom(view->getZoom() + (name == "onZoomIn" ? 0.1f : -0.1f));
        updateBGTransInfo();
    }
}

// Receives the photo for whichever purpose is set, not only for avatars. The avatar upload and
// colouring from a photo start from the path as delivered; cover, line drawing and background use
// the larger copy.
void PhotoLayer::UploadAvar(const std::string& path) {
    const std::string big = bigPhotoPath(path);
    switch (purpose) {
        case PhotoPurpose::Avatar:
            uploadAvatar(path);
            break;
        case PhotoPurpose::Cover: {
            // The reference keeps the page alive until the answer comes, which may be after the
            // user has left it; isOpen then decides whether it is still worth refreshing.
            engine::RefPtr<MySubmmitLayer> page = openerPage;
            ProtocolManager::getInstance()->SendUploadCover(big);
            HTTPManager::getInstance()->setHttpCallback(
                [page] {
                    if (page && page->isOpen()) page->refreshLayer();
                },
                [] { showRequestFailureBox(); }, true);
            break;
        }
        case PhotoPurpose::ColourFromPhoto:
            DrawManager::getInstance().drawFromPhoto(path);
            if (g_DrawLayer) g_DrawLayer->updateCanvas();
            break;
        case PhotoPurpose::LineDrawing:
            if (!g_SubmmitUserPictureLayer || !g_SubmmitUserPictureLayer->getParent() || !g_BaseScene) break;
            // The wait runs on the scene because this sheet has normally closed itself by now. The
            // page is tested again afterwards, since it can be closed during the delay.
            g_BaseScene->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kPhotoDelay), engine::CallFunc::create([big] {
                     if (g_SubmmitUserPictureLayer && g_SubmmitUserPictureLayer->getParent())
                         g_SubmmitUserPictureLayer->updataPic(big);
                 })}));
            break;
        case PhotoPurpose::ColouringBackground:
            placeBackgroundPhoto(big);
            break;
        // This purpose shows neither the camera nor the album button, so it has no use for a
        // photo.
        case PhotoPurpose::DownloadAll:
            break;
    }
}

void PhotoLayer::uploadAvatar(const std::string& path) {
    DataManager* hub = DataManager::getInstance();
    // A path that is already pending is kept and not replaced by this one.
    if (hub->pendingAvatarPath.empty()) hub->pendingAvatarPath = bigPhotoPath(path);
    ProtocolManager::getInstance()->SendUploadAvar(path, 1);
    HTTPManager::getInstance()->setHttpCallback(
        [] {
            DataManager::getInstance()->RefreshLayerAboutPhoto(DataManager::getInstance()->userid);
            if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
        },
        [] {
            // The upload shows no box of its own: the news counts come first, then the displays
            // show what the hub has.
            ProtocolManager::getInstance()->SendGetNewsList();
            // Whether the news request succeeds or fails, refreshAfterAvatar runs, so the displays
            // are updated and the sheet is closed in both cases.
            HTTPManager::getInstance()->setHttpCallback(
                [] {
                    if (g_MainLayer) g_MainLayer->initNews();
                    if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
                },
                [] {
                    if (g_PhotoLayer) g_PhotoLayer->refreshAfterAvatar();
                },
                false);
        },
        true);
}

void PhotoLayer::refreshAfterAvatar() {
    if (g_PersonalLayer) g_PersonalLayer->updatePhoto();
    if (g_MoreLayer) g_MoreLayer->updatePhoto();
    if (g_MySubmmitLayer && g_MySubmmitLayer->getParent()) g_MySubmmitLayer->initForUserDetail();
    if (g_BaseScene) {
        // Several user pages can lie in the scene at once, so each one found among its children is
        // rebuilt, not only the global one.
        for (const auto& child : g_BaseScene->getChildren()) {
            if (auto* page = dynamic_cast<MySubmmitLayer*>(child.get())) page->initForUserDetail();
        }
        RuntimeLayer* top = g_BaseScene->getTopLayer();
        // Only a layer that is built and can refresh itself is asked to; its pending flag is
        // cleared because the refresh happens now.
        if (top && top->getUIRoot() && dynamic_cast<RefreshTarget*>(top)) {
            top->needsRefresh = false;
            top->refreshLayer();
        }
    }
    close();
}

void PhotoLayer::downloadAllPictures() {
    std::vector<std::string> missing;
    for (const PictureServerData& picture : DataManager::getInstance()->loginData.m_picinfo) {
        const std::string id = std::to_string(picture.picid);
        // Collects the pictures whose drawing data is not on the phone. With ids 0, 12 and 15 in
        // the list and 12 already there, only 15 is queued.
        if (picture.picid > 0 && !DrawManager::getInstance().checkDrawDataExist(id)) missing.push_back(id);
    }
    if (missing.empty()) {
        ShowMessageBox(getMessage(photomsg::NothingToDownload), getMessage(photomsg::NoticeTitle));
        return;
    }
    PictureManager* pictures = PictureManager::getInstance();
    // Whatever an earlier request left in the queue is dropped before filling it, so the queue
    // holds just the pictures found missing now.
    pictures->clearDrawDataQueue();
    for (const std::string& id : missing) pictures->addDrawData(id);
    // No callback is wanted for this batch, and one set by an earlier user of the manager must not
    // be called for it.
    pictures->setCallback(nullptr);
    pictures->doDownload();
}
