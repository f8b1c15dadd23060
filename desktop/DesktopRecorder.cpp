/*
 * Records from the microphone and plays back WAV files through SDL's queued audio devices. Neither
 * device has a callback: a recording is drained from SDL's queue by a repeating check and once
 * more at the stop, while a playback is queued whole and its remaining bytes tell the position and
 * the end. One timer serves both devices and is stopped when neither is open. It posts each check
 * to the main thread, so the state needs no lock. The bridge handlers reach the single recorder
 * through instance(), and a playback that runs out is reported to AudioManager.
 */
#include "DesktopRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/java/DesktopBridge.h"
#include "platform/AudioManager.h"

namespace desktop {

using engine::java::JavaValue;

namespace {

constexpr Uint32 kCheckMs = 50;
constexpr Uint16 kSamplesPerBuffer = 1024;
constexpr int kBytesPerSample = 2;

// Lowest byte first, as WAV headers need whatever the machine's own byte order: 36 in four bytes
// becomes 24 00 00 00 in hex.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The timer runs on a thread of its own; the check itself runs on the main thread.
Uint32 postCheck(Uint32 interval, void*) {
    // A check posted just before a stop may still run after it, so check() tests the device
    // handles again.
    engine::postToMain([] { DesktopRecorder::instance().check(); });
    // Returning the interval makes SDL repeat the timer; zero would end it.
    return interval;
}

std::string firstText(const std::vector<JavaValue>& arguments) {
    const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
    return text ? *text : std::string();
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::uint8_t>& samples, int rate) {
    std::vector<std::uint8_t> file;
    const auto size = static_cast<std::uint32_t>(samples.size());
    file.insert(file.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36: one second at 16
    // kHz is 32000 bytes of samples and gives 32036.
    putLittle(file, 36 + size, 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittle(file, 16, 4);
    putLittle(file, 1, 2);  // plain samples
    putLittle(file, 1, 2);  // one channel
    putLittle(file, static_cast<std::uint32_t>(rate), 4);
    putLittle(file, static_cast<std::uint32_t>(rate * kBytesPerSample), 4);
    putLittle(file, kBytesPerSample, 2);
    putLittle(file, 8 * kBytesPerSample, 2);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    putLittle(file, size, 4);
    file.insert(file.end(), samples.begin(), samples.end());

    const std::string beside = path + ".part";
    std::FILE* out = std::fopen(beside.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Buffered bytes may fail to reach the disk only at fclose, so its result counts as well.
    // Until the rename, an older file at the path stays whole.
    const bool closed = std::fclose(out) == 0;
    std::error_code code;
    if (written && closed) std::filesystem::rename(beside, path, code);
    if (!written || !closed || code) {
        std::filesystem::remove(beside, code);
        return false;
    }
    return true;
}

DesktopRecorder& DesktopRecorder::instance() {
    // Lives for the whole run: the timer thread may still post a check after the program's end.
    static auto* recorder = new DesktopRecorder();
    return *recorder;
}

bool DesktopRecorder::openAudio() {
    // SDL_WasInit returns those of the asked subsystems that are running, so the comparison
    // demands both. Sound is started at first use, since the main program starts only video and
    // events.
    if (SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_TIMER) == (SDL_INIT_AUDIO | SDL_INIT_TIMER)) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) {
        engine::logError("no sound: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopRecorder::hasMicrophone() {
    return openAudio() && SDL_GetNumAudioDevices(1) > 0;
}

bool DesktopRecorder::startRecording(const std::string& path) {
    // A running recording is finished under its own path before recordingPath and the samples are
    // replaced.
    if (capture) stopRecording();
    if (!openAudio()) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = kSamplesPerBuffer;
    SDL_AudioSpec obtained{};
    // The final 0 allows no change of format, so SDL converts where the microphone differs and the
    // queue holds exactly what was asked for.
    capture = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (!capture) {
        engine::logError("the microphone could not be opened: {}", SDL_GetError());
        return false;
    }
    recordingPath = path;
    recorded.clear();
    recordingStarted = SDL_GetTicks();
    // SDL opens devices paused; nothing is captured before this.
    SDL_PauseAudioDevice(capture, 0);
    startChecks();
    return true;
}

void DesktopRecorder::collectRecorded() {
    std::uint8_t buffer[4096];
    const std::size_t longest = static_cast<std::size_t>(kRate) * kBytesPerSample * kLongestSeconds;
    // The queue is emptied even when the recording is full, or SDL would go on storing sound. The
    // limit is 16000 * 2 * 60 = 1920000 bytes; once it is reached, room is 0 and the bytes are
    // dropped.
    while (const Uint32 got = SDL_DequeueAudio(capture, buffer, sizeof buffer)) {
        const std::size_t room = longest - std::min(longest, recorded.size());
        recorded.insert(recorded.end(), buffer, buffer + std::min<std::size_t>(got, room));
    }
}

void DesktopRecorder::stopRecording() {
    if (!capture) return;
    // Pause, collect, close: closing discards whatever is still queued, so the last samples must
    // be taken first.
    SDL_PauseAudioDevice(capture, 1);
    collectRecorded();
    SDL_CloseAudioDevice(capture);
    capture = 0;
    // The timer is shared, so it goes on while a playback still needs it.
    if (!output) stopChecks();
    lastRecordingSeconds = static_cast<float>(recorded.size()) / (kRate * kBytesPerSample);
    if (!writeWav(recordingPath, recorded, kRate))
        engine::logError("the recording could not be kept in {}", recordingPath);
}

bool DesktopRecorder::play(const std::string& path) {
    stopPlaying();
    if (!openAudio()) return false;
    SDL_AudioSpec wav{};
    Uint8* sound = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &sound, &length)) {
        engine::logError("{} cannot be played: {}", path, SDL_GetError());
        return false;
    }
    // Without a callback the device takes its sound from SDL_QueueAudio.
    wav.callback = nullptr;
    output = SDL_OpenAudioDevice(nullptr, 0, &wav, nullptr, 0);
    if (!output) {
        SDL_FreeWAV(sound);
        engine::logError("no speaker could be opened: {}", SDL_GetError());
        return false;
    }
    // For 16 kHz mono 16-bit sound this is 32000, so 64000 bytes last 2 seconds.
    bytesPerSecond = static_cast<Uint32>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    playSeconds = bytesPerSecond ? static_cast<float>(length) / bytesPerSecond : 0;
    const bool queued = SDL_QueueAudio(output, sound, length) == 0;
    // SDL_QueueAudio copies the sound, so the loaded buffer can go whether or not queuing worked.
    SDL_FreeWAV(sound);
    if (!queued) {
        stopPlaying();
        return false;
    }
    SDL_PauseAudioDevice(output, 0);
    startChecks();
    return true;
}

void DesktopRecorder::stopPlaying() {
    if (!output) return;
    SDL_CloseAudioDevice(output);
    output = 0;
    if (!capture) stopChecks();
}

bool DesktopRecorder::isPlaying() const {
    return output && SDL_GetQueuedAudioSize(output) > 0;
}

float DesktopRecorder::duration() const {
    // Playback comes first, then the clock time of a running recording, then the length of the
    // last finished one.
    if (output) return playSeconds;
    if (capture) return static_cast<float>(SDL_GetTicks() - recordingStarted) / 1000.0f;
    return lastRecordingSeconds;
}

float DesktopRecorder::position() const {
    if (!output || !bytesPerSecond) return 0;
    // Length minus what is still queued: 2 seconds with 16000 of 64000 bytes left gives 1.5.
    return std::max(0.0f, playSeconds - static_cast<float>(SDL_GetQueuedAudioSize(output)) / bytesPerSecond);
}

void DesktopRecorder::check() {
    if (capture) collectRecorded();
    if (output && SDL_GetQueuedAudioSize(output) == 0) {
        // Closed before the game is told, so a new playback started from the answer is not closed
        // here. A playback ended through stopPlaying gives no such report.
        stopPlaying();
        AudioManager::getInstance()->OnPlayComplete();
    }
}

void DesktopRecorder::startChecks() {
    if (!checks) checks = SDL_AddTimer(kCheckMs, postCheck, nullptr);
}

void DesktopRecorder::stopChecks() {
    if (checks) SDL_RemoveTimer(checks);
    checks = 0;
}

void DesktopRecorder::registerOn(engine::java::DesktopBridge& phone) {
    using Arguments = std::vector<JavaValue>;
    struct Method {
        const char* name;
        const char* signature;
        // A plain function pointer, so the handlers below capture nothing.
        JavaValue (*answer)(const Arguments&);
    };
    // The recording file's name comes with every start, so InitRecorder has nothing to prepare.
    static constexpr Method kMethods[] = {
        {"InitRecorder", "(Ljava/lang/String;)V", [](const Arguments&) { return JavaValue{}; }},
        {"StartRecord", "(Ljava/lang/String;)Z",
         [](const Arguments& in) { return JavaValue{instance().startRecording(firstText(in))}; }},
        {"StopRecord", "()V",
         [](const Arguments&) {
             instance().stopRecording();
             return JavaValue{};
         }},
        {"CheckMic", "()Z", [](const Arguments&) { return JavaValue{instance().hasMicrophone()}; }},
        {"GetRecordDuration", "()F", [](const Arguments&) { return JavaValue{instance().duration()}; }},
        {"GetRecordCurrentPosition", "()F",
         [](const Arguments&) { return JavaValue{instance().position()}; }},
        {"IsPlaying", "()Z", [](const Arguments&) { return JavaValue{instance().isPlaying()}; }},
        {"PlayRecord", "(Ljava/lang/String;)Z",
         [](const Arguments& in) { return JavaValue{instance().play(firstText(in))}; }},
        {"StopPlay", "()V",
         [](const Arguments&) {
             instance().stopPlaying();
             return JavaValue{};
         }},
    };
    for (const Method& method : kMethods)
        phone.registerHandler(AudioManager::kRecorderClass, method.name, method.signature, method.answer);
}

}  // namespace desktop
