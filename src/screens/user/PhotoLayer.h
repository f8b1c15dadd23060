#pragma once
// The one panel through which a photo comes from the phone, for the use its opener sets: a new
// avatar, the own cover, the photo behind the picture being coloured (placed by dragging, pinching
// and turning its handle), the download of every picture's draw data, colouring from a photo's
// colours or the picture of a line-drawing submission. The photo itself arrives later from the
// phone (UploadAvar), and the purpose then in force decides what happens with it.
#include <string>

#include "colouring/BackgroundPlacement.h"
#include "screens/user/MySubmmitLayer.h"
#include "ui/BaseLayer.h"

class CanvasImageView;
namespace engine::ui {
class ImageView;
class ZoomScrollView;
}  // namespace engine::ui

enum class PhotoPurpose {
    Avatar = 0,
    Cover = 1,
    ColouringBackground = 2,
    DownloadAll = 3,
    ColourFromPhoto = 4,
    LineDrawing = 5,
};

class PhotoLayer : public BaseLayer {
  public:
    static PhotoLayer* create() { return engine::create<PhotoLayer>(); }

    void onButtonClick(Widget* button) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    std::string getLayerName() const override { return "PhotoLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void setPurpose(PhotoPurpose value) { purpose = value; }
    PhotoPurpose getPurpose() const { return purpose; }
    // The home page whose cover a purpose-1 photo replaces.
    void setOpenerPage(MySubmmitLayer* page);

    // A photo from the phone, stored at `path` with its larger copy beside it.
    void UploadAvar(const std::string& path);
    // The larger copy of a phone photo: ".png" becomes "_big.png".
    static std::string bigPhotoPath(const std::string& path);

    // The background photo's placement from where the view shows it, stored with the colouring and
    // shown on the picture under the photo.
    void updateBGTransInfo();
    // The scroll offset and zoom that show a stored placement; the inverse of the placement update.
    static engine::Vec2 offsetForPlacement(const BackgroundPlacement& placement);
    // The photo's turn and size from the handle at `touch` about the photo's centre `centre`
    // (world space), for a photo whose half diagonal is `halfDiagonal`.
    static float handleRotation(engine::Vec2 centre, engine::Vec2 touch);
    static float handleScale(engine::Vec2 centre, engine::Vec2 touch, float halfDiagonal);

  private:
    void close();
    void uploadAvatar(const std::string& path);
    void refreshAfterAvatar();
    void downloadAllPictures();
    void prepareZoomView();
    void showPlacement();
    void placeBackgroundPhoto(const std::string& bigPath);
    void showPlacedLabels();
    void placeHandle();

    PhotoPurpose purpose = PhotoPurpose::Avatar;
    engine::RefPtr<MySubmmitLayer> openerPage;
    UiRef<engine::ui::ZoomScrollView> zoomView;
    UiRef<engine::ui::ImageView> photo;
    UiRef<Widget> handle;
    UiRef<CanvasImageView> pictureMask;
};

extern PhotoLayer* g_PhotoLayer;
