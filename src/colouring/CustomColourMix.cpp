/*
 * Holds two colours plus the hue, saturation and value of the one being edited, and converts
 * between them and whole slider percents. Only loadSliders and applySliders refresh those three
 * numbers. After the colours, the mode or the selection change, call loadSliders before trackLook,
 * or the tracks show the earlier colour.
 */
#include "colouring/CustomColourMix.h"

#include <utility>

#include "colouring/ColourCodes.h"

namespace {

constexpr double kDegreesPerPercent = 3.6;
constexpr float kFractionPerPercent = 0.01f;
const Color3B kBlack{0, 0, 0};
const Color3B kWhite{255, 255, 255};

Color3B greyOf(double level) {
    const auto byte = std::uint8_t(level * 255);
    return {byte, byte, byte};
}

}  // namespace

std::uint32_t rgbWordOf(const Color3B& colour) {
    return std::uint32_t(colour.r) | (std::uint32_t(colour.g) << 8) | (std::uint32_t(colour.b) << 16);
}

Color3B colourOfRgbWord(std::uint32_t word) {
    return {std::uint8_t(word & 0xFF), std::uint8_t((word >> 8) & 0xFF), std::uint8_t((word >> 16) & 0xFF)};
}

void CustomColourMix::setFromColour(const ColorInfo& colour, bool setModeToo) {
    colour1 = colourOfRgbWord(colour.getColorInt(kFirstColour));
    colour2 = colourOfRgbWord(colour.getColorInt(kSecondColour));
    if (setModeToo) mode = colour1 == colour2 ? CustomMode::Single : CustomMode::Gradient;
}

// Leaving gradient mode keeps the second colour, so it is still there on return unless the sliders
// have overwritten both.
void CustomColourMix::setMode(CustomMode wanted) {
    mode = wanted;
    if (mode == CustomMode::Single) editingSecond = false;
}

void CustomColourMix::selectColour(int which) {
    editingSecond = mode == CustomMode::Gradient && which != 1;
}

CustomSliderPercents CustomColourMix::loadSliders() {
    const HSV hsv = Color3B_TO_HSV(editedColour());
    hue = hsv.h;
    saturation = hsv.s;
    value = hsv.v;
    // Percents are cut to whole numbers, so loading and applying can shift a colour: hue 200 loads
    // as 55 and comes back as 198.
    return {int(hue / kDegreesPerPercent), int(saturation / double(kFractionPerPercent)),
            int(value / double(kFractionPerPercent))};
}

void CustomColourMix::applySliders(const CustomSliderPercents& percents) {
    hue = float(percents.hue) * float(kDegreesPerPercent);
    saturation = float(percents.saturation) * kFractionPerPercent;
    value = float(percents.value) * kFractionPerPercent;
    const Color3B colour = HSV_TO_Color3B({hue, saturation, value});
    if (mode == CustomMode::Single) {
        colour1 = colour2 = colour;
    } else if (editingSecond) {
        colour2 = colour;
    } else {
        colour1 = colour;
    }
}

void CustomColourMix::swapColours() {
    std::swap(colour1, colour2);
}

CustomTrackLook CustomColourMix::trackLook() const {
    const Color3B pure = HSV_TO_Color3B({hue, 1, 1});
    CustomTrackLook look;
    look.hueTint = greyOf(value);
    // Saturation 0.25 gives a wash opacity of 191.
    look.hueWash = std::uint8_t((1 - saturation) * 255);
    look.saturationTint = mergeColor3B(pure, kBlack, float(value));
    look.saturationGrey = greyOf(value);
    look.valueTint = mergeColor3B(pure, kWhite, float(saturation));
    return look;
}

ColorInfo CustomColourMix::colourInfo() const {
    ColorInfo info;
    info.colortype = 0;
    info.bright = 0;
    info.color = kColorNone;
    info.color_additional = kNoOwnColours;
    // Replaces the code and own colours set above. Single mode stores the first colour twice,
    // whatever the second still holds.
    info.setColor3B(colour1, mode == CustomMode::Gradient ? colour2 : colour1);
    return info;
}
