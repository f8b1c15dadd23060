// The palette panel's custom colour editor: six slots of the player's own mixes, a preview of one
// colour or of a gradient's two as balls, and hue, saturation and value sliders. The selected slot
// always holds what the editor shows, and every change paints at once.
#include <cmath>
#include <utility>

#include "colouring/CanvasEngine.h"
#include "colouring/ColourCodes.h"
#include "colouring/DrawManager.h"
#include "colouring/screens/DrawLayer.h"
#include "colouring/screens/PalatteLayer.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Easing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "ui/MessageBoxLayer.h"
#include "util/MessageTable.h"

namespace {

constexpr int kSlotsPerLine = 2;
// A slot panel's tag is this plus its slot, its button's the slot alone.
constexpr int kSlotPanelTagBase = 10000;
constexpr int kMarkerZOrder = 10;
constexpr int kMsgGradientFirstUse = 757;
constexpr float kPaletteHeight = 296;
constexpr float kCustomHeight = 344;
// A vertical swipe longer than this over the preview swaps a gradient's colours.
constexpr float kSwapSwipe = 90;
constexpr float kModeSeconds = 0.3f;
constexpr float kPreviewFadeSeconds = 0.18f;
// Slightly longer than the 0.3 seconds the balls need to merge, so the expand mark appears only
// after they have met.
constexpr float kExpandDelay = 0.32f;
constexpr float kExpandFadeSeconds = 0.04f;
constexpr float kExpandHideSeconds = 0.01f;
constexpr float kEffectGrowSeconds = 0.15f;
constexpr float kEffectFadeSeconds = 0.3f;
constexpr float kFrameDelay = 0.3f;
constexpr float kFrameFadeSeconds = 0.2f;
constexpr float kEffectStartScale = 0.3f;
// The balls' places in their column (y upward): merged for one colour, apart for a gradient.
const engine::Vec2 kBallsMerged{40, 121};
// The two places lie around the merged one at 121: the first ball moves up by 69, the second down
// by 70.
const engine::Vec2 kBallOneApart{40, 190};
const engine::Vec2 kBallTwoApart{40, 51};
const engine::Vec2 kPreviewCentre{40, 120};
const engine::Size kPreviewSingle{70, 70};
// The height of 209 is the 139 between the parted balls plus the 70 of the single preview, so the
// preview stretches along with them.
const engine::Size kPreviewGradient{70, 209};
const engine::Color4B kChosenInk{255, 255, 255, 255};
const engine::Color4B kOtherInk{51, 51, 51, 255};
const char* const kPreviewParts[] = {"Image_g1", "Image_g2", "Image_colorframe"};

engine::Color3B tint(const Color3B& colour) {
    return {colour.r, colour.g, colour.b};
}

// The preview grows and shrinks fast at first and settles softly: progress 1 - (1 - t)^2.
engine::ActionTween* resizeSettling(Widget* part, engine::Size target) {
    // The starting size is read when the tween is made, so a mode change in the middle of a
    // running resize goes on from the size reached so far.
    const engine::Size from = part->getContentSize();
    return engine::ActionTween::create(kModeSeconds, [part, from, target](float t) {
        // Halfway, at t 0.5, progress is already 0.75: growing from 70 to 209, the height stands
        // at 174.25. From t 1 on it is exactly 1, so the part ends on its target size.
        const float progress = t >= 1 ? 1 : 1 - (1 - t) * (1 - t);
        part->setContentSize({from.width + (target.width - from.width) * progress,
                              from.height + (target.height - from.height) * progress});
        part->doLayout();
    });
}

}  // namespace

// Builds the slot list from three pieces of the layout: a line, a slot panel and the selection
// marker. The line and the panel are cloned, while the one marker moves from slot to slot. If a
// piece is missing, the method returns early and the slots are not built.
void PalatteLayer::buildCustomSlots() {
    customPage = refTo<Widget>("Panel_custom");
    slotList = refTo<engine::ui::ListView>("ListView_customslot");
    hueSlider = refTo<engine::ui::Slider>("Slider_h");
    saturationSlider = refTo<engine::ui::Slider>("Slider_s");
    valueSlider = refTo<engine::ui::Slider>("Slider_v");
    for (auto* slider : {hueSlider.get(), saturationSlider.get(), valueSlider.get()}) {
        if (slider)
            slider->addChangeListener(
                [this](engine::ui::Slider* sender, float) { onWidgetEventRef(sender, 0); });
    }
    // The balls and the preview move and change size by code, apart from the layout's rules.
    const std::pair<const char*, engine::Vec2> places[] = {
        {"Image_colorball_1", kBallsMerged},  {"Image_colorball_2", kBallsMerged},
        {"Image_g1", kPreviewCentre},         {"Image_g2", kPreviewCentre},
        {"Image_colorframe", kPreviewCentre}, {"Image_combine", kPreviewCentre}};
    for (const auto& [name, place] : places) {
        if (Widget* part = findInUI(name)) {
            part->setFrameRule({});
            part->setAnchorPoint({0.5f, 0.5f});
            part->setPosition(place);
        }
    }
    if (Widget* ring = findInUI("Image_colorball_s")) ring->setAnchorPoint({0.5f, 0.5f});
    // The ring keeps its own colour whichever ball wears it.
    for (const char* name : {"Image_colorball_1", "Image_colorball_2"}) {
        if (Widget* ball = findInUI(name)) ball->setCascadeColorEnabled(false);
    }

    Widget* marker = findInUI("Button_slotcolorselected");
    // This reference and the one on the slot panel keep both templates alive while the list is
    // emptied and the copies are made.
    engine::RefPtr<Widget> line(findInUI("ListView_slotline"));
    if (!slotList || !line || !marker) return;
    slotMarker = UiRef<Widget>(this, marker);
    // Holds the marker between its removal here and its adding to the first slot's panel below.
    engine::RefPtr<Widget> keptMarker(marker);
    marker->removeFromParentAndCleanup(false);
    engine::RefPtr<Widget> slot(findInUI("Panel_slot", line.get()));
    if (!slot) return;
    slot->removeFromParentAndCleanup(false);
    slotList->removeAllItems();
    // Each pass makes one line of two slots. With base 4 and k 1 the slot is 5, its panel gets tag
    // 10005 and its button tag 5, so a search by tag can't take one for the other.
    for (int base = 0; base < kCustomSlotCount; base += kSlotsPerLine) {
        auto* row = dynamic_cast<engine::ui::ListView*>(line->clone());
        if (!row) return;
        row->removeAllItems();
        for (int k = 0; k < kSlotsPerLine; ++k) {
            const int index = base + k;
            Widget* panel = slot->clone();
            panel->setTag(kSlotPanelTagBase + index);
            const ColorSlot stored = SaveManager::getInstance()->getCustomSlot(index);
            Widget* button = findInUI("Button_slotcolor", panel);
            if (button) {
                button->setTag(index);
                // The copies are made by code, so each button is given its own listener, which
                // leads into the same onButtonClick as the rest of the panel.
                button->addClickEventListener([this](Widget* sender) { onButtonClick(sender); });
                setButtonCustomColor(button, colourOfRgbWord(stored.info.getColorInt(kFirstColour)),
                                     colourOfRgbWord(stored.info.getColorInt(kSecondColour)));
            }
            // The first slot starts out selected: the marker takes its colours and sits on it
            // without the animation, and customSlot is set to match.
            if (index == 0) {
                setButtonCustomColor(marker, colourOfRgbWord(stored.info.getColorInt(kFirstColour)),
                                     colourOfRgbWord(stored.info.getColorInt(kSecondColour)));
                panel->addChild(marker, kMarkerZOrder);
                marker->setAnchorPoint({0.5f, 0.5f});
                marker->setPosition({panel->getContentSize().width / 2, panel->getContentSize().height / 2});
                setButtonColorSelectedEffect(marker, true);
                customSlot = 0;
            }
            row->pushBackCustomItem(panel);
        }
        slotList->pushBackCustomItem(row);
    }
    // Brings the balls, the preview and the mode buttons into line with the mode the mix already
    // has.
    setCustomColorMode(int(mix.mode));
}

bool PalatteLayer::customShown() const {
    return customPage && customPage->isVisible();
}

// The editor and the palette pages share one place, so showing one hides the other.
void PalatteLayer::setCustomLayer(bool show) {
    if (customPage) customPage->setVisible(show);
    if (pageView) pageView->setVisible(!show);
    refreshArrows();
    // The editor needs more room than the pages: the panel grows upwards.
    if (Widget* panel = findInUI("Panel_mask")) {
        engine::ui::FrameRule rule = panel->getFrameRule();
        rule.height = {engine::ui::Extent::Unit::Points, show ? kCustomHeight : kPaletteHeight};
        panel->setFrameRule(rule);
        // The new height is only a rule until the layout runs, so it runs here to resize the panel
        // at once.
        if (Widget* root = getUIRoot()) root->doLayout();
    }
    if (show) setCustomColorSelect(1);
}

void PalatteLayer::setCustomColorSelect(int which) {
    // The mix is told first, because the button looks and the ring's place below are read back
    // from it.
    mix.selectColour(which);
    const bool second = mix.editsSecond();
    for (const bool forSecond : {false, true}) {
        auto* button = findAs<engine::ui::Button>(forSecond ? "Button_color2" : "Button_color1");
        if (!button) continue;
        const bool chosen = forSecond == second;
        // The brightness is more than a look: onSwitchCustomColor reads it from the first button
        // to decide which colour is chosen.
        button->setBright(chosen);
        button->setTitleColor(chosen ? kChosenInk : kOtherInk);
    }
    Widget* ring = findInUI("Image_colorball_s");
    Widget* ball = findInUI(second ? "Image_colorball_2" : "Image_colorball_1");
    // The ring may already sit on the wanted ball, and then there is nothing to move.
    if (!ring || !ball || ring->getParent() == ball) return;
    // Taking the ring off its ball drops the parent's reference; this one keeps it alive until the
    // other ball has it.
    engine::RefPtr<Widget> kept(ring);
    ring->removeFromParentAndCleanup(false);
    ball->addChild(ring);
    ring->setPosition({ball->getContentSize().width / 2, ball->getContentSize().height / 2});
}

// Sets the mode and starts the animations towards it; a value other than Gradient counts as
// Single. It changes neither the sliders nor the painted colour, so callers that need those
// updated do it afterwards.
void PalatteLayer::setCustomColorMode(int wanted) {
    mix.setMode(wanted == int(CustomMode::Gradient) ? CustomMode::Gradient : CustomMode::Single);
    Widget* ballOne = findInUI("Image_colorball_1");
    Widget* ballTwo = findInUI("Image_colorball_2");
    Widget* expand = findInUI("Image_expand");
    Widget* combine = findInUI("Image_combine");
    for (Widget* part : {ballOne, ballTwo, expand, findInUI("Image_g1"), findInUI("Image_g2"),
                         findInUI("Image_colorframe")}) {
        // A mode change may come while the last one is still moving. Without this stop, the old
        // and new actions would pull the same parts to different places.
        if (part) part->stopAllActions();
    }
    const bool gradient = mix.mode == CustomMode::Gradient;
    // With one colour left, the editing has to return to the first, or the sliders would go on
    // changing a second colour that no longer shows.
    if (!gradient) setCustomColorSelect(1);
    if (ballOne)
        ballOne->runAction(engine::MoveTo::create(kModeSeconds, gradient ? kBallOneApart : kBallsMerged));
    if (ballTwo)
        ballTwo->runAction(engine::MoveTo::create(kModeSeconds, gradient ? kBallTwoApart : kBallsMerged));
    if (expand) {
        if (gradient) {
            expand->runAction(engine::FadeTo::create(kExpandHideSeconds, 0));
        } else {
            expand->runAction(engine::Sequence::create(
                {engine::DelayTime::create(kExpandDelay), engine::FadeTo::create(kExpandFadeSeconds, 255)}));
        }
    }
    if (combine) combine->runAction(engine::FadeTo::create(kModeSeconds, gradient ? 255 : 0));
    for (const char* name : kPreviewParts) {
        Widget* part = findInUI(name);
        if (!part) continue;
        part->runAction(
            engine::FadeTo::create(gradient ? kModeSeconds : kPreviewFadeSeconds, gradient ? 255 : 0));
        part->runAction(resizeSettling(part, gradient ? kPreviewGradient : kPreviewSingle));
    }
    // The button for the other mode is the one shown, so a tap on it switches over.
    if (Widget* button = findInUI("Button_customgradiant")) button->setVisible(!gradient);
    if (Widget* button = findInUI("Button_customsingle")) button->setVisible(gradient);
    // A single colour has no second one to choose.
    if (Widget* button = findInUI("Button_color2")) button->setVisible(gradient);
    if (Widget* button = findInUI("Button_color1")) button->setVisible(gradient);
}

// Loads a colour into the mix. The mode animation runs only when `setMode` is given and the mode
// really changed; the sliders and the preview are left to onCustomSliderChange and
// onCustomUIChange, which the callers run next.
void PalatteLayer::setCustomDataByColor(const ColorInfo& colour, bool setMode) {
    const CustomMode before = mix.mode;
    mix.setFromColour(colour, setMode);
    if (setMode && mix.mode != before) setCustomColorMode(int(mix.mode));
}

// Goes from the mix to the sliders, the opposite way to setCustomDataBySlider, which reads the
// sliders into the mix.
void PalatteLayer::onCustomSliderChange() {
    const CustomSliderPercents percents = mix.loadSliders();
    if (hueSlider) hueSlider->setPercent(percents.hue);
    if (saturationSlider) saturationSlider->setPercent(percents.saturation);
    if (valueSlider) valueSlider->setPercent(percents.value);
}

void PalatteLayer::setCustomDataBySlider() {
    // The three percentages are applied together, so without one of the sliders there is no full
    // colour to set.
    if (!hueSlider || !saturationSlider || !valueSlider) return;
    mix.applySliders({hueSlider->getPercent(), saturationSlider->getPercent(), valueSlider->getPercent()});
    onCustomUIChange();
}

// Brings everything that depends on the mix up to date: preview, selected slot, marker, slider
// tracks, the current paint and the saved slot. It writes into customSlot, so the mix must already
// hold that slot's colour when the selection has changed.
void PalatteLayer::onCustomUIChange() {
    if (Widget* ball = findInUI("Image_colorball_1")) ball->setColor(tint(mix.colour1));
    if (Widget* half = findInUI("Image_g1")) half->setColor(tint(mix.colour1));
    if (mix.mode == CustomMode::Gradient) {
        if (Widget* ball = findInUI("Image_colorball_2")) ball->setColor(tint(mix.colour2));
        if (Widget* half = findInUI("Image_g2")) half->setColor(tint(mix.colour2));
    }
    // In single mode the first colour stands in for the second as well, and setButtonCustomColor
    // then hides the second half.
    const Color3B second = mix.mode == CustomMode::Gradient ? mix.colour2 : mix.colour1;
    if (slotList) {
        for (const auto& line : slotList->getItems()) {
            for (const auto& panel : line->getChildren()) {
                auto* slot = dynamic_cast<Widget*>(panel.get());
                // For slot 3 the wanted panel is the one with tag 10003; the panels sit one level
                // down, as children of the lines.
                if (slot && slot->getTag() == kSlotPanelTagBase + customSlot)
                    setButtonCustomColor(findInUI("Button_slotcolor", slot), mix.colour1, second);
            }
        }
    }
    if (slotMarker) setButtonCustomColor(slotMarker.get(), mix.colour1, second);

    const CustomTrackLook look = mix.trackLook();
    if (Widget* bar = findInUI("Image_h_bar")) bar->setColor(tint(look.hueTint));
    if (Widget* wash = findInUI("Image_h_bar_g")) wash->setOpacity(look.hueWash);
    if (Widget* bar = findInUI("Image_s_bar")) bar->setColor(tint(look.saturationTint));
    if (Widget* bar = findInUI("Image_s_bar_g")) bar->setColor(tint(look.saturationGrey));
    if (Widget* bar = findInUI("Image_v_bar")) bar->setColor(tint(look.valueTint));

    const ColorInfo colour = mix.colourInfo();
    if (g_DrawLayer) g_DrawLayer->setColor(colour.color, colour.color_additional);
    SaveManager::getInstance()->setCustomSlot(customSlot, colour, int(mix.mode));
}

void PalatteLayer::onSwitchCustomColor() {
    // A single colour has nothing to swap, and swapRunning turns away another swipe during the 0.3
    // seconds until the delayed half has run.
    if (mix.mode != CustomMode::Gradient || swapRunning) return;
    swapRunning = true;
    setCustomColorMode(int(CustomMode::Single));
    // The balls merge, then part again with the colours exchanged; merging chose the first colour,
    // so the sliders go on with the colour now on top.
    delayRun(kModeSeconds, [this] {
        swapRunning = false;
        auto* first = findAs<engine::ui::Button>("Button_color1");
        setCustomColorSelect(!first || first->isBright() ? 1 : 2);
        mix.swapColours();
        setCustomColorMode(int(CustomMode::Gradient));
        onCustomUIChange();
    });
}

void PalatteLayer::setButtonCustomColor(Widget* button, const Color3B& first, const Color3B& second) {
    if (!button) return;
    if (Widget* image = findInUI("Image_p_color_1", button)) image->setColor(tint(first));
    if (Widget* image = findInUI("Image_p_color_2", button)) {
        image->setColor(tint(second));
        // Equal colours hide the second half, so a gradient of two equal colours looks just like a
        // single one.
        image->setVisible(!(first == second));
    }
}

void PalatteLayer::setButtonColorSelectedEffect(Widget* marker, bool withoutAnimation) {
    if (!marker) return;
    Widget* glow = findInUI("Image_p_select", marker);
    Widget* frame = findInUI("Image_frame", marker);
    if (!glow || !frame) return;
    glow->stopAllActions();
    frame->stopAllActions();
    // Sets the end state directly, with the frame opaque and the glow invisible at full scale,
    // when no animation is wanted or the panel is not running.
    if (withoutAnimation || !isRunning()) {
        frame->setOpacity(255);
        glow->setOpacity(0);
        glow->setScale(1.0f);
        return;
    }
    glow->setOpacity(255);
    glow->setScale(kEffectStartScale);
    // The glow grows for 0.15 seconds and then fades for 0.3. The frame begins to appear at 0.3,
    // while the glow is still fading, and is fully there at 0.5.
    glow->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kEffectGrowSeconds, 1.0f), engine::FadeTo::create(kEffectFadeSeconds, 0)}));
    frame->setOpacity(0);
    frame->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kFrameDelay), engine::FadeTo::create(kFrameFadeSeconds, 255)}));
}

void PalatteLayer::onSelectSlot(Widget* button) {
    if (!button || !slotMarker) return;
    Widget* holder = button->getParent() ? dynamic_cast<Widget*>(button->getParent()) : nullptr;
    if (holder && slotMarker->getParent() != holder) {
        // The marker loses its old parent's reference before the new panel takes it, so this one
        // has to bridge the gap.
        engine::RefPtr<Widget> kept(slotMarker.get());
        slotMarker->removeFromParentAndCleanup(false);
        holder->addChild(slotMarker.get(), kMarkerZOrder);
        slotMarker->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    }
    setButtonColorSelectedEffect(slotMarker.get(), false);
    // Must come before applyCustomSlot, which loads the slot by this number and, through
    // onCustomUIChange, also saves to it. The button's tag is the bare slot index.
    customSlot = button->getTag();
    applyCustomSlot();
}

void PalatteLayer::applyCustomSlot() {
    if (!g_DrawLayer) return;
    const ColorSlot stored = SaveManager::getInstance()->getCustomSlot(customSlot);
    // The brush stays; the rest is the slot's.
    ColorInfo colour = stored.info;
    // The slot's stored brush type is replaced by the current one before the colour is set, so
    // choosing a slot changes the colour without changing the tool.
    colour.colortype = g_DrawLayer->currentColor().colortype;
    g_DrawLayer->setCurrentColor(colour);
    DrawManager::getInstance().engine().colorChangeMode = ColorChangeMode::Colour;
    // Passing true lets the slot bring its own mode along. The sliders follow from the loaded mix,
    // and the last call repaints the preview from it.
    setCustomDataByColor(g_DrawLayer->currentColor(), true);
    onCustomSliderChange();
    onCustomUIChange();
}

// Switches the selected slot between one colour and two. Gradient takes both stored colours,
// Single puts the stored first colour into both places, and the sliders and the preview are
// refreshed after either.
void PalatteLayer::onCustomModeTapped(CustomMode wanted) {
    if (!g_DrawLayer) return;
    const ColorSlot stored = SaveManager::getInstance()->getCustomSlot(customSlot);
    ColorInfo colour = g_DrawLayer->currentColor();
    if (wanted == CustomMode::Gradient) {
        SaveManager& save = *SaveManager::getInstance();
        // The notice appears on the first switch to a gradient only; the flag is saved before the
        // box is shown.
        if (!save.setting.isUsedCustomColor) {
            save.setting.isUsedCustomColor = true;
            save.SaveSetting();
            ShowMessageBox(getMessage(kMsgGradientFirstUse), "", kBoxNotice);
        }
        setCustomColorMode(int(CustomMode::Gradient));
        colour.setColorInt(std::uint32_t(stored.color1), std::uint32_t(stored.color2));
        g_DrawLayer->setCurrentColor(colour);
        setCustomColorSelect(1);
    } else {
        setCustomColorMode(int(CustomMode::Single));
        colour.setColorInt(std::uint32_t(stored.color1), std::uint32_t(stored.color1));
        g_DrawLayer->setCurrentColor(colour);
    }
    // The mode was already set above, so the colour is loaded with `setMode` false. Otherwise two
    // equal colours could be read as a wish for another mode.
    setCustomDataByColor(g_DrawLayer->currentColor(), false);
    onCustomSliderChange();
    onCustomUIChange();
}

void PalatteLayer::onWidgetEventRef(Widget* sender, int event) {
    if (event == 0 && dynamic_cast<engine::ui::Slider*>(sender)) setCustomDataBySlider();
}

void PalatteLayer::customSwipe(Widget* sender, engine::ui::TouchEventType type) {
    // The swipe is judged once, when the touch ends or is cancelled, from its first and last
    // positions and not from the path between.
    if (type != engine::ui::TouchEventType::Ended && type != engine::ui::TouchEventType::Canceled) return;
    Widget* frame = findInUI("Image_colorframe");
    if (!frame) return;
    const engine::Vec2 began = sender->getTouchBeganPosition();
    const engine::Vec2 ended = sender->getTouchEndPosition();
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 centre = frame->convertToWorldSpace({size.width / 2, size.height / 2});
    // A move of 100 up or down counts, one of 90 does not. Only the end of the touch has to lie
    // within the preview frame; where it began matters just for the distance.
    if (std::abs(ended.y - began.y) > kSwapSwipe && std::abs(ended.x - centre.x) < size.width / 2 &&
        std::abs(ended.y - centre.y) < size.height / 2)
        onSwitchCustomColor();
}

// Replaces one part of the colour by a slider percentage: type 0 is hue, where 50 becomes 180
// degrees, type 1 saturation and type 2 value, both taken as they are. Another type changes none
// of the three.
Color3B PalatteLayer::adjustColorWithSlider(const Color3B& colour, float x, int type) {
    HSV hsv = Color3B_TO_HSV(colour);
    if (type == 0) hsv.h = double(x) * 3.6;
    if (type == 1) hsv.s = double(x);
    if (type == 2) hsv.v = double(x);
    return HSV_TO_Color3B(hsv);
}

int PalatteLayer::GetPageViewMainHeight() const {
    return pageView ? int(pageView->getContentSize().height) : 0;
}
