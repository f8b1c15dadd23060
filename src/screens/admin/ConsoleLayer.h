#pragma once
// The developer console for test runs: a log with a command input, a panel of command buttons, the
// robot accounts to sign in as, a runner for task files (loops, waits, random waits and command
// lines) and a debug line refreshed once a second. It is made at start-up and shown only when a
// caller adds it to the base scene.
#include <string>
#include <vector>

#include "engine/scene/RefPtr.h"
#include "ui/BaseLayer.h"

namespace engine::ui {
class ListView;
}

class ConsoleLayer : public BaseLayer {
  public:
    static ConsoleLayer* create() { return engine::create<ConsoleLayer>(); }

    void update(float delta) override;
    void onButtonClick(Widget* button) override;
    std::string getLayerName() const override { return "ConsoleLayer"; }
    void initUIData() override;
    void initFromLocalData() override;
    bool isBackClickable() const override { return false; }

    virtual void onConsoleCommand();
    virtual void onConsoleCommandShowLayer(const std::string& /*text*/) {}
    virtual void onConsoleCommandTestLayer(const std::string& /*text*/) {}
    virtual void writeConsoleLog(const std::string& text);
    virtual void writeConsolePic(const std::string& path);

    // Where a command line takes effect; no command does anything yet.
    void DoCommand(const std::string& /*text*/) {}
    bool isInTask() const { return !taskLines.empty(); }
    void loginRoBot(int userId);
    void initRoBotIDList();
    // Reads a task file: an optional first line "setloop N", then an optional "setpicture A,B,...",
    // then the lines to run. A run is LoadTask followed by runTask.
    void LoadTask(const std::string& path);
    // One step of the run; a step that waits schedules the next one on the console.
    void runTask();

    int loopsTotal() const { return loops; }
    int loopsDone() const { return loopsFinished; }
    const std::vector<std::string>& taskPictures() const { return pictures; }
    void setDebugLine(bool shown) { debugLine = shown; }

  private:
    void scheduleStep(float seconds);
    // A robot drawn at random; the last of the table only when it is the only one.
    const struct RobotData* randomRobot() const;

    std::vector<std::string> taskLines;
    std::vector<std::string> pictures;
    int loops = 0;
    int loopsFinished = 0;
    int lineIndex = 0;
    int countdown = 0;
    bool debugLine = false;
    float debugTimer = 0.0f;
    int debugMode = 1;

    UiRef<Widget> consolePanel;
    UiRef<Widget> commandPanel;
    UiRef<engine::ui::ListView> logList;
    UiRef<engine::ui::ListView> commandList;
    UiRef<engine::ui::ListView> robotList;
    engine::RefPtr<Widget> lineTemplate;
    engine::RefPtr<Widget> commandTemplate;
    engine::RefPtr<Widget> robotTemplate;
};

extern ConsoleLayer* g_ConsoleLayer;
