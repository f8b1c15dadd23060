#pragma once
// The rules of replaying a work's history, without the screen: four speeds,
// one step at a time when enough play time has passed, single steps forward
// and back, and what the clock, the step counter and the progress bar show.
#include <functional>
#include <string>

#include "colouring/DrawActionInfo.h"

class ReplayModel {
  public:
    static constexpr int kSlowestLevel = 1;
    static constexpr int kFastestLevel = 4;
    static constexpr float kBaseSpeed = 7.0f;  // steps per second at level 1
    static constexpr float kBarWidth = 520.0f;
    static constexpr float kBarStart = 60.0f;

    // Runs a step on the canvas, or takes it back.
    using StepAction = std::function<void(const DrawActionInfo&)>;

    ReplayModel(StepAction run, StepAction reverse);

    // A new history from the start: nothing applied, not playing, clock at 0.
    // The speed level stays.
    void open(DrawActionList steps);

    void selectSpeed(int level);
    int speedLevel() const { return level; }
    float speed() const;
    std::string speedLabel() const;
    bool canSpeedUp() const { return level < kFastestLevel; }
    bool canSlowDown() const { return level > kSlowestLevel; }
    void speedUp();
    void slowDown();
    // The speed button: one level up, from the fastest back to the slowest.
    void cycleSpeed();

    // Starts playing; a finished replay starts again from a blank canvas,
    // which `restart` (when set) prepares.
    void play(const std::function<void()>& restart = {});
    void pause() { playing = false; }
    bool isPlaying() const { return playing; }
    bool isFinished() const { return !steps.empty() && applied == steps.size(); }

    // One frame of play; true when a step ran. A late frame never catches up.
    bool advance(float delta);
    bool stepForward();
    bool stepBackward();

    std::size_t appliedSteps() const { return applied; }
    std::size_t stepCount() const { return steps.size(); }
    float playedTime() const { return played; }
    // Minutes, seconds and hundredths of the played time, "mm:ss:cc".
    std::string timeText() const;
    std::string stepText() const;
    float barWidth() const;
    float markerX() const { return kBarStart + barWidth(); }

  private:
    StepAction runStep;
    StepAction reverseStep;
    DrawActionList steps;
    std::size_t applied = 0;
    bool playing = false;
    float played = 0;
    float lastStep = 0;
    int level = kSlowestLevel;
};
