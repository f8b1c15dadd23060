#pragma once
// Grades a colouring without the screen that shows it: how much of the picture is coloured, how
// its colours split into flat colours, gradients and brushes, which palette styles lead, the
// weighted brightness, hue and saturation, how unified the hues are, how close it comes to the
// picture's sample colouring, and a letter grade from "S" to "D".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "colouring/CanvasMap.h"
#include "util/Colors.h"

#include "data/ContentRows.h"

class WorkAnalysis {
  public:
    // Regions of fewer pixels than this are too small to count.
    static constexpr int kSmallestRegion = 20;

    struct Inputs {
        CanvasMap canvas;
        CanvasMap sample;
        // Pixels of each region of the picture.
        std::map<int, int> regionPixels;
        // The palette's entry for a colour code (index -1 for none).
        std::function<PaletteData(int code)> palette;
        // The two palette descriptions that lean one way (counted twice) and half way.
        std::string fullTendency;
        std::string halfTendency;
    };

    struct ColourUse {
        int code = 0;
        int pixels = 0;
        float percent = 0;
        int regions = 0;
        HSV hsv;
    };

    struct Result {
        int coloured = 0;
        int regionTotal = 0;
        double completion = 0;                            // percent
        double tendency = 0;                              // 0 to 1
        std::vector<std::pair<std::string, int>> styles;  // most used first
        double likeness = 0;                              // 0 to 1
        double brightness = 0;                            // 0 to 100
        double hue = 0;                                   // degrees
        double saturation = 0;                            // 0 to 100
        double spread = 0;                                // degrees
        double unity = 0;                                 // 1 - spread / 180
        int flatColours = 0;
        int gradientColours = 0;
        int brushes = 0;
        std::vector<ColourUse> colours;  // largest share first
        std::string grade;
    };

    static Result analyse(const Inputs& inputs);

    // Pixels of each region of a picture, from the usage table in its region archive.
    static std::map<int, int> regionPixelsOf(const std::string& pictureId);

    // The mean of a code's two colours in HSV (hues averaged plainly).
    static HSV hsvOfCode(int code);
    // The message that names the likeness (0: too unlike to mention) and the hue spread.
    static int likenessMessage(double likeness);
    static int unityMessage(double spread);
    static std::string gradeFor(double completion, double unity, double likeness);
};
