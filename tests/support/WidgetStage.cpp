/*
 * Puts an empty scene on the shared director and lets a test touch it, step it and draw it. Each
 * touch call dispatches one event and then steps a frame, so widgets have handled it by the time
 * the call returns; taps and drags are built from these calls. Snapshots render the same scene
 * into a texture at the visible size. Apart from the stage, `useBuiltMessages` gives the engine's
 * widgets their texts from the built table.
 */
#include "support/WidgetStage.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/Paths.h"
#include "engine/layout/LayoutTexts.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace testing_support {

WidgetStage::WidgetStage(int frameWidth, int frameHeight, float contentScale)
    : engine(frameWidth, frameHeight) {
    // Without a ready engine `stage` stays null, so a test must check ready() before it uses the
    // scene.
    if (!engine.ready()) return;
    auto* director = engine::Director::getInstance();
    director->setContentScaleFactor(contentScale);
    stage = engine::Scene::create();
    director->runWithScene(stage);
}

WidgetStage::~WidgetStage() {
    // The director outlives the stage, so a scale left in place would carry over to whatever runs
    // next in the process.
    engine::Director::getInstance()->setContentScaleFactor(1);
}

engine::Size WidgetStage::visibleSize() const {
    return engine::Director::getInstance()->getVisibleSize();
}

void WidgetStage::step(int frames) {
    engine::Director::getInstance()->stepFrames(frames);
}

void WidgetStage::touchDown(engine::Vec2 point, int id) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, id,
                                                                         point);
    step();
}

void WidgetStage::touchMove(engine::Vec2 point, int id) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Moved, id,
                                                                         point);
    step();
}

void WidgetStage::touchUp(engine::Vec2 point, int id) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, id,
                                                                         point);
    step();
}

void WidgetStage::tap(engine::Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void WidgetStage::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    touchDown(from);
    for (int index = 1; index <= steps; ++index) {
        // Progress starts at 1/steps and ends at 1, so the last move already lies on `to`. From x
        // 100 to 300 in 4 steps the moves go to 150, 200, 250 and 300, six frames in all with the
        // down and the up. With 0 steps there is no move.
        const float progress = static_cast<float>(index) / static_cast<float>(steps);
        touchMove(from + (to - from) * progress);
    }
    touchUp(to);
}

engine::Image WidgetStage::snapshot() {
    const engine::Size size = visibleSize();
    auto* target = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return {};
    target->render(stage, {1, 1, 1, 1});
    return target->newImage();
}

std::string WidgetStage::saveSnapshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(PINTAVO_BUILD_DIR) / "test-output";
    // The folder must exist before the file is written; one that is already there is left as it
    // is.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    std::string error;
    snapshot().saveToFile(path, &error);
    return path;
}

void useBuiltMessages() {
    // The table is read once per process, on the first call, and later calls reuse it.
    static const std::map<int, std::string> messages = [] {
        std::map<int, std::string> table;
        std::ifstream file(engine::resourcePath("res/Data/Message.csv"));
        std::string line;
        // The first line is read and dropped, so it never becomes an entry.
        std::getline(file, line);
        while (std::getline(file, line)) {
            // The shared texts hold no commas or quotes: the plain fields are enough here.
            const auto first = line.find(',');
            const auto second = line.find(',', first + 1);
            const auto third = line.find(',', second + 1);
            if (first == std::string::npos || second == std::string::npos) continue;
            // The id is the first field and the text the third: "17,hint,Hello,x" has commas at 2,
            // 7 and 13 and stores "Hello" under 17. Without a third comma the length is larger
            // than the line, and substr stops at its end. A repeated id keeps the later text.
            table[std::stoi(line.substr(0, first))] = line.substr(second + 1, third - second - 1);
        }
        return table;
    }();
    // The lambda needs no capture because `messages` is static, so it stays valid after this
    // function returns.
    engine::ui::setMessageResolver([](int id) -> std::optional<std::string> {
        auto found = messages.find(id);
        return found == messages.end() ? std::nullopt : std::optional(found->second);
    });
}

}  // namespace testing_support
