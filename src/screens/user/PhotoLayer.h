#pragma once
// The one panel through which a photo comes from the phone, for the use its opener sets: a new
// avatar, the own cover, the download of every picture's draw data, colouring from a photo's
// colours or the picture of a line-drawing submission. The photo itself arrives later from the
// phone (UploadAvar), and the purpose then in force decides what happens with it.
#include <string>

#include "screens/user/MySubmmitLayer.h"
#include "ui/BaseLayer.h"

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

  private:
    void close();
    void uploadAvatar(const std::string& path);
    void refreshAfterAvatar();
    void downloadAllPictures();

    PhotoPurpose purpose = PhotoPurpose::Avatar;
    engine::RefPtr<MySubmmitLayer> openerPage;
};

extern PhotoLayer* g_PhotoLayer;
