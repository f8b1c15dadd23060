#pragma once
// Names the voice files in the writable folder and drives the phone's voice recorder: recording
// a voice introduction, playing one's own or another user's, and telling the voice screens when a
// playback has ended. Every call goes through the phone bridge; a method the phone lacks gives
// its empty answer.
#include <map>
#include <string>

#include "engine/scene/Node.h"

class AudioManager {
  public:
    static constexpr const char* kRecorderClass = "com/brisvel/quillmeadows/AudioRecorder";
    static constexpr const char* kPlayCompleteEvent = "onVoicePlayComplete";

    // Created on first use, which hands the recording file to the phone's recorder.
    static AudioManager* getInstance();

    // The voice folder ("voice_file/" in the writable folder), created when missing.
    static std::string getRecordFilePath();
    // Where new recordings are made.
    static std::string getRecordFileTempName();
    // A user's voice file; empty for a user the hub does not hold or one without a voice.
    static std::string getRecordFileName(int userId);
    // Whether the user's voice file is here; notes its path in the hub as the current voice.
    static bool IsRecordFileExist(int userId);

    // Plays a user's voice, or the own recording for user 0; true when playback started.
    bool PlayRecord(int userId);
    // Stops only a playback that started.
    void StopPlay();
    bool StartRecord();
    void StopRecord();
    bool CheckMic();
    float GetRecordDuration();
    float GetRecordCurrentPosition();
    bool IsPlaying();
    std::string GetRecordFileData();
    // The phone reports that a playback ended.
    void OnPlayComplete();

    // The home page that shows a user's voice; a later page for the same user replaces it.
    void setCurrentLayer(int userId, engine::Node* page);
    engine::Node* getCurrentUserVoiceLayer() const;

    bool isPlayStarted() const { return playStarted; }

  private:
    AudioManager();
    // Runs once, from the first getInstance: the recorder learns its file.
    void Init();
    void InitRecord();

    int currentOwner = 0;
    std::map<int, engine::RefPtr<engine::Node>> pages;
    bool playStarted = false;
};
