#pragma once
// A button: a normal, a pressed and a disabled picture (nine-slice when an inset is known), an
// optional title, and the bright state. Without a pressed picture the pressed look darkens the
// normal one, so every button shows that it was touched.
#include "engine/text/Label.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Button : public Widget {
  public:
    static Button* create() { return engine::create<Button>(); }
    static Button* create(const std::string& normal, const std::string& pressed = {},
                          const std::string& disabled = {});
    bool init() override;
    std::string_view getDescription() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& path);
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    const std::string& getNormalImagePath() const { return normal.path; }
    void setCapInsets(const Insets& insets);
    void setScale9Enabled(bool enabled) { scale9 = enabled; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float points);
    void setTitleColor(Color4B colour);
    void setTitleBold(bool bold);
    void setTitleAlignment(TextHAlignment align, TextVAlignment vertical);
    Label* getTitleLabel() const { return title.get(); }

    // What the button shows now: 0 normal, 1 pressed, 2 disabled (not bright or not enabled).
    int getLook() const;
    Size getNaturalSize() const override;
    void draw(Renderer& renderer, const glm::mat4& transform) override;

  protected:
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget& source) override;
    void onContentSizeChanged() override;

  private:
    void placeTitle();

    UiImage normal, pressed, disabled;
    std::optional<Insets> slice;
    bool scale9 = true;
    // The title is the button's own drawing, not a child widget: clones make their own.
    RefPtr<Label> title;
    TextVAlignment titleVertical = TextVAlignment::Center;
    TextHAlignment titleAlign = TextHAlignment::Center;
};

}  // namespace engine::ui
