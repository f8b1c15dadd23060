/*
 * Turns a JNI signature into a list of argument types and a result type by walking one position
 * through the text. readType consumes one type per call and parseJavaSignature handles the
 * brackets around them.
 */
#include "engine/java/JavaSignature.h"

#include <string_view>

namespace engine::java {
namespace {

constexpr std::string_view kString = "Ljava/lang/String;";
constexpr std::string_view kStringArray = "[Ljava/lang/String;";

// Reads one type at the position and moves past it.
std::optional<JavaType> readType(std::string_view text, std::size_t& at, bool allowVoid) {
    if (at >= text.size()) return std::nullopt;
    std::string_view rest = text.substr(at);
    if (rest.starts_with(kStringArray)) {
        at += kStringArray.size();
        return JavaType::StringArray;
    }
    if (rest.starts_with(kString)) {
        at += kString.size();
        return JavaType::String;
    }
    // Other class names and array types also land here; their first letter, L or [, matches no
    // case, so the whole signature is refused.
    ++at;
    switch (rest.front()) {
        case 'Z':
            return JavaType::Boolean;
        case 'I':
            return JavaType::Int;
        case 'F':
            return JavaType::Float;
        case 'D':
            return JavaType::Double;
        case 'V':
            if (allowVoid) return JavaType::Void;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<JavaSignature> parseJavaSignature(const std::string& signature) {
    std::string_view text(signature);
    if (text.empty() || text.front() != '(') return std::nullopt;
    // For (Ljava/lang/String;I)Z the position goes from 1 to 19 after the string, to 20 after I,
    // to 21 past the bracket and to 22, the full length, after Z.
    std::size_t at = 1;
    JavaSignature parsed;
    while (at < text.size() && text[at] != ')') {
        auto type = readType(text, at, false);
        if (!type) return std::nullopt;
        parsed.arguments.push_back(*type);
    }
    if (at >= text.size()) return std::nullopt;
    ++at;  // past ')'
    auto result = readType(text, at, true);
    // Text left over after the result type makes the signature malformed.
    if (!result || at != text.size()) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

}  // namespace engine::java
