#pragma once
// A panel: a widget with an optional background colour or picture that may clip its children to
// its box (by stencil, so it holds while the canvas has the scissor test off) and may arrange its
// children in a column or a row. Screens are panels too.
#include "engine/widgets/UiImage.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Layout : public Widget {
  public:
    enum class Arrange { None, Vertical, Horizontal };

    static Layout* create() { return engine::create<Layout>(); }
    std::string_view getDescription() const override { return "Layout"; }

    void setBackgroundColor(Color4B colour);
    void clearBackgroundColor() { backgroundColourSet = false; }
    bool hasBackgroundColor() const { return backgroundColourSet; }
    Color4B getBackgroundColor() const { return backgroundColour; }
    // A picture stretched over the box, in nine slices when an inset is known or given.
    void setBackgroundImage(const std::string& path);
    const std::string& getBackgroundImage() const { return background.path; }
    void setBackgroundImageCapInsets(const Insets& insets) { backgroundSlice = insets; }

    void setClippingEnabled(bool enabled) { clipping = enabled; }
    bool isClippingEnabled() const override { return clipping; }

    // A column places visible children top to bottom with their margins and the spacing between;
    // a row left to right. Hidden children take no room.
    void setArrange(Arrange arrange);
    Arrange getArrange() const { return arrange; }
    void setSpacing(float points) { spacing = points; }
    void doLayout() override;

    void visit(Renderer& renderer, const glm::mat4& parentTransform) override;
    void draw(Renderer& renderer, const glm::mat4& transform) override;

  protected:
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget& source) override;

  private:
    Color4B backgroundColour{255, 255, 255, 255};
    bool backgroundColourSet = false;
    UiImage background;
    std::optional<Insets> backgroundSlice;
    bool clipping = false;
    Arrange arrange = Arrange::None;
    float spacing = 0;
};

}  // namespace engine::ui
