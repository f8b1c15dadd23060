#pragma once
// Texts of a layout that name a message ("[[15]]") and the hook through which the data layer
// supplies message texts to the loader.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// The message a layout text names: it must begin with "[[" and hold "]]"; the number starts right
// after "[[" (leading spaces, an optional sign, digits; 0 when there are none). Plain texts give none.
std::optional<int> layoutMessageId(std::string_view text);

// Returns the text of a message, or nothing when the table lacks it.
using MessageResolver = std::function<std::optional<std::string>(int id)>;
void setMessageResolver(MessageResolver resolver);
const MessageResolver& messageResolver();

// The text a layout text shows: the message's text for a marker, else the text itself. A marker
// whose message is missing is reported as a missing lookup and shows the empty text.
std::string resolveLayoutText(std::string_view text, std::string_view layoutName = {});

}  // namespace engine::ui
