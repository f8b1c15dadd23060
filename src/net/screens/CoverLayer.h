#pragma once
// The launch cover: the first screen on the base scene. It shows the launch work the service picks
// and a tip, fetches the launch notice, and on the start tap runs the automatic login (a device
// account registered on first use, the login, the login data, the level and experience sync) before
// it gives way to the game, online or offline.
#include <ctime>
#include <string>

#include "ui/BaseLayer.h"

class CoverLayer : public BaseLayer {
  public:
    static CoverLayer* create() { return engine::create<CoverLayer>(); }

    std::string getLayerName() const override { return "CoverLayer"; }
    bool isBackClickable() const override { return false; }
    void initUIData() override;
    void initFromLocalData() override;
    void onButtonClick(Widget* button) override;

    // Requests the launch cover, fades the panel in and shows what the hub holds.
    void fadeIn();
    // Hides the start button, fades out and leaves the scene.
    void fadeOut();
    // Puts the cover back on the base scene so that the user can log in anew.
    void reset();

    void onRegister();
    void onLogin();
    void onLoginSucceed();
    void onEnterGame();
    void delayTimeCallback();

    // The device-account and instant-messaging passwords: settings, read from
    // PINTAVO_DEVICE_PASSWORD and PINTAVO_IM_PASSWORD when they are set.
    static std::string deviceAccountPassword();
    static std::string imPassword();
    // Takes the device account stored in the settings, or registers one named for this device and
    // this minute and stores it; then runs `logIn`. A failed registration runs `registrationFailed`.
    static void signInDeviceAccount(LayerCallback logIn, LayerCallback registrationFailed);
    // The device account name for a writable folder and a local time.
    static std::string deviceAccountName(const std::string& writableFolder, std::time_t when);
    // The tip for a start count; above the last numbered tip, a random one.
    static int tipMessageFor(int startCount);

    // The notice line under the start button, shown when the game has no screen to go on to.
    std::string statusText() const;

  private:
    void showLaunchNotice();
    void startTapped();
    // The standard failure box with the hub's last error; its OK runs `onOk`.
    void showFailure(LayerCallback onOk);
    void showStatus(const std::string& text);
    // Where the game goes once logged in or offline.
    void showNextScreen(bool online);

    UiRef<engine::ui::Layout> mainPanel;
    UiRef<Widget> nameText;
    UiRef<Widget> debugPanel;
    UiRef<Widget> startButton;
    UiRef<Widget> statusPanel;
    std::string status;
    // The first start's personal page, asked for before the main screen is up: it opens over it.
    bool personalPageAfterEntry = false;
};

extern CoverLayer* g_CoverLayer;
