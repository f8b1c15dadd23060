/*
 * Turns user ids into voice file paths and passes recorder requests to the phone's Java class by
 * method name and JNI signature. The path comes from the user's record in the hub: the last part
 * of the stored address, placed under the local voice folder. Recording and playback of user 0
 * share one fixed file there. The outcome of the last play request decides whether a stop request
 * is sent on, and the end of a playback comes back as an engine event that carries no user id.
 */
#include "platform/AudioManager.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/java/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "util/Strings.h"

namespace {

constexpr const char* kVoiceFolder = "voice_file/";
constexpr const char* kRecordingName = "voice.mp4";
// The own recording is played for this user id.
constexpr int kOwnRecording = 0;

using engine::java::callStaticBool;
using engine::java::callStaticVoid;

// A float answer of the phone, 0 when it gave none.
float callStaticFloat(const char* method) {
    // The answer is optional and holds one of several types, so a float and a double are both
    // accepted; a missing answer or another type gives 0.
    const auto answer =
        engine::java::phoneBridge().callStatic(AudioManager::kRecorderClass, method, "()F", {});
    if (!answer) return 0;
    if (const float* value = std::get_if<float>(&answer.value())) return *value;
    if (const double* value = std::get_if<double>(&answer.value())) return static_cast<float>(*value);
    return 0;
}

// The file of a user's voice in the voice folder: only the last part of the service's address, so
// that the name stays in the folder; none for an address that names no file.
std::string voiceNameOf(const UserInfo& user) {
    // An address "voices/12/a.mp4" gives "a.mp4" and a plain "a.mp4" stays whole, while one ending
    // in a slash gives the empty name, which callers treat as no voice.
    const std::string& address = user.voice_file;
    const std::size_t slash = address.rfind('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (name == "." || name == "..") return std::string();
    return name;
}

}  // namespace

AudioManager* AudioManager::getInstance() {
    // The static's initialiser runs Init as well, so no caller can get the manager before the
    // recorder has been told its file. The object is never deleted.
    static AudioManager* instance = [] {
        auto* manager = new AudioManager();
        manager->Init();
        return manager;
    }();
    return instance;
}

AudioManager::AudioManager() = default;

void AudioManager::Init() {
    InitRecord();
}

void AudioManager::InitRecord() {
    callStaticVoid(kRecorderClass, "InitRecorder", "(Ljava/lang/String;)V", {getRecordFileTempName()});
}

std::string AudioManager::getRecordFilePath() {
    // The path ends in a slash, so callers append the bare file name. Every path built here passes
    // through this call, which puts the folder in place before the recorder or a file check needs
    // it.
    std::string folder = engine::writablePath() + kVoiceFolder;
    (void)engine::createFolders(folder);
    return folder;
}

std::string AudioManager::getRecordFileTempName() {
    return getRecordFilePath() + kRecordingName;
}

std::string AudioManager::getRecordFileName(int userId) {
    const auto& users = DataManager::getInstance()->userMap;
    const auto found = users.find(userId);
    if (found == users.end()) return {};
    const std::string name = voiceNameOf(found->second);
    // An empty name must not be joined to the folder, or the result would be the folder's own path
    // instead of the empty answer.
    return name.empty() ? std::string() : getRecordFilePath() + name;
}

bool AudioManager::IsRecordFileExist(int userId) {
    DataManager* hub = DataManager::getInstance();
    // The look-up must not add the user to the map.
    const auto found = hub->userMap.find(userId);
    if (found == hub->userMap.end()) return false;
    const std::string name = voiceNameOf(found->second);
    if (name.empty()) return false;
    // The path is noted before the file is looked for, so after a false answer it can name a file
    // that is not here yet. An unknown user or one without a voice leaves the previous path in
    // place.
    hub->voiceFilePath = getRecordFilePath() + name;
    return engine::fileExists(hub->voiceFilePath);
}

bool AudioManager::PlayRecord(int userId) {
    const std::string file = userId == kOwnRecording ? getRecordFileTempName() : getRecordFileName(userId);
    engine::log("play record id {}, filename {}", userId, file);
    // Keeps the phone's answer for StopPlay. Neither StopPlay nor OnPlayComplete clears it, so it
    // tells how the last request went; IsPlaying asks the phone about the present.
    playStarted = callStaticBool(kRecorderClass, "PlayRecord", "(Ljava/lang/String;)Z", {file});
    return playStarted;
}

void AudioManager::StopPlay() {
    if (playStarted) callStaticVoid(kRecorderClass, "StopPlay", "()V");
}

bool AudioManager::StartRecord() {
    return callStaticBool(kRecorderClass, "StartRecord", "(Ljava/lang/String;)Z", {getRecordFileTempName()});
}

void AudioManager::StopRecord() {
    callStaticVoid(kRecorderClass, "StopRecord", "()V");
}

bool AudioManager::CheckMic() {
    return callStaticBool(kRecorderClass, "CheckMic", "()Z");
}

float AudioManager::GetRecordDuration() {
    return callStaticFloat("GetRecordDuration");
}

float AudioManager::GetRecordCurrentPosition() {
    return callStaticFloat("GetRecordCurrentPosition");
}

bool AudioManager::IsPlaying() {
    return callStaticBool(kRecorderClass, "IsPlaying", "()Z");
}

std::string AudioManager::GetRecordFileData() {
    const auto answer =
        engine::java::phoneBridge().callStatic(kRecorderClass, "GetRecordFileData", "()[B", {});
    // The byte array arrives as a std::string, whose size counts zero bytes too. The pointer looks
    // into the answer, so the bytes are copied before being returned.
    const std::string* bytes = answer ? std::get_if<std::string>(&answer.value()) : nullptr;
    std::string data = bytes ? *bytes : std::string();
    engine::log("AudioManager::GetRecordFileData {}", data.size());
    return data;
}

void AudioManager::OnPlayComplete() {
    engine::log("Play complete");
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kPlayCompleteEvent);
}

void AudioManager::setCurrentLayer(int userId, engine::Node* page) {
    pages[userId] = engine::RefPtr<engine::Node>(page);
    currentOwner = userId;
}

engine::Node* AudioManager::getCurrentUserVoiceLayer() const {
    // Looks up without adding an entry; before the first setCurrentLayer the owner is 0 and the
    // result is null.
    const auto found = pages.find(currentOwner);
    return found == pages.end() ? nullptr : found->second.get();
}
