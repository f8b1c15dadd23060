#pragma once
// A second start screen with its own device-account registration and login: the mark, a tip, the
// version and a start button. It registers the device account on first use, logs in, brings the
// asset packages up to date when the service has new ones, fetches the own user record and then
// fades out over the main screen, online or not. The launch cover does this work in the game; this
// screen is kept by the registry and shown by nothing.
#include <array>
#include <string>
#include <vector>

#include "data/UpdateManager.h"
#include "engine/scene/RefPtr.h"
#include "ui/Armature.h"
#include "ui/BaseLayer.h"

// One step of the opening figures: the movement, the seconds before it starts, the frames it blends
// in over, its loop setting (-1: the movement's own) and whether its end chains the next step.
struct StartMovement {
    std::string name;
    float delay = 0;
    int blendFrames = 0;
    int loop = -1;
    int chainsNext = 0;
};

class StartLayer : public BaseLayer, public UpdatePresenter {
  public:
    static constexpr int kArmatureSlots = 3;
    static constexpr int kDrawOrderWhileFading = 100;
    static constexpr int kDrawOrderAfterFade = -1;

    static StartLayer* create() { return engine::create<StartLayer>(); }

    std::string getLayerName() const override { return "StartLayer"; }
    bool isBackClickable() const override { return false; }
    void onButtonClick(Widget* button) override;
    void initUIData() override;
    void initFromLocalData() override;

    void onLogin();
    void onLoginSucceed();
    // Fetches the news and then shows the main screen under the fading start screen.
    void startLayeraddMainLayer(float seconds);
    void startLayerFadeOut(float seconds);
    void startLayerAnimCallback();
    void reset();
    // The screen has no opening of its own; the daily figures come from `playDailyAnim`.
    void playAnim() {}
    void playDailyAnim();
    void movementFirstCallback(Armature* armature, MovementEvent event, const std::string& movement);
    void movementDailyCallback(Armature* armature, MovementEvent event, const std::string& movement);
    void delayTimeCallback() {}

    // The version line, "Ver " and the version.
    static std::string versionText();
    const std::vector<StartMovement>& movements() const { return movementTable; }
    Armature* armatureAt(int slot) const;

    // --- the update's boxes --------------------------------------------------------------------
    void showBox(const std::string& content, const std::string& title, int mode, int flag,
                 std::function<void()> onOk) override;
    bool isBoxShown() const override;
    void setBoxTexts(const std::string& title, const std::string& content) override;
    void removeBox() override;
    void continueLogin() override { onLoginSucceed(); }

  private:
    void onStart();
    void askForUpdate();
    // After a failure: the news, then the main screen, as after a registration that failed.
    void enterAfterFailure();
    void showMainScreen(float seconds);
    void collectActions(bool signedIn);
    void sendLevelAndCounts();
    void clearArmatures();
    void playStep(int slot, int step, Armature::MovementCallback callback);

    std::vector<StartMovement> movementTable;
    std::array<engine::RefPtr<Armature>, kArmatureSlots> armatures;
    UiRef<Widget> coverButton;
    UiRef<Widget> coverAnimButton;
    UiRef<Widget> tipsText;
    UiRef<Widget> backgroundPanel;
    UiRef<Widget> mainPanel;
    UiRef<Widget> titlePanel;
    UiRef<Widget> bottomPanel;
    UiRef<Widget> logoPanel;
    UiRef<Widget> textPanel;
    UiRef<Widget> versionLabel;
};

extern StartLayer* g_StartLayer;
