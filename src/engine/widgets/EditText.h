#pragma once
// The text of an edit box and the rules for changing it: a limit counted in characters (not bytes),
// a numeric mode, single or multiple lines, paste, and the text an input method is still composing.
// Kept apart from the widget so that the rules are tested without a window.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// Characters of UTF-8 text; a stray byte that starts no character counts as one.
std::size_t utf8Length(std::string_view text);
// The first `characters` characters of the text, never cutting one in half.
std::string_view utf8Prefix(std::string_view text, std::size_t characters);

class EditText {
  public:
    enum class InputMode { Any, Numeric };

    const std::string& text() const { return content; }
    // Replaces the whole text, cut to the limit; the cursor goes to its end.
    void setText(std::string_view text);
    std::size_t length() const { return utf8Length(content); }

    // Zero means no limit.
    void setMaxLength(std::size_t characters);
    std::size_t maxLength() const { return limit; }
    void setInputMode(InputMode mode) { inputMode = mode; }
    InputMode mode() const { return inputMode; }
    void setMultiline(bool enabled) { multiline = enabled; }
    bool isMultiline() const { return multiline; }

    // Typed or committed text: what does not fit the limit or the mode is dropped.
    // Returns whether the text changed.
    bool insert(std::string_view typed);
    // A paste is an insert; on a single line its line breaks become spaces.
    bool paste(std::string_view clipboard);
    // Deletes the character before the cursor.
    bool deleteBackward();
    // The cursor in characters from the start.
    std::size_t cursor() const { return cursorCharacters; }
    void setCursor(std::size_t characters);

    // What an input method shows while composing; not part of the text until committed.
    void setComposition(std::string_view composing) { composition = composing; }
    const std::string& composingText() const { return composition; }
    // The text with the composition shown at the cursor, as the box draws it.
    std::string displayText() const;

  private:
    std::string filter(std::string_view typed) const;
    std::size_t cursorByte() const;

    std::string content;
    std::string composition;
    std::size_t limit = 0;
    std::size_t cursorCharacters = 0;
    InputMode inputMode = InputMode::Any;
    bool multiline = false;
};

}  // namespace engine::ui
