/*
 * Recognises message markers in layout texts and swaps them for the texts that one program-wide
 * resolver supplies.
 */
#include "engine/layout/LayoutTexts.h"

#include <cctype>

#include "engine/widgets/Lookups.h"

namespace engine::ui {

namespace {

MessageResolver resolver;

}  // namespace

std::optional<int> layoutMessageId(std::string_view text) {
    if (!text.starts_with("[[") || text.find("]]") == std::string_view::npos) return std::nullopt;
    // Parsing starts just after the brackets and stops at the first non-digit: "[[ -7x]]" gives
    // -7.
    std::size_t at = 2;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    constexpr long long kLargest = 2147483647LL;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at++] - '0');
        // Capping after each digit keeps a long number from overflowing: 9999999999 ends as
        // 2147483647.
        if (value > kLargest) value = kLargest;
    }
    return static_cast<int>(negative ? -value : value);
}

void setMessageResolver(MessageResolver newResolver) {
    resolver = std::move(newResolver);
}
const MessageResolver& messageResolver() {
    return resolver;
}

std::string resolveLayoutText(std::string_view text, std::string_view layoutName) {
    const std::optional<int> id = layoutMessageId(text);
    // Until a resolver is set, a marker shows as written, brackets included, and nothing is
    // reported.
    if (!id || !resolver) return std::string(text);
    if (std::optional<std::string> message = resolver(*id)) return *message;
    reportMissingLookup(LookupKind::Message, std::to_string(*id), layoutName);
    return {};
}

}  // namespace engine::ui
