#pragma once
// Calls to the phone's side go through this one interface, by class path,
// method name and JNI signature. On a phone it is the JNI implementation; the
// desktop program installs a DesktopBridge whose handlers stand in for the
// phone. A missing class or method is not an error: the call answers nothing
// and the caller uses its empty result.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

using JavaValue =
    std::variant<std::monostate, bool, int, float, double, std::string, std::vector<std::string>>;

class PhoneBridge {
  public:
    virtual ~PhoneBridge() = default;
    // nullopt when the method is missing, the arguments do not fit the
    // signature, or the phone's side failed; a void method answers monostate.
    virtual std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                const std::string& signature,
                                                const std::vector<JavaValue>& arguments) = 0;
};

// The bridge in use; a bridge with nothing on the other side until one is set.
PhoneBridge& phoneBridge();
void setPhoneBridge(std::unique_ptr<PhoneBridge> bridge);

// Typed helpers for the common results; the empty result when nothing answered.
bool callStaticBool(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& arguments = {});
int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<JavaValue>& arguments = {});
double callStaticDouble(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<JavaValue>& arguments = {});
std::string callStaticString(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::vector<JavaValue>& arguments = {});
void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<JavaValue>& arguments = {});

enum class JavaType;
// Whether a value is of the type (no value is of type Void).
bool valueFits(JavaType type, const JavaValue& value);
// Whether the values fit the argument types of the signature.
bool argumentsFit(const std::string& signature, const std::vector<JavaValue>& arguments);

}  // namespace engine::java
