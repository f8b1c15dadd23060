#pragma once
// Names the voice files in the writable folder and drives the phone's voice
// recorder. Recording and playback go through the phone bridge.
#include <string>

class AudioManager {
  public:
    // The voice folder ("voice_file/" in the writable folder), created when missing.
    static std::string getRecordFilePath();
};
