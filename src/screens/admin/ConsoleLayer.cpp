#include "screens/admin/ConsoleLayer.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "colouring/DrawManager.h"
#include "colouring/screens/BonusLayer.h"
#include "colouring/screens/DrawLayer.h"
#include "data/AssetManager.h"
#include "data/ContentRows.h"
#include "data/DataManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/render/GLView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/HTTPManager.h"
#include "net/screens/CoverLayer.h"
#include "ui/ScreenRegistry.h"
#include "util/Clock.h"
#include "util/Dates.h"
#include "util/Files.h"
#include "util/MessageTable.h"
#include "util/Strings.h"

ConsoleLayer* g_ConsoleLayer = nullptr;

namespace {

const ScreenRegistration registration(RegistryStep::First, 8, "g_ConsoleLayer",
                                      [] { return g_ConsoleLayer = ConsoleLayer::create(); });

constexpr int kFirstCommand = 700001;
constexpr float kConsoleSlideSeconds = 0.5f;
constexpr float kHiddenX = -640.0f;
constexpr float kLoadingTurnSeconds = 0.5f;
constexpr float kLogScrollSeconds = 0.1f;
constexpr float kLinePadding = 20.0f;
constexpr float kCountdownStep = 1.0f;
constexpr float kCommandStep = 2.0f;
constexpr float kDebugInterval = 1.0f;
constexpr int kStepActionTag = 7001;
constexpr const char* kRandomRobot = "RandRobot";
constexpr const char* kDefaultPicture = "9998";

// A uniform number in [0, 1) from the shared generator.
double unitRandom() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(Random::engine());
}

std::string randomRobotTitle(int userId) {
    return std::string(kRandomRobot) + "[" + std::to_string(userId) + "]";
}

}  // namespace

void ConsoleLayer::initUIData() {
    BaseLayer::initUIData();
    loops = 0;
    loopsFinished = 0;
    lineIndex = 0;
    consolePanel = refTo<Widget>("Panel_console");
    commandPanel = refTo<Widget>("Panel_command");
    logList = refTo<engine::ui::ListView>("ListView_console");
    commandList = refTo<engine::ui::ListView>("ListView_command");
    robotList = refTo<engine::ui::ListView>("ListView_changerobot");
    setTextHelper("debug", " ");
    debugTimer = 0.0f;
    debugMode = 1;
    lineTemplate = findInUI("Panel_line");
    commandTemplate = findInUI("Button_command");
    robotTemplate = findInUI("Button_changerobot");
    for (Widget* kept : {lineTemplate.get(), commandTemplate.get(), robotTemplate.get()}) {
        if (kept) kept->removeFromParent();
    }
}

void ConsoleLayer::initFromLocalData() {
    if (commandList && commandTemplate) {
        commandList->removeAllItems();
        // The commands are the messages from the first command id upward, up to the first gap.
        for (int id = kFirstCommand; !getMessage(id).empty(); ++id) {
            auto* button = dynamic_cast<engine::ui::Button*>(commandTemplate->clone());
            if (!button) break;
            button->doLayout();
            button->setTitleText(MessageTable::instance().rawIn(id, 1));
            setTextHelper("desc", getMessage(id), false, button);
            commandList->pushBackCustomItem(button);
        }
    }
    initRoBotIDList();
    if (Widget* loading = findInUI("Image_loading")) {
        loading->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLoadingTurnSeconds, 360.0f)));
    }
    if (Widget* task = findInUI("Panel_task")) task->setVisible(false);
}

const RobotData* ConsoleLayer::randomRobot() const {
    const std::vector<RobotData>& robots = AssetManager::getInstance()->regularServerRobots();
    if (robots.empty()) return nullptr;
    const auto index = static_cast<size_t>(std::floor(unitRandom() * static_cast<double>(robots.size() - 1)));
    return &robots[index];
}

void ConsoleLayer::initRoBotIDList() {
    if (!robotList || !robotTemplate) return;
    robotList->removeAllItems();
    const std::vector<RobotData>& robots = AssetManager::getInstance()->regularServerRobots();
    if (robots.empty()) return;
    auto addButton = [this](const std::string& title, int userId) {
        auto* button = dynamic_cast<engine::ui::Button*>(robotTemplate->clone());
        if (!button) return;
        button->setTitleText(title);
        button->setTag(userId);
        robotList->pushBackCustomItem(button);
    };
    const RobotData* drawn = randomRobot();
    addButton(randomRobotTitle(drawn->userid), drawn->userid);
    for (const RobotData& robot : robots) addButton(std::to_string(robot.userid), robot.userid);
}

void ConsoleLayer::loginRoBot(int userId) {
    for (const RobotData& robot : AssetManager::getInstance()->regularServerRobots()) {
        if (robot.userid != userId) continue;
        DataManager::getInstance()->userid = userId;
        SaveManager* saves = SaveManager::getInstance();
        saves->LoadSetting();
        saves->setting.UserAccount = robot.name;
        saves->SaveSetting();
        break;
    }
    // The launch cover signs in anew with whatever account the settings now hold.
    if (!SaveManager::getInstance()->setting.UserAccount.empty() && g_CoverLayer) g_CoverLayer->reset();
}

void ConsoleLayer::onConsoleCommand() {
    DoCommand(getTextField("input"));
}

void ConsoleLayer::writeConsoleLog(const std::string& text) {
    if (!logList || !lineTemplate) return;
    Widget* line = lineTemplate->clone();
    // The text wraps at the width the row gives it, so the row is laid out first; the row's height
    // then follows its text, not the template.
    line->doLayout();
    line->setFrameRule({});
    auto* shown = findAs<engine::ui::Text>("Text_Line", line);
    setTextHelper(shown, text, true);
    adjustTextParentHeight(shown, kLinePadding);
    logList->setGravity(engine::ui::ListGravity::End);
    logList->pushBackCustomItem(line);
    logList->scrollToBottom(kLogScrollSeconds);
    setTextHelper("logs", text);
}

void ConsoleLayer::writeConsolePic(const std::string& path) {
    if (!logList) return;
    logList->pushBackCustomItem(engine::ui::ImageView::create(path));
}

void ConsoleLayer::LoadTask(const std::string& path) {
    const std::optional<std::string> read = readWholeFile(path);
    if (!read || read->empty()) {
        engine::showSystemMessageBox("LoadFile failed", "Error!");
        return;
    }
    Random::seed(static_cast<std::uint32_t>(getCurrentTime()));
    std::string text = *read;
    string_replace(text, "\r", "");
    taskLines = split(text, "\n");
    if (!taskLines.empty()) {
        int total = 0;
        if (std::sscanf(taskLines.front().c_str(), "setloop %d", &total) == 1) {
            loops = total;
            taskLines.erase(taskLines.begin());
        } else {
            loops = 1;
        }
        loopsFinished = 0;
        lineIndex = 0;
        countdown = 0;
    }
    if (!taskLines.empty()) {
        char token[256] = {};
        if (std::sscanf(taskLines.front().c_str(), "setpicture %255s", token) == 1) {
            pictures = split(token, ",");
            taskLines.erase(taskLines.begin());
        } else {
            pictures.push_back(kDefaultPicture);
        }
    }
    if (!getUIRoot()) return;
    setTextHelper("count", std::to_string(loopsFinished) + "/" + std::to_string(loops));
    if (Widget* task = findInUI("Panel_task")) task->setVisible(true);
}

void ConsoleLayer::scheduleStep(float seconds) {
    engine::Action* step = engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([this] { runTask(); })});
    step->setTag(kStepActionTag);
    runAction(step);
}

void ConsoleLayer::runTask() {
    const bool shown = getUIRoot() != nullptr;
    auto show = [this, shown](const char* name, const std::string& text) {
        if (shown) setTextHelper(name, text);
    };
    if (lineIndex < static_cast<int>(taskLines.size())) {
        if (countdown > 0) {
            show("countdown", std::to_string(countdown));
            scheduleStep(kCountdownStep);
            --countdown;
            return;
        }
        show("countdown", " ");
        const std::string& line = taskLines[static_cast<size_t>(lineIndex)];
        int number = 0;
        if (std::sscanf(line.c_str(), "wait %d", &number) == 1) {
            show("task", (shown ? getTextHelper("task") : std::string()) + " wait.");
            ++lineIndex;
            countdown = number;
            runTask();
        } else if (std::sscanf(line.c_str(), "waitrandom %d", &number) == 1) {
            show("task", (shown ? getTextHelper("task") : std::string()) + "...");
            ++lineIndex;
            countdown = static_cast<int>(std::floor(unitRandom() * number));
            runTask();
        } else {
            show("task", line);
            DoCommand(line);
            scheduleStep(kCommandStep);
            ++lineIndex;
        }
        return;
    }
    lineIndex = 0;
    ++loopsFinished;
    show("count", std::to_string(loopsFinished) + "/" + std::to_string(loops));
    if (loopsFinished >= loops) {
        show("task", "All work Done!");
        return;
    }
    show("task", "Loop done, repeat!");
    scheduleStep(kCommandStep);
}

void ConsoleLayer::update(float delta) {
    if (DataManager::getInstance()->debug && debugLine) {
        debugTimer += delta;
        if (debugTimer > kDebugInterval) {
            debugTimer -= kDebugInterval;
            std::string line;
            if (debugMode == 1 && g_DrawLayer && g_DrawLayer->getParent()) {
                const std::string& picture = DrawManager::getInstance().pictureId();
                const int pic = std::atoi(picture.c_str());
                int total = 0;
                const int coloured = BonusLayer::getCurrentStepByCurrentCanvas(
                    DrawManager::getInstance().engine().canvas(), pic, total);
                line =
                    "STEP COUNT:   [" + std::to_string(coloured) + "/" + std::to_string(total) + "]" + "  " +
                    (SaveManager::getInstance()->getBonusStatusByPic(pic) ? "had bonus" : "not  bonus") +
                    "  bonus type [" + std::to_string(g_BonusLayer ? g_BonusLayer->bonusNumber() : 0) + "]";
            } else {
                line = "Download size: " + std::to_string(g_totalDownloadSize) + "   [" +
                       std::to_string(g_totalNetworkResponce) + "]";
            }
            setTextHelper("debug", line);
        }
    }
    BaseLayer::update(delta);
}

void ConsoleLayer::onButtonClick(Widget* button) {
    const std::string& name = button->getCallbackName();
    if (name == "onConsoleCommand") {
        onConsoleCommand();
    } else if (name == "onHide") {
        runAction(engine::MoveTo::create(kConsoleSlideSeconds, {kHiddenX, 0}));
    } else if (name == "onShow") {
        runAction(engine::MoveTo::create(kConsoleSlideSeconds, {0, 0}));
    } else if (name == "onConsole" || name == "onCommand") {
        if (consolePanel) consolePanel->setVisible(name == "onConsole");
        if (commandPanel) commandPanel->setVisible(name == "onCommand");
    } else if (name == "onExecute") {
        if (auto* command = dynamic_cast<engine::ui::Button*>(button)) DoCommand(command->getTitleText());
    } else if (name == "onChangeRobot") {
        if (robotList) {
            robotList->setVisible(!robotList->isVisible());
            if (commandList) commandList->setVisible(!robotList->isVisible());
        }
    } else if (name == "onChangeRobotItem") {
        loginRoBot(button->getTag());
        auto* robotButton = dynamic_cast<engine::ui::Button*>(button);
        if (robotButton && robotButton->getTitleText().find(kRandomRobot) != std::string::npos) {
            if (const RobotData* drawn = randomRobot()) {
                robotButton->setTitleText(randomRobotTitle(drawn->userid));
                robotButton->setTag(drawn->userid);
            }
        }
    }
}
