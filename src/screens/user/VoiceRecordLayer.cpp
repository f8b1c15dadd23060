#include "screens/user/VoiceRecordLayer.h"

#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/widgets/Text.h"
#include "net/ProtocolManager.h"
#include "platform/AudioManager.h"
#include "screens/user/MySubmmitLayer.h"
#include "ui/BaseScene.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenRequest.h"
#include "util/Dates.h"
#include "util/MessageTable.h"

namespace {

namespace voicemsg {
constexpr int NoticeTitle = 17;
constexpr int SorryTitle = 26;
constexpr int UpdateTitle = 31;
constexpr int Deleted = 55;
constexpr int DeleteFailed = 56;
constexpr int Uploaded = 612;
constexpr int UploadFailed = 613;
constexpr int DeleteQuestion = 1692;
constexpr int Uploading = 1693;
constexpr int HoldToRecord = 1706;
constexpr int HoldAgain = 1707;
constexpr int PlayFailed = 2010;
}  // namespace voicemsg

constexpr int kScreenDrawOrder = 15;
// A recording stops by itself this many whole seconds after it started.
constexpr int kLongestRecordingSeconds = 19;
constexpr float kRecordingBarSeconds = 20.0f;
constexpr int kRecordingBarTag = 7101;

}  // namespace

VoiceRecordLayer::~VoiceRecordLayer() {
    if (completeListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(completeListener);
}

VoiceRecordLayer* VoiceRecordLayer::open(int userId, VoiceMode mode, MySubmmitLayer* owner) {
    if (!g_BaseScene) return nullptr;
    VoiceRecordLayer* screen = create();
    if (!screen) return nullptr;
    screen->userId = userId;
    screen->mode = mode;
    screen->owner = owner;
    g_BaseScene->addChild(screen, kScreenDrawOrder);
    return screen;
}

float VoiceRecordLayer::progressShare(float played, float length) {
    // A voice the phone cannot time shows no progress rather than a division by zero.
    if (length <= 0.0f) return 0.0f;
    return std::clamp(played / length, 0.0f, 1.0f);
}

std::string VoiceRecordLayer::progressText(float played, float length) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f S / %.2f S", static_cast<double>(played),
                  static_cast<double>(length));
    return text;
}

void VoiceRecordLayer::initLogicData() {
    owner = nullptr;
    recording = false;
    recordStart = 0;
}

void VoiceRecordLayer::onEnter() {
    BaseLayer::onEnter();
    if (!completeListener) {
        completeListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            AudioManager::kPlayCompleteEvent, [this](engine::EventCustom*) { onPlayComplete(); });
    }
    moveIn();
}

void VoiceRecordLayer::onExit() {
    if (completeListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(completeListener);
        completeListener = nullptr;
    }
    BaseLayer::onExit();
}

void VoiceRecordLayer::initUIData() {
    BaseLayer::initUIData();
    for (const char* name : {"Button_Pause", "Panel_recordbar", "Panel_playrecordbar", "Button_Play",
                             "Button_Upload", "Button_Finished"}) {
        if (auto* widget = findInUI(name)) widget->setVisible(false);
    }
    setTextHelper("record", getMessage(voicemsg::HoldToRecord));
}

void VoiceRecordLayer::initFromLocalData() {
    if (AudioManager::getRecordFileName(userId).empty()) {
        engine::log("no reocrder goto record layer");
        mode = VoiceMode::Record;
    }
    if (auto* menu = findInUI("Panel_menu")) menu->setVisible(mode == VoiceMode::Menu);
    if (auto* panel = findInUI("Panel_record")) panel->setVisible(mode == VoiceMode::Record);
}

void VoiceRecordLayer::onFadeIn() {
    BaseLayer::onFadeIn();
    micChecked = AudioManager::getInstance()->CheckMic();
}

void VoiceRecordLayer::onButtonTouchRef(Widget* sender, engine::ui::TouchEventType type) {
    if (sender && sender->getCallbackName() == "onRecord") {
        if (type == engine::ui::TouchEventType::Began) {
            if (playing) {
                stopPlayRecord();
            } else if (!recording) {
                startRecord();
            }
        } else if ((type == engine::ui::TouchEventType::Ended ||
                    type == engine::ui::TouchEventType::Canceled) &&
                   recording) {
            stopRecord();
            setTextHelper("record", getMessage(voicemsg::HoldAgain));
        }
    }
    BaseLayer::onButtonTouchRef(sender, type);
}

void VoiceRecordLayer::startRecord() {
    Widget* play = findInUI("Button_Play");
    Widget* upload = findInUI("Button_Upload");
    const bool playShown = play && play->isVisible();
    const bool uploadShown = upload && upload->isVisible();
    if (play) play->setVisible(false);
    if (upload) upload->setVisible(false);
    Widget* track = findInUI("Panel_recordbar0");
    Widget* fill = findInUI("Panel_recordbar1");
    if (fill && track) {
        fill->setContentSize(track->getContentSize());
        fill->stopAllActions();
        fill->setScale(1.0f);
        auto* shrink = engine::ScaleTo::create(kRecordingBarSeconds, 0.0f, 1.0f);
        shrink->setTag(kRecordingBarTag);
        fill->runAction(shrink);
    }
    if (auto* bar = findInUI("Panel_recordbar")) bar->setVisible(true);
    if (auto* bar = findInUI("Panel_playrecordbar")) bar->setVisible(false);
    if (AudioManager::getInstance()->StartRecord()) {
        recording = true;
        newRecording = true;
        recordStart = get_time_int();
        return;
    }
    // The phone did not start: the bar stops and the buttons come back as they were.
    if (fill) fill->stopAllActions();
    if (auto* bar = findInUI("Panel_recordbar")) bar->setVisible(false);
    if (play) play->setVisible(playShown);
    if (upload) upload->setVisible(uploadShown);
}

void VoiceRecordLayer::stopRecord() {
    if (auto* fill = findInUI("Panel_recordbar1")) fill->stopAllActions();
    if (auto* bar = findInUI("Panel_recordbar")) bar->setVisible(false);
    if (auto* play = findInUI("Button_Play")) play->setVisible(true);
    if (auto* upload = findInUI("Button_Upload")) upload->setVisible(true);
    AudioManager::getInstance()->StopRecord();
    recording = false;
}

void VoiceRecordLayer::update(float delta) {
    BaseLayer::update(delta);
    if (recording && get_time_int() > recordStart + kLongestRecordingSeconds) stopRecord();
    if (!playing) return;
    secondsPlayed += delta;
    if (secondsPlayed > duration) {
        secondsPlayed = duration;
        if (auto* pause = findInUI("Button_Pause")) pause->setVisible(false);
        if (auto* play = findInUI("Button_Play")) play->setVisible(true);
    }
    showProgress();
}

void VoiceRecordLayer::showProgress() {
    Widget* track = findInUI("Panel_drawbar1");
    Widget* fill = findInUI("Panel_drawbar");
    Widget* marker = findInUI("Image_drawline");
    if (!track || !fill) return;
    const float width = track->getContentSize().width * progressShare(secondsPlayed, duration);
    fill->setContentSize({width, fill->getContentSize().height});
    if (marker) marker->setPositionX(track->getPositionX() + width);
    setTextHelper("time", progressText(secondsPlayed, duration));
}

void VoiceRecordLayer::playInPanel() {
    secondsPlayed = 0.0f;
    showProgress();
    if (auto* pause = findInUI("Button_Pause")) pause->setVisible(true);
    if (auto* play = findInUI("Button_Play")) play->setVisible(false);
    if (auto* bar = findInUI("Panel_playrecordbar")) bar->setVisible(true);
    if (auto* bar = findInUI("Panel_recordbar")) bar->setVisible(false);
    if (AudioManager::getInstance()->PlayRecord(newRecording ? 0 : userId)) {
        duration = AudioManager::getInstance()->GetRecordDuration();
        engine::log("Play voice {} secs", duration);
        secondsPlayed = 0.0f;
        playing = true;
    } else {
        UI_StopPlay();
        ShowMessageBox(getMessage(voicemsg::PlayFailed), getMessage(voicemsg::SorryTitle));
    }
}

void VoiceRecordLayer::UI_StopPlay() {
    if (auto* pause = findInUI("Button_Pause")) pause->setVisible(false);
    if (auto* play = findInUI("Button_Play")) play->setVisible(true);
    if (auto* upload = findInUI("Button_Upload")) upload->setVisible(true);
}

void VoiceRecordLayer::stopPlayRecord() {
    UI_StopPlay();
    AudioManager::getInstance()->StopPlay();
    playing = false;
    secondsPlayed = 0.0f;
    showProgress();
}

void VoiceRecordLayer::onPlayComplete() {
    engine::log("VoiceRecorderLayer::onPlayComplete");
    playing = false;
    UI_StopPlay();
    if (auto* upload = findInUI("Button_Upload")) upload->setVisible(true);
}

void VoiceRecordLayer::startStoredPlayback() {
    if (AudioManager::getInstance()->PlayRecord(userId)) {
        if (owner && owner->isOpen()) owner->startPlayVoice();
        duration = AudioManager::getInstance()->GetRecordDuration();
        engine::log("Play voice {} secs", duration);
        secondsPlayed = 0.0f;
        playing = true;
    } else {
        ShowMessageBox(getMessage(voicemsg::PlayFailed), getMessage(voicemsg::NoticeTitle));
    }
}

void VoiceRecordLayer::playStoredVoice() {
    const std::string file = AudioManager::getRecordFileName(userId);
    if (!file.empty() && engine::fileExists(file)) {
        startStoredPlayback();
        onBackButtonClick(nullptr);
        return;
    }
    reqVoiceFile();
}

void VoiceRecordLayer::reqVoiceFile() {
    const std::string address = DataManager::getInstance()->userMap[userId].voice_file;
    ScreenRequest::send(
        *this, [address] { ProtocolManager::getInstance()->SendVoice(address); },
        [this] {
            startStoredPlayback();
            onBackButtonClick(nullptr);
        },
        {.showLoading = false, .keepAlive = true});
}

void VoiceRecordLayer::upload() {
    if (playing) return stopPlayRecord();
    const std::string path = AudioManager::getRecordFileTempName();
    engine::log("check file exists {}", path);
    if (!engine::fileExists(path)) {
        engine::log("no data to upload");
        return;
    }
    if (g_LoadingLayer) {
        g_LoadingLayer->attachUnlessAttached(kLoadingDrawOrder);
        g_LoadingLayer->showAtOnce = 1;
        g_LoadingLayer->setLoadingText(getMessage(voicemsg::Uploading));
    }
    auto closeOverlay = [] {
        if (g_LoadingLayer && g_LoadingLayer->getParent()) g_LoadingLayer->removeFromParent();
    };
    ScreenRequest::send(
        *this, [path] { ProtocolManager::getInstance()->SendUploadUserVoice(path); },
        [this, closeOverlay] {
            closeOverlay();
            newRecording = false;
            ShowMessageBox(getMessage(voicemsg::Uploaded), getMessage(voicemsg::UpdateTitle));
        },
        {.showLoading = false, .showFailureBox = false, .keepAlive = true},
        [closeOverlay] {
            closeOverlay();
            ShowMessageBox(getMessage(voicemsg::UploadFailed), getMessage(voicemsg::SorryTitle));
        });
    onBackButtonClick(nullptr);
}

void VoiceRecordLayer::confirmDelete() {
    ShowMessageBox(getMessage(voicemsg::DeleteQuestion), getMessage(voicemsg::NoticeTitle), kBoxConfirm);
    if (!g_MessageBoxLayer) return;
    g_MessageBoxLayer->setCallback(
        whileOpen([this] {
            ScreenRequest::send(
                *this, [] { ProtocolManager::getInstance()->SendDeleteUserVoice(); },
                [] { ShowMessageBox(getMessage(voicemsg::Deleted), getMessage(voicemsg::UpdateTitle)); },
                {.showFailureBox = false, .keepAlive = true},
                [] { ShowMessageBox(getMessage(voicemsg::DeleteFailed), getMessage(voicemsg::SorryTitle)); });
            onBackButtonClick(nullptr);
        }),
        nullptr);
}

void VoiceRecordLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onPlay") {
        playStoredVoice();
    } else if (name == "onRecordLayer") {
        open(userId, VoiceMode::Record, owner.get());
        onBackButtonClick(button);
    } else if (name == "onDelete") {
        confirmDelete();
    } else if (name == "onPlayVoice") {
        playInPanel();
    } else if (name == "onPause") {
        stopPlayRecord();
    } else if (name == "onUpload") {
        upload();
    } else if (name == "onFinished") {
        Widget* pause = findInUI("Button_Pause");
        if (pause && pause->isVisible()) {
            stopPlayRecord();
        } else if (auto* finished = findInUI("Button_Finished")) {
            finished->setVisible(false);
        }
    }
}

void VoiceRecordLayer::onBackButtonClick(Widget* button) {
    // Leaving stops the screen's own playback; a playback the menu started plays on.
    if (mode == VoiceMode::Record) {
        Widget* pause = findInUI("Button_Pause");
        if (pause && pause->isVisible()) stopPlayRecord();
    }
    BaseLayer::onBackButtonClick(button);
}
