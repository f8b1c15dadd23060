#pragma once
// A text widget over the engine's label. Its rendered size is valid as soon as the text is set.
// Without a text area it takes the size of its text; with one (a fixed width, as a layout's left
// and right edges give) it wraps within that width, Latin and Chinese alike.
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Text : public Widget {
  public:
    static Text* create() { return engine::create<Text>(); }
    static Text* create(const std::string& text, float fontSize);
    bool init() override;
    std::string_view getDescription() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return label->getString(); }
    void setFontSize(float points);
    float getFontSize() const { return label->getFontSize(); }
    void setBold(bool bold);
    bool isBold() const { return bold; }
    void setTextColor(Color4B colour) { label->setTextColor(colour); }
    Color4B getTextColor() const { return label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment align);
    TextHAlignment getTextHorizontalAlignment() const { return label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment align);
    TextVAlignment getTextVerticalAlignment() const { return label->getVerticalAlignment(); }
    // Fixes the text area: the text wraps within its width. A zero height grows with the text.
    void setTextAreaSize(Size size);
    // True (the default) lets the widget take its text's size; false keeps the text area.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptToText; }
    // The size the text takes when drawn, in points.
    Size getAutoRenderSize() const { return label->getTextSize(); }
    int getLineCount() const { return label->getLineCount(); }
    const std::vector<std::string>& getLines() const { return label->getLines(); }

    Size getNaturalSize() const override { return getAutoRenderSize(); }

  protected:
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget& source) override;
    void onContentSizeChanged() override;

  private:
    void relayout();

    // The label is the widget's own drawing, not a child widget: clones make their own.
    RefPtr<Label> label;
    bool adaptToText = true;
    bool bold = false;
    bool relaying = false;
};

}  // namespace engine::ui
