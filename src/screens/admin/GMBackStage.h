#pragma once
// The administrators' back stage: its own scene with a main screen that signs the administrator in
// and then shows the review of submitted works. The game's navigation never leads here; a caller
// builds it with initGMLayers() and makes g_GMBackStageScene the running scene.
#include <string>
#include <vector>

#include "engine/widgets/PageView.h"
#include "ui/BaseLayer.h"
#include "ui/BaseScene.h"

class GMUserSubmmitLayer;

// The base scene without the launch cover: the picture cache keeps being driven by it.
class GMBackStageScene : public BaseScene {
  public:
    static GMBackStageScene* create() { return engine::create<GMBackStageScene>(); }
    bool init() override;
    void onEnter() override;
};

class GMMainLayer : public BaseLayer {
  public:
    static GMMainLayer* create() { return engine::create<GMMainLayer>(); }
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "GMMainLayer"; }
    void initLogicData() override {}
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    void onGMLogin();
    void onGMLoginSucceed();
    void onGMLoginFaild();

  private:
    void requestWorkList();
    void requestCounts();
    void downloadLineArt();
    void failWithLastError();
    void brightenTabs(const BaseLayer* chosen);
    void showPage(BaseLayer* shown);
    void openSamples();
    std::vector<BaseLayer*> pageLayers() const;

    UiRef<engine::ui::PageView> pageView;
    UiRef<Widget> userCommitButton;
    UiRef<Widget> sampleManagerButton;
    UiRef<Widget> selectLuckPicButton;
    UiRef<Widget> connectPanel;
    UiRef<Widget> connectText;
};

// Builds the back stage's scene and screens and makes the scene the base scene. Returns true.
bool initGMLayers();

extern GMBackStageScene* g_GMBackStageScene;
extern GMMainLayer* g_GMMainLayer;
