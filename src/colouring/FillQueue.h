#pragma once
// The steps of group fills still to be shown. They are recorded in the
// history at once but reach the canvas a few at a time, last first, so the
// player sees the group fill in.
#include <functional>

#include "colouring/DrawActionInfo.h"

class FillQueue {
  public:
    using Apply = std::function<void(const DrawActionInfo&)>;

    // Offline each frame shows a step; an online room waits this many frames a step.
    static constexpr int kOfflineFramesPerStep = 1;
    static constexpr int kOnlineFramesPerStep = 5;
    // A group of more regions than this plays several steps a frame.
    static constexpr int kStepsSpread = 60;

    void setFramesPerStep(int frames) { framesPerStep = frames > 0 ? frames : 1; }
    // The next step waits a whole period from now.
    void restartPace() { frames = 0; }
    void push(const DrawActionList& steps);
    bool empty() const { return steps.empty(); }
    std::size_t size() const { return steps.size(); }
    int stepsPerFrame() const { return perFrame; }

    // Plays one frame; true when the queue ran empty during it.
    bool playFrame(const Apply& apply);
    // Applies everything still queued at once (before saving or leaving).
    void applyAll(const Apply& apply);
    void clear();

  private:
    DrawActionList steps;
    int framesPerStep = kOfflineFramesPerStep;
    int perFrame = 1;
    int frames = 0;
};
