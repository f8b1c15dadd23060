#pragma once
// A text field: tapped, it takes the keyboard (the platform's text input, input methods included)
// until it is done. Its limit counts characters, not bytes; a numeric box takes digits and signs only;
// a multi-line box keeps line breaks; a paste goes through the same rules. An empty box shows its
// placeholder.
#include <functional>

#include "engine/scene/EventListener.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditText.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

// InputRejected: typed or pasted text was dropped, wholly or in part, by the limit or the mode.
// KeyboardHeight: the on-screen keyboard changed its height while the box had it (keyboardHeight()).
enum class EditEventType { Began, Changed, Ended, Returned, InputRejected, KeyboardHeight };

class EditBox : public Widget {
  public:
    using EditCallback = std::function<void(EditBox* sender, EditEventType type)>;

    static EditBox* create() { return engine::create<EditBox>(); }
    static EditBox* create(Size size, const std::string& background = {});
    ~EditBox() override;
    bool init() override;
    std::string_view getDescription() const override { return "EditBox"; }

    void setText(const std::string& text);
    const std::string& getText() const { return edit.text(); }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder; }
    void setFontSize(float points);
    void setFontColor(Color4B colour);
    void setPlaceholderFontColor(Color4B colour);
    void setTextHorizontalAlignment(TextHAlignment align);
    void setMaxLength(int characters);
    int getMaxLength() const { return static_cast<int>(edit.maxLength()); }
    void setInputMode(EditText::InputMode mode) { edit.setInputMode(mode); }
    void setMultiline(bool multiline);
    bool isMultiline() const { return edit.isMultiline(); }
    void setBackgroundImage(const std::string& path);
    void setBackgroundCapInsets(const Insets& insets) { backgroundSlice = insets; }

    // Takes the keyboard; only one box has it at a time.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return focused == this; }
    static EditBox* getFocused() { return focused; }
    // The platform reports the height in points of its on-screen keyboard (0 when it has none or it
    // is closed); the box that has the keyboard hears of it.
    static void reportKeyboardHeight(float points);
    static float keyboardHeight() { return keyboardPoints; }

    // What the platform's text input delivers while the box has the keyboard.
    void insertText(const std::string& typed);
    void deleteBackward();
    void setComposition(const std::string& composing);
    // Inserts the clipboard's text.
    void paste();
    void paste(const std::string& clipboard);

    void addEditEventListener(EditCallback callback) { editCallback = std::move(callback); }
    void draw(Renderer& renderer, const glm::mat4& transform) override;
    void onExit() override;

  protected:
    Widget* createCloneInstance() const override { return EditBox::create(); }
    void copySpecialProperties(const Widget& source) override;
    void onContentSizeChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

  private:
    void refresh();
    void notify(EditEventType type);

    static EditBox* focused;
    static float keyboardPoints;
    EditText edit;
    std::string placeholder;
    Color4B fontColour{51, 51, 51, 255};
    Color4B placeholderColour{98, 98, 98, 255};
    RefPtr<Label> label;
    UiImage background;
    std::optional<Insets> backgroundSlice;
    RefPtr<EventListenerKeyboard> keyboard;
    EditCallback editCallback;
    int blinkFrames = 0;
};

}  // namespace engine::ui
