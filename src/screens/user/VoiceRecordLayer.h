#pragma once
// The own voice introduction: a menu over the own home page (play, record again, delete) and the
// recording panel (record while the button is held, at most about 20 seconds, play it back with a
// progress bar, and upload it). A user without a voice goes straight to the recording panel.
#include <string>

#include "ui/BaseLayer.h"

namespace engine {
class EventListenerCustom;
}
class MySubmmitLayer;

enum class VoiceMode { Menu = 0, Record = 1 };

class VoiceRecordLayer : public BaseLayer {
  public:
    static VoiceRecordLayer* create() { return engine::create<VoiceRecordLayer>(); }
    ~VoiceRecordLayer() override;

    // Opens the screen over the base scene for the own user.
    static VoiceRecordLayer* open(int userId, VoiceMode mode, MySubmmitLayer* owner);

    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    void onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) override;
    void onButtonClick(Widget* button) override;
    void onBackButtonClick(Widget* button) override;
    void onFadeIn() override;
    std::string getLayerName() const override { return "VoiceRecordLayer"; }
    void initLogicData() override;
    void initUIData() override;
    void initFromLocalData() override;
    bool isFullScreenLayer() const override { return false; }
    bool isBackClickable() const override { return false; }

    VoiceMode getMode() const { return mode; }
    bool isRecording() const { return recording; }
    bool isPlaying() const { return playing; }

    // The progress of a playback: the share of the bar and the time text.
    static float progressShare(float played, float duration);
    static std::string progressText(float played, float duration);

  private:
    void UI_StopPlay();
    void onPlayComplete();
    void stopPlayRecord();
    void stopRecord();
    void startRecord();
    void playInPanel();
    void playStoredVoice();
    void startStoredPlayback();
    void reqVoiceFile();
    void upload();
    void confirmDelete();
    void showProgress();

    int userId = 0;
    bool micChecked = false;
    bool recording = false;
    bool playing = false;
    VoiceMode mode = VoiceMode::Menu;
    float secondsPlayed = 0.0f;
    int recordStart = 0;
    bool newRecording = false;
    float duration = 0.0f;
    engine::EventListenerCustom* completeListener = nullptr;
    engine::RefPtr<MySubmmitLayer> owner;
};
