/*
 * Keeps handlers in a map keyed by class path, method name and signature together, so overloads of
 * one method are separate entries. A signature has to parse before its handler is stored. A call
 * goes through lookup, argument check, handler and result check in that order, and a failure at
 * any of these gives nullopt.
 */
#include "engine/java/DesktopBridge.h"

#include "engine/java/JavaSignature.h"

namespace engine::java {

bool DesktopBridge::registerHandler(const std::string& classPath, const std::string& method,
                                    const std::string& signature, Handler handler) {
    if (!parseJavaSignature(signature) || !handler) return false;
    handlers[{classPath, method, signature}] = std::move(handler);
    return true;
}

bool DesktopBridge::hasHandler(const std::string& classPath, const std::string& method,
                               const std::string& signature) const {
    return handlers.count({classPath, method, signature}) > 0;
}

std::optional<JavaValue> DesktopBridge::callStatic(const std::string& classPath, const std::string& method,
                                                   const std::string& signature,
                                                   const std::vector<JavaValue>& arguments) {
    auto found = handlers.find({classPath, method, signature});
    if (found == handlers.end() || !argumentsFit(signature, arguments)) return std::nullopt;
    // Copied, so that a handler may replace itself while it runs.
    Handler handler = found->second;
    JavaValue result = handler(arguments);
    // The second parse is for the result type, which argumentsFit does not hand back.
    const std::optional<JavaSignature> parsed = parseJavaSignature(signature);
    if (!parsed) return std::nullopt;
    const JavaType expected = parsed->result;
    if (expected == JavaType::Void) return JavaValue{};
    // The match is exact: a handler registered for ()Z that returns the int 1 gives nullopt.
    if (!valueFits(expected, result)) return std::nullopt;
    return result;
}

}  // namespace engine::java
