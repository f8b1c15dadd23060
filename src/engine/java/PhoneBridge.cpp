/*
 * Holds the one bridge of the process and the typed helpers that call through it. A helper
 * forwards to whichever bridge is set and turns nullopt, or a value of another type, into its
 * empty result. The fit checks compare values with a parsed signature and are shared by the bridge
 * implementations.
 */
#include "engine/java/PhoneBridge.h"

#include "engine/java/JavaSignature.h"

namespace engine::java {
namespace {

// Answers nothing: every call takes its empty result.
class UnconnectedBridge : public PhoneBridge {
  public:
    std::optional<JavaValue> callStatic(const std::string&, const std::string&, const std::string&,
                                        const std::vector<JavaValue>&) override {
        return std::nullopt;
    }
};

// A static inside a function is made on first use, so calls from other static initialisers also
// find a bridge. The pointer is never null, which lets phoneBridge dereference it unchecked.
std::unique_ptr<PhoneBridge>& slot() {
    static std::unique_ptr<PhoneBridge> bridge = std::make_unique<UnconnectedBridge>();
    return bridge;
}

template <typename T>
T resultAs(const std::optional<JavaValue>& value, T empty) {
    if (value) {
        if (const T* held = std::get_if<T>(&*value)) return *held;
    }
    return empty;
}

}  // namespace

PhoneBridge& phoneBridge() {
    return *slot();
}

// Takes ownership and destroys the previous bridge, so a reference kept from phoneBridge must not
// be used afterwards. Null goes back to the unconnected bridge.
void setPhoneBridge(std::unique_ptr<PhoneBridge> bridge) {
    slot() = bridge ? std::move(bridge) : std::make_unique<UnconnectedBridge>();
}

// No numeric conversion takes place: an int does not fit Double, nor a double Float.
bool valueFits(JavaType type, const JavaValue& value) {
    switch (type) {
        case JavaType::Boolean:
            return std::holds_alternative<bool>(value);
        case JavaType::Int:
            return std::holds_alternative<int>(value);
        case JavaType::Float:
            return std::holds_alternative<float>(value);
        case JavaType::Double:
            return std::holds_alternative<double>(value);
        case JavaType::String:
            return std::holds_alternative<std::string>(value);
        case JavaType::StringArray:
            return std::holds_alternative<std::vector<std::string>>(value);
        case JavaType::Void:
            return false;
    }
    return false;
}

bool argumentsFit(const std::string& signature, const std::vector<JavaValue>& arguments) {
    auto parsed = parseJavaSignature(signature);
    // A signature that does not parse fits nothing, not even an empty argument list. The count is
    // compared before the loop indexes both lists together.
    if (!parsed || parsed->arguments.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!valueFits(parsed->arguments[i], arguments[i])) return false;
    }
    return true;
}

bool callStaticBool(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& arguments) {
    return resultAs(phoneBridge().callStatic(classPath, method, signature, arguments), false);
}

int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<JavaValue>& arguments) {
    return resultAs(phoneBridge().callStatic(classPath, method, signature, arguments), 0);
}

double callStaticDouble(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<JavaValue>& arguments) {
    return resultAs(phoneBridge().callStatic(classPath, method, signature, arguments), 0.0);
}

std::string callStaticString(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<JavaValue>& arguments) {
    return resultAs(phoneBridge().callStatic(classPath, method, signature, arguments), std::string());
}

void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& arguments) {
    (void)phoneBridge().callStatic(classPath, method, signature, arguments);
}

}  // namespace engine::java
