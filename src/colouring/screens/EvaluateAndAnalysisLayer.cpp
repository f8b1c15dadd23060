/*
 * Analyses the open picture once and writes the result into the texts, marker and colour list of
 * the screen. initFromLocalData gathers the canvas, the sample, the region sizes and a palette
 * lookup, passes them to WorkAnalysis and keeps the result in a member that the show methods read.
 * They must therefore run after the analysis. Texts that follow one another are lined up by
 * placeAfter, which needs the text on the left to be filled and placed first.
 */
#include "colouring/screens/EvaluateAndAnalysisLayer.h"

#include <cstdio>

#include "colouring/DrawManager.h"
#include "data/AssetManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "util/MessageTable.h"

namespace {

// The palette descriptions that lean a colouring one way fully and half way.
constexpr int kFullTendencyText = 73;
constexpr int kHalfTendencyText = 74;
// The tendency marker runs along a track of this start and length.
constexpr float kTendencyStart = 247.0f;
constexpr float kTendencyLength = 306.0f;
constexpr float kUnitGap = 5.0f;
constexpr float kStyleGap = 15.0f;
constexpr float kMessageGap = 30.0f;
constexpr std::size_t kShownStyles = 3;

engine::Color3B tintOf(const Color3B& colour) {
    return {colour.r, colour.g, colour.b};
}

// The buffer holds 31 characters and the terminator; snprintf cuts off anything longer instead of
// writing past the end.
std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

}  // namespace

void EvaluateAndAnalysisLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}

void EvaluateAndAnalysisLayer::onButtonClick(Widget* /*button*/) {}

void EvaluateAndAnalysisLayer::initUIData() {
    BaseLayer::initUIData();
    // The member holds a counted reference, which keeps the row alive once it leaves the UI tree
    // to serve as the pattern for the list.
    rowTemplate = findInUI("Panel_2");
    if (rowTemplate) rowTemplate->removeFromParent();
}

void EvaluateAndAnalysisLayer::placeAfter(const std::string& name, const std::string& after, float gap) {
    Widget* moved = findInUI(name);
    auto* anchor = findAs<engine::ui::Text>(after);
    if (!moved || !anchor) return;
    // Uses the width of the text as rendered, not that of its box, so the gap stays the same
    // whatever the length of the number. Only the x position changes.
    moved->setPositionX(anchor->getPositionX() + anchor->getAutoRenderSize().width + gap);
}

void EvaluateAndAnalysisLayer::initFromLocalData() {
    DrawManager& manager = DrawManager::getInstance();
    WorkAnalysis::Inputs inputs;
    inputs.canvas = manager.engine().canvas();
    inputs.sample = DrawManager::loadSampleCanvasFromZipFile(manager.pictureId());
    inputs.regionPixels = WorkAnalysis::regionPixelsOf(manager.pictureId());
    // Handed over as a function, so the analysis can look up palette entries by code without
    // knowing the asset manager.
    inputs.palette = [](int code) { return AssetManager::getInstance()->getPaletteDataByIndex(code); };
    inputs.fullTendency = getMessage(kFullTendencyText);
    inputs.halfTendency = getMessage(kHalfTendencyText);
    shown = WorkAnalysis::analyse(inputs);

    // The percent sign is added after formatting, so it needs no escaping in the pattern: 45.678
    // becomes "45.68%".
    setTextHelper("finishpercent1", format("%.2f", shown.completion) + "%");
    setTextHelper("finishpercent2",
                  "(" + std::to_string(shown.coloured) + "/" + std::to_string(shown.regionTotal) + ")");
    placeAfter("Text_finishpercent2", "Text_finishpercent1", kUnitGap);
    setTextHelper("secaipianxiang", format("%.2f", shown.tendency));
    // A tendency of 0 puts the marker at 247 and 1 puts it at 553; 0.5 gives 247 + 306 * 0.5 =
    // 400. The value isn't clamped here.
    const float marker = kTendencyStart + kTendencyLength * float(shown.tendency);
    for (const char* name : {"Text_secaipianxiang", "Panel_slider"})
        if (Widget* widget = findInUI(name)) widget->setPositionX(marker);

    showStyles();
    setTextHelper("liangdu", format("%.0f", shown.brightness));
    setTextHelper("sedu", format("%.0f", shown.hue));
    setTextHelper("baohedu", format("%.0f", shown.saturation));
    setTextHelper("tongyixing", format("%.2f", shown.unity));
    setTextHelper("tongyixingmes", getMessage(WorkAnalysis::unityMessage(shown.spread)));
    placeAfter("Text_tongyixingmes", "Text_tongyixing", kMessageGap);

    // Message id 0 stands for no verdict. The loop below then hides the figure, its message and
    // its caption together, and shows them again when a later analysis does give one.
    const int likeness = WorkAnalysis::likenessMessage(shown.likeness);
    setTextHelper("dashixingjindu", format("%.2f", shown.likeness));
    if (likeness != 0) setTextHelper("dashixingjindumes", getMessage(likeness));
    placeAfter("Text_dashixingjindumes", "Text_dashixingjindu", kMessageGap);
    for (const char* name : {"Text_dashixingjindu", "Text_dashixingjindumes", "Text_dashi"})
        if (Widget* widget = findInUI(name)) widget->setVisible(likeness != 0);

    showCounts();
    showRows();
    setTextHelper("level", shown.grade);
}

void EvaluateAndAnalysisLayer::showStyles() {
    const char* const names[kShownStyles] = {"Text_fengge", "Text_fengge1", "Text_fengge2"};
    // With no styles at all, the three texts keep their present contents.
    if (shown.styles.empty()) return;
    for (std::size_t place = 0; place < kShownStyles; ++place) {
        auto* text = findAs<engine::ui::Text>(names[place]);
        if (!text) continue;
        // Places beyond the end of the list are blanked: with two styles the third text becomes
        // empty.
        setTextHelper(text, place < shown.styles.size() ? shown.styles[place].first : std::string());
        // Runs left to right, since each text is placed by the position and width of the one
        // before it.
        if (place > 0) placeAfter(names[place], names[place - 1], kStyleGap);
    }
}

void EvaluateAndAnalysisLayer::showCounts() {
    setTextHelper("danse", std::to_string(shown.flatColours));
    setTextHelper("jianbianse", std::to_string(shown.gradientColours));
    setTextHelper("wenli", std::to_string(shown.brushes));
    placeAfter("Text_zhong0", "Text_danse", kUnitGap);
    placeAfter("Text_zhong1", "Text_jianbianse", kUnitGap);
    placeAfter("Text_zhong2", "Text_wenli", kUnitGap);
}

void EvaluateAndAnalysisLayer::showRows() {
    auto* list = findAs<engine::ui::ListView>("ListView_1");
    // Both the list and the row pattern are needed; if either is absent, the old contents stay
    // untouched.
    if (!list || !rowTemplate) return;
    list->removeAllItems();
    int number = 0;
    for (const WorkAnalysis::ColourUse& use : shown.colours) {
        Widget* row = rowTemplate->clone();
        row->setVisible(true);
        row->setFrameRule({});
        row->setContentSize({list->getContentSize().width, rowTemplate->getContentSize().height});
        // Numbering starts at zero, so the first row reads "0." and the second "1.".
        setTextHelper("num", std::to_string(number++) + ".", false, row);
        setTextHelper("tuseshu", std::to_string(use.regions), false, row);
        char area[48];
        // The percent sign is passed as an argument: 5120 pixels at 12.5 percent give
        // "5120(12.50%)".
        std::snprintf(area, sizeof(area), "%d(%.2f%s)", use.pixels, double(use.percent), "%");
        setTextHelper("fugaimianji", area, false, row);
        // A palette entry has two tints, one for each of the row's images.
        const PaletteColor colour = DrawManager::getColorByPaletteIndex(use.code);
        auto* first = findAs<engine::ui::ImageView>("Image_color", row);
        auto* second = findAs<engine::ui::ImageView>("Image_additionalcolor", row);
        if (first) first->setColor(tintOf(colour.rgb1));
        if (second) second->setColor(tintOf(colour.rgb2));
        // Lifted one step above the first swatch, which would otherwise be able to cover the ring.
        if (Widget* ring = findInUI("Image_color1", row); ring && first)
            ring->setLocalZOrder(first->getLocalZOrder() + 1);
        list->pushBackCustomItem(row);
    }
    // Lays the list out at once, after the last row is in, instead of leaving it for a later pass.
    list->forceDoLayout();
}
