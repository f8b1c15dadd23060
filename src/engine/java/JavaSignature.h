#pragma once
// The parts of a JNI method signature that the bridge speaks: booleans, ints,
// floats, doubles, strings and string arrays, and void results.
#include <optional>
#include <string>
#include <vector>

namespace engine::java {

enum class JavaType { Void, Boolean, Int, Float, Double, String, StringArray };

struct JavaSignature {
    std::vector<JavaType> arguments;
    JavaType result = JavaType::Void;
};

// Reads "(Ljava/lang/String;I)Z" and the like; nullopt for a signature with
// types the bridge does not pass, or one that is malformed.
std::optional<JavaSignature> parseJavaSignature(const std::string& signature);

}  // namespace engine::java
