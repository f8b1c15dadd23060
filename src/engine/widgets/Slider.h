#pragma once
// A horizontal slider: a track, the filled part up to the value and a thumb the finger drags. The
// value runs from a minimum to a maximum; every change made by the finger is reported.
#include <functional>

#include "engine/widgets/UiImage.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Slider : public Widget {
  public:
    using ChangeCallback = std::function<void(Slider* sender, float value)>;

    static Slider* create() { return engine::create<Slider>(); }
    bool init() override;
    std::string_view getDescription() const override { return "Slider"; }

    void loadTextures(const std::string& track, const std::string& fill, const std::string& thumb);
    void setRange(float minimum, float maximum);
    float getMinimum() const { return minimum; }
    float getMaximum() const { return maximum; }
    void setValue(float value);
    float getValue() const { return value; }
    // The value as a share of the range, 0 to 100.
    int getPercent() const;
    void setPercent(int percent);

    void addChangeListener(ChangeCallback callback) { changeCallback = std::move(callback); }
    void draw(Renderer& renderer, const glm::mat4& transform) override;

  protected:
    Widget* createCloneInstance() const override { return Slider::create(); }
    void copySpecialProperties(const Widget& source) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

  private:
    void follow(Vec2 worldPoint);
    float thumbWidth() const;

    UiImage track, fill, thumb;
    float minimum = 0;
    float maximum = 100;
    float value = 0;
    ChangeCallback changeCallback;
};

}  // namespace engine::ui
