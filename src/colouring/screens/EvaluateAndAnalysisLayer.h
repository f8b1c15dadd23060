#pragma once
// Shows the grading of the picture open in the canvas engine: completion, colour kinds, leading
// styles, brightness, hue and saturation, hue unity, likeness to the sample and a letter grade,
// with the colours used listed by their share of the picture. Nothing in the game opens it.
#include <string>

#include "colouring/WorkAnalysis.h"
#include "ui/BaseLayer.h"

class EvaluateAndAnalysisLayer : public BaseLayer {
  public:
    static EvaluateAndAnalysisLayer* create() { return engine::create<EvaluateAndAnalysisLayer>(); }

    std::string getLayerName() const override { return "EvaluateAndAnalysisLayer"; }
    bool isBackClickable() const override { return false; }
    void onEnter() override;
    void onButtonClick(Widget* button) override;
    void initUIData() override;
    void initFromLocalData() override;

    const WorkAnalysis::Result& result() const { return shown; }

  private:
    void showCounts();
    void showStyles();
    void showRows();
    // Puts a text just right of another's rendered end.
    void placeAfter(const std::string& name, const std::string& after, float gap);

    WorkAnalysis::Result shown;
    engine::RefPtr<Widget> rowTemplate;
};
