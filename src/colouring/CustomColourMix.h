#pragma once
// The custom colour editor's mix: one colour, or a gradient of two, set through hue, saturation and
// value sliders. Knows which colour the sliders edit, what the slider tracks look like for the
// colour being edited, and the `ColorInfo` the mix paints with. No widgets.
#include <cstdint>

#include "records/ColorInfo.h"
#include "util/Colors.h"

enum class CustomMode { Single = 0, Gradient = 1 };

// How the three slider tracks are tinted so that each shows where its slider would take the colour.
struct CustomTrackLook {
    Color3B hueTint;         // the hue rainbow darkened by the value
    std::uint8_t hueWash;    // opacity of the white wash over it: the missing saturation
    Color3B saturationTint;  // the full-saturation end of the saturation track
    Color3B saturationGrey;  // its grey end
    Color3B valueTint;       // the bright end of the value track (the dark end stays black)
};

struct CustomSliderPercents {
    int hue = 0;
    int saturation = 0;
    int value = 0;
};

class CustomColourMix {
  public:
    CustomMode mode = CustomMode::Single;
    Color3B colour1{255, 255, 255};
    Color3B colour2{255, 255, 255};
    // True while the sliders edit the second colour of a gradient.
    bool editingSecond = false;
    double hue = 0;
    double saturation = 0;
    double value = 1;

    // Takes both colours of a painted colour; with `setMode` the mode follows: a gradient when they
    // differ, a single colour when they are equal.
    void setFromColour(const ColorInfo& colour, bool setMode);
    void setMode(CustomMode wanted);
    // Which colour the sliders edit; only a gradient has a second one.
    void selectColour(int which);
    bool editsSecond() const { return mode == CustomMode::Gradient && editingSecond; }
    const Color3B& editedColour() const { return editsSecond() ? colour2 : colour1; }

    // Loads hue, saturation and value from the edited colour and gives the slider positions.
    CustomSliderPercents loadSliders();
    // The reverse: the sliders set the edited colour (both of them in single mode).
    void applySliders(const CustomSliderPercents& percents);
    void swapColours();

    CustomTrackLook trackLook() const;
    // The colour the colouring screen paints with: a custom code and both colours as RGB565.
    ColorInfo colourInfo() const;
};

// The RGB word (red in the low byte) of a colour, and back.
std::uint32_t rgbWordOf(const Color3B& colour);
Color3B colourOfRgbWord(std::uint32_t word);
