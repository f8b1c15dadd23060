#pragma once
// A picture's sample colourings as swipeable pages under a row of dots, each with its large
// preview and its painter (a tap on the painter opens the home page). It shows either the samples
// of the picture being coloured (the screen of the whole run), or a picture before it is coloured:
// the picture itself first, its samples after it once they came, and a button to start colouring.
// It also holds a viewer of one user's avatar, which no screen opens.
#include <string>

#include "ui/BaseLayer.h"

namespace engine::ui {
class PageView;
}

enum class SampleKind { Samples = 0, Avatar = 1, AdminAvatar = 2, PicturePreview = 4 };

class SampleLayer : public BaseLayer {
  public:
    static SampleLayer* create() { return engine::create<SampleLayer>(); }

    std::string getLayerName() const override { return "SampleLayer"; }
    bool isBackClickable() const override { return true; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    void update(float delta) override;
    void onButtonClick(Widget* button) override;

    // Builds the sample pages of a picture preview from the hub's samples, after the picture page.
    virtual void loadOnlineSample();
    // Shows a user's avatar large; `kind` 1 over the game, 2 over the back stage.
    void showAvarByUserID(int userId, SampleKind kind);

    SampleKind kind = SampleKind::Samples;
    std::string pictureId;
    int authorId() const { return author; }
    int pageCount() const;

  private:
    void fillSamples();
    void fillPicturePage();
    void fillSamplePage(Widget* page, const std::string& imageName, const std::string& canvasfile,
                        const std::string& nickname, const std::string& avatar, int ownerId);
    // One plain dot per page and the current-page dot above them, centred in the row.
    void placeDots(Widget* row, Widget* plainTemplate, Widget* currentTemplate, int count);

    int author = 0;
    engine::RefPtr<Widget> pageTemplate, dotTemplate, currentDotTemplate;
    engine::RefPtr<Widget> previewPageTemplate, previewDotTemplate, previewCurrentDotTemplate;
    UiRef<engine::ui::PageView> samplePages, previewPages;
    UiRef<Widget> currentDot, previewCurrentDot;
};

// Opens the preview of a picture that the user has not coloured yet.
void openPicturePreview(const std::string& pictureId);

extern SampleLayer* g_SampleLayer;
