/*
 * Turns a history into a canvas and back; as a canvas holds one colour per region, the round trip
 * drops overwritten steps.
 */
#include "colouring/CanvasHistory.h"

CanvasMap getCanvasByActions(const DrawActionList& steps) {
    CanvasMap canvas;
    for (const auto& step : steps) canvas[step.index] = step.newcolor;
    return canvas;
}

DrawActionList getActionFromCanvas(const CanvasMap& canvas) {
    DrawActionList steps;
    steps.reserve(canvas.size());
    for (const auto& [region, colour] : canvas) {
        DrawActionInfo step;
        step.user = kLocalUser;
        step.index = region;
        step.step = std::int16_t(steps.size());
        step.group = kSingleStep;
        // The colour before the fill is unknown here, so undoing such a step gives the default
        // colour.
        step.oldcolor = ColorInfo{};
        step.newcolor = colour;
        steps.push_back(step);
    }
    return steps;
}
