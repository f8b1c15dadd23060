/*
 * Edits a UTF-8 string held as bytes while the cursor and the limit are counted in characters. The
 * helpers walk the bytes to turn a character count into a byte offset, so cuts and insertions fall
 * between characters. Typed and pasted text goes through filter, then the limit, then lands at the
 * cursor; an edit that changes content must also bring cursorCharacters up to date.
 */
#include "engine/widgets/EditText.h"

#include <algorithm>

namespace engine::ui {

namespace {

// The length of the UTF-8 sequence that starts with this byte, or 1 for a byte that starts none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        // Bytes above 0xF4 also arrive here and count as one, since no UTF-8 sequence starts with
        // them.
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    }
    // A sequence cut off by the end counts byte by byte, so callers that step by this length stay
    // inside the text.
    if (at + length > text.size()) return 1;
    for (std::size_t index = 1; index < length; ++index) {
        if ((static_cast<unsigned char>(text[at + index]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::size_t bytesOf(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    while (characters > 0 && at < text.size()) {
        at += sequenceLength(text, at);
        --characters;
    }
    return at;
}

bool isNumericCharacter(char character) {
    return (character >= '0' && character <= '9') || character == '-' || character == '+' || character == '.';
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(text, at)) ++count;
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t characters) {
    return text.substr(0, bytesOf(text, characters));
}

void EditText::setText(std::string_view text) {
    content = limit > 0 ? std::string(utf8Prefix(text, limit)) : std::string(text);
    cursorCharacters = utf8Length(content);
}

void EditText::setMaxLength(std::size_t characters) {
    limit = characters;
    // setText builds a new string before it assigns, so handing it content itself works; the
    // cursor moves to the end of what is left.
    if (limit > 0 && utf8Length(content) > limit) setText(content);
}

void EditText::setCursor(std::size_t characters) {
    cursorCharacters = std::min(characters, length());
}

std::size_t EditText::cursorByte() const {
    return bytesOf(content, cursorCharacters);
}

std::string EditText::filter(std::string_view typed) const {
    std::string kept;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t length = sequenceLength(typed, at);
        const std::string_view character = typed.substr(at, length);
        at += length;
        // Dropped in both line modes, so a \r\n pair leaves a single \n in a multi-line box.
        if (character == "\r") continue;
        if (character == "\n" && !multiline) continue;
        if (inputMode == InputMode::Numeric && (length != 1 || !isNumericCharacter(character[0]))) continue;
        kept.append(character);
    }
    return kept;
}

bool EditText::insert(std::string_view typed) {
    std::string kept = filter(typed);
    if (limit > 0) {
        const std::size_t used = length();
        const std::size_t room = used >= limit ? 0 : limit - used;
        // With a limit of 5 and 3 characters used, room is 2 and "abcd" is cut to "ab".
        kept.resize(utf8Prefix(kept, room).size());
    }
    if (kept.empty()) return false;
    content.insert(cursorByte(), kept);
    cursorCharacters += utf8Length(kept);
    return true;
}

bool EditText::paste(std::string_view clipboard) {
    std::string text(clipboard);
    // Done before insert, whose filter would drop the breaks and join the words: "a\nb" becomes "a
    // b".
    if (!multiline) std::replace(text.begin(), text.end(), '\n', ' ');
    return insert(text);
}

bool EditText::deleteBackward() {
    if (cursorCharacters == 0) return false;
    const std::size_t end = cursorByte();
    const std::size_t start = bytesOf(content, cursorCharacters - 1);
    content.erase(start, end - start);
    --cursorCharacters;
    return true;
}

std::string EditText::displayText() const {
    if (composition.empty()) return content;
    std::string shown = content;
    shown.insert(cursorByte(), composition);
    return shown;
}

}  // namespace engine::ui
