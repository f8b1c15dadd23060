#pragma once
// The phone's voice recorder on the desktop, on SDL's audio devices: a recording is 16 kHz mono
// 16-bit sound kept as a WAV file under the name the game gives, and playback plays such a file
// and tells the game when it has ended. One recorder serves the whole run, on the main thread.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::java {
class DesktopBridge;
}

namespace desktop {

class DesktopRecorder {
  public:
    static constexpr int kRate = 16000;
    // A recording longer than this keeps only its first minute.
    static constexpr int kLongestSeconds = 60;

    static DesktopRecorder& instance();
    // Registers the recorder's methods on the phone bridge.
    void registerOn(engine::java::DesktopBridge& phone);

    bool hasMicrophone();
    bool startRecording(const std::string& path);
    void stopRecording();
    bool play(const std::string& path);
    void stopPlaying();
    bool isPlaying() const;
    float duration() const;
    float position() const;
    // Runs on the main thread while a recording or a playback goes on.
    void check();

  private:
    DesktopRecorder() = default;
    bool openAudio();
    void collectRecorded();
    void startChecks();
    void stopChecks();

    SDL_AudioDeviceID capture = 0;
    SDL_AudioDeviceID output = 0;
    SDL_TimerID checks = 0;
    std::string recordingPath;
    std::vector<std::uint8_t> recorded;
    Uint32 recordingStarted = 0;
    float lastRecordingSeconds = 0;
    float playSeconds = 0;
    Uint32 bytesPerSecond = 0;
};

// 16-bit mono samples as a WAV file, written beside the path and then moved over it.
bool writeWav(const std::string& path, const std::vector<std::uint8_t>& samples, int rate);

}  // namespace desktop
