#pragma once
// Sends a line drawing of the user's own, a photo from the phone and a free description, to the
// service in one upload. The catalogue's submit button opens it; the photo comes through the
// photo panel.
#include <string>

#include "ui/BaseLayer.h"

class SubmmitUserPictureLayer : public BaseLayer {
  public:
    static SubmmitUserPictureLayer* create() { return engine::create<SubmmitUserPictureLayer>(); }

    void onEnter() override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "SubmmitUserPictureLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    // The photo of the drawing, once the phone has stored it; ignored when no file is there.
    void updataPic(const std::string& path);
    bool hasPicture() const { return pictureChosen; }
    const std::string& picturePath() const { return path; }

  private:
    void submit();

    bool pictureChosen = false;
    std::string path;
};

extern SubmmitUserPictureLayer* g_SubmmitUserPictureLayer;
