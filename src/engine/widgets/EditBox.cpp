/*
 * Runs a text field: edit holds the text and its limits, label shows it, and refresh carries the
 * one over to the other after each change. At most one box has the focus, kept in a static
 * pointer. A touch calls attachWithIME, which installs a keyboard listener and starts SDL text
 * input; detachWithIME undoes both and also runs when the box leaves the scene. Typing and pasting
 * go through edit first, then report to the callback and refresh the label.
 */
#include "engine/widgets/EditBox.h"

#include <SDL.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/EventDispatcher.h"

namespace engine::ui {

namespace {

constexpr float kTextInset = 8;
constexpr float kCursorWidth = 2;
// The cursor shows for half of every second.
constexpr int kBlinkPeriodFrames = 60;
// What a box takes at most when nothing else is set.
constexpr int kDefaultMaxLength = 100;

}  // namespace

// A plain pointer that owns nothing, so the destructor must clear it if the box dies with the
// focus.
EditBox* EditBox::focused = nullptr;
float EditBox::keyboardPoints = 0;

EditBox* EditBox::create(Size size, const std::string& backgroundPath) {
    EditBox* box = create();
    if (!box) return nullptr;
    box->setContentSize(size);
    if (!backgroundPath.empty()) box->setBackgroundImage(backgroundPath);
    return box;
}

EditBox::~EditBox() {
    if (focused == this) focused = nullptr;
}

bool EditBox::init() {
    if (!Widget::init()) return false;
    label = Label::create("", 28);
    if (!label) return false;
    label->setAnchorPoint({0, 0});
    addChild(label.get());
    edit.setMaxLength(kDefaultMaxLength);
    setTouchEnabled(true);
    refresh();
    return true;
}

// Text set by code raises no Changed event; only typing, deleting and pasting do.
void EditBox::setText(const std::string& text) {
    edit.setText(text);
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder = text;
    refresh();
}

void EditBox::setFontSize(float points) {
    label->setFontSize(points);
    refresh();
}

void EditBox::setFontColor(Color4B colour) {
    fontColour = colour;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color4B colour) {
    placeholderColour = colour;
    refresh();
}

void EditBox::setTextHorizontalAlignment(TextHAlignment align) {
    label->setHorizontalAlignment(align);
}

void EditBox::setMaxLength(int characters) {
    // Zero and negative limits both become 0, so a negative number never turns into a huge
    // unsigned one.
    edit.setMaxLength(characters > 0 ? static_cast<std::size_t>(characters) : 0);
    refresh();
}

void EditBox::setMultiline(bool multiline) {
    edit.setMultiline(multiline);
    refresh();
}

void EditBox::setBackgroundImage(const std::string& path) {
    background = loadUiImage(path);
    // The first insets found stay in use when the background is changed later.
    if (!backgroundSlice) backgroundSlice = background.slice;
}

void EditBox::onContentSizeChanged() {
    refresh();
    Widget::onContentSizeChanged();
}

void EditBox::refresh() {
    // A size change can call this while there is no label yet.
    if (!label) return;
    const std::string shown = edit.displayText();
    const bool empty = shown.empty();
    // The placeholder shares the label with the text, so text and colour must be switched
    // together.
    label->setString(empty ? placeholder : shown);
    label->setTextColor(empty ? placeholderColour : fontColour);
    const Size size = getContentSize();
    const float width = std::max(0.0f, size.width - 2 * kTextInset);
    // Several lines start at the top and are inset on all sides; a single line is centred over the
    // full height. A 200 x 50 box gives its label 184 x 34 at (8, 8) in the first case and 184 x
    // 50 at (8, 0) in the second.
    if (edit.isMultiline()) {
        label->setDimensions({width, std::max(0.0f, size.height - 2 * kTextInset)});
        label->setVerticalAlignment(TextVAlignment::Top);
        label->setPosition(kTextInset, kTextInset);
    } else {
        label->setDimensions({width, size.height});
        label->setVerticalAlignment(TextVAlignment::Center);
        label->setPosition(kTextInset, 0);
    }
}

void EditBox::notify(EditEventType type) {
    if (editCallback) editCallback(this, type);
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    attachWithIME();
    return true;
}

void EditBox::attachWithIME() {
    // A second touch on the focused box does nothing, so Began is sent once per focus.
    if (focused == this) return;
    // Must run before the pointer changes, because detachWithIME ignores a box without the focus.
    // The old box thus reports Ended before this one reports Began.
    if (focused) focused->detachWithIME();
    focused = this;
    // Restarts the blink so that the cursor is visible at once.
    blinkFrames = 0;
    keyboard = EventListenerKeyboard::create();
    // The listener holds a bare pointer to this box; detachWithIME has to remove it before the box
    // goes away.
    keyboard->onTextInput = [this](const std::string& typed, Event*) { insertText(typed); };
    keyboard->onKeyPressed = [this](KeyCode key, Event*) {
        if (key == KeyCode::Backspace) {
            deleteBackward();
        } else if (key == KeyCode::Enter) {
            if (edit.isMultiline()) {
                // Takes the same path as typed text, so the length limit and the events apply to
                // line breaks too.
                insertText("\n");
            } else {
                notify(EditEventType::Returned);
                detachWithIME();
            }
        }
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(keyboard.get(), -1);
    // Without SDL video the box still takes the focus and sends its events.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    notify(EditEventType::Began);
}

void EditBox::detachWithIME() {
    if (focused != this) return;
    focused = nullptr;
    if (keyboard) getEventDispatcher()->removeEventListener(keyboard.get());
    keyboard.reset();
    edit.setComposition("");
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    refresh();
    // Sent last, when the focus is released and the unfinished composition is cleared, so the
    // callback sees the final state.
    notify(EditEventType::Ended);
}

void EditBox::reportKeyboardHeight(float points) {
    // Stored even when no box has the focus; only the event needs one.
    keyboardPoints = std::max(0.0f, points);
    if (focused) focused->notify(EditEventType::KeyboardHeight);
}

void EditBox::insertText(const std::string& typed) {
    edit.setComposition("");
    const std::size_t before = edit.length();
    const bool changed = edit.insert(typed);
    // Compares what was added with what was typed: if 5 characters arrive and the length grows
    // from 98 to 100, 2 < 5 reports a rejection.
    const bool dropped = edit.length() - before < utf8Length(typed);
    // Comes before refresh, so whatever the callback does to the text is shown in the same pass.
    if (changed) notify(EditEventType::Changed);
    refresh();
    if (dropped) notify(EditEventType::InputRejected);
}

void EditBox::deleteBackward() {
    if (edit.deleteBackward()) notify(EditEventType::Changed);
    refresh();
}

void EditBox::setComposition(const std::string& composing) {
    edit.setComposition(composing);
    refresh();
}

void EditBox::paste() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    // Copied first, because SDL's buffer must be released with SDL_free.
    const std::string clipboard(text);
    SDL_free(text);
    paste(clipboard);
}

void EditBox::paste(const std::string& clipboard) {
    edit.setComposition("");
    const std::size_t before = edit.length();
    const bool changed = edit.paste(clipboard);
    const bool dropped = edit.length() - before < utf8Length(clipboard);
    if (changed) notify(EditEventType::Changed);
    refresh();
    if (dropped) notify(EditEventType::InputRejected);
}

void EditBox::onExit() {
    // Ends the focus while leaving the scene; for a box without the focus this does nothing.
    detachWithIME();
    Widget::onExit();
}

void EditBox::draw(Renderer& renderer, const glm::mat4& transform) {
    const Size size = getContentSize();
    if (background) drawUiImage(renderer, transform, *this, background, size, backgroundSlice);
    if (focused != this) return;
    ++blinkFrames;
    // Counts 1 to 29 show the cursor, 30 to 59 hide it, and 60 shows it again.
    if (blinkFrames % kBlinkPeriodFrames >= kBlinkPeriodFrames / 2) return;
    // The cursor stands after the text on its last line.
    const Size text = edit.displayText().empty() ? Size{0, label->getFontSize()} : label->getTextSize();
    const float lineHeight = label->getFontSize() * 1.2f;
    // With no text the label holds the placeholder, whose width must not push the cursor along.
    const float lastLineWidth = edit.displayText().empty() ? 0 : label->getLastLineWidth();
    // A line that is too long leaves the cursor at the right inset instead of outside the box.
    const float x = std::min(size.width - kTextInset, kTextInset + lastLineWidth);
    // The foot of the text block, but never below the inset: a height of 100 with 40 of text gives
    // 52.
    const float y = edit.isMultiline() ? std::max(kTextInset, size.height - kTextInset - text.height)
                                       : (size.height - lineHeight) / 2;
    drawSolidBox(renderer, glm::translate(transform, glm::vec3(x, y, 0)), *this, {kCursorWidth, lineHeight},
                 fontColour);
}

void EditBox::copySpecialProperties(const Widget& widget) {
    const auto* source = dynamic_cast<const EditBox*>(&widget);
    if (!source) return;
    edit = source->edit;
    // The text is copied, but an unfinished composition belongs to the box being typed in. The
    // focus is not copied either.
    edit.setComposition("");
    placeholder = source->placeholder;
    fontColour = source->fontColour;
    placeholderColour = source->placeholderColour;
    background = source->background;
    backgroundSlice = source->backgroundSlice;
    // The copy shares the callback, which receives the box that raised the event as its first
    // argument.
    editCallback = source->editCallback;
    label->setFontSize(source->label->getFontSize());
    label->setHorizontalAlignment(source->label->getHorizontalAlignment());
    refresh();
}

}  // namespace engine::ui
